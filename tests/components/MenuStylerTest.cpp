/*
 * Tests TMenuStyler and the colour helpers it uses, checking results pixel by pixel in offscreen
 * images. The first tests pin the helpers' arithmetic, their rounding and their clamping. The next
 * ones check the working colours that SetUpColors derives for each colour depth, with and without
 * system colours. Later tests draw items through drawControl or render whole menus, at pixel
 * ratios 1 and 2. The Measuring fixture fixes a font so that sizes can be worked out from
 * QFontMetrics. Each styler is configured before SetActive(true) puts it on the window's menus.
 */
#include "components/MenuStyler.h"

#include "Rgb.h"

#include <QApplication>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QPalette>
#include <QStyleOptionMenuItem>
#include <QTest>
#include <gtest/gtest.h>

#include <cmath>
#include <optional>

namespace {

QColor Qc(Rgb c)
{
    return QColor(c.r, c.g, c.b);
}

// Expected system colours are read from the application palette rather than written as constants,
// so the tests hold under any platform palette.
QColor Palette(QPalette::ColorRole role, QPalette::ColorGroup group = QPalette::Active)
{
    return QApplication::palette().color(group, role);
}

// Restores the screen's own colour depth after a test.
struct HighColor {
    explicit HighColor(bool on) { SetHighColorDisplay(on); }
    // Passing nullopt hands the depth back to the screen. The guard must stay alive across every
    // SetUpColors call that relies on the forced depth.
    ~HighColor() { SetHighColorDisplay(std::nullopt); }
};

TEST(MenuColours, HelpersKeepEveryChannelInRange)
{
    enum Helper { Darken, Lighten, Gray };
    struct Case {
        Helper helper;
        Rgb in;
        int amount;
        Rgb out;
    };
    // Each row gives a helper, an input, an amount in percent and the exact result. For Lighten,
    // every channel moves amount percent of the way to 255: 128 + 127 × 0.75 = 223.25 gives 223.
    // Results are clamped to 0 and 255, even for negative amounts.
    const Case cases[] = {
        {Darken, {100, 100, 100}, 10, {90, 92, 90}},
        {Darken, {250, 250, 250}, -40, {255, 255, 255}},
        {Darken, {5, 0, 5}, 10, {0, 0, 0}},
        {Lighten, {102, 102, 102}, 50, {178, 178, 178}}, // 76.5 rounds to even
        {Lighten, {0, 0, 0}, 150, {255, 255, 255}},
        {Lighten, {0, 128, 255}, 75, {191, 223, 255}},
        {Lighten, {10, 10, 10}, -50, {0, 0, 0}},
        {Gray, {30, 60, 90}, 20, {80, 80, 80}},
        {Gray, {250, 250, 250}, 100, {240, 240, 240}},
        {Gray, {0, 0, 0}, -20, {0, 0, 0}},
    };
    for (const Case &c : cases) {
        const QColor in = Qc(c.in);
        // Picks the helper named by the case, so one loop covers all three.
        const QColor out = c.helper == Darken ? DarkenColor(in, c.amount)
                           : c.helper == Lighten ? LightenColor(in, c.amount)
                                                 : GrayColor(in, c.amount);
        EXPECT_EQ(Of(out), c.out) << int(c.helper) << " " << c.in << " by " << c.amount;
    }
    // On a dark navy background the given black is replaced by the background lightened by 90. On
    // light grey the black stays.
    EXPECT_EQ(Of(TextColorOn(QColor(0, 0, 128), Qt::black)), Of(LightenColor(QColor(0, 0, 128), 90)));
    EXPECT_EQ(Of(TextColorOn(QColor(240, 240, 240), Qt::black)), (Rgb{0, 0, 0}));
}

TEST(MenuColours, BitmapHelpersChangeEveryPixelAndTheShadowSkipsTheTransparentOne)
{
    QImage bitmap(3, 2, QImage::Format_ARGB32);
    bitmap.fill(QColor(30, 60, 90));
    // GrayBitmap still changes this pixel (it becomes 240), but DrawShadow leaves it out.
    bitmap.setPixelColor(0, 1, Qt::white); // bottom-left: the transparent colour
    QImage gray = bitmap;
    GrayBitmap(gray, 20);
    EXPECT_EQ(Of(gray.pixelColor(2, 0)), (Rgb{80, 80, 80}));
    EXPECT_EQ(Of(gray.pixelColor(0, 1)), (Rgb{240, 240, 240}));
    QImage light = bitmap;
    LightenBitmap(light, 150);
    EXPECT_EQ(Of(light.pixelColor(1, 1)), (Rgb{255, 255, 255}));

    QImage canvas(10, 10, QImage::Format_RGB32);
    canvas.fill(Qt::black);
    {
        QPainter p(&canvas);
        // The shadow is the bitmap's shape placed at (4,5) in red, so it covers x 4 to 6 and y 5
        // to 6. Its transparent pixel lands on (4,6), and x 7 lies outside the 3-pixel width.
        DrawShadow(bitmap, p, 4, Qt::red, 5);
    }
    EXPECT_EQ(Of(canvas.pixelColor(4, 5)), (Rgb{255, 0, 0}));
    EXPECT_EQ(Of(canvas.pixelColor(6, 6)), (Rgb{255, 0, 0}));
    EXPECT_EQ(Of(canvas.pixelColor(4, 6)), (Rgb{0, 0, 0})); // the transparent pixel
    EXPECT_EQ(Of(canvas.pixelColor(7, 5)), (Rgb{0, 0, 0}));
}

TEST(MenuColours, WorkingColoursByColourDepthAndSystemColours)
{
    QWidget owner;
    TMenuStyler styler(&owner);
    // The low byte is red, so 0x010203 becomes (3,2,1), as the next block expects.
    styler.Color = 0x010203;
    styler.SelectColor = clBlue;
    const QColor face = Palette(QPalette::Button), shadow = Palette(QPalette::Dark);
    const QColor highlight = Palette(QPalette::Highlight);
    {
        // At low colour depth the light selection colours are fixed white and silver, and both
        // dark colours are the palette's shadow.
        HighColor low(false);
        styler.SetUseSystemColors(false);
        TMenuColors c = styler.SetUpColors();
        EXPECT_FALSE(c.HighColor);
        EXPECT_EQ(Of(c.Background), (Rgb{3, 2, 1}));
        EXPECT_EQ(Of(c.LightSelection1), (Rgb{255, 255, 255}));
        EXPECT_EQ(Of(c.LightSelection2), (Rgb{192, 192, 192}));
        EXPECT_EQ(Of(c.Dark1), Of(shadow));
        EXPECT_EQ(Of(c.Dark2), Of(shadow));

        styler.SetUseSystemColors(true);
        c = styler.SetUpColors();
        EXPECT_EQ(Of(c.Background), (Rgb{255, 255, 255}));
        EXPECT_EQ(Of(c.IconBackground), Of(face));
        EXPECT_EQ(Of(c.Selection), (Rgb{255, 255, 255}));
        EXPECT_EQ(Of(c.SelectionBorder), Of(highlight));
        EXPECT_EQ(Of(c.Disabled), Of(shadow));
        EXPECT_EQ(Of(c.Separator), Of(shadow));
        EXPECT_EQ(Of(c.LightSelection1), (Rgb{255, 255, 255}));
        EXPECT_EQ(Of(c.LightSelection2), (Rgb{255, 255, 255}));
    }
    {
        // At high colour depth the colours come from the helpers. For example, clBlue lightened by
        // 75 gives (191,191,255), and lightened by 50 gives 127.5, which rounds to 128.
        HighColor high(true);
        styler.SetUseSystemColors(false);
        TMenuColors c = styler.SetUpColors();
        EXPECT_EQ(Of(c.LightSelection1), (Rgb{191, 191, 255}));
        EXPECT_EQ(Of(c.LightSelection2), (Rgb{128, 128, 255}));
        EXPECT_EQ(Of(c.Dark1), Of(DarkenColor(face, 90)));
        EXPECT_EQ(Of(c.Dark2), Of(DarkenColor(face, 76)));

        styler.SetUseSystemColors(true);
        c = styler.SetUpColors();
        EXPECT_EQ(Of(c.Background), Of(LightenColor(face, 86)));
        EXPECT_EQ(Of(c.IconBackground), Of(LightenColor(face, 16)));
        EXPECT_EQ(Of(c.Selection), Of(LightenColor(highlight, 68)));
        EXPECT_EQ(Of(c.MenuBar), Of(Palette(QPalette::Window)));
        EXPECT_EQ(Of(c.Disabled), Of(LightenColor(shadow, 10)));
        EXPECT_EQ(Of(c.Separator), Of(LightenColor(shadow, 25)));
        EXPECT_EQ(Of(c.LightSelection2), Of(LightenColor(highlight, 50)));
        EXPECT_EQ(Of(c.FontColor), Of(Palette(QPalette::WindowText)));
    }
}

// One pop-up item drawn into an image of its own.
QImage DrawnItem(const TMenuStyler &styler, QStyleOptionMenuItem item, QSize size = QSize(120, 20))
{
    // The black fill makes any pixel the styler did not paint visible.
    QImage image(size, QImage::Format_RGB32);
    image.fill(Qt::black);
    item.rect = QRect(QPoint(), size);
    // Left to right is fixed so that the icon column is on the left, where the pixel checks look.
    item.direction = Qt::LeftToRight;
    QPainter canvas(&image);
    styler.drawControl(QStyle::CE_MenuItem, &item, &canvas);
    return image;
}

TEST(MenuDrawing, IconColumnSelectionSeparatorCheckMarkAndGradient)
{
    HighColor high(true);
    QWidget owner;
    TMenuStyler styler(&owner);
    styler.SetUseSystemColors(false);
    styler.Color = 0xF0F0F0;
    styler.IconBackColor = 0x00A0A0;     // (160,160,0)
    styler.SelectColor = 0xFFC080;       // (128,192,255)
    styler.SelectBorderColor = 0x800000; // (0,0,128)
    styler.SeparatorColor = 0x008000;    // (0,128,0)
    styler.CheckedColor = 0x0000FF;      // (255,0,0)
    styler.SetActive(true);

    QStyleOptionMenuItem item;
    item.text = QStringLiteral("Item");
    item.state = QStyle::State_Enabled;
    QImage image = DrawnItem(styler, item);
    // The icon column covers x 0 to 23, and the text part starts at x 24.
    EXPECT_EQ(Of(image.pixelColor(2, 10)), (Rgb{160, 160, 0}));   // icon column
    EXPECT_EQ(Of(image.pixelColor(23, 10)), (Rgb{160, 160, 0}));
    EXPECT_EQ(Of(image.pixelColor(24, 10)), (Rgb{240, 240, 240})); // text part
    EXPECT_EQ(Of(image.pixelColor(118, 10)), (Rgb{240, 240, 240}));

    item.state |= QStyle::State_Selected;
    image = DrawnItem(styler, item);
    // The selection frame starts one row down, so row 0 keeps the column colour.
    EXPECT_EQ(Of(image.pixelColor(0, 1)), (Rgb{0, 0, 128}));     // the frame, 1 pixel in at the top
    EXPECT_EQ(Of(image.pixelColor(0, 0)), (Rgb{160, 160, 0}));   // above it
    EXPECT_EQ(Of(image.pixelColor(110, 10)), (Rgb{128, 192, 255}));

    QStyleOptionMenuItem separator;
    separator.menuItemType = QStyleOptionMenuItem::Separator;
    separator.state = QStyle::State_Enabled;
    image = DrawnItem(styler, separator, QSize(120, 4));
    // The separator line lies at y 2 of the 4-pixel item. It starts 7 pixels past the column, at x
    // 31; x 30 is still background.
    EXPECT_EQ(Of(image.pixelColor(24 + 7, 2)), (Rgb{0, 128, 0}));
    EXPECT_EQ(Of(image.pixelColor(119, 2)), (Rgb{0, 128, 0}));
    EXPECT_EQ(Of(image.pixelColor(24 + 6, 2)), (Rgb{240, 240, 240}));
    EXPECT_EQ(Of(image.pixelColor(40, 1)), (Rgb{240, 240, 240}));

    // A checked item without an image: a square in the checked colour, centred in the column.
    item.state = QStyle::State_Enabled;
    item.checkType = QStyleOptionMenuItem::NonExclusive;
    item.checked = true;
    image = DrawnItem(styler, item);
    // The square's edge runs from x 7 to 16 and y 6 to 15 in CheckedColor. Just outside it the
    // column colour shows, and inside it is filled with the selection colour lightened by 75.
    EXPECT_EQ(Of(image.pixelColor(7, 6)), (Rgb{255, 0, 0}));
    EXPECT_EQ(Of(image.pixelColor(16, 15)), (Rgb{255, 0, 0}));
    EXPECT_EQ(Of(image.pixelColor(6, 6)), (Rgb{160, 160, 0}));
    EXPECT_EQ(Of(image.pixelColor(12, 7)), Of(LightenColor(QColor(128, 192, 255), 75))); // its fill

    // The gradient runs from the icon side: 3 per strip across the column and 5 more, then 1.
    styler.Gradient = true;
    item.checked = false;
    image = DrawnItem(styler, item);
    const QColor icon(160, 160, 0);
    EXPECT_EQ(Of(image.pixelColor(0, 0)), Of(icon));
    EXPECT_EQ(Of(image.pixelColor(1, 0)), Of(LightenColor(icon, 3)));
    // x 29 is 29 × 3 = 87, the end of the steep part. From x 30 the rise slows, reaching only 96
    // at the far edge.
    EXPECT_EQ(Of(image.pixelColor(29, 0)), Of(LightenColor(icon, 87)));
    EXPECT_EQ(Of(image.pixelColor(30, 0)), Of(LightenColor(icon, 88)));
    EXPECT_EQ(Of(image.pixelColor(119, 0)), Of(LightenColor(icon, 96)));
}

// A square icon of edge pixels: green inside a blue frame one pixel per 16 thick.
QPixmap FramedSquare(int edge)
{
    QPixmap pixmap(edge, edge);
    pixmap.fill(Qt::blue);
    // The inset is edge/16: 1 pixel for the 16-pixel image and 2 for the 32-pixel one. The frame's
    // thickness therefore shows which image was drawn.
    QPainter(&pixmap).fillRect(QRect(0, 0, edge, edge).adjusted(edge / 16, edge / 16, -edge / 16, -edge / 16), Qt::green);
    return pixmap;
}

// The menu rendered into an image of the given pixel ratio.
QImage Rendered(QMenu &menu, qreal ratio)
{
    // The image is sized in device pixels. Its pixel ratio lets render paint in logical
    // coordinates, scaled by the ratio.
    QImage image(menu.size() * ratio, QImage::Format_RGB32);
    image.setDevicePixelRatio(ratio);
    image.fill(Qt::black);
    menu.render(&image);
    return image;
}

// The box of the pixels in area (device pixels) that are not the colour around them.
QRect Drawn(const QImage &image, const QRect &area, const QColor &around)
{
    // Joining unit rectangles gives the tight bounding box. It stays empty when no pixel differs.
    QRect box;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if (image.pixelColor(x, y) != around)
                box |= QRect(x, y, 1, 1);
    return box;
}

// On a screen of twice the pixel density a menu's icon is drawn whole from its large image,
// in the same logical place as on a plain screen.
TEST(MenuDrawing, IconsAreWholeAndInPlaceAtTwiceThePixelDensity)
{
    HighColor high(true);
    QMainWindow window;
    QMenu *menu = window.menuBar()->addMenu(QStringLiteral("&File"));
    QIcon icon;
    icon.addPixmap(FramedSquare(16));
    icon.addPixmap(FramedSquare(32));
    QAction *open = menu->addAction(icon, QStringLiteral("Open"));
    // The window owns the styler and deletes it.
    auto *styler = new TMenuStyler(&window);
    styler->SetUseSystemColors(false);
    styler->IconBackColor = 0x00A0A0; // (160,160,0)
    styler->SetActive(true);
    menu->adjustSize();
    const QRect item = menu->actionGeometry(open);
    // The icon column is the first IconWidth logical pixels of the item.
    const QRect column(item.left(), item.top(), styler->IconWidth, item.height());

    const QImage plain = Rendered(*menu, 1);
    const QRect atOne = Drawn(plain, column, QColor(160, 160, 0));
    // At ratio 1 only the 16-pixel image fits, so the box must be exactly 16 by 16.
    ASSERT_EQ(atOne.size(), QSize(16, 16));
    // The colours are sampled from the plain render, so the dense checks do not depend on how
    // green and blue come out.
    const QColor inside = plain.pixelColor(atOne.center()), frame = plain.pixelColor(atOne.topLeft());

    const QImage dense = Rendered(*menu, 2);
    // The column is scaled to device pixels. A 32 by 32 box at twice the origin means the large
    // image was drawn unscaled.
    const QRect atTwo = Drawn(dense, QRect(column.topLeft() * 2, column.size() * 2), QColor(160, 160, 0));
    EXPECT_EQ(atTwo, QRect(atOne.topLeft() * 2, QSize(32, 32)));
    // Its frame is the large image's: two device pixels at every side, then the inside.
    for (const QPoint &at : {atTwo.topLeft(), atTwo.bottomRight(), atTwo.bottomRight() - QPoint(1, 1)})
        EXPECT_EQ(Of(dense.pixelColor(at)), Of(frame)) << at.x() << "," << at.y();
    // Two pixels in from the corner is the first inside pixel of the 2-pixel frame.
    EXPECT_EQ(Of(dense.pixelColor(atTwo.bottomRight() - QPoint(2, 2))), Of(inside));

    // Selected, its shadow lies where it lies on a plain screen, in logical pixels.
    menu->setActiveAction(open);
    // Shadow pixels are found by exact match with SelectColor darkened by 50, scanning the whole
    // image.
    const QColor shadow = DarkenColor(ColorToQColor(styler->SelectColor), 50);
    const auto shadowBox = [&](qreal ratio) {
        const QImage image = Rendered(*menu, ratio);
        QRect box;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                if (image.pixelColor(x, y) == shadow)
                    box |= QRect(x, y, 1, 1);
        return box;
    };
    const QRect shadowAtOne = shadowBox(1);
    ASSERT_FALSE(shadowAtOne.isEmpty());
    // At ratio 2 the box has twice the origin and size, which is the same logical rectangle.
    EXPECT_EQ(shadowBox(2), QRect(shadowAtOne.topLeft() * 2, shadowAtOne.size() * 2));
}

// A window with one menu, styled with a font of its own.
class Measuring : public testing::Test {
protected:
    // The menu is added before SetActive, so activation must style menus that already exist.
    void SetUp() override
    {
        menu = window.menuBar()->addMenu(QStringLiteral("&File"));
        styler = new TMenuStyler(&window);
        styler->SetUseSystemColors(false);
        styler->SetFont(font);
        styler->SetActive(true);
    }
    // Advances use the same font as the styler, so expected widths follow its metrics.
    int Advance(const QString &text) const { return QFontMetrics(font).horizontalAdvance(text); }
    QRect Geometry(QAction *action)
    {
        menu->adjustSize(); // lays the items out
        return menu->actionGeometry(action);
    }

    QFont font = QFont(QStringLiteral("DejaVu Sans"), 9);
    QMainWindow window;
    QMenu *menu = nullptr;
    TMenuStyler *styler = nullptr;
};

TEST_F(Measuring, ASeparatorIsFourHighAndAShortcutWidensByItsTextAndWWW)
{
    QAction *save = menu->addAction(QStringLiteral("&Save"));
    save->setShortcut(QKeySequence(QStringLiteral("Ctrl+S")));
    EXPECT_EQ(menu->style(), styler);
    // The width is the text without its mnemonic ampersand, plus the shortcut, plus "WWW" as a
    // gap, plus the 24-pixel icon column and 10 more.
    EXPECT_EQ(Geometry(save).width(), Advance(QStringLiteral("&SaveCtrl+SWWW")) - Advance(QStringLiteral("&")) + 24 + 10);
    QAction *separator = menu->addSeparator();
    menu->addAction(QStringLiteral("Close")); // a menu drops a separator at its end
    EXPECT_EQ(Geometry(separator).height(), 4);
    const int textHeight = QFontMetrics(font).height();
    // The height is the text height plus 0.75 of it rounded, with a minimum of 20. For a 14-pixel
    // font this is 14 + 10 = 24, because nearbyint rounds 10.5 to even in the default rounding
    // mode.
    EXPECT_EQ(Geometry(save).height(), std::max(textHeight + int(std::nearbyint(0.75 * textHeight)), 20));
}

TEST_F(Measuring, AFontFourteenPixelsHighGivesItemsTwentyFourHigh)
{
    std::optional<QFont> fourteen;
    // Pixel sizes 8 to 20 are searched because the height for a given size differs between
    // systems.
    for (int pixels = 8; pixels <= 20 && !fourteen; ++pixels) {
        QFont candidate = font;
        candidate.setPixelSize(pixels);
        if (QFontMetrics(candidate).height() == 14)
            fourteen = candidate;
    }
    if (!fourteen)
        GTEST_SKIP() << "no font size of this system is 14 pixels high";
    styler->SetFont(*fourteen);
    font = *fourteen;
    menu->setFont(font);
    QAction *open = menu->addAction(QStringLiteral("Open"));
    EXPECT_EQ(Geometry(open).height(), 24); // 14 + 10.5 rounded to even
    // An image of 16 pixels needs 20: the text's 24 stays.
    open->setIcon(QApplication::style()->standardIcon(QStyle::SP_DirOpenIcon));
    EXPECT_EQ(Geometry(open).height(), 24);
    // The menu bar's items have no icon column.
    QStyleOptionMenuItem top;
    top.text = QStringLiteral("&File");
    // With the second argument true, the item is measured as a menu-bar item: the text plus 10,
    // with no icon column. The height is still 24.
    EXPECT_EQ(styler->MeasureItem(top, true), QSize(Advance(QStringLiteral("&File")) - Advance(QStringLiteral("&")) + 10, 24));
}

TEST_F(Measuring, MenusAndItemsAddedLaterAreStyledWithAutoDetect)
{
    // AutoDetect is set before SetActive, so the activation also covers menus created later.
    styler->AutoDetect = true;
    styler->SetActive(true);
    QMenu *later = window.menuBar()->addMenu(QStringLiteral("Later"));
    auto *popup = new QMenu(&window);
    // The style reaches new menus only when events are processed, so the loop is pumped before
    // each check.
    QApplication::processEvents();
    EXPECT_EQ(later->style(), styler);
    EXPECT_EQ(popup->style(), styler);
    QMenu *sub = menu->addMenu(QStringLiteral("Sub")); // a sub-menu's parent is its menu
    QApplication::processEvents();
    EXPECT_EQ(sub->style(), styler);
    later->addAction(QStringLiteral("First"));
    QAction *added = later->addSeparator();
    later->addAction(QStringLiteral("Last"));
    later->adjustSize();
    // A separator added later is measured by the styler, so it is 4 high.
    EXPECT_EQ(later->actionGeometry(added).height(), 4);

    // Deactivating takes the styler off both the early menu and the detected one.
    styler->SetActive(false);
    EXPECT_NE(later->style(), styler);
    EXPECT_NE(menu->style(), styler);
}

} // namespace
