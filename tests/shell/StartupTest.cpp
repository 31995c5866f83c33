// Creating the main window: command line, caption, explorer start folders, tree-pane
// widths, and the window-wide handlers (wheel, dialog keys, hints).

#include "localisation/fktSprache.h"
#include "platform/Environment.h"
#include "platform/fs/FileSystem.h"
#include "platform/registry/TRegistry.h"
#include "platform/toolkit/ShellViews.h"
#include "shell/Haupt.h"
#include "shell/Haupt_Einstellungen.h"
#include "shell/Haupt_Globals.h"
#include "support/MainWindowFixture.h"
#include "support/StoredSettings.h"

#include <QApplication>
#include <QComboBox>
#include <QDeadlineTimer>
#include <QDir>
#include <QLabel>
#include <QListWidget>
#include <QScrollArea>
#include <QScrollBar>
#include <QSplitter>
#include <QStackedWidget>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QWheelEvent>
#include <gtest/gtest.h>

#include <functional>

namespace {

// Turns a QString into std::string so gtest prints readable values on failure.
std::string Str(const QString &s)
{
    return s.toStdString();
}

class MainWindowStart : public testing::Test {
protected:
    void SetUp() override
    {
        // Clears the global folder strings a previous test may have set, so each window starts
        // from empty globals.
        for (QString *s : {&WindowsDir, &CurrentFolderLeft,
                           &CurrentFolderRight, &Arbeitsverzeichnis, &StartverzeichnisLinks,
                           &StartverzeichnisRechts, &Protokolldatei})
            s->clear();
        // German by default, matching the language-0 caption case.
        Sprache = 0;
        LanguageIndex = 0;
        // Program arguments set to a count of 1 with no vector. TearDown sets the same after every
        // test.
        SetProgramArguments(1, nullptr);
        ASSERT_TRUE(folder_.isValid());
    }

    void TearDown() override
    {
        // The window goes first, before the arguments are reset. As the last declared member,
        // form_ would also be destroyed before folder_.
        form_.reset();
        SetProgramArguments(1, nullptr);
        // A command-file start asks the event loop to end; these tests run no loop.
        QCoreApplication::removePostedEvents(qApp, QEvent::MetaCall);
    }

    THauptForm &Create()
    {
        return form_.Create();
    }

    // argv[0] is "corvexpro", and each argument follows as UTF-8. bytes is complete before argv
    // takes pointers into it, so no push_back can move the data those pointers name.
    THauptForm &CreateWith(const QStringList &arguments)
    {
        std::vector<QByteArray> bytes{"corvexpro"};
        for (const QString &a : arguments)
            bytes.push_back(a.toUtf8());
        std::vector<char *> argv;
        for (QByteArray &b : bytes)
            argv.push_back(b.data());
        SetProgramArguments(int(argv.size()), argv.data());
        return Create();
    }

    // A subfolder of the temporary folder, created on demand. Failing to create it is reported but
    // does not stop the test.
    QString Folder(const QString &name) const
    {
        const QString path = folder_.path() + '/' + name;
        EXPECT_TRUE(fs::createFolders(path));
        return path;
    }

    QTemporaryDir folder_;
    MainWindowFixture form_;
};

} // namespace

TEST_F(MainWindowStart, CaptionInTheStoredLanguageAndMinimumSize)
{
    // Language 0 gives "Stand" and 10000 gives "Release". The setting is stored before Create, so
    // each window reads its own case.
    const std::pair<int, std::string> cases[] = {{0, "Corvex Pro V1.52 (Stand: 11.04.2003)"},
                                                 {10000, "Corvex Pro V1.52 (Release: 11.04.2003)"}};
    for (const auto &[language, caption] : cases) {
        StoreSettings([&](TRegistry &reg) { reg.WriteInteger("Sprache", language); });
        THauptForm &form = Create();
        EXPECT_EQ(Str(form.windowTitle()), caption);
        // At least 800 x 565; higher where the panes and the page control need it.
        EXPECT_EQ(form.minimumWidth(), 800);
        EXPECT_GE(form.minimumHeight(), 565);
        // The window is set to maximized but not yet shown.
        EXPECT_TRUE(form.windowState() & Qt::WindowMaximized);
        EXPECT_FALSE(form.isVisible());
    }
}

TEST_F(MainWindowStart, EachTreeOpensItsStartFolderOrHome)
{
    const QString existing = Folder("start");
    const QString missing = folder_.path() + "/gone";
    const QString home = HomeFolder();
    // Both orders, so that each tree sees both an existing and a missing start folder.
    const std::pair<QString, QString> cases[] = {{existing, missing}, {missing, existing}};
    for (const auto &[left, right] : cases) {
        StoreSettings([&](TRegistry &reg) {
            reg.WriteString("StartverzeichnisLinks", left);
            reg.WriteString("StartverzeichnisRechts", right);
        });
        THauptForm &form = Create();
        // A tree's Path() has no trailing slash, but the global current folder has one. The home
        // case drops the last character of HomeFolder() for the tree and keeps it whole for the
        // global.
        const auto shown = [&](const QString &folder) { return folder == existing ? existing : home.chopped(1); };
        const auto current = [&](const QString &folder) { return folder == existing ? existing + '/' : home; };
        EXPECT_EQ(Str(form.ShellTreeView01->Path()), Str(shown(left)));
        EXPECT_EQ(Str(form.ShellTreeView02->Path()), Str(shown(right)));
        EXPECT_EQ(Str(CurrentFolderLeft), Str(current(left)));
        EXPECT_EQ(Str(CurrentFolderRight), Str(current(right)));
    }
}

TEST_F(MainWindowStart, FirstArgumentIsAFolderOrACommandFile)
{
    const QString folder = Folder("arg");
    {
        THauptForm &form = CreateWith({folder});
        // A folder argument is used for both trees, and no command file or WindowsDir is set.
        EXPECT_EQ(Str(CommandLineFolder), Str(folder));
        EXPECT_EQ(Str(form.ShellTreeView01->Path()), Str(folder));
        EXPECT_EQ(Str(form.ShellTreeView02->Path()), Str(folder));
        EXPECT_TRUE(CommandFileName.isEmpty());
        EXPECT_TRUE(WindowsDir.isEmpty());
    }
    // A command file that does not exist: nothing is carried out.
    const QString commandFile = folder_.path() + "/run.txt";
    // Whenever the switch is recognised, WindowsDir becomes "/usr" and CommandLineFolder stays
    // empty. "/R" has only two characters, so it is taken as a folder name and CommandLineFolder
    // holds it as given.
    const std::tuple<QString, std::string, std::string> cases[] = {
        {"/r:" + commandFile, Str(commandFile), "/usr"}, // the switch in any letter case
        {"/R:", "", "/usr"},                         // no file: a normal start
        {"/R", "", ""},                              // too short: a folder
    };
    for (const auto &[argument, commandFile, windowsDir] : cases) {
        // Cleared on each pass, since the "/R" case expects WindowsDir to stay empty.
        WindowsDir.clear();
        CreateWith({argument});
        EXPECT_EQ(Str(CommandFileName), commandFile) << Str(argument);
        EXPECT_EQ(Str(WindowsDir), windowsDir) << Str(argument);
        EXPECT_EQ(Str(CommandLineFolder), windowsDir.empty() ? Str(argument) : "") << Str(argument);
    }
}

// A file (the menu entry's %f, a file dropped on the launcher) opens its folder, the
// file selected on the left; a relative path is taken from the current folder.
TEST_F(MainWindowStart, AFileArgumentOpensItsFolderWithTheFileSelected)
{
    const QString folder = Folder("files");
    for (const char *name : {"a.txt", "b.txt", "c.txt"})
        ASSERT_TRUE(fs::writeFileAtomic(folder + '/' + name, "x"));
    const QString before = QDir::currentPath();
    // The current folder is switched so that "files/./b.txt" resolves to the same file as the
    // absolute path.
    ASSERT_TRUE(QDir::setCurrent(folder_.path()));
    for (const QString &argument : {folder + "/b.txt", QStringLiteral("files/./b.txt")}) {
        SCOPED_TRACE(Str(argument));
        THauptForm &form = CreateWith({argument});
        // The folder of the file argument, with a trailing slash.
        EXPECT_EQ(Str(CommandLineFolder), Str(folder + '/'));
        EXPECT_EQ(Str(form.ShellTreeView01->Path()), Str(folder));
        EXPECT_EQ(Str(form.ShellTreeView02->Path()), Str(folder));
        const std::vector<int> selected = form.ShellListView01->SelectedRows();
        ASSERT_EQ(selected.size(), 1u);
        EXPECT_EQ(Str(form.ShellListView01->Folders(selected[0]).PathName), Str(folder + "/b.txt"));
        // Only the left list selects the file.
        EXPECT_EQ(form.ShellListView02->SelCount(), 0);
    }
    QDir::setCurrent(before);
}

TEST_F(MainWindowStart, TreePaneWidthsAreKeptAcrossRuns)
{
    // BildschirmSpeichern makes the window read the stored widths and write them back on close.
    StoreSettings([](TRegistry &reg) {
        reg.WriteBool("BildschirmSpeichern", true);
        reg.WriteInteger("Explorer01aLinks", 230);
        reg.WriteInteger("Explorer02aLinks", 260);
    });
    THauptForm &form = Create();
    form.show();
    // Shown and processed first, so the splitters have real sizes before the view mode changes.
    QApplication::processEvents();
    ViewMode = 2; // the right explorer beside the left one
    form.SetViewMode(ViewMode);
    QApplication::processEvents();
    // Index 0 of each splitter is the tree pane.
    EXPECT_EQ(form.ExplorerSplitter01->sizes().value(0), 230);
    EXPECT_EQ(form.ExplorerSplitter02->sizes().value(0), 260);

    form.ExplorerSplitter01->setSizes({180, 400});
    // Closing stores the widths: the changed 180 for the left one, and 260 for the right one,
    // which was left alone.
    form.close();
    TRegistry reg;
    ASSERT_TRUE(reg.OpenKey(SettingsKey, false));
    EXPECT_EQ(reg.ReadInteger("Explorer01aLinks"), 180);
    EXPECT_EQ(reg.ReadInteger("Explorer02aLinks"), 260);
}

// A session in view mode 1 never shows the right explorer: its stored width stays, and
// the next session that shows it gives it that width.
TEST_F(MainWindowStart, ATreePaneNeverShownKeepsItsStoredWidth)
{
    StoreSettings([](TRegistry &reg) {
        reg.WriteBool("BildschirmSpeichern", true);
        reg.WriteInteger("Explorer01aLinks", 230);
        reg.WriteInteger("Explorer02aLinks", 347);
    });
    // Reads both stored widths back as a pair.
    const auto stored = [] {
        TRegistry reg;
        EXPECT_TRUE(reg.OpenKey(SettingsKey, false));
        return std::pair(reg.ReadInteger("Explorer01aLinks"), reg.ReadInteger("Explorer02aLinks"));
    };
    // Not maximized and at 1024 x 700, so both sessions lay out alike. Returns a pointer so the
    // same variable can hold the next window.
    const auto shown = [this] {
        THauptForm &form = Create();
        form.setWindowState(Qt::WindowNoState);
        form.resize(1024, 700);
        form.show();
        QApplication::processEvents();
        return &form;
    };
    THauptForm *form = shown();
    // The starting view mode leaves the right explorer hidden.
    ASSERT_FALSE(form->ExplorerSplitter02->isVisible());
    form->close();
    EXPECT_EQ(stored(), std::pair(230, 347));

    // Shown, then hidden again: the width it had when it was last shown.
    form = shown();
    ViewMode = 2;
    form->SetViewMode(ViewMode);
    QApplication::processEvents();
    // First shown in this session, it takes its stored 347.
    EXPECT_EQ(TreePaneWidth(form->ExplorerSplitter02), 347);
    form->ExplorerSplitter02->setSizes({200, 300});
    QApplication::processEvents();
    ViewMode = 1;
    form->SetViewMode(ViewMode);
    QApplication::processEvents();
    form->close();
    // 200 is stored: the width it had when it was last shown, even though it was hidden when the
    // window closed.
    EXPECT_EQ(stored(), std::pair(230, 200));
}

TEST_F(MainWindowStart, WheelActsAsUpAndDownKeys)
{
    THauptForm &form = Create();
    auto *list = new QListWidget(&form);
    list->addItems({"a", "b", "c"});
    form.show();
    QApplication::setActiveWindow(&form);
    list->setFocus();
    // Focus arrives through the event loop after activation, so the loop is polled for up to 5
    // seconds.
    for (QDeadlineTimer deadline(5000); !list->hasFocus() && !deadline.hasExpired();)
        QApplication::processEvents(QEventLoop::AllEvents, 20);
    ASSERT_TRUE(list->hasFocus());

    // From row 1 each time: a notch up (y +120) goes to row 0, a notch down (y -120) to row 2, and
    // a sideways turn leaves row 1.
    const std::pair<QPoint, int> turns[] = {{{0, 120}, 0}, {{0, -120}, 2}, {{120, 0}, 1}};
    for (const auto &[delta, row] : turns) {
        list->setCurrentRow(1);
        QWheelEvent wheel(QPointF(5, 5), list->mapToGlobal(QPointF(5, 5)), QPoint(), delta, Qt::NoButton,
                          Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(list->viewport(), &wheel);
        EXPECT_EQ(list->currentRow(), row) << delta.x() << "," << delta.y();
    }
}

TEST_F(MainWindowStart, UpAndDownScrollTheStatisticsAndThumbnailViews)
{
    THauptForm &form = Create();
    // A 2000-pixel label in a 200-pixel box gives a vertical scroll range. The window picks the
    // box by its object name.
    const auto addBox = [&](const QString &name) {
        auto *box = new QScrollArea(&form);
        box->setObjectName(name);
        auto *content = new QLabel("content");
        content->setFixedSize(100, 2000);
        box->setWidget(content);
        box->setGeometry(0, 0, 200, 200);
        return box;
    };
    QScrollArea *statistics = addBox("OrdnerScrollBox01");
    QScrollArea *thumbs = addBox("ThumbScrollBox");
    form.show();
    QApplication::processEvents();
    ASSERT_GT(statistics->verticalScrollBar()->maximum(), 100);
    // One step of the scroll bar. Two Downs and one Up should leave the box one step down.
    const int step = statistics->verticalScrollBar()->singleStep();

    const auto press = [&](int key) {
        QKeyEvent event(QEvent::KeyPress, key, Qt::NoModifier);
        QApplication::sendEvent(&form, &event);
    };
    const auto position = [](QScrollArea *box) { return box->verticalScrollBar()->value(); };

    // View mode 9 moves only the statistics box, and mode 10 only the thumbnails.
    ViewMode = 9;
    press(Qt::Key_Down);
    press(Qt::Key_Down);
    press(Qt::Key_Up);
    EXPECT_EQ(position(statistics), step);
    EXPECT_EQ(position(thumbs), 0);

    ViewMode = 10;
    press(Qt::Key_Down);
    EXPECT_EQ(position(thumbs), step);
    // While the wait cursor is set, Down is ignored and the thumbnails stay where they were.
    QApplication::setOverrideCursor(Qt::WaitCursor);
    press(Qt::Key_Down);
    QApplication::restoreOverrideCursor();
    EXPECT_EQ(position(thumbs), step);

    // Mode 1 moves neither box.
    ViewMode = 1;
    press(Qt::Key_Down);
    EXPECT_EQ(position(statistics), step);
    EXPECT_EQ(position(thumbs), step);
}

TEST_F(MainWindowStart, HintOfTheControlUnderTheMouseGoesToTheStatusBar)
{
    THauptForm &form = Create();
    auto *panel = new QWidget(&form);
    panel->setToolTip("Panel hint");
    auto *button = new QWidget(panel);
    button->setToolTip("Button hint");
    auto *plain = new QWidget(panel);

    const auto send = [](QWidget *w, QEvent::Type type) {
        QEvent event(type);
        QApplication::sendEvent(w, &event);
    };
    // Entering shows the widget's own hint. Leaving it shows the hint of its parent, the panel.
    // Entering a widget without a hint clears the status bar, even though its parent has one.
    send(button, QEvent::Enter);
    EXPECT_EQ(Str(form.HauptStatusBar->currentMessage()), "Button hint");
    send(button, QEvent::Leave);
    EXPECT_EQ(Str(form.HauptStatusBar->currentMessage()), "Panel hint");
    send(plain, QEvent::Enter);
    EXPECT_EQ(Str(form.HauptStatusBar->currentMessage()), "");
}

// Saves a picture of the started window when CORVEX_SCREENSHOT names a PNG file.
TEST_F(MainWindowStart, Screenshot)
{
    const QString file = qEnvironmentVariable("CORVEX_SCREENSHOT");
    // Skipped unless CORVEX_SCREENSHOT names a file.
    if (file.isEmpty())
        GTEST_SKIP() << "set CORVEX_SCREENSHOT=<file.png> to save a picture of the main window";
    THauptForm &form = Create();
    form.setWindowState(Qt::WindowNoState);
    form.resize(1024, 700);
    form.show();
    QApplication::processEvents();
    EXPECT_TRUE(form.grab().save(file));
}

TEST_F(MainWindowStart, ExtensionBoxesHoldTheBuiltInThenTheOwnExtensions)
{
    // "*.abc*.de" holds two own extensions, split where each "*." begins.
    StoreSettings([](TRegistry &reg) { reg.WriteString("Dateiendungen", "*.abc*.de"); });
    THauptForm &form = Create();
    for (QComboBox *box : {form.DatUmbComboBox01, form.DatUmbComboBox02}) {
        // 17 built-in extensions come first (index 0 is "*.bak", index 16 is "*.zip"), then the
        // own ones at 17 and 18. Nothing is chosen.
        ASSERT_EQ(box->count(), 19);
        EXPECT_EQ(Str(box->itemText(0)), "*.bak");
        EXPECT_EQ(Str(box->itemText(16)), "*.zip");
        EXPECT_EQ(Str(box->itemText(17)), "*.abc");
        EXPECT_EQ(Str(box->itemText(18)), "*.de");
        EXPECT_EQ(box->currentIndex(), -1);
    }
}
