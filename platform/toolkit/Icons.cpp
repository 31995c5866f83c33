#include "platform/toolkit/Icons.h"

#include <QApplication>
#include <QWidget>

QIcon ThemeIcon(const QString &Name, QStyle::StandardPixmap Fallback, const QWidget *Widget)
{
    if (QIcon::hasThemeIcon(Name))
        return QIcon::fromTheme(Name);
    const QStyle *style = Widget ? Widget->style() : QApplication::style();
    return style->standardIcon(Fallback, nullptr, Widget);
}
