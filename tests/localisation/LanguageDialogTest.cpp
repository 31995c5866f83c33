// The language dialog: its texts, OK with the language state and the settings store,
// closing without change, the start with and without the dialog, and unattended runs.

#include "localisation/frmSprache.h"

#include "localisation/fktSprache.h"
#include "localisation/rvDialogs.h"
#include "operations/fktAllgemein.h"
#include "platform/Application.h"
#include "platform/Environment.h"
#include "platform/fs/FileSystem.h"
#include "platform/registry/TRegistry.h"
#include "platform/toolkit/Buttons.h"
#include "platform/toolkit/RadioGroup.h"
#include "shell/Haupt.h"
#include "shell/Haupt_Einstellungen.h"
#include "shell/Haupt_Globals.h"
#include "support/SavedEnvironment.h"
#include "support/ScriptedModals.h"
#include "support/StoredSettings.h"

#include <QAction>
#include <QApplication>
#include <QDeadlineTimer>
#include <QJsonObject>
#include <QLabel>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QThread>
#include <QtTest/QTest>
#include <gtest/gtest.h>

#include <memory>
#include <optional>

namespace {

// Converts to std::string so that gtest compares against the UTF-8 literals and prints any
// mismatch as readable text.
std::string Str(const QString &s)
{
    return s.toStdString();
}

QByteArray StoreBytes()
{
    // Reads the settings store's file whole. A missing file yields the marker "<missing>", so the
    // before-and-after comparisons still work when no store exists yet.
    return fs::readFile(TRegistry::StoreFileName()).value_or("<missing>");
}

// The user's part: picks language Item (-1: none), sets the check box, then closes
// the dialog by Close.
using Closer = std::function<void(TSpracheF &)>;
// The lambda captures item, showAtStart and the closer by value because it runs later, inside
// ShowModal, after Choose has returned. It returns form.result(), so the modal result is whatever
// the button pressed by the closer set.
ScriptedModals::Answer Choose(int item, bool showAtStart, Closer close)
{
    return [=](QDialog &dialog, const ModalRecord &) {
        // The scripted answer gets the dialog as a QDialog, and the language dialog is the only
        // kind these tests answer this way.
        auto &form = static_cast<TSpracheF &>(dialog);
        if (item >= 0)
            form.RadioGroup1->findChild<QRadioButton *>(QStringLiteral("RadioGroup1_%1").arg(item))->click();
        form.CheckBox1->setChecked(showAtStart);
        close(form);
        return form.result();
    };
}

// BitBtn1 is the button whose text is "&OK".
const Closer PressOK = [](TSpracheF &f) { f.BitBtn1->click(); };

class LanguageDialog : public testing::Test {
protected:
    // Every test starts from the same globals, because the main window and the dialog both read
    // them when they are built or shown.
    void SetUp() override
    {
        Sprache = 0;
        LanguageIndex = 0;
        // Sprachwahl is 1, so a start shows the dialog unless the stored settings turn it off.
        Sprachwahl = 1;
        // With no command file and no program arguments, Start() takes the path of an ordinary
        // interactive start.
        CommandFileName.clear();
        Arbeitsverzeichnis.clear();
        Protokolldatei.clear();
        SetProgramArguments(1, nullptr);
    }

    void TearDown() override
    {
        // The objects are destroyed in the reverse order of Start(): the dialog first, then the
        // main window.
        dialog_.reset();
        main_.reset();
        Sprache = 0;
        LanguageIndex = 0;
        Sprachwahl = 1;
        // Clears the handler because a test may install one that captures its own local vector;
        // leaving it set would leave a dangling reference for later tests.
        TApplication::setExceptionHandler({});
    }

    // The start: the main window (it reads the settings), then the language dialog.
    void Start()
    {
        // The old dialog goes before the new main window is built, so two language dialogs never
        // exist at once.
        dialog_.reset();
        main_ = std::make_unique<THauptForm>();
        // Building the dialog is what shows it at start when Sprachwahl is 1. modals_ answers it,
        // and its record appears in shown().
        dialog_ = std::make_unique<TSpracheF>();
    }

    // The dialog alone, as the File menu opens it later.
    TSpracheF &Dialog()
    {
        // Sprachwahl is cleared only while the dialog is built, so building it shows nothing. It
        // is then restored, so the tests still see the value they set.
        const std::uint8_t keep = Sprachwahl;
        Sprachwahl = 0;
        dialog_ = std::make_unique<TSpracheF>();
        Sprachwahl = keep;
        return *dialog_;
    }

    // Intercepts each modal dialog, answers it with the scripted answer, and records its kind,
    // caption and buttons in shown().
    ScriptedModals modals_;
    std::unique_ptr<THauptForm> main_;
    std::unique_ptr<TSpracheF> dialog_;
};

TEST_F(LanguageDialog, ShowsItsTextsInTheChosenLanguage)
{
    struct Case {
        int sprache;
        const char *caption, *abort, *check;
        int selected;
    };
    // Each Sprache offset selects one item, 10000 per language: 0 selects item 0 (German), 10000
    // selects item 1, and 40000 selects item 4 (French).
    for (const Case c : {Case{0, "Sprache auswählen", "&Abbrechen", "bei jedem Start anzeigen", 0},
                         Case{10000, "Select language", "&Abort", "Show at each start of program", 1},
                         Case{40000, "Choisissez la langue", "&Arrêt", "afficher à chaque démarrage", 4}}) {
        Sprache = c.sprache;
        // LanguageIndex is derived before the dialog is built, so the dialog and its message box
        // texts follow the case's language.
        SetLanguageIndexFromSprache();
        TSpracheF &form = Dialog();
        // The checks run while the dialog is open, so they see it exactly as it was shown. The
        // checkbox is ticked because the fixture leaves Sprachwahl at 1.
        modals_.answerWith([&](QDialog &, const ModalRecord &rec) {
            EXPECT_EQ(Str(rec.kind), "Language");
            EXPECT_EQ(Str(rec.caption), c.caption);
            EXPECT_EQ(rec.buttons, QStringList({"&OK", QString::fromUtf8(c.abort)}));
            EXPECT_EQ(Str(form.windowTitle()), c.caption);
            EXPECT_EQ(Str(form.BitBtn1->text()), "&OK");
            EXPECT_EQ(Str(form.BitBtn2->text()), c.abort);
            EXPECT_EQ(Str(form.CheckBox1->text()), c.check);
            EXPECT_TRUE(form.CheckBox1->isChecked());
            EXPECT_EQ(form.RadioGroup1->ItemIndex(), c.selected);
            // Cancelling stores nothing, so the next case starts from the same settings.
            return int(mrCancel);
        });
        form.ShowModal();
    }

    // The group, its items and the flag hints are the same in every language.
    TSpracheF &form = *dialog_;
    EXPECT_EQ(Str(form.RadioGroup1->title()), "Sprache / Language");
    EXPECT_EQ(form.RadioGroup1->Items(),
              QStringList({"deutsch", "english", "dutch", "spanish", "french (beta)"}));
    QStringList hints;
    // There are six flag images for five languages: Image2 and Image3 both carry the English hint.
    for (QLabel *image : {form.Image1, form.Image2, form.Image3, form.Image4, form.Image5, form.Image6}) {
        hints << image->toolTip();
        EXPECT_EQ(image->size(), QSize(32, 32));
        EXPECT_FALSE(image->pixmap().isNull());
    }
    EXPECT_EQ(hints, QStringList({"Sprache: deutsch", "Language: english", "Language: english",
                                  "Language: dutch", "Language: spanish", QString::fromUtf8("Langue : français")}));
    EXPECT_EQ(form.size(), QSize(292, 313));
    EXPECT_TRUE(form.windowFlags() & Qt::WindowStaysOnTopHint);

    // A Sprache that is none of the five offsets leaves the selection as it was.
    Sprache = 12345;
    Sprachwahl = 0;
    modals_.answerWith([&](QDialog &, const ModalRecord &) {
        EXPECT_EQ(form.RadioGroup1->ItemIndex(), 4);
        EXPECT_FALSE(form.CheckBox1->isChecked());
        return int(mrCancel);
    });
    form.ShowModal();
}

// Starts with English stored, then picks French and ticks the checkbox before pressing OK.
TEST_F(LanguageDialog, FrenchAndOkChangeTheLanguageAndStoreFourValues)
{
    StoreSettings([](TRegistry &reg) {
        reg.WriteInteger("Sprache", 10000);
        reg.WriteInteger("Datum", 1);
    });
    modals_.answerWith(Choose(4, true, PressOK)); // shown at start: Sprachwahl is on by default
    Start();
    // Exactly one modal appears during the start: the language dialog, in the stored English.
    ASSERT_EQ(modals_.shown().size(), 1u);
    EXPECT_EQ(Str(modals_.shown()[0].caption), "Select language");
    EXPECT_TRUE(dialog_->isHidden());

    // French is item 4, so Sprache becomes 4 * 10000 = 40000.
    EXPECT_EQ(Sprache, 40000);
    EXPECT_EQ(LanguageIndex, 4);
    EXPECT_EQ(Str(main_->windowTitle()), "Corvex Pro V1.52 (Version : 11.04.2003)");
    modals_.answer(mrYes);
    // The message box takes the new language: its Yes and No buttons show in French.
    MessageDlg("?", mtConfirmation, mbYesNo, 0, LanguageName());
    EXPECT_EQ(modals_.shown().back().buttons, QStringList({"&Oui", "&Non"}));

    // The four values come from the current state; the others stay.
    Arbeitsverzeichnis = QStringLiteral("/srv/arbeit/");
    Protokolldatei = QStringLiteral("Protokoll.txt");
    // Choose(-1, …) keeps French selected and unticks the checkbox, so Sprachwahl is stored as
    // false, as a DWORD value.
    modals_.answerWith(Choose(-1, false, PressOK));
    dialog_->ShowModal();
    TRegistry reg;
    ASSERT_TRUE(reg.OpenKey(SettingsKey, false));
    EXPECT_EQ(Str(reg.ReadString("Arbeitsverzeichnis")), "/srv/arbeit/");
    EXPECT_EQ(Str(reg.ReadString("Protokolldatei")), "Protokoll.txt");
    EXPECT_EQ(reg.ReadInteger("Sprache"), 40000);
    EXPECT_EQ(reg.GetValue("Sprachwahl")->Type, REG_DWORD);
    EXPECT_FALSE(reg.ReadBool("Sprachwahl"));
    // Datum is not one of the four values OK writes, so it keeps the 1 stored before the start.
    EXPECT_EQ(reg.ReadInteger("Datum"), 1);
}

TEST_F(LanguageDialog, AbortEscAndTheFrameChangeNothing)
{
    StoreSettings([](TRegistry &reg) {
        reg.WriteInteger("Sprache", 10000);
        reg.WriteBool("Sprachwahl", true);
    });
    // A byte-for-byte copy of the store, so any write at all made by a close without OK shows up.
    const QByteArray before = StoreBytes();
    Sprache = 10000;
    SetLanguageIndexFromSprache();
    TSpracheF &form = Dialog();
    EXPECT_EQ(form.PM_FensterSchliessen->shortcut(), QKeySequence(Qt::Key_Escape));

    // Three ways to close the dialog without OK: the Abort button, a real Esc key press, and the
    // window frame's close.
    const std::pair<const char *, Closer> ways[] = {
        {"Abort", [](TSpracheF &f) { f.BitBtn2->click(); }},
        {"Esc",
         [](TSpracheF &f) {
             // A real key press: the window's shortcut, not the dialog's own Esc handling.
             f.show();
             QApplication::setActiveWindow(&f);
             ASSERT_TRUE(QTest::qWaitForWindowActive(&f));
             QTest::keyClick(f.RadioGroup1->findChild<QRadioButton *>(), Qt::Key_Escape);
         }},
        {"frame", [](TSpracheF &f) {
             f.show();
             f.close();
         }}};
    // Each pass picks French and unticks the checkbox before closing, so every change made inside
    // the dialog must be dropped.
    for (const auto &[name, close] : ways) {
        int closedBy = 0;
        // The connection is bound to counter, which dies at the end of each pass. This disconnects
        // the lambda, which references the pass's closedBy, before the next pass connects its own.
        const QObject counter;
        QObject::connect(form.PM_FensterSchliessen, &QAction::triggered, &counter, [&] { ++closedBy; });
        modals_.answerWith(Choose(4, false, close));
        form.ShowModal();
        EXPECT_FALSE(form.isVisible()) << name;
        // Only Esc goes through PM_FensterSchliessen; Abort and the frame close the dialog without
        // triggering it.
        EXPECT_EQ(closedBy, std::string(name) == "Esc" ? 1 : 0) << name;
        EXPECT_EQ(Sprache, 10000) << name;
        EXPECT_EQ(LanguageIndex, 1) << name;
        EXPECT_EQ(Sprachwahl, 1) << name;
        EXPECT_EQ(StoreBytes(), before) << name;
    }
}

TEST_F(LanguageDialog, OkClosesAlsoWhenTheSettingsCannotBeStored)
{
    const QString file = TRegistry::StoreFileName();
    // Cuts the file name at its last '/', leaving the store's folder. For example,
    // "/h/.config/c/store" becomes "/h/.config/c".
    const QString folder = file.left(file.lastIndexOf('/'));
    // Creates the folder's parent, so that a plain file can be written at the folder's own path.
    ASSERT_TRUE(fs::createFolders(folder.left(folder.lastIndexOf('/'))));
    ASSERT_TRUE(fs::writeFileAtomic(folder, "not a folder")); // the store's folder cannot be made
    std::vector<std::exception_ptr> errors;
    // Collects the exceptions the application hands to its handler instead of letting them end the
    // test.
    TApplication::setExceptionHandler([&](std::exception_ptr e) { errors.push_back(e); });

    TSpracheF &form = Dialog();
    modals_.answerWith([&](QDialog &, const ModalRecord &) {
        form.show();
        // Item 1 is English, so OK must set Sprache to 10000 even though storing fails.
        form.RadioGroup1->setItemIndex(1);
        form.BitBtn1->click();
        EXPECT_FALSE(form.isVisible());
        return form.result();
    });
    EXPECT_EQ(form.ShowModal(), mrOk);
    // The language holds for the run; the failure went to the application's handler.
    EXPECT_EQ(Sprache, 10000);
    EXPECT_EQ(LanguageIndex, 1);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_THROW(std::rethrow_exception(errors[0]), ERegistryException);
    // The blocking file is left as it was, so the store did not replace it.
    EXPECT_EQ(fs::readFile(folder).value_or(""), "not a folder");
}

// The first start has no stored settings, so the dialog appears in German. The user picks English,
// unticks the checkbox and presses OK.
TEST_F(LanguageDialog, UntickedAndOkTheNextStartShowsNoDialog)
{
    modals_.answerWith(Choose(1, false, PressOK));
    Start();
    ASSERT_EQ(modals_.shown().size(), 1u);
    EXPECT_EQ(Str(modals_.shown()[0].caption), "Sprache auswählen");

    // The next start reads the settings anew.
    Sprache = 0;
    // Resetting the globals to their defaults makes the second start rely only on what the first
    // one stored.
    Sprachwahl = 1;
    Start();
    // Sprachwahl was stored as 0, so the second start shows no dialog, and the count stays at 1.
    EXPECT_EQ(modals_.shown().size(), 1u);
    EXPECT_EQ(Sprache, 10000);
    EXPECT_EQ(Sprachwahl, 0);
    EXPECT_EQ(Str(main_->windowTitle()), "Corvex Pro V1.52 (Release: 11.04.2003)");
}

TEST_F(LanguageDialog, CentredOnTheMainWindowOnceItIsShown)
{
    // Stores Sprachwahl as false, so Start() builds the dialog without showing it.
    StoreSettings([](TRegistry &reg) { reg.WriteBool("Sprachwahl", false); });
    Start();
    QPoint centre;
    modals_.answerWith([&](QDialog &d, const ModalRecord &) {
        centre = d.geometry().center();
        return int(mrCancel);
    });
    dialog_->ShowModal();
    const QRect screen = dialog_->screen()->availableGeometry();
    // While the main window is not shown, the dialog is centred on the screen's available area.
    // Two pixels of slack allow for rounding.
    EXPECT_LE((centre - screen.center()).manhattanLength(), 2);

    main_->setWindowState(Qt::WindowNoState);
    main_->setGeometry(300, 200, 900, 700);
    main_->show();
    modals_.answerWith([&](QDialog &d, const ModalRecord &) {
        centre = d.geometry().center();
        return int(mrCancel);
    });
    dialog_->ShowModal();
    // Once the main window is shown at a known geometry, the dialog is centred on its frame
    // instead.
    EXPECT_LE((centre - main_->frameGeometry().center()).manhattanLength(), 2);
}

TEST_F(LanguageDialog, TheFileMenuOpensItButNotDuringABatch)
{
    StoreSettings([](TRegistry &reg) { reg.WriteBool("Sprachwahl", false); });
    Start();
    // Sprachwahl was stored as false, so Start() showed no dialog.
    EXPECT_TRUE(modals_.shown().empty());
    // One scripted Cancel, for the menu's dialog.
    modals_.answer(mrCancel);
    main_->HMenuDateiSpracheClick();
    ASSERT_EQ(modals_.shown().size(), 1u);
    EXPECT_EQ(Str(modals_.shown()[0].kind), "Language");

    const BatchGuard batch; // a batch letting the message loop run
    ASSERT_TRUE(batch.Entered());
    main_->HMenuDateiSpracheClick();
    // During the batch the menu command opens nothing, so the one record from before stays the
    // only one.
    EXPECT_EQ(modals_.shown().size(), 1u);
}

// Saves pictures of the dialog in English and French when CORVEX_SCREENSHOT names a
// PNG file ("-english" and "-french" are added to its name).
TEST_F(LanguageDialog, Screenshot)
{
    // The test is skipped unless the variable is set; a normal run takes no pictures.
    const QString file = qEnvironmentVariable("CORVEX_SCREENSHOT");
    if (file.isEmpty())
        GTEST_SKIP() << "set CORVEX_SCREENSHOT=<file.png> to save pictures of the language dialog";
    TSpracheF &form = Dialog();
    for (const auto &[sprache, name] : {std::pair{10000, "-english"}, std::pair{40000, "-french"}}) {
        Sprache = sprache;
        SetLanguageIndexFromSprache();
        modals_.answerWith([&](QDialog &d, const ModalRecord &) {
            d.show();
            QApplication::processEvents();
            // Copies the file name on each call because replace changes the string in place. For
            // example, "shot.png" becomes "shot-french.png".
            QString target = file;
            EXPECT_TRUE(d.grab().save(target.replace(".png", QLatin1String(name) + ".png")));
            return int(mrCancel);
        });
        form.ShowModal();
    }
}

// With no language stored, the start takes the language of the user's locale, and the
// dialog shows it chosen; a stored language is kept.
TEST_F(LanguageDialog, WithNoneStoredTheLocaleLanguageIsPreselected)
{
    // names and values are parallel arrays: values[i] is written to names[i].
    const char *const names[] = {"LC_ALL", "LC_MESSAGES", "LANG"};
    const SavedEnvironment saved{"LC_ALL", "LC_MESSAGES", "LANG"};
    struct Case {
        const char *all, *messages, *lang;
        std::optional<int> stored;
        int item;
    };
    // item is the selection expected at start. Sprache is expected to be item * 10000; for
    // example, "es_ES@euro" gives item 3 and Sprache 30000.
    const Case cases[] = {
        {"", "", "de_DE.UTF-8", {}, 0},
        {"", "", "en_GB.UTF-8", {}, 1},
        {"", "", "nl_BE", {}, 2},
        {"", "", "es_ES@euro", {}, 3},
        {"", "", "fr_CA.UTF-8", {}, 4},
        {"", "", "pt_BR.UTF-8", {}, 1}, // any other: English
        {"", "", "C.UTF-8", {}, 1},
        {"", "", "", {}, 1},                                  // none set
        {"", "fr_FR.UTF-8", "de_DE.UTF-8", {}, 4},            // LC_MESSAGES before LANG
        {"nl_NL.UTF-8", "fr_FR.UTF-8", "de_DE.UTF-8", {}, 2}, // LC_ALL before both
        {"", "", "fr_FR.UTF-8", 30000, 3},                    // stored: kept
        {"", "", "fr_FR.UTF-8", 0, 0},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << "LC_ALL=" << c.all << " LC_MESSAGES=" << c.messages << " LANG=" << c.lang
                                        << " stored " << c.stored.value_or(-1));
        // The store is removed each time, so the cases with no stored value start with no stored
        // language.
        fs::removeFile(TRegistry::StoreFileName());
        if (c.stored)
            StoreSettings([&](TRegistry &reg) { reg.WriteInteger("Sprache", *c.stored); });
        const char *const values[] = {c.all, c.messages, c.lang};
        // An empty value is written rather than removed, and the cases treat it as not set.
        for (size_t i = 0; i < std::size(names); ++i)
            qputenv(names[i], values[i]);
        int chosen = -1;
        modals_.answerWith([&](QDialog &dialog, const ModalRecord &) {
            chosen = static_cast<TSpracheF &>(dialog).RadioGroup1->ItemIndex();
            return int(mrCancel);
        });
        Start();
        EXPECT_EQ(chosen, c.item);
        EXPECT_EQ(Sprache, c.item * 10000);
        EXPECT_EQ(LanguageIndex, c.item);
    }
    // The fixture keeps Sprachwahl at 1 and no case stores it, so every start shows the dialog.
    EXPECT_EQ(modals_.shown().size(), std::size(cases)); // the dialog at every start
}

// ---- The real program ----

class LanguageDialogRun : public testing::Test {
protected:
    // The log file lives in HOME, and the program is told where it is by CORVEX_MODAL_LOG. The
    // settings snapshot taken here is what a run without the dialog must leave unchanged.
    void SetUp() override
    {
        modalLog_ = QString::fromLocal8Bit(qgetenv("HOME")) + "/modal.log";
        StoreSettings([](TRegistry &reg) { reg.WriteBool("Sprachwahl", true); });
        settings_ = StoreBytes();
    }
    void TearDown() override
    {
        // Kills a program that is still running, as NormalStartShowsTheDialog leaves it, so no
        // child process outlives the test.
        if (program_.state() != QProcess::NotRunning) {
            program_.kill();
            program_.waitForFinished(10000);
        }
    }

    void StartProgram(const QStringList &arguments)
    {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        // With no display variables and the offscreen platform, the program runs without any
        // visible window.
        for (const char *name : {"DISPLAY", "WAYLAND_DISPLAY"})
            env.remove(QString::fromLatin1(name));
        env.insert("QT_QPA_PLATFORM", "offscreen");
        env.insert("CORVEX_MODAL_LOG", modalLog_);
        program_.setProcessEnvironment(env);
        // The program under test is named by CORVEX_PROGRAM.
        program_.start(qEnvironmentVariable("CORVEX_PROGRAM"), arguments);
        ASSERT_TRUE(program_.waitForStarted(10000)) << "CORVEX_PROGRAM cannot be started";
    }

    QList<QJsonObject> ShownBoxes() const { return LoggedBoxes(modalLog_); }

    QString modalLog_;
    QByteArray settings_;
    QProcess program_;
};

TEST_F(LanguageDialogRun, CommandFileRunShowsNoDialog)
{
    const QString commandFile = QString::fromLocal8Bit(qgetenv("HOME")) + "/command.txt";
    // An empty command file: the run must end without any dialog and without touching the store.
    ASSERT_TRUE(fs::writeFileAtomic(commandFile, {}));
    StartProgram({"/R:" + commandFile});
    ASSERT_TRUE(program_.waitForFinished(60000)) << "the command-file run did not end";
    EXPECT_EQ(program_.exitStatus(), QProcess::NormalExit);
    // The expected exit code for a command file that cannot be run is 2.
    EXPECT_EQ(program_.exitCode(), 2) << "an empty command file cannot be run";
    EXPECT_TRUE(ShownBoxes().isEmpty());
    EXPECT_EQ(StoreBytes(), settings_);
}

TEST_F(LanguageDialogRun, NormalStartShowsTheDialog)
{
    StartProgram({});
    QDeadlineTimer deadline(60000);
    // Polls every 50 ms until a box is logged, 60 s have passed, or the program has ended.
    while (ShownBoxes().isEmpty() && !deadline.hasExpired() && program_.state() == QProcess::Running)
        QThread::msleep(50);
    const QList<QJsonObject> boxes = ShownBoxes();
    // On failure, the program's standard error is printed to show why no box or several boxes
    // appeared.
    ASSERT_EQ(boxes.size(), 1) << program_.readAllStandardError().toStdString();
    EXPECT_EQ(Str(boxes[0]["kind"].toString()), "Language");
    EXPECT_EQ(Str(boxes[0]["caption"].toString()), "Sprache auswählen");
    EXPECT_EQ(boxes[0]["buttons"].toVariant().toStringList(), QStringList({"&OK", "&Abbrechen"}));
    // Nothing answers the dialog, so the program is expected to still be running; TearDown ends
    // it.
    EXPECT_EQ(program_.state(), QProcess::Running);
}

} // namespace
