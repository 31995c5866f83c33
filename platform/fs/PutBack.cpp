#include "platform/fs/PutBack.h"

#include "platform/fs/PathCodec.h"

#include <dirent.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <optional>
#include <string>
#include <string_view>

namespace fs {

namespace {

// The entry's status without following a link; false with errno when there is none.
bool entryInfo(const QByteArray &path, struct stat &info)
{
    return ::lstat(path.constData(), &info) == 0;
}

std::string_view folderPart(const QByteArray &path)
{
    const std::string_view whole(path.constData(), size_t(path.size()));
    const size_t slash = whole.rfind('/');
    return slash == 0 ? whole.substr(0, 1) : whole.substr(0, slash);
}

std::string_view namePart(const QByteArray &path)
{
    const std::string_view whole(path.constData(), size_t(path.size()));
    return whole.substr(whole.rfind('/') + 1);
}

// The folder holds an entry of exactly this name, byte for byte (on a case-insensitive
// file system lstat also finds the other spellings; reading the folder tells them
// apart). Throws nothing; a folder that cannot be read gives nullopt.
std::optional<bool> holdsExactName(std::string_view folder, std::string_view name)
{
    DIR *dir = ::opendir(std::string(folder).c_str());
    if (!dir)
        return std::nullopt;
    bool found = false;
    while (const dirent *entry = ::readdir(dir)) {
        if (name == entry->d_name) {
            found = true;
            break;
        }
    }
    ::closedir(dir);
    return found;
}

// Both paths are names of their own in their folders (two links of one file), not
// two spellings of one entry; nullopt when the folders cannot be read to tell.
std::optional<bool> twoNames(const QByteArray &current, const QByteArray &original)
{
    const std::string_view currentFolder = folderPart(current), originalFolder = folderPart(original);
    struct stat a{}, b{};
    if (::stat(std::string(currentFolder).c_str(), &a) != 0 || ::stat(std::string(originalFolder).c_str(), &b) != 0)
        return std::nullopt;
    if (a.st_dev == b.st_dev && a.st_ino == b.st_ino && namePart(current) == namePart(original))
        return false; // one name, reached through two spellings of its folder
    const std::optional<bool> first = holdsExactName(currentFolder, namePart(current));
    const std::optional<bool> second = holdsExactName(originalFolder, namePart(original));
    if (!first || !second)
        return std::nullopt;
    return *first && *second;
}

} // namespace

Result putBack(const QString &current, const QString &original)
{
    return putBackEncoded(encodeName(current), encodeName(original));
}

Result putBackEncoded(const QByteArray &current, const QByteArray &original)
{
    if (current.isEmpty() || original.isEmpty())
        return {ENOENT};
    struct stat now{}, before{};
    if (!entryInfo(original, before)) {
        if (errno != ENOENT && errno != ENOTDIR)
            return {errno};
        return moveEncoded(current, original); // ENOENT when current is not there either
    }
    if (!entryInfo(current, now))
        return {errno == ENOENT || errno == ENOTDIR ? 0 : errno}; // never moved
    // Both names are there.
    const bool oneInode = now.st_dev == before.st_dev && now.st_ino == before.st_ino;
    if (oneInode && !S_ISDIR(now.st_mode) && now.st_nlink >= 2) {
        const std::optional<bool> linked = twoNames(current, original);
        if (!linked)
            return {EEXIST}; // cannot tell: touch neither
        if (*linked)
            return {::unlink(current.constData()) == 0 ? 0 : errno};
    }
    if (oneInode || sameEntry(decodeName(current), decodeName(original)))
        return moveEncoded(current, original); // one entry: its original spelling back
    if (S_ISDIR(now.st_mode) && S_ISDIR(before.st_mode)) {
        if (::rmdir(current.constData()) == 0)
            return {};
        return {errno == ENOTEMPTY ? EEXIST : errno};
    }
    return {EEXIST};
}

} // namespace fs
