// The batches and their undo on the file systems people keep files on: exFAT through
// exfat-fuse, NTFS through ntfs-3g, a share through sshfs, and the test's own disk. Each
// case runs on each; the files' names and bytes afterwards, and nothing replaced.

#include "localisation/fktSprache.h"
#include "localisation/rvDialogs.h"
#include "operations/fktAllgemein.h"
#include "operations/fktSortieren.h"
#include "platform/fs/Attributes.h"
#include "platform/fs/FileSystem.h"
#include "platform/fs/PathCodec.h"
#include "platform/registry/TRegistry.h"
#include "platform/toolkit/MenuItem.h"
#include "platform/toolkit/Edits.h"
#include "platform/toolkit/RadioGroup.h"
#include "platform/toolkit/ShellViews.h"
#include "shell/Haupt.h"
#include "shell/Haupt_Globals.h"
#include "support/FolderNames.h"
#include "support/MainWindowFixture.h"
#include "support/MountedFileSystem.h"
#include "support/ProgramWithoutDisplay.h"
#include "support/ScriptedModals.h"
#include "support/UndoLogFolder.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMap>
#include <QProcess>
#include <QSet>
#include <QTabWidget>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <csignal>
#include <memory>
#include <numeric>
#include <vector>

#include <sys/xattr.h>
#include <unistd.h>

void PrintTo(FileSystemKind Kind, std::ostream *Out)
{
    *Out << MountedFileSystem::name(Kind).toStdString();
}

namespace {

using Contents = QMap<QString, QByteArray>; // name -> bytes

class OnEachFileSystem : public testing::TestWithParam<FileSystemKind> {
protected:
    void SetUp() override
    {
        mount_ = std::make_unique<MountedFileSystem>(GetParam());
        if (mount_->root().isEmpty())
            GTEST_SKIP() << "cannot mount " << MountedFileSystem::name(GetParam()).toStdString() << ": "
                         << mount_->reason().toStdString();
        ASSERT_TRUE(local_.isValid());
        Files = mount_->root() + "files/";
        Disk = local_.path() + "/disk/";
        Work = local_.path() + "/work/";
        for (const QString &folder : {Files, Disk, Work})
            ASSERT_TRUE(fs::createFolders(folder));
        // the program finds its working folder, and so the undo log, in the settings
        TRegistry reg;
        ASSERT_TRUE(reg.OpenKey(QStringLiteral("\\Software\\Wexmoor\\CorvexPro\\V1.50"), true));
        reg.WriteString(QStringLiteral("Arbeitsverzeichnis"), Work);
    }
    void TearDown() override
    {
        if (form_) {
            EXPECT_EQ(modals_.pending(), 0u) << "a scripted answer was not asked for";
            form_.reset();
        }
    }

    bool CaseInsensitive() const { return mount_->caseInsensitive(); }

    // Writes the files in Folder without the code under test.
    static void Put(const QString &Folder, const Contents &Files)
    {
        for (auto it = Files.begin(); it != Files.end(); ++it) {
            QFile file(Folder + it.key());
            ASSERT_TRUE(file.open(QIODevice::NewOnly) && file.write(it.value()) == it.value().size())
                << (Folder + it.key()).toStdString() << ": " << file.errorString().toStdString();
        }
    }
    // Folder holds exactly these entries, the files with these bytes.
    static void ExpectFiles(const QString &Folder, const Contents &Files)
    {
        const QStringList names = SortedNames(Folder);
        auto firstTen = [](const QStringList &Names, const QStringList &Without) {
            const QSet<QString> without(Without.begin(), Without.end());
            QStringList left;
            for (const QString &name : Names) {
                if (!without.contains(name) && left.size() < 10)
                    left << name;
            }
            return left.join(u' ').toStdString();
        };
        ASSERT_TRUE(names == Files.keys()) << Folder.toStdString() << "\n  not expected: " << firstTen(names, Files.keys())
                                           << "\n  missing: " << firstTen(Files.keys(), names);
        for (auto it = Files.begin(); it != Files.end(); ++it) {
            if (!QFileInfo(Folder + it.key()).isDir()) {
                EXPECT_EQ(fs::readFile(Folder + it.key()).value_or("<unreadable>"), it.value())
                    << (Folder + it.key()).toStdString();
            }
        }
    }

    // The batches of the window, with its questions answered Yes and the report after
    // the batch expected to count Failures files.
    THauptForm &Window()
    {
        if (!form_) {
            form_.Create();
            EXPECT_FALSE(UseUndoLogBelow(local_.path() + "/").isEmpty());
        }
        return *form_;
    }
    void RunFiles(int Mode, const QStringList &Olds, const QStringList &News, int Failures = 0)
    {
        Window().DatUmbRadioGroup01->setItemIndex(Mode); // 0 in place, 1 move, 2 copy
        RunBatch(Olds, News, Failures, ExecuteFileRename);
    }
    void RunFolders(const QStringList &Olds, const QStringList &News, int Failures = 0)
    {
        RunBatch(Olds, News, Failures, ExecuteFolderRename);
    }
    void RunBatch(const QStringList &Olds, const QStringList &News, int Failures, void (*Execute)())
    {
        Window().AlteDateinamen = Olds;
        Window().NeueDateinamen = News;
        const size_t before = modals_.shown().size();
        modals_.answer(mrYes);
        if (Failures > 0)
            modals_.answer(mrOk);
        Execute();
        ASSERT_EQ(modals_.shown().size(), before + 1 + (Failures > 0 ? 1 : 0));
        if (Failures > 0) {
            EXPECT_TRUE(modals_.shown().back().text.startsWith(LoadLangString(9130) + QString::number(Failures) + '\r'))
                << modals_.shown().back().text.toStdString();
        }
    }
    void RunUndo()
    {
        ASSERT_TRUE(Window().HMenuDateiRueckgaengig->isEnabled());
        UndoLastAction(); // a report of failed entries would be an unexpected box
    }

    // The real program on a command file of Head lines and the paths of Names in Files.
    QByteArray Command(const QByteArray &Head, const QStringList &Names = {}) const
    {
        QByteArray text = QByteArray(Head).replace("\n", "\r\n") + "\r\n";
        for (const QString &name : Names)
            text += (Files + name).toUtf8() + "\r\n";
        return text;
    }
    void StartProgram(QProcess &Program, const QByteArray &Command)
    {
        const QString file = Work + "command.txt";
        QFile::remove(file);
        ASSERT_TRUE(fs::writeFileAtomic(file, Command));
        StartWithoutDisplay(Program, "/R:" + file);
    }
    void RunProgram(const QByteArray &Command)
    {
        QProcess program;
        StartProgram(program, Command);
        ASSERT_TRUE(program.waitForFinished(100000)) << "the command-file run did not end";
        EXPECT_EQ(program.exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(program.exitCode(), 0) << program.readAllStandardError().toStdString();
    }

    QString Files; // on the file system of the test
    QString Disk;  // on the test's own disk
    QString Work;  // the program's working folder, with the undo log

private:
    std::unique_ptr<MountedFileSystem> mount_; // unmounted last
    QTemporaryDir local_;

protected:
    ScriptedModals modals_;

private:
    MainWindowFixture form_;
};

QString Numbered(const char *Prefix, int I, const char *Extension)
{
    return Prefix + QString::number(I).rightJustified(6, u'0') + Extension;
}

TEST_P(OnEachFileSystem, ThousandFilesRenamedAndUndoneByCommandFile)
{
    Contents before, after;
    QStringList names;
    for (int i = 0; i < 1000; ++i) {
        const QString name = Numbered("song", i, ".mp3");
        names << name;
        before[name] = name.toUtf8();
        after[Numbered("Lied", i, ".mp3")] = name.toUtf8();
    }
    Put(Files, before);
    RunProgram(Command("AKTION: 4\nZIELVERZEICHNIS: \nDATEILVK: 0\nZKALT: song\nZKNEU: Lied", names));
    ExpectFiles(Files, after);
    RunProgram(Command("AKTION: 0\nZIELVERZEICHNIS: \nDATEILVK: 0"));
    ExpectFiles(Files, before);
}

TEST_P(OnEachFileSystem, CaseOnlyRenameAndUndo)
{
    const Contents before = {{"a.mp3", "a"}, {"b.mp3", "b"}, {"c.mp3", "c"}};
    Put(Files, before);
    RunFiles(0, {Files + "a.mp3", Files + "b.mp3"}, {Files + "A.MP3", Files + "b.MP3"});
    ExpectFiles(Files, {{"A.MP3", "a"}, {"b.MP3", "b"}, {"c.mp3", "c"}});
    RunUndo();
    ExpectFiles(Files, before);
}

// x.txt to Y.txt beside y.txt: the same name where letter case does not count, so it
// fails there; the batch goes on, and y.txt keeps its bytes either way.
TEST_P(OnEachFileSystem, NameThatExistsInAnotherCaseIsNotReplaced)
{
    const Contents before = {{"x.txt", "X"}, {"y.txt", "Y"}, {"z.txt", "Z"}};
    Put(Files, before);
    RunFiles(0, {Files + "x.txt", Files + "z.txt"}, {Files + "Y.txt", Files + "w.txt"}, CaseInsensitive() ? 1 : 0);
    if (CaseInsensitive())
        ExpectFiles(Files, {{"w.txt", "Z"}, {"x.txt", "X"}, {"y.txt", "Y"}});
    else
        ExpectFiles(Files, {{"Y.txt", "X"}, {"w.txt", "Z"}, {"y.txt", "Y"}});
    RunUndo();
    ExpectFiles(Files, before);
}

TEST_P(OnEachFileSystem, SwapAndChain)
{
    const Contents before = {{"a", "A"}, {"b", "B"}};
    Put(Files, before);
    // each onto the other's name: both refused, nothing lost
    RunFiles(0, {Files + "a", Files + "b"}, {Files + "b", Files + "a"}, 2);
    ExpectFiles(Files, before);

    RunFiles(0, {Files + "b", Files + "a"}, {Files + "c", Files + "b"});
    ExpectFiles(Files, {{"b", "A"}, {"c", "B"}});
    RunUndo();
    ExpectFiles(Files, before);
}

TEST_P(OnEachFileSystem, FoldersRenamedInPlaceAndUndone)
{
    for (const char *folder : {"Album", "live"})
        ASSERT_TRUE(fs::createFolders(Files + folder));
    Put(Files, {{"Album/t.mp3", "t"}, {"live/u.mp3", "u"}});
    RunFolders({Files + "Album/", Files + "live/"}, {Files + "Alben/", Files + "LIVE/"});
    ExpectFiles(Files, {{"Alben", ""}, {"LIVE", ""}});
    ExpectFiles(Files + "Alben/", {{"t.mp3", "t"}});
    ExpectFiles(Files + "LIVE/", {{"u.mp3", "u"}});
    RunUndo();
    ExpectFiles(Files, {{"Album", ""}, {"live", ""}});
    ExpectFiles(Files + "Album/", {{"t.mp3", "t"}});
    ExpectFiles(Files + "live/", {{"u.mp3", "u"}});
}

// Sorted by a text in the name into a folder the batch makes, from the sort page.
TEST_P(OnEachFileSystem, SortedIntoAFolderAndUndone)
{
    const Contents before = {{"Url.jpg", "3"}, {"Urlaub2004.jpg", "1"}, {"urlaub2005.jpg", "2"}};
    Put(Files, before);
    THauptForm &form = Window();
    ActiveExplorer = 1;
    ASSERT_TRUE(form.ShellTreeView01->setPath(Files));
    form.PageControl->setCurrentWidget(form.TabSheet03);
    form.ShellListView01->Refresh();
    std::vector<int> rows(size_t(form.ShellListView01->Count()));
    std::iota(rows.begin(), rows.end(), 0);
    form.ShellListView01->SelectRows(rows);
    form.SortRadioGroup1->setItemIndex(1); // by a text the name contains, in its letter case
    form.SortEdit1->setText(QStringLiteral("Urlaub"));
    modals_.answer(mrYes);
    HMenuAktionenSortierenClick();
    ExpectFiles(Files, {{"Url.jpg", "3"}, {"Urlaub", ""}, {"urlaub2005.jpg", "2"}});
    ExpectFiles(Files + "Urlaub/", {{"Urlaub2004.jpg", "1"}});
    RunUndo();
    ExpectFiles(Files + "Urlaub/", {});
    ExpectFiles(Files, {{"Url.jpg", "3"}, {"Urlaub", ""}, {"Urlaub2004.jpg", "1"}, {"urlaub2005.jpg", "2"}});
}

// Between the file system and the test's own disk, both ways; a name taken at the
// target keeps its file.
TEST_P(OnEachFileSystem, MovedAndCopiedInAndOut)
{
    Put(Disk, {{"in.txt", "in"}, {"taken.txt", "disk"}});
    Put(Files, {{"out.txt", "out"}, {"taken.txt", "mount"}});
    // written long before it was made: a creation time made up from the last write shows
    {
        QFile in(Disk + "in.txt");
        ASSERT_TRUE(in.open(QIODevice::ReadWrite) && in.setFileTime(QDateTime(QDate(2001, 1, 1), QTime(12, 0)),
                                                                    QFileDevice::FileModificationTime));
    }
    fs::FileTimes before;
    ASSERT_TRUE(fs::readTimes(Disk + "in.txt", before));
    const TDateTime created = before.created;

    RunFiles(1, {Disk + "in.txt", Files + "out.txt", Disk + "taken.txt"},
             {Files + "in.txt", Disk + "out.txt", Files + "taken.txt"}, 1);
    ExpectFiles(Files, {{"in.txt", "in"}, {"taken.txt", "mount"}});
    ExpectFiles(Disk, {{"out.txt", "out"}, {"taken.txt", "disk"}});
    RunUndo();
    ExpectFiles(Files, {{"out.txt", "out"}, {"taken.txt", "mount"}});
    ExpectFiles(Disk, {{"in.txt", "in"}, {"taken.txt", "disk"}});
    // a file system without user attributes drops the creation time, as mv does;
    // one that keeps it gives back the same
    fs::FileTimes times;
    ASSERT_TRUE(fs::readTimes(Disk + "in.txt", times));
    if (::getxattr(fs::encodeName(Disk + "in.txt").constData(), "user.crtime", nullptr, 0) >= 0) {
        EXPECT_EQ(times.created, created) << "there and back, the file came with a creation time it did not have";
    }
    EXPECT_LT(::getxattr(fs::encodeName(Disk + "in.txt").constData(), "user.DOSATTRIB", nullptr, 0), 0)
        << "there and back, the file came with an attribute word it did not have";

    RunFiles(2, {Disk + "in.txt", Files + "out.txt", Disk + "taken.txt"},
             {Files + "copy/in.txt", Disk + "copy/out.txt", Files + "taken.txt"}, 1);
    ExpectFiles(Files, {{"copy", ""}, {"out.txt", "out"}, {"taken.txt", "mount"}});
    ExpectFiles(Files + "copy/", {{"in.txt", "in"}});
    ExpectFiles(Disk, {{"copy", ""}, {"in.txt", "in"}, {"taken.txt", "disk"}});
    ExpectFiles(Disk + "copy/", {{"out.txt", "out"}});
}

// What a kill between the two steps of a placement leaves, made by hand after a batch:
// a file under its old and its new name (between link and unlink), and an old folder
// beside the empty folder that claimed its new name. The undo clears both.
TEST_P(OnEachFileSystem, UndoOfAFileLeftUnderBothNames)
{
    const Contents before = {{"a.txt", "a"}, {"b.txt", "b"}, {"c.txt", "c"}};
    Put(Files, before);
    RunProgram(Command("AKTION: 4\nZIELVERZEICHNIS: \nDATEILVK: 0\nZKALT: .txt\nZKNEU: .text", before.keys()));
    ExpectFiles(Files, {{"a.text", "a"}, {"b.text", "b"}, {"c.text", "c"}});
    if (::link(fs::encodeName(Files + "b.text").constData(), fs::encodeName(Files + "b.txt").constData()) != 0)
        GTEST_SKIP() << "no hard links on " << MountedFileSystem::name(GetParam()).toStdString();
    if (!fs::twoLinksOfOneFile(Files + "b.text", Files + "b.txt"))
        GTEST_SKIP() << "a hard link on " << MountedFileSystem::name(GetParam()).toStdString()
                     << " shows an inode of its own, so the program takes such a link back at once";
    RunProgram(Command("AKTION: 0\nZIELVERZEICHNIS: \nDATEILVK: 0"));
    ExpectFiles(Files, before);
}

TEST_P(OnEachFileSystem, UndoOfAFolderNameClaimedButNotFilled)
{
    ASSERT_TRUE(fs::createFolders(Files + "Album"));
    Put(Files, {{"Album/t.mp3", "t"}});
    RunFolders({Files + "Album/"}, {Files + "Alben/"});
    ASSERT_TRUE(QDir(Files).rename("Alben", "Album") && QDir(Files).mkdir("Alben"));
    RunUndo();
    ExpectFiles(Files, {{"Album", ""}});
    ExpectFiles(Files + "Album/", {{"t.mp3", "t"}});
}

// The program killed with SIGKILL in the middle of a batch, at a moment found by
// watching the folder; the command-file undo then restores every file under its old
// name in its old folder with its bytes, and leaves no other name.
class KilledOnEachFileSystem : public OnEachFileSystem {
protected:
    // Numbers the files as P_000000.jpg ... with the target lines of Head, where the new
    // names appear in Watched.
    void KillAndUndo(const QByteArray &Head, const QString &Watched)
    {
        // FUSE is slow: fewer files there, still far more than the program renames in the
        // moment between the test seeing a name and the kill.
        const int count = GetParam() == FileSystemKind::Folder ? 20000 : 2000;
        Contents before;
        QStringList names;
        for (int i = 0; i < count; ++i) {
            names << Numbered("f", i, ".jpg");
            before[names.back()] = names.back().toUtf8();
        }
        Put(Files, before);

        QProcess program;
        StartProgram(program, Command("AKTION: 1\n" + Head + "\nSTAMMNAME: P_\nSTANZ: 6\nSTWERT: 0\nDEND: 0\nENDE: TRUE",
                                      names));
        const QString watched = Watched + Numbered("P_", count / 4, ".jpg");
        while (program.state() != QProcess::NotRunning && !QFileInfo::exists(watched))
            program.waitForFinished(0);
        ASSERT_NE(program.state(), QProcess::NotRunning)
            << "the batch ended before it could be killed: " << program.readAllStandardError().toStdString();
        ::kill(pid_t(program.processId()), SIGKILL);
        ASSERT_TRUE(program.waitForFinished(10000));

        RunProgram(Command("AKTION: 0\nZIELVERZEICHNIS: \nDATEILVK: 0"));
        ExpectFiles(Files, before);
        if (Watched != Files)
            ExpectFiles(Watched, {});
    }
};

TEST_P(KilledOnEachFileSystem, RenameInPlaceIsUndoneExactly)
{
    KillAndUndo("ZIELVERZEICHNIS: \nDATEILVK: 0", Files);
}

TEST_P(KilledOnEachFileSystem, MoveIntoAFolderIsUndoneExactly)
{
    const QString target = Files.chopped(1) + "-target/";
    ASSERT_TRUE(fs::createFolders(target));
    KillAndUndo("ZIELVERZEICHNIS: " + target.toUtf8() + "\nDATEILVK: 1", target);
}

const auto EachFileSystem = testing::Values(FileSystemKind::Folder, FileSystemKind::ExFat, FileSystemKind::Ntfs,
                                           FileSystemKind::Sshfs);
std::string KindName(const testing::TestParamInfo<FileSystemKind> &Info)
{
    return MountedFileSystem::name(Info.param).toStdString();
}
INSTANTIATE_TEST_SUITE_P(, OnEachFileSystem, EachFileSystem, KindName);
INSTANTIATE_TEST_SUITE_P(, KilledOnEachFileSystem, EachFileSystem, KindName);

} // namespace
