#pragma once
// Icons of tool bars, menus and trees: the desktop theme's icon where the theme has one
// (an image for each size, sharp on a scaled screen), else the style's own; where that
// has a small image only, the common full theme's icon when it is installed.

#include <QIcon>
#include <QStyle>

class QWidget;

// The theme's icon Name, else the standard icon Fallback of Widget's style (the
// application's style without a widget) where it has a large image, else the full
// theme's icon Name where it is installed, else Fallback all the same.
QIcon ThemeIcon(const QString &Name, QStyle::StandardPixmap Fallback, const QWidget *Widget = nullptr);
