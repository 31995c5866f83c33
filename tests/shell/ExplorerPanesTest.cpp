// The explorer pairs of the main window: filter boxes and the per-item filter of the
// lists, status panels, the active explorer, view styles, select all, properties,
// refresh, renaming tree folders, the left explorer taking over the right one, and
// the textured list backgrounds.

#include "localisation/fktSprache.h"
#include "platform/fs/FileSystem.h"
#include "platform/fs/PathNames.h"
#include "platform/registry/TRegistry.h"
#include "platform/toolkit/ShellViews.h"
#include "platform/toolkit/StringGrid.h"
#include "platform/toolkit/StatusBar.h"
#include "shell/Haupt.h"
#include "shell/Haupt_Einstellungen.h"
#include "shell/Haupt_Globals.h"
#include "shell/Texturen.h"
#include "support/FolderNames.h"
#include "support/MainWindowFixture.h"
#include "support/ScriptedModals.h"
#include "support/StoredSettings.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QBuffer>
#include <QComboBox>
#include <QFile>
#include <QHeaderView>
#include <QIcon>
#include <QImage>
#include <QLabel>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTextDocument>
#include <QToolButton>
#include <QTreeView>
#include <gtest/gtest.h>

#include <functional>

namespace {

// Converts to std::string so that gtest prints failing values as readable text and EXPECT_EQ
// compares their UTF-8 bytes.
std::string Str(const QString &s)
{
    return s.toStdString();
}

// Each test gets its own temporary folder as Root and a main window that is built only when Form()
// is first called, so settings stored before that call are the ones the window reads.
class ExplorerPanes : public testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir_.isValid());
        Root = dir_.path();
        // These globals are written by the window as it runs; clearing them here keeps values from
        // an earlier test out of the next one.
        for (QString *s : {&CurrentFolderLeft, &CurrentFolderRight,
                           &StartverzeichnisLinks, &StartverzeichnisRechts, &EditedFolderOldPath})
            s->clear();
        // Language 0 gives the German captions the tests expect, such as "Anzahl" and
        // "Dateigrösse".
        Sprache = 0;
        LanguageIndex = 0;
    }
    void TearDown() override
    {
        // The window goes before the temporary folder, and the language is set back to German for
        // the next test.
        form_.reset();
        Sprache = 0;
    }
    THauptForm &Form() { return form_.OnDemand(); }
    // Creates Root/relative, with any folders it needs, holding the content (one byte "x" by
    // default), and returns its path.
    QString Make(const QString &relative, const QByteArray &content = "x")
    {
        return MakeTestFileBelow(Root, relative, content);
    }
    // Names are returned in the list's display order; the expectations below show folders before
    // files, then names sorted without regard to case.
    static QStringList Names(const TShellListView *list)
    {
        QStringList names;
        for (int i = 0; i < list->Count(); ++i)
            names << list->Folders(i).Name;
        return names;
    }
    static QStringList SelectedNames(const TShellListView *list)
    {
        QStringList names;
        for (int row : list->SelectedRows())
            names << list->Folders(row).Name;
        return names;
    }
    // A failed ASSERT in a void helper ends only the helper, so the calling test is marked failed
    // but keeps running.
    static void Select(TShellListView *list, const QString &name)
    {
        const int row = int(Names(list).indexOf(name));
        ASSERT_GE(row, 0) << Str(name);
        list->setItemIndex(row);
    }
    // Looks the filter up by its item data, the mask itself, not by the text shown for it.
    static void ChooseFilter(QComboBox *box, const QString &mask)
    {
        const int index = box->findData(mask);
        ASSERT_GE(index, 0) << Str(mask);
        box->setCurrentIndex(index);
    }
    // The window at 1024 x 700, its left list in the report style on Root; Report is
    // that list's view.
    void ShowLeftReport(QTreeView *&Report)
    {
        THauptForm &f = Form();
        // Leaving any maximised state first lets the fixed size below apply.
        f.setWindowState(Qt::WindowNoState);
        f.resize(1024, 700);
        f.show();
        ASSERT_TRUE(f.ShellTreeView01->setPath(Root));
        f.TB01Report->click();
        // Events are processed so that the switch to the report view is done before currentView()
        // is read.
        QApplication::processEvents();
        Report = qobject_cast<QTreeView *>(f.ShellListView01->currentView());
        ASSERT_NE(Report, nullptr);
    }
    // Declared before form_, so the folder is still there while the window is being destroyed.
    QTemporaryDir dir_;
    QString Root;
    MainWindowFixture form_;
};

TEST_F(ExplorerPanes, FilterBoxesStartWithTheBuiltInListAndTheOwnFilters)
{
    // Written before Form() is called, so the window finds this own filter list when it is built.
    StoreSettings([](TRegistry &reg) { reg.WriteString("FilterEinst", "*.abc;*.def"); });
    THauptForm &f = Form();
    for (QComboBox *box : {f.FilterComboBox01, f.FilterComboBox02}) {
        // The whole semicolon list "*.abc;*.def" becomes a single entry, placed right after the 15
        // built-in ones at index 15.
        ASSERT_EQ(box->count(), 16); // 15 built-in filters, 1 own
        EXPECT_EQ(box->itemText(5), QStringLiteral("*.htm;*.html"));
        EXPECT_EQ(box->itemData(5).toString(), QStringLiteral("*.htm;*.html"));
        EXPECT_EQ(box->itemData(15).toString(), QStringLiteral("*.abc;*.def"));
        EXPECT_EQ(box->currentIndex(), 0);
    }
    // The masks follow the filter shown from the start.
    EXPECT_EQ(FilterMasksLeft, QStringList{"*.*"});
    EXPECT_EQ(FilterMasksRight, QStringList{"*.*"});
}

TEST_F(ExplorerPanes, AddFilterKeepsFoldersAndFilesWithAMaskExtension)
{
    for (const char *name : {"INDEX.HTM", "x.html", "a.html.bak", "README", "Bild.JPG", "sub/inner.txt"})
        Make(QString::fromUtf8(name));
    THauptForm &f = Form();
    // Two more label|mask pairs are added: "*" for names without a dot, and an empty mask.
    f.SetFilterLists(BuiltinFilterList.toString() + "|alle Namen ohne Punkt|*|leer|");
    ASSERT_TRUE(f.ShellTreeView01->setPath(Root));
    ASSERT_TRUE(f.ShellTreeView02->setPath(Root));
    const struct {
        const char *mask;
        QStringList masks, shown;
    } cases[] = {
        {"*.htm;*.html", {"*.htm", "*.html"}, {"sub", "INDEX.HTM", "x.html"}},
        {"*", {"*"}, {"sub", "README"}},
        {"*.jpg;*.jpeg", {"*.jpg", "*.jpeg"}, {"sub", "Bild.JPG"}},
        {"", {}, {"sub"}}, // no mask admits folders only
        {"*.*", {"*.*"}, {"sub", "a.html.bak", "Bild.JPG", "INDEX.HTM", "README", "x.html"}},
    };
    for (const auto &c : cases) {
        ChooseFilter(f.FilterComboBox01, QString::fromUtf8(c.mask));
        EXPECT_EQ(FilterMasksLeft, c.masks) << c.mask;
        // The sub folder is kept under every mask; the last case, "*.*", leaves all six entries in
        // view.
        EXPECT_EQ(Names(f.ShellListView01), c.shown) << c.mask;
    }
    // The right explorer filters by its own box and masks.
    ChooseFilter(f.FilterComboBox02, "*.htm;*.html");
    EXPECT_EQ(FilterMasksRight, (QStringList{"*.htm", "*.html"}));
    EXPECT_EQ(Names(f.ShellListView02), (QStringList{"sub", "INDEX.HTM", "x.html"}));
    // The left list still shows the six entries from the last "*.*" case; the right box's choice
    // does not change it.
    EXPECT_EQ(Names(f.ShellListView01).size(), 6);
}

TEST_F(ExplorerPanes, StatusPanelsShowCountAndSizeInTheChosenLanguage)
{
    Make("klein.txt", QByteArray(700, 'k'));
    Make("leer.txt", "");
    Make("sub/x.txt");
    THauptForm &f = Form();
    ASSERT_TRUE(f.ShellTreeView01->setPath(Root));
    TStatusBar *status = f.ExplorerStatusBar01;
    // The count covers folders and files alike: klein.txt, leer.txt and sub make 3.
    EXPECT_EQ(Str(status->Panel(0)), "Anzahl: 3");
    EXPECT_EQ(Str(status->Panel(1)), "");
    Select(f.ShellListView01, "klein.txt");
    EXPECT_EQ(Str(status->Panel(1)), "Dateigrösse: 700 Byte");
    Select(f.ShellListView01, "sub"); // a size only for regular files
    EXPECT_EQ(Str(status->Panel(1)), "");

    // With 10000 the panels are written in English, as the expectations below show; both panels
    // are rewritten on the next selection change.
    Sprache = 10000;
    Select(f.ShellListView01, "klein.txt");
    EXPECT_EQ(Str(status->Panel(0)), "Number: 3");
    EXPECT_EQ(Str(status->Panel(1)), "File Size: 700 Byte");
    f.ShellListView01->ClearSelection();
    EXPECT_EQ(Str(status->Panel(1)), "");

    // A double-clicked folder is opened; the tree and the count follow it.
    const int sub = int(Names(f.ShellListView01).indexOf("sub"));
    // The doubleClicked signal is sent directly with the model index of "sub", so no mouse
    // position or real click is needed.
    emit f.ShellListView01->currentView()->doubleClicked(f.ShellListView01->currentView()->model()->index(sub, 0));
    EXPECT_EQ(Str(f.ShellTreeView01->Path()), Str(Root + "/sub"));
    EXPECT_EQ(Str(CurrentFolderLeft), Str(Root + "/sub"));
    // Only sub/x.txt is in the opened folder, so the count drops to 1.
    EXPECT_EQ(Str(status->Panel(0)), "Number: 1");
}

TEST_F(ExplorerPanes, FilterChangeUpdatesTheCountAndThePanelFitsItsText)
{
    Make("a.txt");
    Make("b.jpg");
    Make("sub/x.txt");
    THauptForm &f = Form();
    ASSERT_TRUE(f.ShellTreeView01->setPath(Root));
    ASSERT_TRUE(f.ShellTreeView02->setPath(Root));
    for (auto [box, status] : {std::pair{f.FilterComboBox01, f.ExplorerStatusBar01},
                               std::pair{f.FilterComboBox02, f.ExplorerStatusBar02}}) {
        EXPECT_EQ(Str(status->Panel(0)), "Anzahl: 3");
        ChooseFilter(box, "*.jpg;*.jpeg");
        // Under the jpg filter only sub and b.jpg are left, so 3 drops to 2.
        EXPECT_EQ(Str(status->Panel(0)), "Anzahl: 2");
        ChooseFilter(box, "*.*");
        EXPECT_EQ(Str(status->Panel(0)), "Anzahl: 3");
    }

    // Panel 0 is at least 80 px and as wide as its text needs; panel 1 starts after it.
    f.show();
    TStatusBar *status = f.ExplorerStatusBar01;
    const QList<QLabel *> panels = status->findChildren<QLabel *>(Qt::FindDirectChildrenOnly);
    ASSERT_EQ(panels.size(), 2);
    // The long count "Anzahl: 200000" checks that panel 0 grows to fit its text instead of cutting
    // it off.
    for (const QString &text : {QStringLiteral("Anzahl: 3"), QStringLiteral("Anzahl: 200000")}) {
        status->setPanel(0, text);
        EXPECT_GE(panels[0]->width(), 78) << Str(text);
        EXPECT_GE(panels[0]->width(), panels[0]->sizeHint().width()) << Str(text);
        // Panel 1 must start strictly to the right of panel 0's right edge, so the two panels
        // never overlap.
        EXPECT_GT(panels[1]->x(), panels[0]->geometry().right()) << Str(text);
    }
}

TEST_F(ExplorerPanes, TheListLastChangedIsTheActiveExplorer)
{
    Make("links/a.txt", QByteArray(10, 'a'));
    Make("rechts/b.txt", QByteArray(20, 'b'));
    Make("rechts/c.txt");
    THauptForm &f = Form();
    ASSERT_TRUE(f.ShellTreeView01->setPath(Root + "/links"));
    ASSERT_TRUE(f.ShellTreeView02->setPath(Root + "/rechts"));
    EXPECT_EQ(Str(CurrentFolderRight), Str(Root + "/rechts"));
    EXPECT_EQ(Str(f.ExplorerStatusBar02->Panel(0)), "Anzahl: 2");

    Select(f.ShellListView02, "b.txt");
    // Selecting in a list makes its side the active one: 2 for the right, 1 for the left.
    EXPECT_EQ(ActiveExplorer, 2);
    EXPECT_EQ(Str(f.ExplorerStatusBar02->Panel(1)), "Dateigrösse: 20 Byte");
    // The size is shown only in the status bar of the list where the file was selected; the other
    // side's size panel stays empty.
    EXPECT_EQ(Str(f.ExplorerStatusBar01->Panel(1)), "");
    Select(f.ShellListView01, "a.txt");
    EXPECT_EQ(ActiveExplorer, 1);
    EXPECT_EQ(Str(f.ExplorerStatusBar01->Panel(1)), "Dateigrösse: 10 Byte");
    // A click on a list and opening its context menu also move the active explorer to that side.
    f.ShellListView02Click();
    EXPECT_EQ(ActiveExplorer, 2);
    f.ShellListView01ContextPopup();
    EXPECT_EQ(ActiveExplorer, 1);

    // Select all and properties act on the active list.
    ActiveExplorer = 2;
    f.TB01MarkierenClick();
    EXPECT_EQ(SelectedNames(f.ShellListView02), (QStringList{"b.txt", "c.txt"}));
    // Select all touched only the active right list; the left keeps its single selection.
    EXPECT_EQ(SelectedNames(f.ShellListView01), QStringList{"a.txt"});
    unsetenv("DBUS_SESSION_BUS_ADDRESS");
    // The recorder answers each modal dialog with Accepted and notes its text, so no dialog waits
    // for a user.
    ScriptedModals modals;
    modals.answer(QDialog::Accepted);
    ActiveExplorer = 2;
    f.PM01EigenschaftenClick();
    ASSERT_EQ(modals.shown().size(), 1u);
    // Exactly one dialog is shown, for b.txt, the item made current by Select above, even though
    // c.txt is selected as well.
    EXPECT_EQ(Str(modals.shown()[0].text), Str(Root + "/rechts/b.txt"));
}

TEST_F(ExplorerPanes, ViewStylesOfTheLeftList)
{
    Make("a.txt");
    Make("b/c.txt");
    THauptForm &f = Form();
    TShellListView *list = f.ShellListView01;
    // A new window starts in the list style.
    EXPECT_TRUE(f.TB01List->isChecked());
    f.TB01Report->click();
    EXPECT_EQ(list->ViewStyle(), vsReport);
    auto *report = qobject_cast<QTreeView *>(list->currentView());
    ASSERT_NE(report, nullptr);
    EXPECT_EQ(Str(report->model()->headerData(3, Qt::Horizontal).toString()), "Geändert am");
    // Changing the language alone does not relabel the columns; ApplyLanguageCaptions and another
    // report click bring the English headers.
    Sprache = 10000; // the columns are relabelled with the window
    ApplyLanguageCaptions();
    f.TB01ReportClick();
    EXPECT_EQ(Str(report->model()->headerData(3, Qt::Horizontal).toString()), "Last Write");
    EXPECT_EQ(Str(report->model()->headerData(1, Qt::Horizontal).toString()), "Size");

    // A new folder keeps the style of the button that is down.
    f.TB01SmallIcon->click();
    EXPECT_EQ(list->ViewStyle(), vsSmallIcon);
    ASSERT_TRUE(f.ShellTreeView01->setPath(Root + "/b"));
    // Moving the tree to another folder keeps the small icon style.
    EXPECT_EQ(list->ViewStyle(), vsSmallIcon);
    f.TB01LargeIcon->click();
    EXPECT_EQ(list->ViewStyle(), vsIcon);
}

// The report view of the left list: sizes, types and dates in the window's language, not
// the system's; the name column as wide as the longest name needs.
TEST_F(ExplorerPanes, ReportViewSpeaksTheWindowsLanguageAndFitsItsNames)
{
    const QString longName = QStringLiteral("Urlaub an der Nordsee mit der ganzen Familie 2024.jpg");
    Make(longName, QByteArray(2048, 'x'));
    Make("leer.txt", "");
    Make("Ordner/x.txt");
    // A fixed modification time makes the date column's text predictable.
    const QDateTime written(QDate(2024, 3, 5), QTime(14, 7));
    QFile file(Root + "/leer.txt");
    // The file is opened for writing because setFileTime needs an open file.
    ASSERT_TRUE(file.open(QIODevice::ReadWrite) && file.setFileTime(written, QFileDevice::FileModificationTime));
    file.close();
    THauptForm &f = Form();
    QTreeView *report = nullptr;
    ASSERT_NO_FATAL_FAILURE(ShowLeftReport(report));
    const auto size = [&](const QString &name) {
        return Str(report->model()->index(int(Names(f.ShellListView01).indexOf(name)), 1).data().toString());
    };
    const auto cell = [&](const QString &name, int column) {
        return report->model()->index(int(Names(f.ShellListView01).indexOf(name)), column).data().toString();
    };
    EXPECT_EQ(size("leer.txt"), "0 Byte");
    // 2048 bytes is 2048 / 1024 = 2 kByte, shown with two decimals and the German decimal comma.
    EXPECT_EQ(size(longName), "2,00 kByte");
    EXPECT_EQ(Str(cell("Ordner", 2)), "Ordner");
    // The German short form: day.month.two-digit year, then hours:minutes.
    EXPECT_EQ(Str(cell("leer.txt", 3)), "05.03.24 14:07");
    // The German type text is kept so that it can be compared after the switch to English.
    const QString germanType = cell(longName, 2);
    // The name column must fit the text of the long name plus its icon, yet stay no wider than the
    // viewport.
    const int needed = report->fontMetrics().horizontalAdvance(longName) + report->iconSize().width();
    EXPECT_GT(report->header()->sectionSize(0), needed);
    EXPECT_LE(report->header()->sectionSize(0), report->viewport()->width());
    f.ShellListView01->SelectRows({int(Names(f.ShellListView01).indexOf(longName))});
    EXPECT_TRUE(f.ExplorerStatusBar01->Panel(1).startsWith(QStringLiteral("Dateigrösse: ")));

    Sprache = 10000;
    // Both values are set: Sprache picks the captions, and LanguageIndex 1 goes with English, as
    // the English number and date formats below show.
    LanguageIndex = 1;
    ApplyLanguageCaptions();
    // The same 2 kByte is now written with a decimal point.
    EXPECT_EQ(size(longName), "2.00 kByte");
    EXPECT_NE(Str(cell("Ordner", 2)), "Ordner");
    EXPECT_NE(cell(longName, 2), germanType);
    EXPECT_EQ(cell("leer.txt", 3), QLocale(QLocale::English).toString(written, QLocale::ShortFormat));
    EXPECT_EQ(Str(f.ExplorerStatusBar01->Panel(0)), "Number: 3");
    // Panel 1 is rewritten for the selection still in place, without a new selection.
    EXPECT_TRUE(f.ExplorerStatusBar01->Panel(1).startsWith(QStringLiteral("File Size: "))); // the selection's size anew
}

// A name as long as Linux allows (255 bytes) in the left list's report view: the size,
// type and date columns stay in view, the tooltip holds the whole name.
TEST_F(ExplorerPanes, ReportViewKeepsItsColumnsInViewBesideAVeryLongName)
{
    // 200 "L" characters and a readable ending make a name far wider than the window.
    const QString longName = QString(200, u'L') + QStringLiteral(" Ende der Liste.txt");
    Make(longName, QByteArray(700, 'x'));
    Make("kurz.txt");
    THauptForm &f = Form();
    QTreeView *report = nullptr;
    ASSERT_NO_FATAL_FAILURE(ShowLeftReport(report));
    QHeaderView *header = report->header();
    const int row = int(Names(f.ShellListView01).indexOf(longName));
    // Size, type and date (columns 1 to 3) each have text and end inside the viewport.
    for (int column = 1; column < 4; ++column) {
        EXPECT_FALSE(report->model()->index(row, column).data().toString().isEmpty()) << column;
        EXPECT_LE(header->sectionViewportPosition(column) + header->sectionSize(column), report->viewport()->width())
            << column;
    }
    // The name column is narrower than the name, so the name is cut off in its cell.
    EXPECT_LT(header->sectionSize(0), report->fontMetrics().horizontalAdvance(longName));
    QTextDocument tip;
    tip.setHtml(report->model()->index(row, 0).data(Qt::ToolTipRole).toString());
    // The tooltip is HTML; once any line breaks from wrapping are removed, its text must end with
    // "/" plus the whole name, which shows that it holds the full path.
    EXPECT_TRUE(tip.toPlainText().remove(u'\n').remove(QChar::LineSeparator).endsWith(u'/' + longName)) << Str(tip.toPlainText());
}

// Where the desktop's icon theme has an icon, the tool bar and the trees take it; where the
// desktop names no theme and the style's icon is small, the common full theme's. With its
// large image a screen of twice the pixel density shows it sharp.
TEST_F(ExplorerPanes, ToolBarAndTreeIconsComeFromTheThemeWhereItHasThem)
{
    struct Case {
        const char *theme;
        // When false, the theme folder is only on the search path and the desktop names hicolor
        // instead.
        bool named; // the desktop's theme, or only installed
        const char *button, *icon;
    };
    for (const Case &c : {Case{"Probe", true, "TB01Refresh", "view-refresh"},
                          Case{"Adwaita", false, "TB01Optionen", "preferences-system"}}) {
        SCOPED_TRACE(c.theme);
        const QString themes = Root + "/icons-" + c.theme;
        // The theme has two fixed folders, 16x16 and 32x32, and each gets every icon used below.
        Make(QStringLiteral("icons-%1/%1/index.theme").arg(QLatin1String(c.theme)),
             "[Icon Theme]\nName=Probe\nDirectories=16x16/any,32x32/any\n\n"
             "[16x16/any]\nSize=16\nType=Fixed\n\n[32x32/any]\nSize=32\nType=Fixed\n");
        for (const char *name : {c.icon, "drive-harddisk"})
            for (int edge : {16, 32}) {
                QImage image(edge, edge, QImage::Format_RGB32);
                // The small image is red and the large one blue, so a blue middle pixel shows that
                // the 32 px image was used.
                image.fill(edge == 16 ? Qt::red : Qt::blue);
                const QString file = QStringLiteral("%1/%2/%3x%3/any/%4.png").arg(themes, QLatin1String(c.theme)).arg(edge).arg(QLatin1String(name));
                ASSERT_TRUE(fs::createFolders(fs::folderOf(file)));
                ASSERT_TRUE(image.save(file));
            }
        // The global icon settings are saved here and put back at the end of each round, so later
        // tests see them unchanged.
        const QStringList paths = QIcon::themeSearchPaths();
        const QString theme = QIcon::themeName();
        QIcon::setThemeSearchPaths({themes});
        // A bare X session names hicolor, which has none of these icons.
        QIcon::setThemeName(c.named ? QLatin1String(c.theme) : QLatin1String("hicolor"));
        THauptForm &f = Form();
        // A 16x16 icon drawn at a device pixel ratio of 2.0 yields a 32x32 image.
        const auto dense = [](const QIcon &icon) { return icon.pixmap(QSize(16, 16), 2.0).toImage(); };
        const QImage button = dense(f.findChild<QToolButton *>(QLatin1String(c.button))->icon());
        EXPECT_EQ(button.size(), QSize(32, 32));
        EXPECT_EQ(button.pixelColor(16, 16), QColor(Qt::blue));
        const QAbstractItemModel *tree = f.ShellTreeView01->model();
        // The root "/" entry of the left tree is found by its text; its icon is expected from the
        // theme's drive-harddisk images.
        const QModelIndexList root = tree->match(tree->index(0, 0), Qt::DisplayRole, QStringLiteral("/"), 1, Qt::MatchExactly);
        ASSERT_EQ(root.size(), 1);
        const QImage drive = dense(root.front().data(Qt::DecorationRole).value<QIcon>());
        EXPECT_EQ(drive.size(), QSize(32, 32));
        EXPECT_EQ(drive.pixelColor(16, 16), QColor(Qt::blue));
        // An icon no theme here has: the style's own, in several sizes as well.
        EXPECT_GE(dense(f.TB01Report->icon()).width(), 32);
        // The window goes before the theme is put back, so the next round builds a new window
        // under its own theme.
        form_.reset();
        QIcon::setThemeName(theme);
        QIcon::setThemeSearchPaths(paths);
    }
}

TEST_F(ExplorerPanes, RefreshGoesBackToTheStartFoldersAndRereads)
{
    Make("start1/a.txt");
    Make("start2/b.txt");
    Make("woanders/c.txt");
    StoreSettings([&](TRegistry &reg) {
        // The stored start folders end in a slash; the tree paths checked below have none.
        reg.WriteString("StartverzeichnisLinks", Root + "/start1/");
        reg.WriteString("StartverzeichnisRechts", Root + "/start2/");
    });
    THauptForm &f = Form();
    ASSERT_EQ(Str(f.ShellTreeView01->Path()), Str(Root + "/start1"));
    ASSERT_TRUE(f.ShellTreeView02->setPath(Root + "/woanders"));
    // These entries are created after the window has read start1, so only a reread can show them.
    Make("start1/neu.txt");
    Make("start1/neuer Ordner/d.txt");

    f.TB01RefreshClick();
    EXPECT_EQ(Str(f.ShellTreeView01->Path()), Str(Root + "/start1"));
    EXPECT_EQ(Str(f.ShellTreeView02->Path()), Str(Root + "/start2"));
    // The new folder comes first, then the files by name.
    EXPECT_EQ(Names(f.ShellListView01), (QStringList{"neuer Ordner", "a.txt", "neu.txt"}));
    EXPECT_EQ(Names(f.ShellListView02), QStringList{"b.txt"});
    // The tree also learned of the new folder and can open it.
    EXPECT_TRUE(f.ShellTreeView01->setPath(Root + "/start1/neuer Ordner"));

    // A start folder that went away leaves the tree where it is.
    ASSERT_TRUE(fs::removeFile(Root + "/start2/b.txt"));
    // start2 is gone, so the right side's start folder no longer exists.
    ASSERT_TRUE(fs::removeEmptyFolder(Root + "/start2"));
    f.TB01RefreshClick();
    EXPECT_EQ(Str(f.ShellTreeView01->Path()), Str(Root + "/start1"));
    EXPECT_TRUE(fs::isFolder(f.ShellTreeView02->Path()));
    // The right list still shows the folder the tree is on.
    EXPECT_EQ(Str(f.ShellListView02->Root()), Str(f.ShellTreeView02->Path()));
}

// The count panel follows its list when the refresh button reads a folder that stays
// shown, nothing being selected in it.
TEST_F(ExplorerPanes, RefreshedListsAreCountedAnew)
{
    Make("start/a.txt");
    StoreSettings([&](TRegistry &reg) { reg.WriteString("StartverzeichnisLinks", Root + "/start/"); });
    THauptForm &f = Form();
    ASSERT_EQ(Str(f.ShellTreeView01->Path()), Str(Root + "/start"));
    EXPECT_EQ(Str(f.ExplorerStatusBar01->Panel(0)), "Anzahl: 1");
    Make("start/b.txt");
    Make("start/c.txt");
    // The button is clicked, not its slot called, so its signal connection is tested as well.
    f.TB01Refresh->click();
    // The count is asserted first, so a failure in the panel check below means the panel was not
    // updated, not that the folder was not reread.
    ASSERT_EQ(f.ShellListView01->Count(), 3);
    EXPECT_EQ(Str(f.ExplorerStatusBar01->Panel(0)), "Anzahl: 3");
}

TEST_F(ExplorerPanes, RenamingATreeFolderNeverReplaces)
{
    Make("Daten/Alt/inhalt.txt", "alt");
    Make("Daten/Vorhanden/bleibt.txt", "bleibt");
    THauptForm &f = Form();
    TShellTreeView *tree = f.ShellTreeView01;
    ASSERT_TRUE(tree->setPath(Root + "/Daten/Alt"));
    // Editing is refused for the root, an empty path and a relative path.
    EXPECT_FALSE(f.ShellTreeViewEditing("/"));
    EXPECT_FALSE(f.ShellTreeViewEditing(QString()));
    EXPECT_FALSE(f.ShellTreeViewEditing("relativ/Ordner"));

    // Refused and failing names leave the folder and the tree as they were.
    for (const QString &name : {QString("a/b"), QString(), QString("."), QString(".."), QString("Vorhanden"),
                                QString("x") + QChar(0) + "y"}) {
        // Starting an edit on a valid folder records its path in EditedFolderOldPath.
        ASSERT_TRUE(f.ShellTreeViewEditing(tree->Path()));
        EXPECT_EQ(Str(EditedFolderOldPath), Str(Root + "/Daten/Alt"));
        // The model accepts each edit; whether the rename happened is judged only by the folder
        // and the tree afterwards.
        ASSERT_TRUE(tree->model()->setData(tree->currentIndex(), name, Qt::EditRole));
        // Events are processed so that any queued handling of the edit has run before the checks.
        QApplication::processEvents();
        EXPECT_TRUE(fs::isFolder(Root + "/Daten/Alt")) << Str(name);
        EXPECT_EQ(Str(tree->Path()), Str(Root + "/Daten/Alt")) << Str(name);
        EXPECT_EQ(Str(tree->currentIndex().data().toString()), "Alt");
    }
    EXPECT_EQ(fs::readFile(Root + "/Daten/Vorhanden/bleibt.txt"), QByteArray("bleibt"));
    // The existing sibling was neither replaced nor merged with the contents of "Alt".
    EXPECT_FALSE(fs::exists(Root + "/Daten/Vorhanden/inhalt.txt"));

    // The file list's row of a file in it follows the folder.
    f.DLStringGrid->setColumn(0, 0, {"inhalt.txt"});
    f.DLStringGrid->setColumn(1, 0, {Root + "/Daten/Alt/inhalt.txt"});
    ASSERT_TRUE(f.ShellTreeViewEditing(tree->Path()));
    ASSERT_TRUE(tree->model()->setData(tree->currentIndex(), "Neu", Qt::EditRole));
    QApplication::processEvents();
    EXPECT_FALSE(fs::exists(Root + "/Daten/Alt"));
    EXPECT_EQ(fs::readFile(Root + "/Daten/Neu/inhalt.txt"), QByteArray("alt"));
    EXPECT_EQ(Str(tree->Path()), Str(Root + "/Daten/Neu"));
    EXPECT_EQ(Str(tree->currentIndex().data().toString()), "Neu");
    // The left list follows the renamed folder too.
    EXPECT_EQ(Str(f.ShellListView01->Root()), Str(Root + "/Daten/Neu"));
    // The stored path in the file list now points into "Neu".
    EXPECT_EQ(Str(f.DLStringGrid->Cells(1, 0)), Str(Root + "/Daten/Neu/inhalt.txt"));
}

TEST_F(ExplorerPanes, LeftExplorerTakesOverTheRightFolderFilterAndSelectedPaths)
{
    for (const char *name : {"quelle/a.jpg", "quelle/b.txt", "quelle/c.jpg", "quelle/d.txt", "quelle/sub/e.txt",
                             "anderswo/z.jpg"})
        Make(QString::fromUtf8(name));
    THauptForm &f = Form();
    ASSERT_TRUE(f.ShellTreeView01->setPath(Root + "/anderswo"));
    ChooseFilter(f.FilterComboBox01, "*.jpg;*.jpeg");
    ASSERT_TRUE(f.ShellTreeView02->setPath(Root + "/quelle"));
    ChooseFilter(f.FilterComboBox02, "*.txt");
    Select(f.ShellListView02, "b.txt");
    // With the "*.txt" filter the right list shows sub, b.txt and d.txt, so row 2 is d.txt.
    f.ShellListView02->setSelected(2, true); // d.txt
    ASSERT_EQ(SelectedNames(f.ShellListView02), (QStringList{"b.txt", "d.txt"}));

    ActiveExplorer = 1; // only when the right explorer is active
    // With the left side active the call changes nothing, and the left tree stays on "anderswo".
    f.SyncExplorersToLeft();
    EXPECT_EQ(Str(f.ShellTreeView01->Path()), Str(Root + "/anderswo"));

    ActiveExplorer = 2;
    f.SyncExplorersToLeft();
    EXPECT_EQ(Str(f.ShellTreeView01->Path()), Str(Root + "/quelle"));
    EXPECT_EQ(Str(f.FilterComboBox01->currentData().toString()), "*.txt");
    // The left side takes the right's folder, its filter and its selected files.
    EXPECT_EQ(SelectedNames(f.ShellListView01), (QStringList{"b.txt", "d.txt"}));

    // A right filter the left box does not have: the left keeps its filter and still
    // selects exactly the right's paths, wherever they stand in its list.
    ChooseFilter(f.FilterComboBox01, "*.*");
    // The right box gets a mask that the left box has no entry for.
    f.FilterComboBox02->addItem("nur d", "d.txt");
    f.FilterComboBox02->setCurrentIndex(f.FilterComboBox02->count() - 1);
    f.ShellListView02->SelectAll();
    ActiveExplorer = 2;
    // Under "*.*" the left list also shows a.jpg and c.jpg, so its rows do not line up with the
    // right's; the selection has to be matched by path.
    f.SyncExplorersToLeft();
    EXPECT_EQ(Str(f.FilterComboBox01->currentData().toString()), "*.*");
    QStringList right;
    for (int row : f.ShellListView02->SelectedRows())
        right << f.ShellListView02->Folders(row).PathName;
    QStringList left;
    for (int row : f.ShellListView01->SelectedRows())
        left << f.ShellListView01->Folders(row).PathName;
    EXPECT_EQ(left, right);
    EXPECT_EQ(SelectedNames(f.ShellListView01), (QStringList{"sub", "b.txt", "d.txt"}));
}

TEST_F(ExplorerPanes, ListTexturesFromTheSettings)
{
    QImage own(64, 32, QImage::Format_RGB32);
    own.fill(Qt::darkGreen);
    QByteArray jpeg;
    QBuffer buffer(&jpeg);
    buffer.open(QIODevice::WriteOnly);
    ASSERT_TRUE(own.save(&buffer, "JPG"));
    const QString ownPath = Make("textur.jpeg", jpeg);
    StoreSettings([&](TRegistry &reg) {
        reg.WriteInteger("SLVTextur01", 5);
        reg.WriteInteger("SLVTextur02", 6);
        reg.WriteString("SLVTexturPfad02", ownPath);
        // Besides the own texture file for the right list, a font colour is stored for it.
        reg.WriteInteger("SLVFontColor02", 0x0000FF); // red, as the colour word holds it
    });
    {
        THauptForm &f = Form();
        // The left list's texture comes from the built-in resources; the right's is the own 64 x
        // 32 file.
        EXPECT_EQ(f.ListTextureBitmap01.toImage(), LoadTextureResource(14).toImage());
        EXPECT_EQ(f.ShellListView01->FontColor(), QColor(Qt::white)); // the dark blue texture
        EXPECT_EQ(f.ListTextureBitmap02.size(), QSize(64, 32));
        EXPECT_EQ(f.ShellListView02->FontColor(), QColor(Qt::red));
        // Every draw of a list puts its texture behind the items.
        f.show();
        QApplication::processEvents();
        // A new bitmap is assigned after the window is shown; the repaint must pick it up.
        f.ListTextureBitmap01 = LoadTextureResource(11);
        f.ShellListView01->Repaint();
        // An equal cache key means the list draws with the very pixmap just assigned, not an older
        // copy.
        EXPECT_EQ(f.ShellListView01->BrushBitmap().cacheKey(), f.ListTextureBitmap01.cacheKey());
    }
    // The window is destroyed so that the next Form() builds a new one, which reads the settings
    // again.
    form_.reset();

    // An own texture whose file went away switches the texture off for this run.
    ASSERT_TRUE(fs::removeFile(ownPath));
    THauptForm &f = Form();
    EXPECT_TRUE(f.ListTextureBitmap02.isNull());
    // Both the texture choice and the background setting are reset in memory.
    EXPECT_EQ(SLVTextur02, 0);
    EXPECT_EQ(SLVBackground02, 0);
    TRegistry reg;
    ASSERT_TRUE(reg.OpenKey(SettingsKey, false));
    // The setting in the store keeps 6, so the texture is tried again on the next start.
    EXPECT_EQ(reg.ReadInteger("SLVTextur02"), 6); // not written back

    // Each built-in texture from first to last is 128 x 128.
    for (int id = FirstTextureResource; id <= LastTextureResource; ++id)
        EXPECT_EQ(LoadTextureResource(id).size(), QSize(128, 128)) << id;
    // Ids 9 and 15 load as null images.
    EXPECT_TRUE(LoadTextureResource(9).isNull());
    EXPECT_TRUE(LoadTextureResource(15).isNull());
}

TEST_F(ExplorerPanes, OnlyHorizontalScrollingRepaintsATexturedList)
{
    // 400 long names give the list view a range on the scroll bar that is tested below.
    for (int i = 0; i < 400; ++i)
        Make(QStringLiteral("datei_mit_langem_namen_%1.txt").arg(i, 3, 10, QLatin1Char('0')));
    THauptForm &f = Form();
    f.setWindowState(Qt::WindowNoState);
    f.resize(900, 600);
    f.show();
    ASSERT_TRUE(f.ShellTreeView01->setPath(Root));
    QApplication::processEvents();

    // Counts paint events on the viewport and lets each one through by returning false.
    struct PaintCounter : QObject {
        int paints = 0;
        bool eventFilter(QObject *, QEvent *e) override
        {
            paints += e->type() == QEvent::Paint;
            return false;
        }
    } counter;
    auto scrolledAtOnce = [&](QAbstractItemView *view, Qt::Orientation orientation) {
        QScrollBar *bar = orientation == Qt::Horizontal ? view->horizontalScrollBar() : view->verticalScrollBar();
        EXPECT_GT(bar->maximum(), 0);
        counter.paints = 0;
        // Jumps from one end of the bar to the other; paints are counted before events are
        // processed, so only a paint done within setValue itself counts as painted at once.
        bar->setValue(bar->value() == 0 ? bar->maximum() : 0);
        const bool painted = counter.paints > 0;
        QApplication::processEvents();
        return painted;
    };
    QAbstractItemView *list = f.ShellListView01->currentView();
    list->viewport()->installEventFilter(&counter);
    // With the textured background on, horizontal scrolling repaints at once; with it off it does
    // not.
    SLVBackground01 = 1;
    EXPECT_TRUE(scrolledAtOnce(list, Qt::Horizontal));
    SLVBackground01 = 0;
    EXPECT_FALSE(scrolledAtOnce(list, Qt::Horizontal));

    SLVBackground01 = 1;
    f.TB01Report->click();
    QApplication::processEvents();
    QAbstractItemView *report = f.ShellListView01->currentView();
    report->viewport()->installEventFilter(&counter);
    // In the report style, even a textured list does not repaint at once when scrolled vertically.
    EXPECT_FALSE(scrolledAtOnce(report, Qt::Vertical));
}

TEST_F(ExplorerPanes, Screenshot)
{
    const QString file = qEnvironmentVariable("CORVEX_EXPLORER_SCREENSHOT");
    // Skipped unless the variable names a file to save the picture to.
    if (file.isEmpty())
        GTEST_SKIP() << "set CORVEX_EXPLORER_SCREENSHOT=<file.png> to save a picture of the main window";
    const QColor colours[] = {QColor(200, 60, 40), QColor(40, 120, 200), QColor(240, 200, 40), QColor(60, 160, 80)};
    for (int i = 0; i < 12; ++i) {
        // Every third picture is 360 x 480; the rest are 640 x 400.
        QImage picture(i % 3 ? 640 : 360, i % 3 ? 400 : 480, QImage::Format_RGB32);
        picture.fill(colours[i % 4]);
        // A checkerboard of 40 px squares, drawn in a lighter shade of the next colour, starting
        // one square later on every other 40 px band.
        for (int y = 0; y < picture.height(); y += 40)
            for (int x = (y / 40 % 2) * 40; x < picture.width(); x += 80)
                for (int dy = 0; dy < 40 && y + dy < picture.height(); ++dy)
                    for (int dx = 0; dx < 40 && x + dx < picture.width(); ++dx)
                        picture.setPixel(x + dx, y + dy, colours[(i + 1) % 4].lighter(130).rgb());
        QByteArray bytes;
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        ASSERT_TRUE(picture.save(&buffer, "JPG"));
        // The files are named IMG_1000.jpg to IMG_1011.jpg.
        Make(QStringLiteral("Urlaub/IMG_%1.jpg").arg(1000 + i), bytes);
    }
    Make("Urlaub/Reiseplan.txt");
    Make("Urlaub/Unterwegs/x.jpg");
    StoreSettings([&](TRegistry &reg) { reg.WriteString("StartverzeichnisLinks", Root + "/Urlaub/"); });
    THauptForm &f = Form();
    f.setWindowState(Qt::WindowNoState);
    f.resize(1024, 700);
    f.show();
    // Under the jpg filter the list shows the pictures and the folder, without Reiseplan.txt.
    ChooseFilter(f.FilterComboBox01, "*.jpg;*.jpeg");
    Select(f.ShellListView01, "IMG_1001.jpg");
    QApplication::processEvents();
    // The whole window is grabbed and saved to the named file.
    EXPECT_TRUE(f.grab().save(file));
}

// Pictures of the left list's report view with long names, in German and English.
TEST_F(ExplorerPanes, ReportViewScreenshots)
{
    const QString folder = qEnvironmentVariable("CORVEX_REPORT_SCREENSHOTS");
    // Skipped unless the variable names a folder for the pictures.
    if (folder.isEmpty())
        GTEST_SKIP() << "set CORVEX_REPORT_SCREENSHOTS=<folder> to save the report view in German and English";
    Make("Fotos/Urlaub an der Nordsee mit der ganzen Familie im Sommer 2024 - Tag 1.jpg", QByteArray(3 * 1024 * 1024, 'j'));
    Make("Fotos/Urlaub an der Nordsee mit der ganzen Familie im Sommer 2024 - Tag 2.jpg", QByteArray(1536 * 1024, 'j'));
    Make("Fotos/Reiseplan.txt", QByteArray(700, 'r'));
    Make("Fotos/leer.txt", "");
    Make("Fotos/Unterwegs/x.jpg");
    StoreSettings([&](TRegistry &reg) { reg.WriteString("StartverzeichnisLinks", Root + "/Fotos/"); });
    // One round in German (0) and one in English (10000).
    for (int language : {0, 10000}) {
        THauptForm &f = Form();
        f.setWindowState(Qt::WindowNoState);
        f.resize(1024, 700);
        f.show();
        Sprache = language;
        // 10000 / 10000 gives index 1 for English; 0 gives 0 for German.
        LanguageIndex = std::uint8_t(language / 10000);
        ApplyLanguageCaptions();
        f.TB01Report->click();
        Select(f.ShellListView01, "Reiseplan.txt");
        QApplication::processEvents();
        EXPECT_TRUE(f.grab().save(QStringLiteral("%1/report_%2.png").arg(folder, language ? "en" : "de")));
        // Each language gets a newly built window, since Form() builds a new one after the reset.
        form_.reset();
    }
}

} // namespace
