#include "platform/toolkit/Icons.h"

#include <QApplication>
#include <QWidget>

#include <algorithm>

namespace {

// True when the icon has an image of 32 pixels or more: sharp at twice the pixel density.
bool HasLargeImage(const QIcon &Icon)
{
    const QList<QSize> sizes = Icon.availableSizes();
    return std::any_of(sizes.begin(), sizes.end(), [](const QSize &size) { return size.width() >= 32; });
}

// The images of icon Name up to 64 pixels from the full theme most desktops install; a
// null icon where it has none. A bare X session names no theme with such icons (only
// hicolor, which holds the icons of applications).
QIcon FromFullTheme(const QString &Name)
{
    // A theme icon is looked up again only once the search paths are set anew.
    const auto lookIn = [paths = QIcon::themeSearchPaths()](const QString &fallback) {
        QIcon::setFallbackThemeName(fallback);
        QIcon::setThemeSearchPaths(paths);
    };
    const QString fallback = QIcon::fallbackThemeName();
    lookIn(QStringLiteral("Adwaita"));
    const QIcon themed = QIcon::fromTheme(Name);
    QIcon images;
    for (const QSize &size : themed.availableSizes())
        if (size.width() <= 64)
            images.addPixmap(themed.pixmap(size));
    lookIn(fallback);
    return images;
}

} // namespace

QIcon ThemeIcon(const QString &Name, QStyle::StandardPixmap Fallback, const QWidget *Widget)
{
    if (QIcon::hasThemeIcon(Name))
        return QIcon::fromTheme(Name);
    const QStyle *style = Widget ? Widget->style() : QApplication::style();
    const QIcon own = style->standardIcon(Fallback, nullptr, Widget);
    if (HasLargeImage(own))
        return own;
    const QIcon full = FromFullTheme(Name);
    return HasLargeImage(full) ? full : own;
}
