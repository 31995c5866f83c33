// The rename executors for files and folders, the undo log they write and the undo.

#include "operations/fktAllgemein.h"

#include "localisation/fktSprache.h"
#include "localisation/rvDialogs.h"
#include "operations/fktAttribute.h"
#include "platform/Abort.h"
#include "platform/fs/Attributes.h"
#include "platform/fs/FileSystem.h"
#include "platform/fs/PathCodec.h"
#include "platform/toolkit/Buttons.h"
#include "platform/toolkit/MenuItem.h"
#include "platform/toolkit/RadioGroup.h"
#include "shell/Haupt.h"
#include "shell/Haupt_Globals.h"
#include "support/FolderNames.h"
#include "support/UndoLogFolder.h"
#include "support/MainWindowFixture.h"
#include "support/ScriptedModals.h"

#include <QTabWidget>
#include <QTemporaryDir>
#include <QToolButton>
#include <gtest/gtest.h>

#include <cerrno>

#include <sys/stat.h>
#include <unistd.h>

#include <memory>
#include <stdexcept>

namespace {

class Executors : public testing::Test {
protected:
    void SetUp() override
    {
        // Each test works in its own temporary folder; Files, the folder "a" inside it, must exist
        // before any test makes files there.
        ASSERT_TRUE(dir_.isValid());
        Root = dir_.path() + "/";
        Files = Root + "a/";
        ASSERT_TRUE(fs::createFolders(Files));
        // The main window is created before the undo log is placed, and the log path
        // UseUndoLogBelow gives back is the one Log() reads.
        form_.Create();
        LogPath = UseUndoLogBelow(Root);
        ASSERT_FALSE(LogPath.isEmpty());
    }
    void TearDown() override
    {
        // Answers are queued ahead of the call that asks for them, so an answer left over means a
        // dialog the test expected was never shown.
        EXPECT_EQ(modals_.pending(), 0u) << "a scripted answer was not asked for";
        form_.reset();
    }

    void MakeFile(const QString &path, const QByteArray &content)
    {
        ASSERT_TRUE(fs::writeFileAtomic(path, content)) << path.toStdString();
    }
    // An unreadable or absent file reads as "<missing>", which no expected content equals, so a
    // lost file fails the comparison instead of matching an empty one.
    QByteArray Content(const QString &path) const { return fs::readFile(path).value_or("<missing>"); }
    QByteArray Log() const { return fs::readFile(LogPath).value_or("<missing>"); }
    TMenuItem *Undo() const { return form_->HMenuDateiRueckgaengig; }

    // The two lists are parallel: old path i is renamed to new path i.
    void Batch(const QStringList &oldPaths, const QStringList &newPaths)
    {
        form_->AlteDateinamen = oldPaths;
        form_->NeueDateinamen = newPaths;
    }
    // Runs the file executor in a target mode, answering Yes, and expects the number of
    // failed files in the one report after the batch.
    void RunFiles(int mode, int failures = 0)
    {
        // The tests use mode 0 to rename in place, 1 to move elsewhere and 2 to copy.
        form_->DatUmbRadioGroup01->setItemIndex(mode);
        const size_t before = modals_.shown().size();
        // One Yes for the confirming question, then one Ok for the failure report when failures
        // are expected; the report is the single extra dialog after the question.
        modals_.answer(mrYes);
        if (failures > 0)
            modals_.answer(mrOk);
        ExecuteFileRename();
        ASSERT_EQ(modals_.shown().size(), before + 1 + (failures > 0 ? 1 : 0));
        if (failures > 0) {
            const ModalRecord &report = modals_.shown().back();
            EXPECT_EQ(report.dlgType, mtError);
            EXPECT_EQ(report.buttonSet, mbOKOnly);
            // The report starts with text 9130, the count and a CR; for two failures that is text
            // 9130 + "2\r", followed by the causes.
            EXPECT_TRUE(report.text.startsWith(LoadLangString(9130) + QString::number(failures) + '\r'))
                << report.text.toStdString();
        }
        const ModalRecord &question = modals_.shown()[before];
        EXPECT_EQ(question.dlgType, mtWarning);
        EXPECT_EQ(question.buttonSet, mbYesNo);
        // The copy mode asks with two lines (9001, 9002); the other modes ask with three (9001,
        // 9014, 9015), all joined by CR.
        const QString expected = mode == 2 ? LoadLangString(9001) + '\r' + LoadLangString(9002)
                                           : LoadLangString(9001) + '\r' + LoadLangString(9014) + '\r' + LoadLangString(9015);
        EXPECT_EQ(question.text, expected);
    }
    const ModalRecord &Shown(size_t i) const { return modals_.shown().at(i); }
    // Undo must be enabled before the call, and afterwards both the menu item and the toolbar
    // button are off, whatever the log held.
    void RunUndo()
    {
        ASSERT_TRUE(Undo()->isEnabled());
        UndoLastAction();
        EXPECT_FALSE(Undo()->isEnabled());
        EXPECT_FALSE(form_->TB01Rueckgaengig->isEnabled());
    }

    QTemporaryDir dir_;
    QString Root, Files, LogPath;
    MainWindowFixture form_;
    ScriptedModals modals_;
};

TEST_F(Executors, RenameInPlaceWritesTheExactLogAndUndoes)
{
    MakeFile(Files + "t.txt", "T");
    Batch({Files + "t.txt"}, {Files + "u.txt"});
    RunFiles(0);
    EXPECT_EQ(Content(Files + "u.txt"), "T");
    EXPECT_FALSE(fs::exists(Files + "t.txt"));
    // The log holds the old path and then the new path, each ended by CR LF and written as UTF-8.
    EXPECT_EQ(Log(), (Files + "t.txt\r\n" + Files + "u.txt\r\n").toUtf8());
    EXPECT_TRUE(Undo()->isEnabled());
    EXPECT_TRUE(form_->TB01Rueckgaengig->isEnabled());
    // Tag 0 and texts 801 and 806 mark a file rename batch; the folder batch below leaves Tag 2.
    EXPECT_EQ(Undo()->Tag, 0);
    EXPECT_EQ(Undo()->text(), LoadLangString(801));
    EXPECT_EQ(Undo()->statusTip(), LoadLangString(806));
    EXPECT_EQ(form_->TB01Rueckgaengig->toolTip(), LoadLangString(801));

    RunUndo();
    EXPECT_EQ(Content(Files + "t.txt"), "T");
    EXPECT_FALSE(fs::exists(Files + "u.txt"));
    EXPECT_EQ(Log(), (Files + "t.txt\r\n" + Files + "u.txt\r\n").toUtf8()); // left as it is
}

// Both pairs target n.txt: the first one takes the name, and the second fails because the name
// exists, so only the first pair is logged.
TEST_F(Executors, TwoPairsOntoOneNameReportTheSecond)
{
    MakeFile(Files + "1.txt", "one");
    MakeFile(Files + "2.txt", "two");
    Batch({Files + "1.txt", Files + "2.txt"}, {Files + "n.txt", Files + "n.txt"});
    RunFiles(0, 1);
    // The report gives the cause text, then each failed old path on its own line indented by four
    // spaces.
    EXPECT_EQ(Shown(1).text, LoadLangString(9130) + "1\r" + LoadLangString(9132) + "\r    " + Files + "2.txt");
    EXPECT_EQ(Content(Files + "n.txt"), "one");
    EXPECT_EQ(Content(Files + "2.txt"), "two");
    EXPECT_EQ(Log(), (Files + "1.txt\r\n" + Files + "n.txt\r\n").toUtf8());

    RunUndo();
    EXPECT_EQ(Content(Files + "1.txt"), "one");
    EXPECT_EQ(Content(Files + "2.txt"), "two");
    EXPECT_FALSE(fs::exists(Files + "n.txt"));
}

// Each target still exists when its pair runs, so both pairs fail with nothing moved and the log
// ends empty.
TEST_F(Executors, SwapLosesNoFile)
{
    MakeFile(Files + "a", "A");
    MakeFile(Files + "b", "B");
    Batch({Files + "a", Files + "b"}, {Files + "b", Files + "a"});
    RunFiles(0, 2);
    EXPECT_EQ(Content(Files + "a"), "A");
    EXPECT_EQ(Content(Files + "b"), "B");
    EXPECT_EQ(Log(), QByteArray());
}

// The pairs run in list order, so b goes to c first and frees b for a; the undo puts both back,
// which needs the pairs taken in reverse.
TEST_F(Executors, UndoOfAChainRestoresItWhole)
{
    MakeFile(Files + "a", "A");
    MakeFile(Files + "b", "B");
    Batch({Files + "b", Files + "a"}, {Files + "c", Files + "b"});
    RunFiles(0);
    EXPECT_EQ(Content(Files + "c"), "B");
    EXPECT_EQ(Content(Files + "b"), "A");
    RunUndo();
    EXPECT_EQ(Content(Files + "a"), "A");
    EXPECT_EQ(Content(Files + "b"), "B");
    EXPECT_FALSE(fs::exists(Files + "c"));
}

TEST_F(Executors, RefusedTargetsAreReportedAndNotLogged)
{
    // Refused targets: a relative path, the folder itself, "." and "..", and names holding LF or
    // CR.
    const QStringList bad = {"relative/x", Files, Files + ".", Files + "..", Files + "x\ny", Files + "x\r"};
    QStringList olds;
    for (int i = 0; i < bad.size(); ++i) {
        MakeFile(Files + QString::number(i), "k");
        olds << Files + QString::number(i);
    }
    MakeFile(Files + "ok", "ok");
    // "gone" has no file behind it, so the count is the six refused targets plus this missing
    // source, seven in all.
    Batch(olds + QStringList{Files + "ok", Files + "gone"}, bad + QStringList{Files + "sub/new", Files + "g2"});
    RunFiles(0, int(bad.size()) + 1); // the refused targets and the missing source
    for (int i = 0; i < bad.size(); ++i)
        EXPECT_EQ(Content(Files + QString::number(i)), "k");
    EXPECT_EQ(Content(Files + "sub/new"), "ok"); // the missing folder was made
    EXPECT_EQ(Log(), (Files + "ok\r\n" + Files + "sub/new\r\n").toUtf8());
}

// The undo log holds one value per line: a pair whose old path holds CR or LF is not
// carried out but reported, and the log stays valid for the others.
TEST_F(Executors, OldPathsWithLineBreaksAreReportedAndNotMoved)
{
    // A path with LF would break the line-per-value log, so the pair is refused with the EINVAL
    // cause while the other pair still runs and is logged.
    MakeFile(Files + "x\ny", "X");
    MakeFile(Files + "t.txt", "T");
    Batch({Files + "x\ny", Files + "t.txt"}, {Files + "z", Files + "u.txt"});
    RunFiles(0, 1);
    EXPECT_EQ(Shown(1).text,
              LoadLangString(9130) + "1\r" + TFailedFiles::CauseText(EINVAL) + "\r    " + Files + "x\ny");
    EXPECT_EQ(Content(Files + "x\ny"), "X");
    EXPECT_FALSE(fs::exists(Files + "z"));
    EXPECT_EQ(Log(), (Files + "t.txt\r\n" + Files + "u.txt\r\n").toUtf8());
    RunUndo();
    EXPECT_EQ(Content(Files + "t.txt"), "T");

    // The folder executor refuses an old path with CR in the same way, and its log ends empty
    // because its only pair was refused.
    ASSERT_TRUE(fs::createFolders(Files + "d\re"));
    form_->AlteDateinamen = QStringList{Files + "d\re"};
    form_->NeueDateinamen = QStringList{Files + "e"};
    modals_.answer(mrYes);
    modals_.answer(mrOk);
    ExecuteFolderRename();
    EXPECT_EQ(modals_.shown().back().text,
              LoadLangString(9130) + "1\r" + TFailedFiles::CauseText(EINVAL) + "\r    " + Files + "d\re");
    EXPECT_TRUE(fs::isFolder(Files + "d\re"));
    EXPECT_FALSE(fs::exists(Files + "e"));
    EXPECT_EQ(Log(), QByteArray());
}

TEST_F(Executors, AnsweringNoChangesNothing)
{
    MakeFile(Files + "t.txt", "T");
    Batch({Files + "t.txt"}, {Files + "u.txt"});
    form_->DatUmbRadioGroup01->setItemIndex(0);
    // Answering No ends the batch: the log equals OldUndoLog after each executor, so declining
    // rewrites nothing and leaves undo off.
    modals_.answer(mrNo);
    ExecuteFileRename();
    EXPECT_TRUE(fs::exists(Files + "t.txt"));
    EXPECT_FALSE(fs::exists(Files + "u.txt"));
    EXPECT_EQ(Log(), OldUndoLog);
    EXPECT_FALSE(Undo()->isEnabled());

    form_->AlteDateinamen = QStringList{Files};
    form_->NeueDateinamen = QStringList{Root + "renamed"};
    modals_.answer(mrNo);
    ExecuteFolderRename();
    EXPECT_TRUE(fs::isFolder(Files));
    EXPECT_EQ(Log(), OldUndoLog);
    EXPECT_FALSE(Undo()->isEnabled());
}

TEST_F(Executors, CopyBatchWritesAnEmptyLogAndDisablesUndo)
{
    MakeFile(Files + "t.txt", "T");
    // Undo is switched on first to show that a copy batch switches it off.
    Undo()->setEnabled(true);
    Batch({Files + "t.txt"}, {Root + "target/sub/t.txt"});
    RunFiles(2);
    EXPECT_EQ(Content(Files + "t.txt"), "T");
    EXPECT_EQ(Content(Root + "target/sub/t.txt"), "T");
    // A copy changes nothing that an undo would have to put back, so the log is written empty.
    EXPECT_EQ(Log(), QByteArray());
    EXPECT_FALSE(Undo()->isEnabled());
    EXPECT_FALSE(form_->TB01Rueckgaengig->isEnabled());

    // A second copy onto the same name fails and is reported.
    RunFiles(2, 1);
    EXPECT_EQ(Content(Root + "target/sub/t.txt"), "T");
}

TEST_F(Executors, MoveAcrossFileSystems)
{
    QTemporaryDir other(QStringLiteral("/dev/shm/corvex-XXXXXX"));
    struct stat a{}, b{};
    // The move only crosses file systems when /dev/shm lies on another device than the temporary
    // folder (st_dev differs); otherwise the test is skipped.
    if (!other.isValid() || stat(fs::encodeName(Root).constData(), &a) != 0 ||
        stat(fs::encodeName(other.path()).constData(), &b) != 0 || a.st_dev == b.st_dev)
        GTEST_SKIP() << "no second file system";
    MakeFile(Files + "t.txt", "T");
    const QString target = other.path() + "/moved/t.txt";
    Batch({Files + "t.txt"}, {target});
    RunFiles(1);
    EXPECT_EQ(Content(target), "T");
    EXPECT_FALSE(fs::exists(Files + "t.txt"));
    RunUndo();
    EXPECT_EQ(Content(Files + "t.txt"), "T");
    EXPECT_FALSE(fs::exists(target));
}

TEST_F(Executors, NameThatIsNotUtf8IsRenamedAndUndone)
{
    // A lone byte 0xE9 is not valid UTF-8, so the name can only be carried through decodeName and
    // encodeName.
    const QString name = fs::decodeName(QByteArray("caf\xE9.txt"));
    const QString renamed = fs::decodeName(QByteArray("caf\xE9-2.txt"));
    MakeFile(Files + name, "C");
    Batch({Files + name}, {Files + renamed});
    RunFiles(0);
    EXPECT_EQ(Content(Files + renamed), "C");
    // The log holds the raw name bytes from encodeName, not the UTF-8 of the decoded string, so
    // the undo finds the same file again.
    EXPECT_EQ(Log(), fs::encodeName(Files) + "caf\xE9.txt\r\n" + fs::encodeName(Files) + "caf\xE9-2.txt\r\n");
    RunUndo();
    EXPECT_EQ(Content(Files + name), "C");
    EXPECT_FALSE(fs::exists(Files + renamed));
}

TEST_F(Executors, TrueTypePageGivesEqualFontNamesAFreeName)
{
    MakeFile(Files + "f1.ttf", "1");
    MakeFile(Files + "f2.ttf", "2");
    form_->PageControl->setCurrentWidget(form_->TabSheet01);
    // With the TrueType page shown and button 03 down, two pairs onto one name do not fail: the
    // second gets "_1" before the extension, and NeueDateinamen is updated to the name actually
    // used.
    form_->DatUmbSpeedButton03->setDown(true);
    Batch({Files + "f1.ttf", Files + "f2.ttf"}, {Files + "Arial.ttf", Files + "Arial.ttf"});
    RunFiles(0);
    EXPECT_EQ(Content(Files + "Arial.ttf"), "1");
    EXPECT_EQ(Content(Files + "Arial_1.ttf"), "2");
    EXPECT_EQ(form_->NeueDateinamen[1], Files + "Arial_1.ttf");
}

TEST_F(Executors, UnwritableLogLeavesUndoDisabled)
{
    MakeFile(Files + "t.txt", "T");
    MakeFile(Root + "blocker", "");
    // Arbeitsverzeichnis now names a file, so the log cannot be written: the rename still happens
    // but undo stays off.
    Arbeitsverzeichnis = Root + "blocker/"; // a file where the folder should be
    Batch({Files + "t.txt"}, {Files + "u.txt"});
    RunFiles(0);
    EXPECT_TRUE(fs::exists(Files + "u.txt"));
    EXPECT_FALSE(Undo()->isEnabled());
}

TEST_F(Executors, FolderBatchRenamesParentAndChildAndUndoes)
{
    ASSERT_TRUE(fs::createFolders(Files + "b"));
    MakeFile(Files + "b/inner.txt", "I");
    form_->AlteDateinamen = QStringList{Files, Files + "b/"};
    // The parent a becomes x and its child a/b becomes a/y in one batch.
    form_->NeueDateinamen = QStringList{Root + "x/", Files + "y/"};
    modals_.answer(mrYes);
    ExecuteFolderRename();
    const ModalRecord &question = Shown(0);
    EXPECT_EQ(question.text, LoadLangString(9079) + '\r' + LoadLangString(9080) + '\r' + LoadLangString(9081));
    EXPECT_EQ(question.dlgType, mtWarning);
    EXPECT_EQ(Content(Root + "x/y/inner.txt"), "I");
    EXPECT_FALSE(fs::exists(Files));
    // The child pair is logged and carried out before the parent pair, without trailing slashes,
    // so the file ends up in x/y; done the other way round, the child path would no longer exist.
    EXPECT_EQ(Log(), (Files + "b\r\n" + Files + "y\r\n" + Root + "a\r\n" + Root + "x\r\n").toUtf8());
    EXPECT_EQ(Undo()->Tag, 2);
    EXPECT_TRUE(Undo()->isEnabled());

    RunUndo();
    EXPECT_EQ(Content(Files + "b/inner.txt"), "I");
    EXPECT_FALSE(fs::exists(Root + "x"));
    // The undo empties ProtokollListBox along with putting the folders back.
    EXPECT_TRUE(form_->ProtokollListBox.isEmpty());
}

TEST_F(Executors, FolderBatchGoesOnPastFailuresAndReportsThemOnce)
{
    ASSERT_TRUE(fs::createFolders(Files + "b"));
    ASSERT_TRUE(fs::createFolders(Files + "taken"));
    form_->AlteDateinamen = QStringList{Files + "b", Files + "missing", Files + "b"};
    // The three pairs fail for three causes: the target exists, the source is missing, and ".." is
    // refused with EINVAL.
    form_->NeueDateinamen = QStringList{Files + "taken", Files + "m2", Files + ".."};
    Undo()->setEnabled(true); // as after an earlier batch
    modals_.answer(mrYes);
    modals_.answer(mrOk);
    ExecuteFolderRename();
    ASSERT_EQ(modals_.shown().size(), 2u);
    // Grouped by cause, in the order the causes came.
    EXPECT_EQ(Shown(1).text, LoadLangString(9130) + "3\r" + LoadLangString(9132) + "\r    " + Files + "b\r" +
                                 LoadLangString(9134) + "\r    " + Files + "missing\r" +
                                 TFailedFiles::CauseText(EINVAL) + "\r    " + Files + "b");
    EXPECT_TRUE(fs::isFolder(Files + "b"));
    EXPECT_EQ(Log(), QByteArray());
    EXPECT_FALSE(Undo()->isEnabled()); // nothing was carried out
}

TEST_F(Executors, FailureCausesFromTheErrnoOfTheFailedCall)
{
    const struct {
        int error;
        // Exists-like codes map to 9132, permission codes to 9133, and missing or busy codes to
        // 9134; any other code falls back to the fs::Result message, which differs per code and is
        // never empty.
        QString cause;
    } cases[] = {
        {EEXIST, LoadLangString(9132)},  {ENOTEMPTY, LoadLangString(9132)}, {EACCES, LoadLangString(9133)},
        {EPERM, LoadLangString(9133)},   {EROFS, LoadLangString(9133)},     {ENOENT, LoadLangString(9134)},
        {EBUSY, LoadLangString(9134)},   {ETXTBSY, LoadLangString(9134)},   {EIO, fs::Result{EIO}.message()},
        {ENOSPC, fs::Result{ENOSPC}.message()},
    };
    for (const auto &c : cases) {
        EXPECT_EQ(TFailedFiles::CauseText(c.error), c.cause) << c.error;
        EXPECT_FALSE(c.cause.isEmpty()) << c.error;
    }
    EXPECT_NE(TFailedFiles::CauseText(EIO), TFailedFiles::CauseText(ENOSPC));
}

// A batch that ends by an exception still reports what failed before it, once; a
// command-file run shows nothing.
TEST_F(Executors, FailureReportAfterAnAbortAndNoneInACommandFileRun)
{
    // The Ok answers the report that TFailedFiles shows when Abort's EAbort leaves the scope
    // holding it; exactly one dialog results.
    modals_.answer(mrOk);
    try {
        TFailedFiles failures;
        failures.Add(Files + "x", EEXIST);
        Abort();
    } catch (const EAbort &) {
    }
    ASSERT_EQ(modals_.shown().size(), 1u);
    EXPECT_EQ(Shown(0).text, LoadLangString(9130) + "1\r" + LoadLangString(9132) + "\r    " + Files + "x");

    // While CommandFileName is set, neither Show nor the end of the scope adds a dialog, so the
    // count stays at one.
    CommandFileName = Root + "run.txt";
    {
        TFailedFiles failures;
        failures.Add(Files + "y", ENOENT);
        failures.Show();
    }
    CommandFileName.clear();
    EXPECT_EQ(modals_.shown().size(), 1u);
}

TEST_F(Executors, EmptyFolderBatchEndsBeforeTheQuestion)
{
    // With no pairs in the lists, the executor returns before asking anything and leaves the log
    // untouched.
    ExecuteFolderRename();
    EXPECT_TRUE(modals_.shown().empty());
    EXPECT_EQ(Log(), OldUndoLog);
}

TEST_F(Executors, UndoOfAttributeLogRestoresTimesOfAReadOnlyFile)
{
    const QString file = Files + "ro.txt";
    MakeFile(file, "R");
    // TDateTime values are day counts with a day fraction, so .25, .5 and .75 give distinct times
    // within a day.
    const TDateTime created = 40000.25, written = 41000.5, accessed = 42000.75;
    const std::uint32_t attributes = GetFileAttributesA(file);
    ASSERT_TRUE(SetFileTimes(file, 45000.0, 45000.0, 45000.0));
    ASSERT_TRUE(SetFileAttributesA(file, attributes | FILE_ATTRIBUTE_READONLY));
    // An attribute log of kind 3 holds the first line "3", then per file its path and the
    // creation, write and access times, each on its own line.
    ASSERT_TRUE(fs::writeFileAtomic(LogPath, ("3\r\n" + file + "\r\n" + UndoLogTimeText(created) + "\r\n" +
                                              UndoLogTimeText(written) + "\r\n" + UndoLogTimeText(accessed) + "\r\n")
                                                 .toUtf8()));
    // The undo item is put in the state the attribute page leaves (texts 829 and 830, last
    // argument 1), so the undo reads the log as an attribute log.
    SetUndoMenuState(829, 830, 0, true, 1);
    RunUndo();
    TDateTime c = 0, a = 0, w = 0;
    // GetFileTimes returns creation, access and write times in that order, unlike the log's
    // creation, write, access.
    ASSERT_TRUE(GetFileTimes(file, c, a, w));
    EXPECT_NEAR(c, created, 1e-8);
    EXPECT_NEAR(w, written, 1e-8);
    EXPECT_NEAR(a, accessed, 1e-8);
    // The times come back although the file is read-only, and the read-only flag is still set
    // afterwards.
    EXPECT_TRUE(GetFileAttributesA(file) & FILE_ATTRIBUTE_READONLY);
    EXPECT_EQ(Content(file), "R");
}

TEST_F(Executors, UndoOfAttributeLogSkipsWhatDoesNotParse)
{
    const QString one = Files + "one.txt", two = Files + "two.txt";
    MakeFile(one, "1");
    MakeFile(two, "2");
    ASSERT_TRUE(SetFileTimes(one, 45000.0, 45000.0, 45000.0));
    ASSERT_TRUE(SetFileAttributesA(two, FILE_ATTRIBUTE_READONLY));
    // Kind 4: times, then the attribute word. The first file's creation line and
    // attribute word are unusable; the rest of its group is written back.
    ASSERT_TRUE(fs::writeFileAtomic(LogPath, ("4\r\n" + one + "\r\nnonsense\r\n41000.5\r\n42000.5\r\n4294967295\r\n" +
                                              two + "\r\n43000\r\n43000\r\n43000\r\n32\r\n" + Files + "lone\r\n")
                                                 .toUtf8()));
    SetUndoMenuState(829, 830, 0, true, 1);
    RunUndo();
    TDateTime c = 0, a = 0, w = 0;
    ASSERT_TRUE(GetFileTimes(one, c, a, w));
    // The creation time keeps the 45000 set above because "nonsense" did not parse; the write and
    // access times are written back.
    EXPECT_NEAR(c, 45000.0, 1e-8);
    EXPECT_NEAR(w, 41000.5, 1e-8);
    EXPECT_NEAR(a, 42000.5, 1e-8);
    ASSERT_TRUE(GetFileTimes(two, c, a, w));
    EXPECT_NEAR(w, 43000.0, 1e-8);
    EXPECT_FALSE(GetFileAttributesA(two) & FILE_ATTRIBUTE_READONLY); // word 32 written back
}

TEST_F(Executors, UndoOfAnEmptyOrBrokenLogDoesNothingAndDisables)
{
    MakeFile(Files + "b", "B");
    // An empty log, a log whose first path is relative, and a log with one line only each change
    // nothing and still leave undo off.
    for (const QByteArray &log : {QByteArray(), QByteArray("relative\r\n") + (Files + "b").toUtf8() + "\r\n",
                                  (Files + "b").toUtf8() + "\r\n"}) {
        ASSERT_TRUE(fs::writeFileAtomic(LogPath, log));
        SetUndoMenuState(801, 806, 801, true, 0);
        RunUndo();
        EXPECT_EQ(Content(Files + "b"), "B");
    }
    fs::removeFile(LogPath);
    // A missing log file with the folder tag 2 is handled the same way.
    SetUndoMenuState(801, 806, 801, true, 2);
    RunUndo();
    // An attribute undo that finds no usable group also turns AttrSpeedButton01 off.
    form_->AttrSpeedButton01->setEnabled(true);
    ASSERT_TRUE(fs::writeFileAtomic(LogPath, "x\r\n"));
    SetUndoMenuState(829, 830, 0, true, 1);
    RunUndo();
    EXPECT_FALSE(form_->AttrSpeedButton01->isEnabled());
}

TEST_F(Executors, UndoEndsAtTheNulPaddingOfAKilledBatch)
{
    MakeFile(Files + "B", "B");
    MakeFile(Files + "C", "C");
    // A killed batch leaves a log with NUL bytes after its last write; the last value "C" is
    // followed only by padding and no CR LF.
    ASSERT_TRUE(fs::writeFileAtomic(LogPath, fs::encodeName(Files + "b\r\n" + Files + "B\r\n" + Files + "c\r\n" + Files + "C")
                                                 + QByteArray(100, '\0')));
    SetUndoMenuState(801, 806, 801, true, 0);
    RunUndo();
    EXPECT_EQ(Content(Files + "b"), "B");
    // The first pair is undone (B back to b), while the cut-off last line is not taken as a path,
    // so C stays where it is.
    EXPECT_EQ(Content(Files + "C"), "C"); // cut off by the padding: not a path
}

// Each pair reaches the log file before its change runs; a pair whose change fails is
// taken out of the file and the list again, so the finished log holds what was done.
TEST_F(Executors, LogWriterWritesEachPairAheadOfItsChange)
{
    // The log file may carry NUL padding after what was written, so the comparison looks only at
    // the bytes up to the first NUL.
    auto logged = [this] {
        QByteArray bytes = Log();
        bytes.truncate(bytes.indexOf('\0') < 0 ? bytes.size() : bytes.indexOf('\0'));
        return bytes;
    };
    const QByteArray first = (Files + "a\r\n" + Files + "b\r\n").toUtf8();
    const QByteArray second = (Files + "c\r\n" + Files + "d\r\n").toUtf8();
    UndoLogWriter log;
    QByteArray seen;
    // Each action reads the log while it runs, showing that its pair is already in the file.
    EXPECT_TRUE(log.Carry(Files + "a", Files + "b", [&] { seen = logged(); return fs::Result{}; }));
    EXPECT_EQ(seen, first);
    // A failing action makes Carry return false and takes its pair out of the file again.
    EXPECT_FALSE(log.Carry(Files + "c", Files + "d", [&] { seen = logged(); return fs::Result{EEXIST}; }));
    EXPECT_EQ(seen, first + second);
    EXPECT_EQ(logged(), first);
    // An action that throws lets the exception through, and its pair is also taken out.
    EXPECT_THROW(log.Carry(Files + "e", Files + "f", [&]() -> fs::Result { throw std::runtime_error("x"); }),
                 std::runtime_error);
    EXPECT_EQ(logged(), first);
    // Only the pair that succeeded remains in ProtokollListBox, and Finish leaves the file holding
    // exactly that pair, without padding.
    EXPECT_EQ(form_->ProtokollListBox, QStringList({Files + "a", Files + "b"}));
    EXPECT_TRUE(log.Logged());
    EXPECT_TRUE(log.Finish());
    EXPECT_EQ(Log(), first);
}

// The undo takes each pair as it finds it: what a batch stopped at any moment can
// leave, and what it cannot put back without touching another entry.
TEST_F(Executors, UndoTakesEachPairAsItFindsIt)
{
    MakeFile(Files + "moved-new", "M");                        // moved: back
    MakeFile(Files + "never-old", "N");                        // never moved: left
    // A hard link under the new name stands for a move stopped between link and unlink.
    MakeFile(Files + "linked-old", "L");                       // stopped between link and unlink
    ASSERT_EQ(::link(fs::encodeName(Files + "linked-old").constData(),
                     fs::encodeName(Files + "linked-new").constData()), 0);
    ASSERT_TRUE(fs::createFolders(Files + "claimed-old"));    // folder move stopped after claiming
    MakeFile(Files + "claimed-old/inside", "I");
    ASSERT_TRUE(fs::createFolders(Files + "claimed-new"));
    MakeFile(Files + "taken-old", "O");                        // two different files: both kept
    MakeFile(Files + "taken-new", "T");
    // Two hard links of one file whose names differ only in case, logged as a first pair.
    MakeFile(Files + "song.mp3", "S");                          // two links, names apart only in case
    ASSERT_EQ(::link(fs::encodeName(Files + "song.mp3").constData(), fs::encodeName(Files + "SONG.MP3").constData()), 0);
    QByteArray log = fs::encodeName(Files + "song.mp3\r\n" + Files + "SONG.MP3\r\n");
    // Each case is one old/new pair; "gone" has neither name on disk.
    for (const char *name : {"moved", "never", "linked", "claimed", "taken", "gone"})
        log += fs::encodeName(Files + name + "-old\r\n" + Files + name + "-new\r\n");
    ASSERT_TRUE(fs::writeFileAtomic(LogPath, log));
    SetUndoMenuState(801, 806, 801, true, 0);
    modals_.answer(mrOk);
    RunUndo();

    EXPECT_EQ(Content(Files + "moved-old"), "M");
    EXPECT_EQ(Content(Files + "never-old"), "N");
    EXPECT_EQ(Content(Files + "linked-old"), "L");
    EXPECT_EQ(Content(Files + "claimed-old/inside"), "I");
    EXPECT_EQ(Content(Files + "taken-old"), "O");
    EXPECT_EQ(Content(Files + "taken-new"), "T");
    EXPECT_EQ(Content(Files + "song.mp3"), "S");
    // The empty claimed-new folder, the extra link under the new name, and SONG.MP3 are gone;
    // everything else keeps its content.
    EXPECT_EQ(SortedNames(Files), QStringList({"claimed-old", "linked-old", "moved-old", "never-old", "song.mp3",
                                               "taken-new", "taken-old"}));
    struct stat info{};
    ASSERT_EQ(::stat(fs::encodeName(Files + "linked-old").constData(), &info), 0);
    // The surplus link was removed, so the file has a single name again.
    EXPECT_EQ(info.st_nlink, 1u);
    // Only gone (9134) and taken (9132) fail; gone is listed first although it was logged last, as
    // the undo works from the last pair back and causes keep the order they came in.
    EXPECT_EQ(modals_.shown().back().text, LoadLangString(9130) + "2\r" + LoadLangString(9134) + "\r    " + Files
                                               + "gone-new\r" + LoadLangString(9132) + "\r    " + Files + "taken-new");
}

TEST_F(Executors, UndoReadsTheLogTheBatchWrote)
{
    MakeFile(Files + "t.txt", "T");
    Batch({Files + "t.txt"}, {Files + "u.txt"});
    RunFiles(0);
    // Moving Arbeitsverzeichnis after the batch does not stop the undo from finding the log the
    // batch wrote.
    Arbeitsverzeichnis = Root + "elsewhere/";
    RunUndo();
    EXPECT_EQ(Content(Files + "t.txt"), "T");
}

} // namespace
