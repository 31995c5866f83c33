// Putting a moved entry back on a real case-insensitive file system (exFAT through
// FUSE): two spellings of one entry are one entry, never a second name to remove.

#include "platform/fs/PutBack.h"

#include "platform/fs/FileSystem.h"
#include "platform/fs/PathCodec.h"
#include "support/MountedFileSystem.h"

#include <gtest/gtest.h>

#include <dirent.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

namespace {

class PutBackOnExfat : public testing::Test {
protected:
    void SetUp() override
    {
        if (image_.root().isEmpty())
            GTEST_SKIP() << image_.reason().toStdString();
    }

    QString Path(const char *name) const { return image_.root() + QString::fromUtf8(name); }
    void Write(const char *name, const QByteArray &content) { ASSERT_TRUE(fs::writeFileAtomic(Path(name), content)); }
    QByteArray Read(const char *name) const { return fs::readFile(Path(name)).value_or("<missing>"); }
    // The names on disk, as the folder spells them.
    QList<QByteArray> Names() const
    {
        QList<QByteArray> names;
        if (DIR *dir = ::opendir(fs::encodeName(image_.root()).constData())) {
            while (const dirent *entry = ::readdir(dir))
                if (std::strcmp(entry->d_name, ".") != 0 && std::strcmp(entry->d_name, ".."))
                    names << entry->d_name;
            ::closedir(dir);
        }
        std::sort(names.begin(), names.end());
        return names;
    }

    MountedFileSystem image_{FileSystemKind::ExFat};
};

TEST_F(PutBackOnExfat, CaseOnlyRenameIsPutBackWhetherItHappenedOrNot)
{
    Write("A.MP3", "song"); // the rename a.mp3 -> A.MP3 was carried out
    EXPECT_TRUE(fs::putBack(Path("A.MP3"), Path("a.mp3")));
    EXPECT_EQ(Names(), QList<QByteArray>{"a.mp3"});
    EXPECT_EQ(Read("a.mp3"), "song");

    // It was never carried out: the one entry keeps its name and its bytes.
    EXPECT_TRUE(fs::putBack(Path("A.MP3"), Path("a.mp3")));
    EXPECT_EQ(Names(), QList<QByteArray>{"a.mp3"});
    EXPECT_EQ(Read("a.mp3"), "song");
}

// The new name, in another case, belongs to a different file: nothing is touched.
TEST_F(PutBackOnExfat, NameTakenInAnotherCaseKeepsBothFiles)
{
    Write("x.txt", "x");
    Write("y.txt", "y");
    EXPECT_EQ(fs::putBack(Path("Y.TXT"), Path("x.txt")).error, EEXIST);
    EXPECT_EQ(Names(), (QList<QByteArray>{"x.txt", "y.txt"}));
    EXPECT_EQ(Read("x.txt"), "x");
    EXPECT_EQ(Read("y.txt"), "y");
}

} // namespace
