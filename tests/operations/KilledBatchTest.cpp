// Batches killed with SIGKILL in a forked child at a moment found by watching the folder,
// then undone from their log in the test process: every file is back under its old
// name with its bytes, and no other name is left, whatever the moment; on the test's
// own disk, on a file system without RENAME_NOREPLACE and hard links, and on real exFAT
// through FUSE where it can be mounted.

#include "operations/RemoteControl.h"
#include "operations/fktAllgemein.h"

#include "localisation/rvDialogs.h"
#include "platform/fs/FileSystem.h"
#include "platform/fs/PathCodec.h"
#include "platform/toolkit/MenuItem.h"
#include "platform/toolkit/RadioGroup.h"
#include "shell/Haupt.h"
#include "shell/Haupt_Globals.h"
#include "support/MountedFileSystem.h"
#include "support/FolderNames.h"
#include "support/MainWindowFixture.h"
#include "support/ScriptedModals.h"
#include "support/UndoLogFolder.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <csignal>

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <memory>
#include <tuple>

namespace {

// Files of a batch; fewer on exFAT through FUSE, whose look-ups grow with the folder.
constexpr int LargeCount = 20000;
constexpr int ExfatCount = 2000;

enum class Road { CommandFile, WindowRename, WindowMove };
enum class Disk { Own, Limited, Exfat };

QString NameOf(const char *prefix, int i)
{
    return prefix + QString::number(i).rightJustified(6, u'0') + ".jpg";
}

// Road, the moment of the kill (0: once the first file has its new name, 1: the file in
// the middle), and the disk of the files (the undo log stays on the test's own disk).
class KilledBatchTest : public testing::TestWithParam<std::tuple<Road, int, Disk>> {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir_.isValid());
        const QString root = dir_.path() + "/";
        QString disk = root;
        if (std::get<2>(GetParam()) == Disk::Exfat) {
            exfat_ = std::make_unique<MountedFileSystem>(FileSystemKind::ExFat);
            if (exfat_->root().isEmpty())
                GTEST_SKIP() << exfat_->reason().toStdString();
            disk = exfat_->root();
            Count = ExfatCount;
        }
        Files = disk + "files/";
        Target = disk + "target/";
        ASSERT_TRUE(fs::createFolders(Files));
        ASSERT_TRUE(fs::createFolders(Target));
        form_.Create();
        WindowsDir = QStringLiteral("/usr");
        ASSERT_FALSE(UseUndoLogBelow(root).isEmpty());
        if (std::get<2>(GetParam()) == Disk::Limited)
            fs::limitFileSystemForTests(dir_.path());
        for (int i = 0; i < Count; ++i) {
            const QByteArray path = fs::encodeName(Files + NameOf("f", i));
            const int fd = ::open(path.constData(), O_CREAT | O_EXCL | O_WRONLY | O_CLOEXEC, 0644);
            ASSERT_GE(fd, 0);
            ASSERT_EQ(::write(fd, path.constData(), size_t(path.size())), path.size());
            ::close(fd);
        }
    }
    void TearDown() override
    {
        if (std::get<2>(GetParam()) == Disk::Limited) {
            EXPECT_GT(fs::refusedCallsForTests(), 0) << "the limited road was not taken";
        }
        fs::limitFileSystemForTests({});
        CommandFileName.clear();
        form_.reset();
    }

    QString NewPath(Road road, int i) const
    {
        return (road == Road::WindowMove ? Target : Files) + NameOf("P_", i);
    }

    // The batch of the road, as the child runs it.
    void RunBatch(Road road)
    {
        if (road == Road::CommandFile) {
            QByteArray command = "AKTION: 1\r\nZIELVERZEICHNIS: \r\nDATEILVK: 0\r\nSTAMMNAME: P_\r\nSTANZ: 6\r\n"
                                 "STWERT: 0\r\nDEND: 0\r\nENDE: TRUE\r\n";
            for (int i = 0; i < Count; ++i)
                command += fs::encodeName(Files + NameOf("f", i)) + "\r\n";
            CommandFileName = dir_.path() + "/command.txt";
            if (!fs::writeFileAtomic(CommandFileName, command))
                return;
            RunCommandFile();
            return;
        }
        for (int i = 0; i < Count; ++i) {
            form_->AlteDateinamen << Files + NameOf("f", i);
            form_->NeueDateinamen << NewPath(road, i);
        }
        form_->DatUmbRadioGroup01->setItemIndex(road == Road::WindowMove ? 1 : 0);
        modals_.answer(mrYes);
        ExecuteFileRename();
    }

    // The undo of the road, in the test process.
    void Undo(Road road)
    {
        if (road == Road::CommandFile) {
            CommandFileName = dir_.path() + "/undo.txt";
            ASSERT_TRUE(fs::writeFileAtomic(CommandFileName, "AKTION: 0\r\nZIELVERZEICHNIS: \r\nDATEILVK: 0\r\n"));
            EXPECT_EQ(RunCommandFile().Report, "");
        } else {
            SetUndoMenuState(801, 806, 801, true, 0);
            UndoLastAction();
            EXPECT_TRUE(modals_.shown().empty()) << "the undo reported failures";
        }
    }

    QString Files, Target;
    int Count = LargeCount;
    QTemporaryDir dir_;
    std::unique_ptr<MountedFileSystem> exfat_; // unmounted after the window is gone
    MainWindowFixture form_;
    ScriptedModals modals_;
};

TEST_P(KilledBatchTest, UndoPutsEveryFileBack)
{
    const Road road = std::get<0>(GetParam());
    const int moment = std::get<1>(GetParam()) == 0 ? 0 : Count / 2;
    const QByteArray watched = fs::encodeName(NewPath(road, moment));
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        try {
            RunBatch(road);
        } catch (...) {
        }
        ::_exit(0);
    }
    struct stat info{};
    int status = 0;
    bool ended = false;
    while (::lstat(watched.constData(), &info) != 0 && !ended) {
        ended = ::waitpid(child, &status, WNOHANG) == child;
        ::usleep(100);
    }
    if (!ended) {
        ::kill(child, SIGKILL);
        ASSERT_EQ(::waitpid(child, &status, 0), child);
    }
    ASSERT_TRUE(WIFSIGNALED(status)) << "the batch ended before it could be killed";
    ASSERT_FALSE(fs::exists(NewPath(road, Count - 1))) << "the batch ended before it could be killed";

    Undo(road);
    QStringList expected;
    for (int i = 0; i < Count; ++i)
        expected << NameOf("f", i);
    ASSERT_EQ(SortedNames(Files), expected);
    EXPECT_TRUE(SortedNames(Target).isEmpty());
    for (int i = 0; i < Count; ++i) {
        const QString path = Files + NameOf("f", i);
        ASSERT_EQ(fs::readFile(path).value_or("<unreadable>"), fs::encodeName(path)) << path.toStdString();
    }
}

INSTANTIATE_TEST_SUITE_P(Moments, KilledBatchTest,
                         testing::Combine(testing::Values(Road::CommandFile, Road::WindowRename, Road::WindowMove),
                                          testing::Values(0, 1),
                                          testing::Values(Disk::Own, Disk::Limited, Disk::Exfat)),
                         [](const testing::TestParamInfo<KilledBatchTest::ParamType> &info) {
                             const Road road = std::get<0>(info.param);
                             return std::string(road == Road::CommandFile    ? "CommandFile"
                                                : road == Road::WindowRename ? "WindowRename"
                                                                             : "WindowMove")
                                 + (std::get<1>(info.param) == 0 ? "_First" : "_Middle")
                                 + (std::get<2>(info.param) == Disk::Limited ? "_Limited"
                                    : std::get<2>(info.param) == Disk::Exfat ? "_Exfat"
                                                                             : "");
                         });

} // namespace
