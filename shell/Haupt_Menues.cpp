// The main menu, the tool bar with its images and the pop-ups of the explorers.
// The handlers live in Haupt_MenuesHandler.cpp.

#include "shell/Haupt.h"

#include "components/MenuStyler.h"
#include "localisation/fktSprache.h"
#include "operations/fktAttribute.h"
#include "operations/fktSortieren.h"
#include "operations/fktUmbenennen.h"
#include "platform/toolkit/Icons.h"
#include "platform/toolkit/MenuItem.h"
#include "shell/Info.h"

#include <QButtonGroup>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QStyle>
#include <QTabWidget>
#include <QToolBar>
#include <QToolButton>

#include <functional>
#include <iterator>
#include <utility>

namespace {

// The images of ImageList01: the theme's icon, else the style's standard image (with
// images of several sizes where the style has one that fits); one distinct image per index.
struct Image {
    // Slot in ImageList01 that this entry fills. It must be below 29, the size of that array.
    // Slots no entry names stay empty icons.
    int Index;
    // Icon theme name handed to ThemeIcon first.
    const char *Theme;
    // Style image used by ThemeIcon when the theme has no icon under that name.
    QStyle::StandardPixmap Pixmap;
};
// Every image index that NewItem and NewButton ask for in CreateMenus has an entry here. For
// example, the report button asks for 28, the highest index and the last slot of the 29. Indices
// 2, 3, 7 to 9 and 11 to 14 have no entry and are never asked for.
constexpr Image Images[] = {
    {0, "edit-undo", QStyle::SP_ArrowBack},                            // undo
    {1, "preferences-system", QStyle::SP_ComputerIcon},                // options
    {4, "application-exit", QStyle::SP_DialogCloseButton},             // close the program
    {5, "document-open", QStyle::SP_DialogOpenButton},                 // file selection
    {6, "document-print-preview", QStyle::SP_FileDialogStart},         // rename preview
    {10, "document-save-as", QStyle::SP_DialogApplyButton},            // rename
    {15, "drive-harddisk", QStyle::SP_DriveHDIcon},                    // folder fill level
    {16, "edit-select-all", QStyle::SP_DialogYesButton},               // select all
    {17, "view-sort-ascending", QStyle::SP_ArrowDown},                 // sort
    {18, "document-properties", QStyle::SP_FileIcon},                  // file attributes view
    {19, "edit-paste", QStyle::SP_DirLinkIcon},                        // drag and drop
    {20, "emblem-system", QStyle::SP_DialogResetButton},               // change attributes
    {21, "help-browser", QStyle::SP_DialogHelpButton},                 // help
    {22, "help-about", QStyle::SP_MessageBoxInformation},              // info
    {23, "view-refresh", QStyle::SP_BrowserReload},                    // refresh
    {24, "image-x-generic", QStyle::SP_DesktopIcon},                   // thumbnails
    {25, "view-list-icons", QStyle::SP_FileDialogContentsView},        // large icons
    {26, "view-list-compact", QStyle::SP_FileDialogInfoView},          // small icons
    {27, "view-list-text", QStyle::SP_FileDialogListView},             // list
    {28, "view-list-details", QStyle::SP_FileDialogDetailedView},      // report
};

// The tool bar paints its background through ToolBarAdvancedCustomDraw.
class GradientToolBar : public QToolBar {
public:
    // The form is the Qt parent, so the bar is destroyed with the form and form_ never outlives
    // it.
    explicit GradientToolBar(THauptForm &form) : QToolBar(&form), form_(form) {}

protected:
    // The base class's painting is not called, so only the gradient is drawn behind the buttons.
    // The buttons are child widgets and paint themselves on top.
    void paintEvent(QPaintEvent *) override
    {
        // The painter works in tool bar coordinates. ToolBarAdvancedCustomDraw shifts the gradient
        // by the bar's offset inside the form, so the gradient lines up with the window's client
        // width.
        QPainter canvas(this);
        // Drawing runs through RunGuarded, like every click handler bound in this file.
        RunGuarded([&] { form_.ToolBarAdvancedCustomDraw(canvas); });
    }

private:
    // Held by reference because the form is the bar's parent and lives at least as long.
    THauptForm &form_;
};

// The captions and hints of the menus, items and buttons come from the window's text
// table (ApplyLanguageCaptions); the builders below set none.

// A menu item added to Menu.
TMenuItem *NewItem(THauptForm &f, QMenu *Menu, const char *Name, int Image = -1, const QKeySequence &ShortCut = {})
{
    auto *item = new TMenuItem(&f, QLatin1String(Name));
    // With the default Image of -1 the item gets no icon, as with the language and uninstall
    // items.
    if (Image >= 0)
        item->setIcon(f.ImageList01[size_t(Image)]);
    // An empty key sequence, the default, leaves the item without a shortcut. Only Esc, F1 and F2
    // to F7 are set in CreateMenus.
    item->setShortcut(ShortCut);
    Menu->addAction(item);
    return item;
}

QMenu *NewMenu(THauptForm &f, const char *Name)
{
    // The caption stays empty until the text table fills it. Menus appear on the bar in call
    // order: File, View, Actions, Info.
    QMenu *menu = f.menuBar()->addMenu(QString());
    menu->setObjectName(QLatin1String(Name));
    return menu;
}

QAction *NewSeparator(QMenu *Menu, const char *Name)
{
    // Only the File menu's separators are kept in fields. The pop-ups' separators are added
    // unnamed.
    QAction *separator = Menu->addSeparator();
    separator->setObjectName(QLatin1String(Name));
    return separator;
}

// The next tool button of the bar, showing image Image.
QToolButton *NewButton(THauptForm &f, const char *Name, int Image)
{
    // Reads f.ToolBar, so the bar must exist before the first call. Buttons appear left to right
    // in the order NewButton is called.
    auto *button = new QToolButton(f.ToolBar);
    button->setObjectName(QLatin1String(Name));
    // Flat until the mouse hovers over it.
    button->setAutoRaise(true);
    button->setIcon(f.ImageList01[size_t(Image)]);
    // addWidget wraps the button in an action of the bar. SetToolButtonVisible hides buttons
    // through that action.
    f.ToolBar->addWidget(button);
    return button;
}

// Click runs on the item's trigger and on each button's click.
void Bind(THauptForm &f, QAction *Item, std::initializer_list<QToolButton *> Buttons,
          const std::function<void()> &Click)
{
    // The form is the context of each connection, so the connections end with the form. Each
    // lambda holds its own copy of Click. An empty Buttons list binds only the item.
    QObject::connect(Item, &QAction::triggered, &f, [Click] { RunGuarded(Click); });
    for (QToolButton *button : Buttons)
        QObject::connect(button, &QToolButton::clicked, &f, [Click] { RunGuarded(Click); });
}

} // namespace

void THauptMenues::CreateMenus()
{
    THauptForm &f = Form();
    // Must run before any NewItem or NewButton call, since those read their icons out of
    // ImageList01 when they are created.
    for (const Image &image : Images)
        ImageList01[size_t(image.Index)] = ThemeIcon(QLatin1String(image.Theme), image.Pixmap, &f);

    // ---- Main menu ----
    HMenuDatei = NewMenu(f, "HMenuDatei");
    // Starts disabled. Later enabling comes from the executors and the undo, and the button
    // mirrors it through the connection on the changed signal.
    HMenuDateiRueckgaengig = NewItem(f, HMenuDatei, "HMenuDateiRueckgaengig", 0);
    HMenuDateiRueckgaengig->setEnabled(false);
    HMenuDateiOptionen = NewItem(f, HMenuDatei, "HMenuDateiOptionen", 1);
    HMenuDateiSprache = NewItem(f, HMenuDatei, "HMenuDateiSprache");
    HMenuDateiTrenner01 = NewSeparator(HMenuDatei, "HMenuDateiTrenner01");
    HMenuDateiProgDeInst = NewItem(f, HMenuDatei, "HMenuDateiProgDeInst");
    HMenuDateiTrenner02 = NewSeparator(HMenuDatei, "HMenuDateiTrenner02");
    // Esc closes the window. HMenuDateiProgEndeClick declines while a pop-up is open.
    HMenuDateiProgEnde = NewItem(f, HMenuDatei, "HMenuDateiProgEnde", 4, Qt::Key_Escape);

    HMenuAnsicht = NewMenu(f, "HMenuAnsicht");
    // F2 to F7 and the images match the view buttons added below. The views table binds each item
    // to its button.
    HMenuAnsichtDateiauswahl = NewItem(f, HMenuAnsicht, "HMenuAnsichtDateiauswahl", 5, Qt::Key_F2);
    HMenuAnsichtDragDrop = NewItem(f, HMenuAnsicht, "HMenuAnsichtDragDrop", 19, Qt::Key_F3);
    HMenuAnsichtDateiAttribute = NewItem(f, HMenuAnsicht, "HMenuAnsichtDateiAttribute", 18, Qt::Key_F4);
    HMenuAnsichtOrdnerFuell = NewItem(f, HMenuAnsicht, "HMenuAnsichtOrdnerFuell", 15, Qt::Key_F5);
    HMenuAnsichtVorschau = NewItem(f, HMenuAnsicht, "HMenuAnsichtVorschau", 6, Qt::Key_F6);
    HMenuAnsichtThumbs = NewItem(f, HMenuAnsicht, "HMenuAnsichtThumbs", 24, Qt::Key_F7);

    HMenuAktionen = NewMenu(f, "HMenuAktionen");
    HMenuAktionenDateiLoeschen = NewItem(f, HMenuAktionen, "HMenuAktionenDateiLoeschen");
    HMenuAktionenUmbenennen = NewItem(f, HMenuAktionen, "HMenuAktionenUmbenennen", 10);
    HMenuAktionenAttrAendern = NewItem(f, HMenuAktionen, "HMenuAktionenAttrAendern", 20);
    HMenuAktionenSortieren = NewItem(f, HMenuAktionen, "HMenuAktionenSortieren", 17);

    HMenuInfo = NewMenu(f, "HMenuInfo");
    HMenuInfoHilfe = NewItem(f, HMenuInfo, "HMenuInfoHilfe", 21, Qt::Key_F1);
    HMenuInfoInfo = NewItem(f, HMenuInfo, "HMenuInfoInfo", 22);

    // ---- Tool bar ----
    ToolBar = new GradientToolBar(f);
    ToolBar->setObjectName(QStringLiteral("ToolBar"));
    ToolBar->setMovable(false);
    // Sixteen by sixteen matches the pixel size the toolkit's standard images are asked for here.
    ToolBar->setIconSize(QSize(16, 16));
    f.addToolBar(ToolBar);
    TB01Refresh = NewButton(f, "TB01Refresh", 23);
    ToolBar->addSeparator();
    TB01Rueckgaengig = NewButton(f, "TB01Rueckgaengig", 0);
    // Disabled by hand to match its item. The changed connection only copies later changes, not
    // this initial state.
    TB01Rueckgaengig->setEnabled(false);
    TB01Optionen = NewButton(f, "TB01Optionen", 1);
    TB01ProgEnde = NewButton(f, "TB01ProgEnde", 4);
    ToolBar->addSeparator();
    TB01LargeIcon = NewButton(f, "TB01LargeIcon", 25);
    TB01SmallIcon = NewButton(f, "TB01SmallIcon", 26);
    TB01List = NewButton(f, "TB01List", 27);
    TB01Report = NewButton(f, "TB01Report", 28);
    // A QButtonGroup is exclusive by default. Checking one style button unchecks the others, so at
    // most one view style is down.
    auto *styles = new QButtonGroup(ToolBar);
    for (QToolButton *button : {TB01LargeIcon, TB01SmallIcon, TB01List, TB01Report}) {
        button->setCheckable(true);
        styles->addButton(button);
    }
    // setChecked does not emit clicked, so TB01ListClick does not run here. The click connections
    // are also made only further down.
    TB01List->setChecked(true);
    ToolBar->addSeparator();
    TB01Dateiauswahl = NewButton(f, "TB01Dateiauswahl", 5);
    TB01DragDrop = NewButton(f, "TB01DragDrop", 19);
    TB01DateiAttribute = NewButton(f, "TB01DateiAttribute", 18);
    TB01OrdnerFuell = NewButton(f, "TB01OrdnerFuell", 15);
    TB01Vorschau = NewButton(f, "TB01Vorschau", 6);
    TB01Thumbs = NewButton(f, "TB01Thumbs", 24);
    ToolBar->addSeparator();
    TB01Umbenennen = NewButton(f, "TB01Umbenennen", 10);
    TB01AttrAendern = NewButton(f, "TB01AttrAendern", 20);
    TB01Sortieren = NewButton(f, "TB01Sortieren", 17);
    TB01Markieren = NewButton(f, "TB01Markieren", 16);
    ToolBar->addSeparator();
    ToolButton1 = NewButton(f, "ToolButton1", 21);
    ToolButton2 = NewButton(f, "ToolButton2", 22);
    // The table leaves out the two help buttons: their hints are those of their items.

    // ---- Pop-ups ----
    PopupMenu01 = new QMenu(&f);
    PopupMenu01->setObjectName(QStringLiteral("PopupMenu01"));
    PM01DateiLoeschen = NewItem(f, PopupMenu01, "PM01DateiLoeschen");
    PM01DateiUmbenennen = NewItem(f, PopupMenu01, "PM01DateiUmbenennen", 10);
    PM01AttrAendern = NewItem(f, PopupMenu01, "PM01AttrAendern", 20);
    PM01Sortieren = NewItem(f, PopupMenu01, "PM01Sortieren", 17);
    // Hidden and disabled until a page row in UpdateMenusForPage turns them on. ApplySelectionKind
    // only changes enabling of visible items, so these stay off until then.
    for (TMenuItem *item : {PM01AttrAendern, PM01Sortieren}) {
        item->setEnabled(false);
        item->setVisible(false);
    }
    PopupMenu01->addSeparator();
    PM01AllesMarkieren = NewItem(f, PopupMenu01, "PM01AllesMarkieren", 16);
    PopupMenu01->addSeparator();
    PM01Eigenschaften = NewItem(f, PopupMenu01, "PM01Eigenschaften");

    PopupMenu02 = new QMenu(&f);
    PopupMenu02->setObjectName(QStringLiteral("PopupMenu02"));
    PM02OrdnerNeu = NewItem(f, PopupMenu02, "PM02OrdnerNeu");
    // Hidden, and no handler is bound to it below.
    PM02OrdnerNeu->setVisible(false);
    PM02Eigenschaften = NewItem(f, PopupMenu02, "PM02Eigenschaften");

    // ---- Flat menus ----
    MenuStyler = new TMenuStyler(&f);
    MenuStyler->setObjectName(QStringLiteral("MenuStyler"));
    // If no Tahoma font is installed, Qt substitutes another family.
    QFont tahoma(QStringLiteral("Tahoma"));
    // A pixel size, not a point size, so the menu text height does not scale with screen
    // resolution.
    tahoma.setPixelSize(11);
    MenuStyler->SetFont(tahoma, clMenuText);
    MenuStyler->AutoDetect = true;
    MenuStyler->SetActive(true);

    // ---- Handlers ----
    THauptForm *form = &f;
    // Bound with no buttons. The undo button triggers this item instead of running the handler
    // itself.
    Bind(f, HMenuDateiRueckgaengig, {}, [form] { form->HMenuDateiRueckgaengigClick(); });
    // The undo button runs its item and follows it: the executors and the undo set the
    // item's enabling.
    QObject::connect(TB01Rueckgaengig, &QToolButton::clicked, HMenuDateiRueckgaengig, &QAction::trigger);
    // QAction::changed fires on any property change, such as text or icon. The lambda re-reads
    // isEnabled each time, so the button tracks only the enabling.
    QObject::connect(HMenuDateiRueckgaengig, &QAction::changed, TB01Rueckgaengig,
                     [this] { TB01Rueckgaengig->setEnabled(HMenuDateiRueckgaengig->isEnabled()); });
    Bind(f, HMenuDateiOptionen, {TB01Optionen}, [form] { form->HMenuDateiOptionenClick(); });
    Bind(f, HMenuDateiSprache, {}, [form] { form->HMenuDateiSpracheClick(); });
    Bind(f, HMenuDateiProgEnde, {TB01ProgEnde}, [form] { form->HMenuDateiProgEndeClick(); });
    // Parallel to viewClicks: entry i of each belongs together. The loop runs over
    // std::size(views), so a new view needs an entry in both arrays in the same position.
    const std::pair<TMenuItem *, QToolButton *> views[] = {
        {HMenuAnsichtDateiauswahl, TB01Dateiauswahl}, {HMenuAnsichtDragDrop, TB01DragDrop},
        {HMenuAnsichtDateiAttribute, TB01DateiAttribute}, {HMenuAnsichtOrdnerFuell, TB01OrdnerFuell},
        {HMenuAnsichtVorschau, TB01Vorschau}, {HMenuAnsichtThumbs, TB01Thumbs},
    };
    // Calling these on form requires THauptForm to derive from THauptAnsicht.
    void (THauptAnsicht::*const viewClicks[])() = {
        &THauptAnsicht::HMenuAnsichtDateiauswahlClick, &THauptAnsicht::HMenuAnsichtDragDropClick,
        &THauptAnsicht::HMenuAnsichtDateiAttributeClick, &THauptAnsicht::HMenuAnsichtOrdnerFuellClick,
        &THauptAnsicht::HMenuAnsichtVorschauClick, &THauptAnsicht::HMenuAnsichtThumbsClick,
    };
    for (size_t i = 0; i < std::size(views); ++i)
        Bind(f, views[i].first, {views[i].second}, [form, click = viewClicks[i]] { (form->*click)(); });
    Bind(f, HMenuAktionenDateiLoeschen, {}, [form] { form->HMenuAktionenDateiLoeschenClick(); });
    Bind(f, PM01DateiLoeschen, {}, [form] { form->HMenuAktionenDateiLoeschenClick(); });
    // The rename, attribute and sort handlers are bound as given, without the form. The main item,
    // the pop-up item and the button all run the same callable.
    Bind(f, HMenuAktionenUmbenennen, {TB01Umbenennen}, HMenuAktionenUmbenennenClick);
    Bind(f, PM01DateiUmbenennen, {}, HMenuAktionenUmbenennenClick);
    Bind(f, HMenuAktionenAttrAendern, {TB01AttrAendern}, HMenuAktionenAttrAendernClick);
    Bind(f, PM01AttrAendern, {}, HMenuAktionenAttrAendernClick);
    Bind(f, HMenuAktionenSortieren, {TB01Sortieren}, HMenuAktionenSortierenClick);
    Bind(f, PM01Sortieren, {}, HMenuAktionenSortierenClick);
    Bind(f, HMenuInfoHilfe, {ToolButton1}, [form] { form->HMenuInfoHilfeClick(); });
    // While InfoF is null, the item and ToolButton2 do nothing.
    Bind(f, HMenuInfoInfo, {ToolButton2}, [] {
        if (InfoF)
            InfoF->ShowModal();
    });
    Bind(f, PM01AllesMarkieren, {}, [form] { form->PM01AllesMarkierenClick(); });
    // TB01Markieren has its own handler and is not bound to PM01AllesMarkieren.
    QObject::connect(TB01Markieren, &QToolButton::clicked, &f, Guarded(form, &THauptExplorer::TB01MarkierenClick));
    Bind(f, PM01Eigenschaften, {}, [form] { form->PM01EigenschaftenClick(); });
    Bind(f, PM02Eigenschaften, {}, [form] { form->PM02EigenschaftenClick(); });
    // Refresh and the four view style buttons have no menu item and are connected directly.
    QObject::connect(TB01Refresh, &QToolButton::clicked, &f, Guarded(form, &THauptExplorer::TB01RefreshClick));
    QObject::connect(TB01LargeIcon, &QToolButton::clicked, &f, Guarded(form, &THauptExplorer::TB01LargeIconClick));
    QObject::connect(TB01SmallIcon, &QToolButton::clicked, &f, Guarded(form, &THauptExplorer::TB01SmallIconClick));
    QObject::connect(TB01List, &QToolButton::clicked, &f, Guarded(form, &THauptExplorer::TB01ListClick));
    QObject::connect(TB01Report, &QToolButton::clicked, &f, Guarded(form, &THauptExplorer::TB01ReportClick));
    // The Actions menu recomputes enabling and captions each time it opens, so it follows the
    // current selection without watching selection changes.
    QObject::connect(HMenuAktionen, &QMenu::aboutToShow, &f, Guarded(form, &THauptMenues::HMenuAktionenClick));
    QObject::connect(PopupMenu01, &QMenu::aboutToShow, &f, Guarded(form, &THauptMenues::PopupMenu01Popup));
    // Connected last, after every item and button it touches exists. Each page change runs
    // UpdateMenusForPage and then UpdateActionButtons.
    QObject::connect(f.PageControl, &QTabWidget::currentChanged, &f, Guarded(form, &THauptMenues::PageControlChange));
}

THauptForm &THauptMenues::Form()
{
    // Valid only when this object is the THauptMenues part of a THauptForm. A THauptMenues on its
    // own would make the cast undefined.
    return static_cast<THauptForm &>(*this);
}

const THauptForm &THauptMenues::Form() const
{
    // The const form used by SelectionKind, RenameKind and UpdateActionButtons.
    return static_cast<const THauptForm &>(*this);
}
