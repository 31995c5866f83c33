// Placing entries under new names on file systems that refuse RENAME_NOREPLACE and
// hard links: through the test limit on the test's own folder, and on a real exFAT image
// mounted through FUSE for what only a real case-insensitive file system shows.

#include "platform/fs/FileSystem.h"

#include "FileSystemFixture.h"
#include "support/MountedFileSystem.h"

#include "platform/fs/Attributes.h"
#include "platform/fs/PathCodec.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <cerrno>
#include <functional>

#include <sys/stat.h>
#include <sys/wait.h>
#include <sys/xattr.h>
#include <unistd.h>

using namespace fstest;

namespace {

// The test's folder behaves as a FUSE mount of exFAT does: no RENAME_NOREPLACE, no links.
class LimitedFileSystemTest : public FileSystemTest {
protected:
    void SetUp() override
    {
        // From here on the fs layer treats dir_ as a file system without the no-replace rename and
        // without links.
        FileSystemTest::SetUp();
        fs::limitFileSystemForTests(dir_.path());
    }
    // An empty path switches the limit off, so later tests ask the real file system again.
    void TearDown() override { fs::limitFileSystemForTests({}); }

    // The folder's entries, all the way down, as "name" and "folder/name".
    QList<QByteArray> tree(const QByteArray &folder = {}) const
    {
        QList<QByteArray> all;
        for (const QByteArray &name : rawNames(raw(folder))) {
            const QByteArray relative = folder.isEmpty() ? name : folder + '/' + name;
            all.append(relative);
            if (S_ISDIR(statOf(raw(relative)).st_mode))
                all.append(tree(relative));
        }
        return all;
    }
};

// Declared ahead so that Road's function can take a Roads.
class Roads;

// One table row: "what" names the test case, run performs a single operation, and error is the
// expected errno, 0 for success.
struct Road {
    const char *what;
    std::function<fs::Result(const Roads &)> run;
    int error;
    QList<QByteArray> after; // the whole tree afterwards: nothing left over, nothing lost
    QByteArray moved = {}, movedTo = {}; // a moved entry keeps its inode
};

class Roads : public LimitedFileSystemTest, public testing::WithParamInterface<Road> {
public:
    // Public wrappers for the fixture's path() and raw(), so the lambdas in the table can build
    // paths.
    QString at(const QByteArray &name) const { return path(name); }
    QByteArray rawAt(const QByteArray &name) const { return raw(name); }
};

TEST_P(Roads, PlaceWithoutReplacingAndLeaveNothingBehind)
{
    const Road &road = GetParam();
    writeBytes(raw("a.txt"), "a");
    writeBytes(raw("b.txt"), "b");
    for (const char *folder : {"dir", "empty", "sub"})
        ASSERT_EQ(mkdir(raw(folder).constData(), 0755), 0);
    writeBytes(raw("dir/inner"), "i");
    // The inode of the entry about to be moved, or 0 when the row moves nothing. After the move,
    // the new name must carry the same inode.
    const ino_t original = road.moved.isEmpty() ? 0 : statOf(raw(road.moved)).st_ino;

    EXPECT_EQ(road.run(*this).error, road.error);
    EXPECT_EQ(tree(), road.after);
    if (!road.moved.isEmpty()) {
        EXPECT_EQ(statOf(raw(road.movedTo)).st_ino, original);
    }
    // Each remaining file must hold the byte its name implies: "i" for inner, "b" for b.txt, "n"
    // for new, "a" otherwise. A moved or copied a.txt keeps "a", and b.txt was never overwritten.
    for (const QByteArray &name : tree()) {
        if (S_ISREG(statOf(raw(name)).st_mode)) {
            EXPECT_EQ(readBytes(raw(name)),
                      name.endsWith("inner") ? QByteArray("i") : name.endsWith("b.txt") ? QByteArray("b")
                                                                 : name.endsWith("new") ? QByteArray("n")
                                                                                        : QByteArray("a"))
                << name.constData();
        }
    }
}

fs::Result move(const Roads &test, const QByteArray &from, const QByteArray &to)
{
    // The QString road through moveFile.
    return fs::moveFile(test.at(from), test.at(to));
}

fs::Result moveWithMover(const Roads &test, const QByteArray &from, const QByteArray &to)
{
    // The byte-path road through FolderMover.
    fs::FolderMover mover;
    return mover.move(test.rawAt(from), test.rawAt(to));
}

// The starting tree. Every refused row must leave exactly this behind.
const QList<QByteArray> Untouched{"a.txt", "b.txt", "dir", "dir/inner", "empty", "sub"};

INSTANTIATE_TEST_SUITE_P(
    FileSystemWithoutEither, Roads,
    testing::Values(
        Road{"FileRenamed", [](const Roads &t) { return move(t, "a.txt", "c.txt"); }, 0,
             {"b.txt", "c.txt", "dir", "dir/inner", "empty", "sub"}, "a.txt", "c.txt"},
        Road{"FileRenamedInHeldFolders", [](const Roads &t) { return moveWithMover(t, "a.txt", "c.txt"); }, 0,
             {"b.txt", "c.txt", "dir", "dir/inner", "empty", "sub"}, "a.txt", "c.txt"},
        Road{"FileMovedToAnotherFolder", [](const Roads &t) { return moveWithMover(t, "a.txt", "sub/c.txt"); }, 0,
             {"b.txt", "dir", "dir/inner", "empty", "sub", "sub/c.txt"}, "a.txt", "sub/c.txt"},
        Road{"FileRenamedInCaseOnly", [](const Roads &t) { return move(t, "a.txt", "A.TXT"); }, 0,
             {"A.TXT", "b.txt", "dir", "dir/inner", "empty", "sub"}, "a.txt", "A.TXT"},
        Road{"FolderRenamed", [](const Roads &t) { return move(t, "dir", "Dir"); }, 0,
             {"Dir", "Dir/inner", "a.txt", "b.txt", "empty", "sub"}, "dir", "Dir"},
        Road{"FolderMovedToAnotherFolder", [](const Roads &t) { return moveWithMover(t, "dir", "sub/dir"); }, 0,
             {"a.txt", "b.txt", "empty", "sub", "sub/dir", "sub/dir/inner"}, "dir", "sub/dir"},
        Road{"FileOntoFile", [](const Roads &t) { return moveWithMover(t, "a.txt", "b.txt"); }, EEXIST, Untouched},
        Road{"FileOntoEmptyFolder", [](const Roads &t) { return move(t, "a.txt", "empty"); }, EEXIST, Untouched},
        Road{"FolderOntoEmptyFolder", [](const Roads &t) { return move(t, "dir", "empty"); }, EEXIST, Untouched},
        Road{"FolderOntoFile", [](const Roads &t) { return moveWithMover(t, "dir", "b.txt"); }, EEXIST, Untouched},
        Road{"FolderIntoItself", [](const Roads &t) { return move(t, "dir", "dir/inner2"); }, EINVAL, Untouched},
        Road{"FileCopied", [](const Roads &t) { return fs::copyFile(t.at("a.txt"), t.at("sub/a.txt")); }, 0,
             {"a.txt", "b.txt", "dir", "dir/inner", "empty", "sub", "sub/a.txt"}},
        Road{"FileCopiedOntoFile", [](const Roads &t) { return fs::copyFile(t.at("a.txt"), t.at("b.txt")); }, EEXIST,
             Untouched},
        Road{"FolderCopied", [](const Roads &t) { return fs::copyFolder(t.at("dir"), t.at("sub/dir")); }, 0,
             {"a.txt", "b.txt", "dir", "dir/inner", "empty", "sub", "sub/dir", "sub/dir/inner"}},
        Road{"FolderCopiedOntoEmptyFolder", [](const Roads &t) { return fs::copyFolder(t.at("dir"), t.at("empty")); },
             EEXIST, Untouched},
        Road{"FileCreated", [](const Roads &t) { return fs::createFileExclusive(t.at("sub/new"), "n"); }, 0,
             {"a.txt", "b.txt", "dir", "dir/inner", "empty", "sub", "sub/new"}},
        Road{"FileCreatedOverFile", [](const Roads &t) { return fs::createFileExclusive(t.at("b.txt"), "n"); },
             EEXIST, Untouched}),
    [](const testing::TestParamInfo<Road> &info) { return std::string(info.param.what); });

TEST_F(LimitedFileSystemTest, EachRefusedCallIsMetOncePerBatch)
{
    const int files = 50;
    for (int i = 0; i < files; ++i)
        writeBytes(raw("f" + QByteArray::number(i)), "x");
    writeBytes(raw("taken"), "t");
    // A refusal is learnt from an entry that is then placed: one that fails for its name
    // teaches nothing (EINVAL of the no-replace rename may be the name's, not the call's).
    EXPECT_EQ(fs::moveFile(path("f0"), path("taken")).error, EEXIST);
    EXPECT_EQ(fs::refusedCallsForTests(), 2);
    fs::FolderMover mover;
    for (int i = 0; i < files; ++i)
        ASSERT_TRUE(mover.move(raw("f" + QByteArray::number(i)), raw("g" + QByteArray::number(i)))) << i;
    EXPECT_EQ(fs::refusedCallsForTests(), 4) << "the no-replace rename and the link, once each";

    // Off again: the real file system is asked, and nothing it did not refuse is remembered.
    fs::limitFileSystemForTests({});
    ASSERT_EQ(mkdir(raw("d").constData(), 0755), 0);
    ASSERT_TRUE(fs::moveFile(path("g0"), path("d/g0")));
    // Switching the limit off starts the count at 0. The move into d succeeds with the real calls
    // and adds nothing.
    EXPECT_EQ(fs::refusedCallsForTests(), 0);
    struct stat moved{};
    EXPECT_EQ(lstat(raw("d/g0").constData(), &moved), 0);
}

TEST_F(LimitedFileSystemTest, HoldsInAForkedChild)
{
    writeBytes(raw("a"), "x");
    ASSERT_EQ(mkdir(raw("dir").constData(), 0755), 0);
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0)
        _exit(fs::moveFile(path("a"), path("b")) && fs::moveFile(path("dir"), path("Dir"))
                      && fs::refusedCallsForTests() == 2
                  ? 0
                  : 1);
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    EXPECT_EQ(rawNames(dir_.path().toUtf8()), (QList<QByteArray>{"Dir", "b"}));
}

// Across file systems the finished copy is put in place by the same ladder.
TEST_F(CrossFileSystemTest, CopiesArePutInPlaceOnAFileSystemWithoutEither)
{
    fs::limitFileSystemForTests(dir_.path());
    writeBytes(rawOther("f"), "f");
    ASSERT_EQ(mkdir(rawOther("d").constData(), 0755), 0);
    writeBytes(rawOther("d/inner"), "i");
    writeBytes(raw("taken"), "t");
    EXPECT_TRUE(fs::moveFile(pathOther("f"), path("f")));
    EXPECT_TRUE(fs::moveFile(pathOther("d"), path("d")));
    // other_ has no "taken", so the copy there succeeds. The next move brings it back onto this
    // folder's "taken" and is refused.
    EXPECT_EQ(fs::copyFile(path("f"), pathOther("taken")).error, 0);
    EXPECT_EQ(fs::moveFile(pathOther("taken"), path("taken")).error, EEXIST);
    EXPECT_GT(fs::refusedCallsForTests(), 0);
    // The limit is switched off before the listings, so the listings themselves use plain calls.
    fs::limitFileSystemForTests({});
    EXPECT_EQ(rawNames(dir_.path().toUtf8()), (QList<QByteArray>{"d", "f", "taken"}));
    EXPECT_EQ(rawNames(other_.path().toUtf8()), (QList<QByteArray>{"taken"}));
    EXPECT_EQ(readBytes(raw("d/inner")), QByteArray("i"));
    EXPECT_EQ(readBytes(raw("taken")), QByteArray("t"));
}

// A move into a file system without user extended attributes and back keeps nothing it
// could not hold and invents nothing: no creation time, no attribute word.
TEST_F(CrossFileSystemTest, NothingInventedOnTheWayBack)
{
    writeBytes(raw("probe"), "x");
    if (setxattr(raw("probe").constData(), "user.probe", "1", 1, 0) != 0)
        GTEST_SKIP() << "no user extended attributes in the temporary folder";
    struct statx born{};
    writeBytes(rawOther("plain"), "x");
    ASSERT_EQ(statx(AT_FDCWD, rawOther("plain").constData(), 0, STATX_BTIME, &born), 0);
    ASSERT_TRUE(fs::moveFile(pathOther("plain"), path("plain")));
    EXPECT_TRUE(xattr(raw("plain"), "user.DOSATTRIB").isEmpty());
    // With a known birth time in other_, crtime must hold it in nanoseconds. Otherwise it must
    // stay absent.
    if (born.stx_mask & STATX_BTIME)
        EXPECT_EQ(xattr(raw("plain"), "user.crtime"),
                  QByteArray::number(born.stx_btime.tv_sec * 1'000'000'000LL + born.stx_btime.tv_nsec));
    else
        EXPECT_TRUE(xattr(raw("plain"), "user.crtime").isEmpty()) << "no birth time there: none made up";
}

// A real exFAT image on a loop device through exfat-fuse, unmounted whatever happens.
class ExfatTest : public testing::Test {
protected:
    void SetUp() override
    {
        // With no mounted image available, each test is skipped with the reason MountedFileSystem
        // gives.
        if (exfat_.root().isEmpty())
            GTEST_SKIP() << exfat_.reason().toStdString();
        // chopped(1) drops root()'s last character so that raw() can join names with its own '/'.
        mount_ = fs::encodeName(exfat_.root().chopped(1));
    }

    QByteArray raw(const QByteArray &name) const { return mount_ + '/' + name; }
    QString path(const QByteArray &name) const { return fs::decodeName(raw(name)); }

    MountedFileSystem exfat_{FileSystemKind::ExFat};
    QByteArray mount_;
};

TEST_F(ExfatTest, CaseOnlyRenameOfAnEntryWhoseSpellingsHaveTheirOwnInodes)
{
    writeBytes(raw("a.mp3"), "song");
    ASSERT_EQ(mkdir(raw("album").constData(), 0755), 0);
    writeBytes(raw("album/t"), "t");
    // Both spellings need inodes of their own for this case, so an image that gives them one inode
    // is skipped.
    if (statOf(raw("a.mp3")).st_ino == statOf(raw("A.MP3")).st_ino)
        GTEST_SKIP() << "this exfat-fuse gives both spellings one inode";
    EXPECT_TRUE(fs::sameEntry(path("a.mp3"), path("A.MP3")));
    EXPECT_TRUE(fs::sameFile(path("a.mp3"), path("A.MP3")));
    // sameEntry and sameFile say the two spellings are one, but twoLinksOfOneFile says no. The
    // case-only rename must therefore go through, not be refused as a second link.
    EXPECT_FALSE(fs::twoLinksOfOneFile(path("a.mp3"), path("A.MP3"))) << "one entry: removing a name loses it";

    ASSERT_TRUE(fs::moveFile(path("a.mp3"), path("A.MP3")));
    fs::FolderMover mover;
    ASSERT_TRUE(mover.move(raw("album"), raw("Album")));
    EXPECT_EQ(rawNames(mount_), (QList<QByteArray>{"A.MP3", "Album"}));
    EXPECT_EQ(readBytes(raw("A.MP3")), QByteArray("song"));
    EXPECT_EQ(readBytes(raw("Album/t")), QByteArray("t"));
    // and back at once, as an undo does, while the kernel may still hold the old spellings
    ASSERT_TRUE(fs::moveFile(path("A.MP3"), path("a.mp3")));
    ASSERT_TRUE(fs::moveFile(path("Album"), path("album")));
    EXPECT_EQ(rawNames(mount_), (QList<QByteArray>{"a.mp3", "album"}));
}

TEST_F(ExfatTest, NameTakenInAnotherCaseIsNeverReplaced)
{
    writeBytes(raw("x.txt"), "x");
    EXPECT_FALSE(present(raw("Y.txt"))) << "looked up while free: the kernel must not keep that";
    writeBytes(raw("y.txt"), "y");
    ASSERT_EQ(mkdir(raw("d1").constData(), 0755), 0);
    ASSERT_EQ(mkdir(raw("d2").constData(), 0755), 0);
    // x.txt and Y.txt are different files, so every road below must find the name taken by y.txt
    // in another case.
    EXPECT_FALSE(fs::sameEntry(path("x.txt"), path("Y.txt")));
    EXPECT_EQ(fs::moveFile(path("x.txt"), path("Y.txt")).error, EEXIST);
    fs::FolderMover mover;
    EXPECT_EQ(mover.move(raw("x.txt"), raw("Y.TXT")).error, EEXIST);
    EXPECT_EQ(fs::moveFile(path("d1"), path("D2")).error, EEXIST);
    EXPECT_EQ(fs::copyFile(path("x.txt"), path("Y.txt")).error, EEXIST);
    EXPECT_EQ(rawNames(mount_), (QList<QByteArray>{"d1", "d2", "x.txt", "y.txt"}));
    EXPECT_EQ(readBytes(raw("y.txt")), QByteArray("y"));

    // A name exFAT forbids fails for that entry with the file system's own error.
    EXPECT_NE(fs::moveFile(path("x.txt"), path("a:b")).error, 0);
    EXPECT_EQ(readBytes(raw("x.txt")), QByteArray("x"));
}

// exFAT keeps no user extended attributes and no mode: a file moved there and back
// loses them, as with mv, and comes back with no creation time it did not have.
TEST_F(ExfatTest, MoveThereAndBackInventsNothing)
{
    QTemporaryDir home;
    // The file starts in an ordinary temporary folder, where user attributes can be set, before it
    // is moved onto exFAT.
    const QByteArray file = home.path().toUtf8() + "/f";
    writeBytes(file, "f");
    if (setxattr(file.constData(), "user.DOSATTRIB", "0x2", 3, 0) != 0)
        GTEST_SKIP() << "no user extended attributes in the temporary folder";
    ASSERT_TRUE(fs::moveFile(fs::decodeName(file), path("f")));
    struct statx there{};
    ASSERT_EQ(statx(AT_FDCWD, raw("f").constData(), 0, STATX_BTIME, &there), 0);
    ASSERT_TRUE(fs::moveFile(path("f"), fs::decodeName(file)));
    // exFAT could not hold the attribute, so it is gone after the round trip.
    EXPECT_TRUE(xattr(file, "user.DOSATTRIB").isEmpty());
    // A crtime may only appear if exFAT reported a birth time, and then it must be that time in
    // nanoseconds.
    if (there.stx_mask & STATX_BTIME)
        EXPECT_EQ(xattr(file, "user.crtime"),
                  QByteArray::number(there.stx_btime.tv_sec * 1'000'000'000LL + there.stx_btime.tv_nsec));
    else
        EXPECT_TRUE(xattr(file, "user.crtime").isEmpty());
    EXPECT_EQ(readBytes(file), QByteArray("f"));
}

} // namespace
