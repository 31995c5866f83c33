/*
 * Gives a window's menu bar and pop-up menus a flat look by acting as a proxy style set on each
 * menu widget. ActivateMenuStyler and Hook put the style, the font and, with AutoDetect, an event
 * filter on every QMenuBar and QMenu found under the owner. Unhook undoes this through the
 * QPointer list, so menus deleted since are skipped. While active_, the QStyle overrides send menu
 * items to MeasureItem and DrawMenuItem and fill panels and frames from SetUpColors; every other
 * element goes to the base style. SetUpColors rebuilds all colours from the stored fields on each
 * call, so a changed property shows at the next paint.
 */
#include "components/MenuStyler.h"

#include <QApplication>
#include <QEvent>
#include <QFontMetrics>
#include <QMenu>
#include <QMenuBar>
#include <QPaintEngine>
#include <QPainter>
#include <QStyleOptionMenuItem>
#include <QTimer>

#include <algorithm>

namespace {

// Num / Den (Den > 0) to the nearest integer, halves to even.
int RoundHalfEven(long long Num, long long Den)
{
    long long q = Num / Den, r = Num % Den;
    // Division truncates toward zero; moving a negative remainder into 0..Den-1 turns q into the
    // floor: -7/2 gives q=-3, r=-1, then q=-4, r=1.
    if (r < 0) {
        --q;
        r += Den;
    }
    // More than half rounds up; exactly half rounds up only from an odd q: 5/2 stays 2, 7/2
    // becomes 4, -7/2 stays -4.
    if (2 * r > Den || (2 * r == Den && (q & 1)))
        ++q;
    return int(q);
}

int Channel(int Value)
{
    return std::clamp(Value, 0, 255);
}

// Replaces every pixel by Change(pixel), its alpha kept; a run of one colour is computed once.
template <typename Change> void ChangePixels(QImage &Bitmap, Change change)
{
    // The scan lines are read as QRgb words, which fits only the ARGB32 layout, so other formats
    // are converted first and the caller's image is replaced.
    if (Bitmap.format() != QImage::Format_ARGB32)
        Bitmap = Bitmap.convertToFormat(QImage::Format_ARGB32);
    QRgb last = 0, lastResult = 0;
    bool first = true;
    for (int y = 0; y < Bitmap.height(); ++y) {
        auto *line = reinterpret_cast<QRgb *>(Bitmap.scanLine(y));
        for (int x = 0; x < Bitmap.width(); ++x) {
            // The cache key and the colour handed to Change ignore alpha, so pixels that differ
            // only in alpha share one result.
            const QRgb pixel = line[x] | 0xFF000000u;
            if (first || pixel != last) {
                last = pixel;
                lastResult = change(QColor(pixel)).rgb();
                first = false;
            }
            // Only the result's RGB is written; this pixel's own alpha is put back.
            line[x] = (lastResult & 0x00FFFFFFu) | (line[x] & 0xFF000000u);
        }
    }
}

// The caption and the shortcut of a Qt item text ("caption TAB shortcut").
QString CaptionOf(const QStyleOptionMenuItem &Item)
{
    // The text before the first tab, or the whole text when there is none.
    return Item.text.section(u'\t', 0, 0);
}

QString ShortcutOf(const QStyleOptionMenuItem &Item)
{
    // Everything after the first tab, trimmed; empty when the text has no tab.
    return Item.text.section(u'\t', 1).trimmed();
}

// The pixel density of the device a painter paints on at last (a widget rendered into an
// image paints on the image).
qreal PaintedPixelRatio(const QPainter &Canvas)
{
    const QPaintEngine *engine = Canvas.paintEngine();
    // Falls back to the painter's device, and to ratio 1.0 when the painter is not active and has
    // neither.
    const QPaintDevice *device = engine && engine->paintDevice() ? engine->paintDevice() : Canvas.device();
    return device ? device->devicePixelRatio() : 1.0;
}

bool IsMenu(const QObject *Object)
{
    // Lets eventFilter react to ActionAdded only on menus and menu bars.
    return qobject_cast<const QMenu *>(Object) || qobject_cast<const QMenuBar *>(Object);
}

} // namespace

// ---- Colour and bitmap helpers ----

QColor DarkenColor(const QColor &Color, int Amount)
{
    // Green drops 2 less than red and blue, and channels are clamped, so a negative Amount
    // lightens: (200,200,200) with Amount 30 gives (170,172,170).
    return QColor(Channel(Color.red() - Amount), Channel(Color.green() - Amount + 2), Channel(Color.blue() - Amount));
}

QColor LightenColor(const QColor &Color, int Percent)
{
    // Percent is capped at 100 so no channel passes 255; each channel moves Percent of its
    // distance to 255, rounded half to even: channel 120 at 75% gives 120 + 101 = 221.
    const int p = std::min(Percent, 100);
    const auto lighten = [p](int c) { return Channel(c + RoundHalfEven((255LL - c) * p, 100)); };
    return QColor(lighten(Color.red()), lighten(Color.green()), lighten(Color.blue()));
}

QColor GrayColor(const QColor &Color, int Amount)
{
    // The channel mean plus Amount (at most 100), capped at 240 so a grayed pixel never turns
    // white: (30,60,90) with 90 gives 150, (200,200,200) with 90 gives 240.
    const int v = Channel(std::min((Color.red() + Color.green() + Color.blue()) / 3 + std::min(Amount, 100), 240));
    return QColor(v, v, v);
}

void GrayBitmap(QImage &Bitmap, int Amount)
{
    ChangePixels(Bitmap, [Amount](const QColor &c) { return GrayColor(c, Amount); });
}

void LightenBitmap(QImage &Bitmap, int Percent)
{
    ChangePixels(Bitmap, [Percent](const QColor &c) { return LightenColor(c, Percent); });
}

void DrawShadow(const QImage &Bitmap, QPainter &Canvas, int X, const QColor &Color, int Y)
{
    // A null bitmap draws nothing; its corner pixel could not be read.
    if (Bitmap.isNull())
        return;
    // The shadow is an image of the bitmap's pixels and scale, so that a bitmap of a
    // high-density screen casts a shadow of its own logical size.
    QImage shadow(Bitmap.size(), QImage::Format_ARGB32);
    // The shadow takes the bitmap's pixel ratio, so drawImage places it at the same logical size
    // as the bitmap.
    shadow.setDevicePixelRatio(Bitmap.devicePixelRatio());
    // The comparison is on the full ARGB value, so only pixels exactly equal to the bottom-left
    // one stay clear.
    const QRgb transparent = Bitmap.pixel(0, Bitmap.height() - 1);
    const QRgb paint = Color.rgb();
    for (int y = 0; y < Bitmap.height(); ++y) {
        auto *line = reinterpret_cast<QRgb *>(shadow.scanLine(y));
        for (int x = 0; x < Bitmap.width(); ++x)
            line[x] = Bitmap.pixel(x, y) != transparent ? paint : 0;
    }
    Canvas.drawImage(QPoint(X, Y), shadow);
}

QColor TextColorOn(const QColor &Background, const QColor &FontColor)
{
    // Dark means a red-blue mean under 151 and green under 201; the text is then the background
    // lightened 90%: (0,0,128) gives (230,230,242).
    if ((Background.red() + Background.blue()) / 2 < 151 && Background.green() < 201)
        return LightenColor(Background, 90);
    return FontColor;
}

QFont GetMenuFont()
{
    QFont font = QApplication::font("QMenu");
    // Only that one family is replaced; any other desktop font is kept.
    if (font.family() == u"MS Sans Serif")
        font.setFamily(QStringLiteral("Tahoma"));
    return font;
}

// ---- The styler ----

TMenuStyler::TMenuStyler(QWidget *Owner) : owner_(Owner), font_(GetMenuFont())
{
    // As a child of the owner, the styler is deleted with the window.
    setParent(Owner);
}

TMenuStyler::~TMenuStyler()
{
    // Takes this style back from every hooked menu that still exists and removes its event
    // filters.
    Unhook();
}

void TMenuStyler::SetFont(const QFont &Value, TColor Color)
{
    font_ = Value;
    fontColor_ = Color;
    // Only the bars are repainted here; menus read the new values through SetUpColors at their
    // next paint.
    DrawMenuBar();
}

void TMenuStyler::SetMenuBarColor(TColor Value)
{
    menuBarColor_ = Value;
    DrawMenuBar();
}

void TMenuStyler::SetUseSystemColors(bool Value)
{
    useSystemColors_ = Value;
    DrawMenuBar();
}

void TMenuStyler::SetOverrideOwnerDraw(bool Value)
{
    overrideOwnerDraw_ = Value;
    // When active, SetActive(true) unhooks and then hooks every menu again.
    if (active_)
        SetActive(true);
}

void TMenuStyler::SetActive(bool Value)
{
    // active_ is set before hooking, since every QStyle override here checks it.
    active_ = Value;
    // Unhooking first means a repeated SetActive(true) leaves one filter and one list entry per
    // menu.
    ActivateMenuStyler(owner_, this, false);
    if (Value)
        ActivateMenuStyler(owner_, this, true);
    DrawMenuBar();
}

void TMenuStyler::DrawMenuBar() const
{
    for (QMenuBar *bar : owner_->findChildren<QMenuBar *>())
        bar->update();
}

void ActivateMenuStyler(QWidget *Form, TMenuStyler *Styler, bool Enable)
{
    // Disabling works from the styler's own list and owner_, not from Form.
    if (!Enable) {
        Styler->Unhook();
        return;
    }
    for (QMenuBar *bar : Form->findChildren<QMenuBar *>()) {
        bar->setNativeMenuBar(false); // a desktop's global menu would not draw our items
        Styler->Hook(bar);
    }
    // findChildren is recursive, but only menus that are QObject descendants of Form are found.
    for (QMenu *menu : Form->findChildren<QMenu *>())
        Styler->Hook(menu);
    // The form's filter reports widgets added under it, such as a new menu bar or menu.
    if (Styler->AutoDetect)
        Form->installEventFilter(Styler);
}

void TMenuStyler::Hook(QWidget *Menu)
{
    // A widget already styled is skipped, so the repeated passes of RehookLater add no second
    // filter or list entry.
    if (Menu->style() == this)
        return;
    // The widget font is set only here; drawing and measuring take their font from font_ or
    // GetMenuFont themselves.
    Menu->setFont(useSystemColors_ ? GetMenuFont() : font_);
    Menu->setStyle(this);
    // A QPointer becomes null when its menu is deleted, which Unhook checks.
    hooked_ << Menu;
    if (AutoDetect)
        Menu->installEventFilter(this);
}

void TMenuStyler::Unhook()
{
    if (owner_)
        owner_->removeEventFilter(this);
    for (const QPointer<QWidget> &menu : std::as_const(hooked_))
        if (menu) {
            menu->removeEventFilter(this);
            // A style set on the menu by someone else since is left in place.
            if (menu->style() == this)
                menu->setStyle(nullptr);
        }
    // Emptied so the next activation starts a fresh list.
    hooked_.clear();
}

// A menu added to the window, or a menu given to a new item, is styled as soon as it is
// built: the child event comes while it is still being constructed.
bool TMenuStyler::eventFilter(QObject *watched, QEvent *event)
{
    if (active_ && AutoDetect) {
        // ChildAdded counts for any widget child of the form or of a menu; ActionAdded only on a
        // menu or menu bar.
        if (event->type() == QEvent::ChildAdded && static_cast<QChildEvent *>(event)->child()->isWidgetType())
            RehookLater();
        else if (event->type() == QEvent::ActionAdded && IsMenu(watched))
            RehookLater();
    }
    // Nothing is consumed here; the event always goes on to the base filter.
    return QProxyStyle::eventFilter(watched, event);
}

void TMenuStyler::RehookLater()
{
    // The flag merges many events into one pass: a menu built with twenty actions queues a single
    // rehook.
    if (rehookPending_)
        return;
    rehookPending_ = true;
    // A zero timer runs after the current events; with this as context, it is dropped if the
    // styler is destroyed first.
    QTimer::singleShot(0, this, [this] {
        rehookPending_ = false;
        // SetActive(false) may have come in meanwhile.
        if (active_)
            ActivateMenuStyler(owner_, this, true);
    });
}

TMenuColors TMenuStyler::SetUpColors() const
{
    TMenuColors c;
    // Derived colours below depend on HighColor: tints of Selection and darkened button face when
    // true, fixed white, silver and button shadow when false.
    c.HighColor = HighColorDisplay();
    c.Font = font_;
    c.FontColor = ColorToQColor(fontColor_);
    c.Background = ColorToQColor(Color);
    c.IconBackground = ColorToQColor(IconBackColor);
    c.Selection = ColorToQColor(SelectColor);
    c.SelectionBorder = ColorToQColor(SelectBorderColor);
    c.SelectionFont = ColorToQColor(SelectFontColor);
    c.MenuBar = ColorToQColor(menuBarColor_);
    c.Disabled = ColorToQColor(DisabledColor);
    c.Checked = ColorToQColor(CheckedColor);
    c.Separator = ColorToQColor(SeparatorColor);
    const QColor face = ColorToQColor(clBtnFace), shadow = ColorToQColor(clBtnShadow);
    if (c.HighColor) {
        // A Selection of (0,120,215) gives (191,221,245) at 75% and a paler step at 50% for a
        // selected check mark.
        c.LightSelection1 = LightenColor(c.Selection, 75);
        c.LightSelection2 = LightenColor(c.Selection, 50);
        // A face of (240,240,240) gives Dark1 (150,152,150) for outlines and Dark2 (164,166,164)
        // for shadows.
        c.Dark1 = DarkenColor(face, 90);
        c.Dark2 = DarkenColor(face, 76);
    } else {
        c.LightSelection1 = ColorToQColor(clWhite);
        c.LightSelection2 = ColorToQColor(clSilver);
        c.Dark1 = c.Dark2 = shadow;
    }
    // With system colours, which is the default, the stored colour fields and font_ are overridden
    // by desktop colours and the desktop menu font.
    if (useSystemColors_) {
        c.Font = GetMenuFont();
        c.FontColor = ColorToQColor(clMenuText);
        c.SelectionFont = c.FontColor;
        const QColor highlight = ColorToQColor(clHighlight);
        c.SelectionBorder = highlight;
        c.Checked = highlight;
        if (c.HighColor) {
            // The pop-up background is the face lightened 86% and the icon column 16%.
            c.Background = LightenColor(face, 86);
            c.IconBackground = LightenColor(face, 16);
            c.Selection = LightenColor(highlight, 68);
            c.MenuBar = ColorToQColor(clMenu);
            c.Disabled = LightenColor(shadow, 10);
            c.Separator = LightenColor(shadow, 25);
            c.LightSelection1 = LightenColor(highlight, 75);
            c.LightSelection2 = LightenColor(highlight, 50);
        } else {
            c.Background = ColorToQColor(clWhite);
            c.IconBackground = face;
            c.Selection = ColorToQColor(clWhite);
            c.MenuBar = face;
            c.Disabled = shadow;
            c.Separator = shadow;
            c.LightSelection1 = c.LightSelection2 = ColorToQColor(clWhite);
        }
    }
    return c;
}

QSize TMenuStyler::MeasureItem(const QStyleOptionMenuItem &Item, bool TopLevel) const
{
    const bool separator = Item.menuItemType == QStyleOptionMenuItem::Separator;
    QString text = separator ? QString() : CaptionOf(Item);
    const QString shortcut = ShortcutOf(Item);
    // The shortcut plus "WWW" leaves room between caption and shortcut; sizeFromContents later
    // takes the shortcut's width back out.
    if (!separator && !shortcut.isEmpty())
        text += shortcut + QStringLiteral("WWW");
    const QFontMetrics metrics(useSystemColors_ ? GetMenuFont() : font_);
    int w = metrics.horizontalAdvance(text);
    // The mnemonic '&' is not drawn, so its width is removed once, however many ampersands the
    // text holds.
    if (text.contains(u'&'))
        w -= metrics.horizontalAdvance(QStringLiteral("&"));

    QSize image(0, 0); // no image
    // Menu-bar items never reserve icon room.
    if (!Item.icon.isNull() && !TopLevel) {
        const int edge = pixelMetric(PM_SmallIconSize);
        image = QSize(edge, edge);
    }
    // Every pop-up item, with or without an icon, reserves at least IconWidth (24 by default).
    if (!TopLevel)
        image.setWidth(std::max(image.width(), IconWidth));

    // Font height plus three quarters, or the image plus 4 if taller; separators are 4: height 16
    // gives 28, height 13 gives 13 + 10 = 23.
    const int height = separator ? 4 : std::max(metrics.height() + RoundHalfEven(3LL * metrics.height(), 4),
                                               image.height() + 4);
    return QSize(w + image.width() + 10, height);
}

void TMenuStyler::DrawMenuItem(QPainter &Canvas, const QStyleOptionMenuItem &Item, bool TopLevel) const
{
    // Colours are rebuilt for each item drawn.
    const TMenuColors c = SetUpColors();
    Canvas.save();
    Canvas.setFont(c.Font);
    const QRect r = Item.rect.adjusted(0, 0, 0, 1);
    const bool rtl = Item.direction == Qt::RightToLeft;
    const bool selected = Item.state & State_Selected;
    const bool enabled = Item.state & State_Enabled;

    if (TopLevel) {
        Canvas.fillRect(r, c.MenuBar);
        QColor textColor = enabled ? c.FontColor : c.Disabled;
        QRect tab = r;
        if (selected && enabled && DrawSelect) {
            // An open tab: filled, outlined but at the bottom, with a shadow at its right.
            const bool soft = c.HighColor && !rtl;
            // Narrowed to leave room at the right for the shadow drawn below: the soft shadow
            // covers 7 columns, the plain one 2.
            tab.setRight(r.right() - (soft ? 8 : 3));
            Canvas.fillRect(tab, c.IconBackground);
            Canvas.setPen(c.Dark1);
            Canvas.drawLine(tab.bottomLeft(), tab.topLeft());
            Canvas.drawLine(tab.topLeft(), tab.topRight());
            Canvas.drawLine(tab.topRight(), tab.bottomRight());
            const int edge = r.right() + 1;
            if (soft) {
                // Four bands, each starting lower and ending further left, overdraw one another so
                // the shade deepens toward the tab: on (240,240,240) they are about 230, 210, 180
                // and 140.
                const int x = edge - 7;
                Canvas.fillRect(QRect(QPoint(x, r.top()), QPoint(edge - 1, r.bottom())), DarkenColor(c.MenuBar, 10));
                Canvas.fillRect(QRect(QPoint(x, r.top() + 3), QPoint(edge - 3, r.bottom())), DarkenColor(c.MenuBar, 30));
                Canvas.fillRect(QRect(QPoint(x, r.top() + 5), QPoint(edge - 4, r.bottom())), DarkenColor(c.MenuBar, 60));
                Canvas.fillRect(QRect(QPoint(x, r.top() + 6), QPoint(edge - 6, r.bottom())), DarkenColor(c.MenuBar, 100));
                // The upper corner rounded off.
                Canvas.fillRect(x, r.top(), 2, 2, c.MenuBar);
                Canvas.fillRect(x, r.top() + 2, 1, 1, DarkenColor(c.MenuBar, 10));
                Canvas.fillRect(x + 1, r.top() + 3, 1, 1, DarkenColor(c.MenuBar, 30));
                Canvas.fillRect(x, r.top() + 4, 1, 1, DarkenColor(c.MenuBar, 40));
            } else {
                // The plain shadow is two columns of Dark2 starting two pixels below the top.
                Canvas.fillRect(QRect(tab.right() + 1, r.top() + 2, 2, r.height() - 2), c.Dark2);
            }
            // The caption on the open tab is coloured for the tab's fill, not the bar's.
            textColor = TextColorOn(c.IconBackground, c.FontColor);
        }
        Canvas.setPen(textColor);
        // Centred in the narrowed tab, so the caption stays clear of the shadow.
        Canvas.drawText(tab, Qt::AlignCenter | Qt::TextShowMnemonic | Qt::TextSingleLine, CaptionOf(Item));
        // The early return restores the painter too.
        Canvas.restore();
        return;
    }

    // Icon column, image square and text part.
    const QRect iconColumn = rtl ? QRect(r.right() - IconWidth + 1, r.top(), IconWidth, r.height())
                                 : QRect(r.left(), r.top(), IconWidth, r.height());
    const bool hasImage = !Item.icon.isNull();
    // With an icon the square is the icon column inset by 1, 2, 3 and 2 pixels; without one, a
    // 10x10 square centred in the column holds the check mark.
    QRect imageRect = iconColumn.adjusted(1, 2, -3, -2);
    if (!hasImage) {
        imageRect = QRect(0, 0, 10, 10);
        imageRect.moveCenter(iconColumn.center());
    }
    // The text part is the row without the icon column, on the opposite side in right-to-left
    // menus.
    const QRect textPart = rtl ? QRect(r.left(), r.top(), r.width() - IconWidth, r.height())
                               : QRect(iconColumn.right() + 1, r.top(), r.width() - IconWidth, r.height());

    // Background.
    QColor under = c.Background; // the colour behind the caption
    // A selected but disabled item gets no fill here.
    if (!c.HighColor || !Gradient) {
        if (!(selected && !enabled)) {
            Canvas.fillRect(textPart, c.Background);
            Canvas.fillRect(iconColumn, c.IconBackground);
        }
    } else {
        int percent = 0;
        // One-pixel strips lightened 3% per column up to the caption's start, then 1%, capped at
        // 96: with IconWidth 24, column 29 is 87% and 96% is reached at column 38.
        for (int i = 0; i < r.width(); ++i) {
            const int x = rtl ? r.right() - i : r.left() + i;
            const QColor strip = LightenColor(c.IconBackground, percent);
            Canvas.fillRect(x, r.top(), 1, r.height(), strip);
            // Column IconWidth + 5 is where the caption starts (iconColumn.right() + 6), so its
            // strip colour is what lies under the text.
            if (i == IconWidth + 5)
                under = strip;
            percent = std::min(percent + (i < IconWidth + 5 ? 3 : 1), 96);
        }
    }

    // Selection.
    if (selected && enabled && DrawSelect) {
        // One pixel narrower at the right when FlatMenu.
        const QRect frame = r.adjusted(0, 1, FlatMenu ? -1 : 0, -1);
        Canvas.fillRect(frame, c.Selection);
        Canvas.setPen(c.SelectionBorder);
        Canvas.setBrush(Qt::NoBrush);
        // A 1-pixel pen outline reaches one pixel past the rectangle, so it is shrunk by one to
        // stay inside the fill.
        Canvas.drawRect(frame.adjusted(0, 0, -1, -1));
        under = c.Selection;
    }

    // The check mark comes before the bitmap, so the icon is drawn over its frame.
    if (Item.checkType != QStyleOptionMenuItem::NotCheckable && Item.checked)
        DrawCheckMark(Canvas, c, imageRect, hasImage, Item.checkType == QStyleOptionMenuItem::Exclusive,
                      selected);
    if (hasImage)
        DrawItemBitmap(Canvas, c, Item, imageRect);

    if (Item.menuItemType == QStyleOptionMenuItem::Separator) {
        // The separator line is at the item's vertical middle, indented 7 pixels from the icon
        // side.
        const int y = Item.rect.top() + Item.rect.height() / 2;
        Canvas.setPen(c.Separator);
        if (rtl)
            Canvas.drawLine(textPart.left(), y, textPart.right() - 7, y);
        else
            Canvas.drawLine(textPart.left() + 7, y, textPart.right(), y);
    } else {
        // The text starts 6 pixels past the icon column's last pixel.
        const QRect textRect = rtl ? QRect(QPoint(r.left(), r.top()), QPoint(iconColumn.left() - 6, r.bottom()))
                                   : QRect(QPoint(iconColumn.right() + 6, r.top()), r.bottomRight());
        // Disabled wins over selected.
        const QColor textColor = !enabled ? c.Disabled : selected ? c.SelectionFont : c.FontColor;
        DrawItemText(Canvas, c, Item, textRect, textColor, under);
        if (Item.menuItemType == QStyleOptionMenuItem::SubMenu) {
            QStyleOption arrow;
            arrow.direction = Item.direction;
            arrow.state = Item.state;
            arrow.palette = Item.palette;
            arrow.palette.setColor(QPalette::ButtonText, textColor);
            arrow.palette.setColor(QPalette::WindowText, textColor);
            // The arrow box is 8 pixels wide, 3 pixels in from the far edge (4 in right-to-left
            // menus).
            arrow.rect = rtl ? QRect(r.left() + 4, r.top(), 8, r.height()) : QRect(r.right() - 11, r.top(), 8, r.height());
            QProxyStyle::drawPrimitive(rtl ? PE_IndicatorArrowLeft : PE_IndicatorArrowRight, &arrow, &Canvas);
        }
    }
    Canvas.restore();
}

void TMenuStyler::DrawCheckMark(QPainter &Canvas, const TMenuColors &Colors, const QRect &ImageRect, bool HasImage,
                                bool Radio, bool Selected) const
{
    Canvas.save();
    // Selected items use the less pale tint, so the mark still stands out on the selection.
    Canvas.setBrush(Selected ? Colors.LightSelection2 : Colors.LightSelection1);
    Canvas.setPen(Colors.SelectionBorder);
    const QRect square = ImageRect.adjusted(0, 0, -1, -1);
    // Antialiasing is turned on only for the round shapes; the painter state is restored at the
    // end.
    if (Radio) {
        Canvas.setRenderHint(QPainter::Antialiasing);
        if (HasImage)
            Canvas.drawRoundedRect(square, 3, 3);
        else
            Canvas.drawEllipse(square);
    } else if (HasImage) {
        // A checked item with an icon gets only a framed square behind the icon.
        Canvas.drawRect(square);
    } else {
        Canvas.setPen(Colors.Checked);
        Canvas.drawRect(square);
        // The tick is black whatever the colours.
        Canvas.setPen(Qt::black);
        const int x = ImageRect.left(), y = ImageRect.top();
        // Each stroke is drawn twice, one pixel lower, for a 2-pixel tick from (2,4) to (4,6) to
        // (7,3) in the 10x10 square.
        for (int thick = 0; thick < 2; ++thick) {
            Canvas.drawLine(x + 2, y + 4 + thick, x + 4, y + 6 + thick);
            Canvas.drawLine(x + 4, y + 6 + thick, x + 7, y + 3 + thick);
        }
    }
    Canvas.restore();
}

void TMenuStyler::DrawItemBitmap(QPainter &Canvas, const TMenuColors &Colors, const QStyleOptionMenuItem &Item,
                                 const QRect &ImageRect) const
{
    // The icon in logical pixels, from the image of the painted device's pixel density:
    // whole and sharp on a scaled screen, with the margins of an unscaled one.
    const int edge = pixelMetric(PM_SmallIconSize);
    // The pixmap is asked at the device's ratio, so its image has physical pixels: 32x32 pixels at
    // ratio 2 cover 16x16 logical ones, the size placed below.
    QImage image = Item.icon.pixmap(QSize(edge, edge), PaintedPixelRatio(Canvas))
                       .toImage()
                       .convertToFormat(QImage::Format_ARGB32);
    // An icon that yields no image draws nothing.
    if (image.isNull())
        return;
    const bool enabled = Item.state & State_Enabled;
    const bool selected = Item.state & State_Selected;
    QRect place(QPoint(), image.deviceIndependentSize().toSize());
    place.moveCenter(ImageRect.center());
    // Disabled icons are grayed, unselected ones on a high-colour display lightened 30%, selected
    // ones get a shadow 2 pixels down and right that is drawn first; other icons are left as they
    // are.
    if (!enabled)
        GrayBitmap(image, 90);
    else if (!selected && Colors.HighColor)
        LightenBitmap(image, 30);
    else if (selected)
        DrawShadow(image, Canvas, place.left() + 2, DarkenColor(Colors.Selection, 50), place.top() + 2);
    Canvas.drawImage(place.topLeft(), image);
}

void TMenuStyler::DrawItemText(QPainter &Canvas, const TMenuColors &Colors, const QStyleOptionMenuItem &Item,
                               const QRect &TextRect, const QColor &TextColor, const QColor &Under) const
{
    const bool rtl = Item.direction == Qt::RightToLeft;
    // The painter's font is c.Font, set in DrawMenuItem.
    const QFontMetrics metrics(Canvas.font());
    // Centred on the whole item's height, not on TextRect.
    const int top = Item.rect.top() + (Item.rect.height() - metrics.height()) / 2;
    const QRect line(TextRect.left(), top, TextRect.width(), metrics.height());
    const int flags = Qt::TextShowMnemonic | Qt::TextSingleLine | Qt::AlignVCenter;
    const QString caption = QStringLiteral(" ") + CaptionOf(Item);
    const int align = rtl ? Qt::AlignRight : Qt::AlignLeft;
    const bool enabled = Item.state & State_Enabled;

    if (enabled && Item.menuItemType == QStyleOptionMenuItem::DefaultItem) {
        // Bold-like: four darker copies around the caption's place first.
        const QPoint shifts[] = {{-1, 0}, {1, 0}, {0, -1}, {0, 1}};
        const int darker[] = {30, 30, 40, 60};
        for (int i = 0; i < 4; ++i) {
            // The halo is darkened from the colour under the caption: on (240,240,240) the copies
            // are (210,212,210) and, for the lowest, (180,182,180).
            Canvas.setPen(DarkenColor(Under, darker[i]));
            Canvas.drawText(line.translated(shifts[i]), flags | align, caption);
        }
    }
    Canvas.setPen(TextColor);
    Canvas.drawText(line, flags | align, caption);

    const QString shortcut = ShortcutOf(Item);
    if (!shortcut.isEmpty()) {
        // A negative amount lightens: black text gives a shortcut of (40,42,40).
        Canvas.setPen(Colors.HighColor ? DarkenColor(TextColor, -40) : TextColor);
        // The shortcut keeps 10 pixels from the far edge and gets a trailing space.
        const QRect far = rtl ? QRect(Item.rect.left() + 10, top, Item.rect.width() - 10, metrics.height())
                              : QRect(Item.rect.left(), top, Item.rect.width() - 10, metrics.height());
        Canvas.drawText(far, flags | (rtl ? Qt::AlignLeft : Qt::AlignRight), shortcut + QStringLiteral(" "));
    }
}

void TMenuStyler::DrawWindowFrame(QPainter &Canvas, const TMenuColors &Colors, const QRect &Rect,
                                  bool RightToLeft) const
{
    Canvas.save();
    // With FlatMenu the panel width is 3, so the inner border is 2 pixels.
    const int inner = pixelMetric(PM_MenuPanelWidth) - 1;
    // The outline leaves the last two columns and rows for the shadow.
    const QRect outline(Rect.left(), Rect.top(), Rect.width() - 2, Rect.height() - 2);
    // Inner border: the background colour, the icon column's side in its own colour.
    const QRect inside = outline.adjusted(1, 1, -1, -1);
    Canvas.fillRect(QRect(inside.left(), inside.top(), inside.width(), inner), Colors.Background);
    const QRect iconSide = RightToLeft ? QRect(inside.right() - inner + 1, inside.top(), inner, inside.height())
                                       : QRect(inside.left(), inside.top(), inner, inside.height());
    Canvas.fillRect(iconSide, Colors.IconBackground);
    // Without a gradient the top band over the icon column takes the column colour, so the column
    // runs up to the outline.
    if (!Gradient) {
        const int span = inner + IconWidth;
        Canvas.fillRect(RightToLeft ? QRect(inside.right() - span + 1, inside.top(), span, inner)
                                    : QRect(inside.left(), inside.top(), span, inner),
                        Colors.IconBackground);
    }
    Canvas.setPen(Colors.Dark1);
    Canvas.setBrush(Qt::NoBrush);
    Canvas.drawRect(outline.adjusted(0, 0, -1, -1));
    // The shadow at the right and the bottom.
    Canvas.fillRect(QRect(Rect.right() - 1, Rect.top() + 2, 2, Rect.height() - 2), Colors.Dark2);
    Canvas.fillRect(QRect(Rect.left() + 2, Rect.bottom() - 1, Rect.width() - 2, 2), Colors.Dark2);
    Canvas.restore();
}

// ---- QStyle ----

void TMenuStyler::drawControl(ControlElement element, const QStyleOption *option, QPainter *painter,
                              const QWidget *widget) const
{
    const auto *item = qstyleoption_cast<const QStyleOptionMenuItem *>(option);
    // Every case here needs a menu-item option; any other option goes to the base style.
    if (active_ && item) {
        switch (element) {
        case CE_MenuItem:
            DrawMenuItem(*painter, *item, false);
            return;
        case CE_MenuBarItem:
            DrawMenuItem(*painter, *item, true);
            return;
        case CE_MenuBarEmptyArea:
            painter->fillRect(option->rect, SetUpColors().MenuBar);
            return;
        case CE_MenuEmptyArea:
            painter->fillRect(option->rect, SetUpColors().Background);
            return;
        default:
            break;
        }
    }
    QProxyStyle::drawControl(element, option, painter, widget);
}

void TMenuStyler::drawPrimitive(PrimitiveElement element, const QStyleOption *option, QPainter *painter,
                                const QWidget *widget) const
{
    if (active_) {
        switch (element) {
        case PE_PanelMenuBar:
            painter->fillRect(option->rect, SetUpColors().MenuBar);
            return;
        case PE_PanelMenu:
            painter->fillRect(option->rect, SetUpColors().Background);
            return;
        case PE_FrameMenu:
            // FlatMenu gets the full frame, else a one-pixel Dark1 outline.
            if (FlatMenu) {
                DrawWindowFrame(*painter, SetUpColors(), option->rect, option->direction == Qt::RightToLeft);
            } else {
                painter->save();
                painter->setPen(SetUpColors().Dark1);
                painter->drawRect(option->rect.adjusted(0, 0, -1, -1));
                painter->restore();
            }
            return;
        default:
            break;
        }
    }
    QProxyStyle::drawPrimitive(element, option, painter, widget);
}

QSize TMenuStyler::sizeFromContents(ContentsType type, const QStyleOption *option, const QSize &size,
                                    const QWidget *widget) const
{
    const auto *item = qstyleoption_cast<const QStyleOptionMenuItem *>(option);
    if (active_ && item && (type == CT_MenuItem || type == CT_MenuBarItem)) {
        QSize measured = MeasureItem(*item, type == CT_MenuBarItem);
        // A menu adds the width of its widest shortcut to every item itself.
        const QString shortcut = ShortcutOf(*item);
        if (type == CT_MenuItem && !shortcut.isEmpty() && widget)
            measured.rwidth() -= widget->fontMetrics().horizontalAdvance(shortcut);
        // A menu-bar item keeps its caption's room beside the open tab's shadow.
        if (type == CT_MenuBarItem)
            measured.rwidth() += 8;
        return measured;
    }
    return QProxyStyle::sizeFromContents(type, option, size, widget);
}

int TMenuStyler::pixelMetric(PixelMetric metric, const QStyleOption *option, const QWidget *widget) const
{
    if (active_) {
        switch (metric) {
        case PM_MenuPanelWidth:
            // Flat: the outline, a 2-pixel inner border at the icon side, the shadow at the far side.
            return FlatMenu ? 3 : 1;
        case PM_MenuHMargin:
        case PM_MenuVMargin:
        case PM_MenuBarPanelWidth:
        case PM_MenuBarHMargin:
        case PM_MenuBarVMargin:
        case PM_MenuBarItemSpacing:
            // No margins or spacing, so items reach the frame and bar items touch.
            return 0;
        default:
            break;
        }
    }
    return QProxyStyle::pixelMetric(metric, option, widget);
}
