// The graphics page in the real window, offscreen: the defective-JPEG search and the JPEG
// reduction run from their buttons, answered through the modal seam; the window's lock
// during a run; the search thread when the window goes.

#include "localisation/fktSprache.h"
#include "localisation/rvDialogs.h"
#include "operations/fktAllgemein.h"
#include "operations/fktJPEGs.h"
#include "operations/thrDefekteJPEGs.h"
#include "platform/fs/FileSystem.h"
#include "platform/toolkit/Buttons.h"
#include "platform/toolkit/Edits.h"
#include "platform/toolkit/MenuItem.h"
#include "platform/toolkit/RadioGroup.h"
#include "platform/toolkit/ShellViews.h"
#include "platform/toolkit/StringGrid.h"
#include "shell/Haupt.h"
#include "shell/Haupt_Globals.h"
#include "support/FolderNames.h"
#include "support/JpegFixtures.h"
#include "support/ScriptedModals.h"
#include "support/WindowPageTest.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QLabel>
#include <QMenu>
#include <QMouseEvent>
#include <QProgressBar>
#include <QPushButton>
#include <QStackedWidget>
#include <QTabWidget>
#include <QTest>
#include <QToolBar>
#include <QToolButton>
#include <gtest/gtest.h>

#include <functional>

namespace {

// Drives the graphics page of the real main window through its buttons, then checks files on disk,
// labels, the log and the window's enabled state. The fixture makes a working folder, puts the
// graphics tab in front with explorer 1 active, and offers helpers: one aims the search
// recursively at a folder, one reads the texts of modals answered through the scripted seam, one
// checks that every lock is lifted, and one hooks code onto a progress value. Tests queue their
// modal answers with modals.answer before each click. Builders produce sound, defective, fat and
// lean JPEG bytes, which the reduction tests compare byte for byte.
std::string Str(const QString &s)
{
    return s.toStdString();
}

// 26 bytes ending in FF D9, and 25 bytes: sound and defective.
QByteArray Sound()
{
    return QByteArray(24, 's') + QByteArray("\xFF\xD9", 2);
}
QByteArray Broken()
{
    // Has no FF D9 anywhere; the search tests expect files with these bytes in the Defekt folder.
    return QByteArray(25, 'b');
}

// An image with an APP1 of 4 kB, a comment and 1 kB after its end.
QByteArray Image()
{
    // Fat and Lean each call this separately, so the expected bytes depend on it returning the
    // same image every time.
    return OneColourJpeg(64, 64, JCS_RGB, {10, 120, 230});
}
QByteArray Segment(unsigned char Code, const QByteArray &Data)
{
    // A JPEG segment length counts its own two bytes, so 4094 bytes of data give 4096, written
    // high byte first as 0x10 0x00.
    const int length = int(Data.size()) + 2;
    // Marker FF, then the code, then the two length bytes; the payloads used here, at most 8000
    // bytes, fit well within the two bytes.
    return QByteArray("\xFF", 1) + char(Code) + char(length >> 8) + char(length & 0xFF) + Data;
}
QByteArray Fat()
{
    // The extra segments go right after the two-byte start marker; the APP3 of 8000 bytes is the
    // one part Lean keeps.
    return Image().left(2) + Segment(0xE1, QByteArray(4094, 'e')) + Segment(0xFE, "comment") +
           Segment(0xE3, QByteArray(8000, 'k')) + Image().mid(2) + QByteArray(1024, 'z');
}
QByteArray Lean()
{
    // The result expected when steps DV02, DV03 and DV04 are all checked: APP1, comment and
    // trailing bytes are gone, and the APP3 stays.
    return Image().left(2) + Segment(0xE3, QByteArray(8000, 'k')) + Image().mid(2);
}

// Each test starts on the graphics tab with a fresh working folder under Root and explorer 1
// active.
class GraphicsPage : public WindowPageTest {
protected:
    void SetUp() override
    {
        WindowPageTest::SetUp();
        // If the base setup failed there is no window to work with, so the rest is skipped.
        if (HasFatalFailure())
            return;
        // The search and the reduction fall back to this folder when the target field is empty, as
        // MovedDefectsAreLoggedAndUndone checks.
        Arbeitsverzeichnis = Root + "work/";
        ASSERT_TRUE(fs::createFolders(Arbeitsverzeichnis));
        f->PageControl->setCurrentWidget(f->TabSheet05);
        ActiveExplorer = 1;
        // Records the starting state that ExpectUnlocked expects to come back after every run: on
        // this page the View menu is off.
        ASSERT_FALSE(f->HMenuAnsicht->menuAction()->isEnabled()) << "the graphics page has no View menu";
    }

    // The folder in the left tree, searched recursively.
    void Recursively(const QString &Folder)
    {
        ASSERT_TRUE(f->ShellTreeView01->setPath(Folder));
        ActiveExplorer = 1;
        f->GrafikRekursiv->setChecked(true);
    }
    // All modal texts shown so far, in order, so a test can compare the whole sequence a click
    // produced.
    QStringList Texts() const
    {
        QStringList texts;
        for (const ModalRecord &r : modals.shown())
            texts << r.text;
        return texts;
    }
    // The state that a finished, cancelled or refused run must leave behind, including no batch
    // guard held and no override cursor left over.
    void ExpectUnlocked()
    {
        EXPECT_TRUE(f->ToolBar->isEnabled());
        EXPECT_TRUE(f->HMenuDatei->menuAction()->isEnabled());
        EXPECT_FALSE(f->HMenuAnsicht->menuAction()->isEnabled()) << "the page's own state comes back";
        EXPECT_TRUE(f->ShellListView01->isEnabled());
        EXPECT_TRUE(f->BitBtn_DDS01->isEnabled());
        EXPECT_TRUE(f->BitBtn_DV01->isEnabled());
        EXPECT_TRUE(f->GrafikZielverzeichnis->isEnabled());
        EXPECT_FALSE(BatchGuard::Running());
        EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    }
    // Runs Fn once when Bar reaches Value during a run.
    void AtProgress(QProgressBar *Bar, int Value, std::function<void()> Fn)
    {
        // The connection uses f as its context and is never removed, so it lasts as long as the
        // window; each test here uses it for one run.
        QObject::connect(Bar, &QProgressBar::valueChanged, f, [Value, Fn](int v) {
            if (v == Value)
                Fn();
        });
    }
};

// ---- Search ----

TEST_F(GraphicsPage, DefectiveFilesNumberedByTheGatheredCount)
{
    const QString many = Root + "many/";
    // 247 sound files plus 3 broken ones give 250 gathered files. The numbers get three digits
    // because of that count, not because of the 3 defects found.
    for (int i = 0; i < 247; ++i)
        MakeTestFileBelow(many, QStringLiteral("ok_%1.jpg").arg(i, 3, 10, QLatin1Char('0')), Sound());
    for (const char *name : {"IMG_1.jpg", "IMG_3.jpg", "IMG_7.jpg"})
        MakeTestFileBelow(many, name, Broken());
    f->GrafikZielverzeichnis->setText(Root + "ziel");
    Recursively(many);
    modals.answer(mrOk);
    f->BitBtn_DDS01->click();

    // A single message, 9115, ends the run; no other modal appears.
    EXPECT_EQ(Texts(), QStringList{LoadLangString(9115)});
    EXPECT_EQ(DefectFolder, Root + "ziel/Defekt/");
    EXPECT_EQ(SortedNames(DefectFolder),
              (QStringList{"Defekt001_IMG_1.jpg", "Defekt002_IMG_3.jpg", "Defekt003_IMG_7.jpg"}));
    // The radio group is left at its first item, and with it the defects are copied.
    EXPECT_EQ(fs::readFile(many + "IMG_7.jpg"), Broken()) << "copied, not moved";
    // Labels 05 and 07 and the bar's value all count the 250 gathered files; Label_DDS02 counts
    // the 3 defects.
    EXPECT_EQ(f->Label_DDS05->text(), "250");
    EXPECT_EQ(f->Label_DDS07->text(), "250");
    EXPECT_EQ(f->Label_DDS02->text(), "3");
    EXPECT_EQ(f->ProgressBar_DDS01->value(), 250);
    // A copy run empties the log and disables the undo.
    EXPECT_TRUE(f->ProtokollListBox.isEmpty());
    EXPECT_EQ(fs::readFile(UndoLogPath()), QByteArray());
    EXPECT_FALSE(f->HMenuDateiRueckgaengig->isEnabled());
    ExpectUnlocked();

    // Nine gathered: one digit.
    const QString nine = Root + "nine/";
    for (int i = 0; i < 8; ++i)
        MakeTestFileBelow(nine, QStringLiteral("ok%1.jpg").arg(i), Sound());
    MakeTestFileBelow(nine, "zz.jpg", Broken());
    // A target with a trailing slash works the same as "ziel" without one; both get a Defekt
    // subfolder.
    f->GrafikZielverzeichnis->setText(Root + "ziel9/");
    Recursively(nine);
    modals.answer(mrOk);
    f->BitBtn_DDS01->click();
    EXPECT_EQ(SortedNames(Root + "ziel9/Defekt/"), QStringList{"Defekt1_zz.jpg"});
}

TEST_F(GraphicsPage, MovedDefectsAreLoggedAndUndone)
{
    const QString folder = Root + "fotos";
    const QString a = MakeTestFileBelow(folder, "a.jpg", Broken());
    MakeTestFileBelow(folder, "b.jpg", Sound());
    const QString c = MakeTestFileBelow(folder, "sub/c.jpg", Broken());
    const QString d = MakeTestFileBelow(folder, "d.jpeg", Broken());
    // The file list lists two of them; its rows follow the move and its undo.
    f->DLStringGrid->setRowCount(2);
    f->DLStringGrid->setColumn(0, 0, {"a.jpg", "b.jpg"});
    f->DLStringGrid->setColumn(1, 0, {a, folder + "/b.jpg"});
    // Column 1 holds the full paths of the two listed rows.
    const auto listed = [this] { return QStringList{f->DLStringGrid->Cells(1, 0), f->DLStringGrid->Cells(1, 1)}; };
    // Item 1 moves the defects instead of copying them, so they are logged and can be undone.
    f->RadioGroup_DDS01->setItemIndex(1);
    Recursively(folder);
    modals.answer(mrOk);
    f->BitBtn_DDS01->click();

    // An empty target is the working folder; every "*.jpg" comes before every "*.jpeg".
    const QString defect = Arbeitsverzeichnis + "Defekt/";
    EXPECT_EQ(DefectFolder, defect);
    EXPECT_EQ(SortedNames(defect), (QStringList{"Defekt1_a.jpg", "Defekt2_c.jpg", "Defekt3_d.jpeg"}));
    // The log holds source and target pairs in move order, and the undo reads them.
    EXPECT_EQ(f->ProtokollListBox, (QStringList{a, defect + "Defekt1_a.jpg", c, defect + "Defekt2_c.jpg", d,
                                                defect + "Defekt3_d.jpeg"}));
    EXPECT_TRUE(f->HMenuDateiRueckgaengig->isEnabled());
    EXPECT_EQ(f->HMenuDateiRueckgaengig->Tag, 0);
    EXPECT_EQ(f->HMenuDateiRueckgaengig->text(), LoadLangString(801));
    // Only the listed a.jpg row follows the move; b.jpg was sound and keeps its path.
    EXPECT_EQ(listed(), (QStringList{defect + "Defekt1_a.jpg", folder + "/b.jpg"}));
    EXPECT_EQ(f->DLStringGrid->Cells(0, 0), QStringLiteral("Defekt1_a.jpg"));

    // The undo moves all three back, including c into its subfolder, and returns the grid row to
    // a.
    f->HMenuDateiRueckgaengig->trigger();
    EXPECT_EQ(listed(), (QStringList{a, folder + "/b.jpg"}));
    EXPECT_EQ(SortedNames(folder), (QStringList{"a.jpg", "b.jpg", "d.jpeg", "sub"}));
    EXPECT_EQ(fs::readFile(c), Broken());
    EXPECT_TRUE(SortedNames(defect).isEmpty());
}

// A moving search that moved nothing leaves nothing to undo.
TEST_F(GraphicsPage, AMoveThatMovedNothingLeavesTheUndoOff)
{
    const QString folder = Root + "gesund";
    MakeTestFileBelow(folder, "a.jpg", Sound());
    f->RadioGroup_DDS01->setItemIndex(1);
    Recursively(folder);
    f->HMenuDateiRueckgaengig->setEnabled(true); // as after an earlier batch
    modals.answer(mrOk);
    f->BitBtn_DDS01->click();
    // The run ends with the same message as a run that found defects.
    EXPECT_EQ(Texts(), QStringList{LoadLangString(9115)});
    // The run switches off both the menu item and the toolbar button for undo, even though they
    // were on before.
    EXPECT_FALSE(f->HMenuDateiRueckgaengig->isEnabled());
    EXPECT_FALSE(f->TB01Rueckgaengig->isEnabled());
}

TEST_F(GraphicsPage, UpperCaseExtensionsAndSelectedFilesOfAnyType)
{
    const QString folder = Root + "mixed/";
    // Found through the subfolder despite its upper-case extension, while notes.txt is passed over
    // in the recursive run.
    MakeTestFileBelow(folder, "sub/IMG.JPG", Broken());
    MakeTestFileBelow(folder, "notes.txt", "a text file");
    Recursively(folder);
    modals.answer(mrOk);
    f->BitBtn_DDS01->click();
    EXPECT_EQ(SortedNames(DefectFolder), QStringList{"Defekt1_IMG.JPG"});

    // Not recursive: the selected file is tested whatever its type.
    f->GrafikRekursiv->setChecked(false);
    f->GrafikZielverzeichnis->setText(Root + "selected");
    int row = 0;
    // Finds the list row of notes.txt by its full path; the list shows the folder Recursively set.
    while (row < f->ShellListView01->Count() && f->ShellListView01->Folders(row).PathName != folder + "notes.txt")
        ++row;
    ASSERT_LT(row, f->ShellListView01->Count());
    f->ShellListView01->SelectRows({row});
    // Set again after the selection, because the click reads the active explorer.
    ActiveExplorer = 1;
    modals.answer(mrOk);
    f->BitBtn_DDS01->click();
    // The text file has none of the JPEG bytes of Sound and lands in the Defekt folder like a
    // broken image.
    EXPECT_EQ(SortedNames(Root + "selected/Defekt"), QStringList{"Defekt1_notes.txt"});
}

TEST_F(GraphicsPage, CancelAfterTheSecondFileWithTheWindowLocked)
{
    const QString folder = Root + "five";
    QStringList files;
    for (int i = 1; i <= 5; ++i)
        files << MakeTestFileBelow(folder, QStringLiteral("f%1.jpg").arg(i), Broken());
    f->RadioGroup_DDS01->setItemIndex(1);
    Recursively(folder);
    // The window must be shown and active for the F1 key click below to reach its shortcuts.
    f->setWindowState(Qt::WindowNoState);
    f->show();
    QApplication::setActiveWindow(f);
    ASSERT_TRUE(QTest::qWaitForWindowActive(f));
    int helpRuns = 0; // F1, an item of a menu the graphics page leaves enabled
    QObject::connect(f->HMenuInfoHilfe, &QAction::triggered, f, [&] { ++helpRuns; });
    // When the bar reaches 2, the window is inspected in the middle of the run and then cancelled
    // from inside it.
    AtProgress(f->ProgressBar_DDS01, 2, [&] {
        // Locked: tool bar, menus and their shortcuts, the page's controls; not the cancel button.
        EXPECT_FALSE(f->ToolBar->isEnabled());
        for (QMenu *menu : {f->HMenuDatei, f->HMenuAnsicht, f->HMenuAktionen, f->HMenuInfo})
            EXPECT_FALSE(menu->menuAction()->isEnabled());
        for (QWidget *w : std::initializer_list<QWidget *>{f->GrafikPageControl01, f->GrafikSB01, f->GrafikSB02,
                                                           f->ShellTreeView01, f->ShellListView02, f->BitBtn_DDS01,
                                                           f->RadioGroup_DDS01, f->GrafikZielverzeichnis, f->BitBtn_DV01})
            EXPECT_FALSE(w->isEnabled()) << Str(w->objectName());
        EXPECT_TRUE(f->BitBtn_DDS02->isEnabled());
        QTest::keyClick(f, Qt::Key_F1);
        EXPECT_EQ(helpRuns, 0) << "a locked menu's shortcut fired";
        // close() returns false while a run holds the window.
        EXPECT_FALSE(f->close()) << "the window closed during a run";
        EXPECT_EQ(QApplication::overrideCursor()->shape(), Qt::WaitCursor);
        f->BitBtn_DDS02->click();
    });
    modals.answer(mrOk);
    f->BitBtn_DDS01->click();

    EXPECT_EQ(Texts(), QStringList{LoadLangString(9115)});
    // Both counters stop at 2: the cancel takes effect after the file in progress, so f1 and f2
    // are moved and f3 to f5 stay.
    EXPECT_EQ(f->Label_DDS07->text(), "2");
    EXPECT_EQ(f->Label_DDS02->text(), "2");
    EXPECT_EQ(SortedNames(folder), (QStringList{"f3.jpg", "f4.jpg", "f5.jpg"}));
    EXPECT_EQ(f->ProtokollListBox, (QStringList{files[0], DefectFolder + "Defekt1_f1.jpg", files[1],
                                                DefectFolder + "Defekt2_f2.jpg"}));
    EXPECT_TRUE(f->HMenuDateiRueckgaengig->isEnabled());
    ExpectUnlocked();
    QTest::keyClick(f, Qt::Key_F1);
    EXPECT_EQ(helpRuns, 1) << "the shortcut works again after the run";
}

TEST_F(GraphicsPage, NothingGatheredUnlocksTheWindow)
{
    ASSERT_TRUE(fs::createFolders(Root + "empty"));
    Recursively(Root + "empty");
    modals.answer(mrOk);
    f->BitBtn_DDS01->click();
    // An empty folder ends with message 9000 instead of 9115, and the window is still unlocked.
    EXPECT_EQ(Texts(), QStringList{LoadLangString(9000)});
    ExpectUnlocked();
}

TEST_F(GraphicsPage, TheSearchThreadShowsTheCountAndEndsWithTheWindow)
{
    // Three old names make the thread report a count of 3 in Label_DDS05.
    f->AlteDateinamen = QStringList{"a", "b", "c"};
    // The thread object is not kept here; ending it is left to the window's destruction.
    new TDefekteJPEGs;
    QElapsedTimer waited;
    waited.start();
    // Polls for up to five seconds, because the thread's update reaches the label only while
    // events are processed.
    while (f->Label_DDS05->text() != "3" && waited.elapsed() < 5000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    EXPECT_EQ(f->Label_DDS05->text(), "3");
    window_.reset(); // the thread still runs: it is stopped and waited for
    // ThreadSection being null shows the thread's section was cleared once the window was gone.
    EXPECT_EQ(ThreadSection, nullptr);
}

TEST_F(GraphicsPage, OverTheCancelButtonsTheHourglassGivesWay)
{
    // One row for each JPEG page: its cancel button, the background around it, and the tag that
    // hovering sets.
    const struct {
        QPushButton *cancel;
        QWidget *background;
        int &tag;
    } pages[] = {{f->BitBtn_DDS02, f->GrafikGradientFill01, f->BitBtn_DDS02Tag},
                 {f->BitBtn_DV02, f->GrafikGradientFill02, f->BitBtn_DV02Tag}};
    // Sends a move at (3,3) with no buttons straight to the widget, without going through the
    // window system.
    const auto moveOver = [](QWidget *w) {
        QMouseEvent move(QEvent::MouseMove, QPointF(3, 3), w->mapToGlobal(QPointF(3, 3)), Qt::NoButton, Qt::NoButton,
                         Qt::NoModifier);
        QApplication::sendEvent(w, &move);
    };
    f->show();
    for (const auto &p : pages) {
        const std::string name = Str(p.cancel->objectName());
        // Turns the bool into an index: the DV02 row selects the second tab.
        f->GrafikPageControl01->setCurrentIndex(p.cancel == f->BitBtn_DV02);
        QCoreApplication::processEvents();
        moveOver(p.background); // no run: nothing changes
        moveOver(p.cancel);
        EXPECT_EQ(QApplication::overrideCursor(), nullptr) << name;
        EXPECT_EQ(p.tag, 0) << name;

        // Sets the hourglass as a run would; hovering changes the cursor and the tag only while an
        // override cursor is set.
        QApplication::setOverrideCursor(Qt::WaitCursor);
        moveOver(p.cancel);
        // Over the cancel button the top override becomes an arrow and the tag is 1; back over the
        // background, the hourglass returns and the tag goes to 0.
        EXPECT_EQ(QApplication::overrideCursor()->shape(), Qt::ArrowCursor) << name;
        EXPECT_EQ(p.tag, 1) << name;
        moveOver(p.background);
        EXPECT_EQ(QApplication::overrideCursor()->shape(), Qt::WaitCursor) << name;
        EXPECT_EQ(p.tag, 0) << name;
        moveOver(p.cancel);
        // Clicking cancel clears the tag and sets JpegAbortFlag to 1 on both pages.
        JpegAbortFlag = 0;
        p.cancel->click();
        EXPECT_EQ(p.tag, 0) << name;
        EXPECT_EQ(JpegAbortFlag, 1) << name;
        // Pops the hourglass pushed above, because the next row expects no override cursor at the
        // start.
        QApplication::restoreOverrideCursor();
    }
}

// ---- Reduction ----

TEST_F(GraphicsPage, ReductionThatDoesNotStart)
{
    const QString folder = Root + "r/";
    const QString file = MakeTestFileBelow(folder, "a.jpg", Fat());
    Recursively(folder);
    // Each case must show exactly one modal and leave both the file and the window as they were.
    const struct {
        const char *name;
        bool step;
        int mode;
        QStringList texts;
        int answer;
    } cases[] = {
        {"no step chosen", false, 0, {LoadLangString(9107)}, mrOk},
        {"copies without target", true, 1, {LoadLangString(9003)}, mrOk},
        {"Abort in the question", true, 0, {}, mrAbort},
        {"the question closed", true, 0, {}, mrCancel},
    };
    for (const auto &c : cases) {
        modals.answer(c.answer);
        f->CheckBox_DV02->setChecked(c.step);
        f->RadioGroup_DV01->setItemIndex(c.mode);
        // Counted before the click, so each case checks only its own modal.
        const size_t before = modals.shown().size();
        f->BitBtn_DV01->click();
        ASSERT_EQ(modals.shown().size(), before + 1) << c.name;
        // Cases with a text expect that message; the others expect the OK/Abort question, answered
        // with Abort or with Cancel.
        if (!c.texts.isEmpty())
            EXPECT_EQ(modals.shown().back().text, c.texts[0]) << c.name;
        else
            EXPECT_EQ(modals.shown().back().buttonSet, mbOKAbort) << c.name;
        EXPECT_EQ(fs::readFile(file), Fat()) << c.name;
        ExpectUnlocked();
    }
}

TEST_F(GraphicsPage, ReducesOriginalsAndCopies)
{
    const QString folder = Root + "r/";
    const QString a = MakeTestFileBelow(folder, "a.jpg", Fat());
    const QString b = MakeTestFileBelow(folder, "b.jpeg", Fat());
    // All three steps are checked, which gives Lean as the result.
    for (TCheckBox *box : {f->CheckBox_DV02, f->CheckBox_DV03, f->CheckBox_DV04})
        box->setChecked(true);
    Recursively(folder);

    // Copies into the originals' own folder: no original changes.
    f->RadioGroup_DV01->setItemIndex(1);
    f->GrafikZielverzeichnis->setText(folder);
    // Two answers: one for the OK/Abort question, one for the closing message.
    modals.answer(mrOk);
    modals.answer(mrOk);
    f->BitBtn_DV01->click();
    // Copying into the files' own folder leaves them unchanged, and the run still ends with 9114.
    EXPECT_EQ(fs::readFile(a), Fat());
    EXPECT_EQ(fs::readFile(b), Fat());
    EXPECT_EQ(Texts().back(), LoadLangString(9114));

    // Copies elsewhere: a new copy, and a file of the same name already there, are reduced.
    const QString copies = Root + "copies/";
    // This b.jpeg differs from Fat, yet the copy replaces it and is reduced to Lean.
    MakeTestFileBelow(copies, "b.jpeg", Fat() + "other");
    f->GrafikZielverzeichnis->setText(copies);
    modals.answer(mrOk);
    modals.answer(mrOk);
    f->BitBtn_DV01->click();
    EXPECT_EQ(fs::readFile(copies + "a.jpg"), Lean());
    EXPECT_EQ(fs::readFile(copies + "b.jpeg"), Lean()) << "the file found there";
    EXPECT_EQ(fs::readFile(a), Fat());
    EXPECT_EQ(fs::readFile(b), Fat());

    // The originals themselves.
    f->RadioGroup_DV01->setItemIndex(0);
    modals.answer(mrOk);
    modals.answer(mrOk);
    f->BitBtn_DV01->click();
    EXPECT_EQ(fs::readFile(a), Lean());
    EXPECT_EQ(fs::readFile(b), Lean());
    // Each file loses its APP1, its comment and its trailing 1024 bytes, and the counter adds up
    // both files.
    EXPECT_EQ(BytesRemoved, 2 * (Fat().size() - Lean().size()));
    // Label_DV03 shows BytesRemoved; DV06 and DV08 each count the two files.
    EXPECT_EQ(f->Label_DV03->text(), QString::number(BytesRemoved));
    EXPECT_EQ(f->Label_DV06->text(), "2");
    EXPECT_EQ(f->Label_DV08->text(), "2");
    // The question comes second to last, just before the closing message.
    const ModalRecord &question = modals.shown()[modals.shown().size() - 2];
    EXPECT_EQ(question.dlgType, mtWarning);
    // Five language strings joined by carriage returns, shown as a warning.
    EXPECT_EQ(question.text, LoadLangString(9108) + '\r' + LoadLangString(9109) + '\r' + LoadLangString(9110) + '\r' +
                                 LoadLangString(9111) + '\r' + LoadLangString(9112));
    // No extra file is left beside the originals after they are rewritten.
    EXPECT_EQ(SortedNames(folder), (QStringList{"a.jpg", "b.jpeg"}));
    ExpectUnlocked();
}

TEST_F(GraphicsPage, ReductionCancelledAfterTheCurrentFile)
{
    const QString folder = Root + "r/";
    QStringList files;
    for (int i = 1; i <= 3; ++i)
        files << MakeTestFileBelow(folder, QStringLiteral("f%1.jpg").arg(i), Fat());
    // Only the trailing-bytes step is checked, so a finished file is exactly 1024 bytes shorter.
    f->CheckBox_DV04->setChecked(true);
    Recursively(folder);
    // At value 1, after the first file, cancel is clicked; the run then ends with 9113 and leaves
    // f2 and f3 untouched.
    AtProgress(f->ProgressBar_DV01, 1, [&] { f->BitBtn_DV02->click(); });
    modals.answer(mrOk);
    modals.answer(mrOk);
    f->BitBtn_DV01->click();
    EXPECT_EQ(Texts().back(), LoadLangString(9113));
    EXPECT_EQ(fs::readFile(files[0])->size(), Fat().size() - 1024);
    EXPECT_EQ(fs::readFile(files[1]), Fat());
    EXPECT_EQ(fs::readFile(files[2]), Fat());
    ExpectUnlocked();
}

TEST_F(GraphicsPage, RecursiveReductionOfNothingStillAsks)
{
    ASSERT_TRUE(fs::createFolders(Root + "empty"));
    f->CheckBox_DV03->setChecked(true);
    Recursively(Root + "empty");
    modals.answer(mrOk);
    modals.answer(mrOk);
    f->BitBtn_DV01->click();
    // Even with no files, the question and then message 9114 appear, two modals in all.
    ASSERT_EQ(modals.shown().size(), 2u);
    EXPECT_EQ(modals.shown()[0].buttonSet, mbOKAbort);
    EXPECT_EQ(modals.shown()[1].text, LoadLangString(9114));
}

// ---- Page ----

TEST_F(GraphicsPage, SwitchesAndTargetField)
{
    // The graphics tab sits at index 4 of the main page control.
    EXPECT_EQ(f->PageControl->indexOf(f->TabSheet05), 4);
    // GrafikNB01 starts on index 1; SB01 switches it to 0 and SB02 switches it back.
    EXPECT_EQ(f->GrafikNB01->currentIndex(), 1);
    f->GrafikSB01->click();
    EXPECT_EQ(f->GrafikNB01->currentIndex(), 0);
    f->GrafikSB02->click();
    EXPECT_EQ(f->GrafikNB01->currentIndex(), 1);
    // The tab of the two JPEG pages decides which background GrafikNB02 shows.
    f->GrafikPageControl01->setCurrentIndex(1);
    EXPECT_EQ(f->GrafikNB02->currentWidget(), f->GrafikGradientFill02);
    f->GrafikPageControl01->setCurrentIndex(0);
    EXPECT_EQ(f->GrafikNB02->currentWidget(), f->GrafikGradientFill01);

    // Abort in the directory chooser keeps the old text, and the chooser's caption is string 9100.
    modals.answer(mrAbort);
    f->GrafikZielverzeichnis->setText(Root);
    f->GrafikZielverzeichnisClick();
    EXPECT_EQ(f->GrafikZielverzeichnis->text(), Root) << "Abort leaves the field";
    EXPECT_EQ(modals.shown().back().kind, "SelectDirectory");
    EXPECT_EQ(modals.shown().back().caption, LoadLangString(9100));

    // The result button shows the last search's folder in the left tree.
    DefectFolder = Root + "shown/Defekt/";
    ASSERT_TRUE(fs::createFolders(DefectFolder));
    f->BitBtn_DDS03->click();
    // The tree's path drops the trailing slash of DefectFolder.
    EXPECT_EQ(f->ShellTreeView01->Path(), Root + "shown/Defekt");
}

// Both JPEG pages after a run, German and English, for a look.
TEST_F(GraphicsPage, Screenshots)
{
    // Skipped unless the environment names an output folder.
    const QString out = qEnvironmentVariable("CORVEX_GRAPHICS_SCREENSHOTS");
    if (out.isEmpty())
        GTEST_SKIP() << "set CORVEX_GRAPHICS_SCREENSHOTS=<folder> to save pictures of the JPEG pages";
    const QString folder = Root + "fotos/";
    for (int i = 0; i < 12; ++i)
        MakeTestFileBelow(folder, QStringLiteral("bild%1.jpg").arg(i), i % 4 ? Fat() : Broken());
    f->setWindowState(Qt::WindowNoState);
    f->resize(1024, 700);
    f->show();
    for (int language : {0, 1}) {
        // Sprache 0 or 10000 together with LanguageIndex 0 or 1 selects German or English, and
        // ApplyLanguageCaptions relabels the window.
        Sprache = language * 10000;
        LanguageIndex = std::uint8_t(language);
        ApplyLanguageCaptions();
        f->PageControl->setCurrentWidget(f->TabSheet05);
        Recursively(folder);
        f->GrafikZielverzeichnis->setText(Root + (language ? "target" : "ziel"));
        f->GrafikPageControl01->setCurrentIndex(0);
        modals.answer(mrOk);
        f->BitBtn_DDS01->click();
        // Lets the page repaint before the grab.
        QCoreApplication::processEvents();
        EXPECT_TRUE(f->grab().save(out + QStringLiteral("/search_%1.png").arg(language ? "en" : "de")));
        f->GrafikPageControl01->setCurrentIndex(1);
        f->CheckBox_DV02->setChecked(true);
        f->CheckBox_DV04->setChecked(true);
        f->RadioGroup_DV01->setItemIndex(1);
        modals.answer(mrOk);
        modals.answer(mrOk);
        f->BitBtn_DV01->click();
        QCoreApplication::processEvents();
        EXPECT_TRUE(f->grab().save(out + QStringLiteral("/reduce_%1.png").arg(language ? "en" : "de")));
    }
    // Sets the language globals back to 0 for the tests that follow.
    Sprache = 0;
    LanguageIndex = 0;
}

} // namespace
