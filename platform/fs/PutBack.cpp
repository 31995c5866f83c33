#include "platform/fs/PutBack.h"

#include "platform/fs/PathCodec.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

namespace fs {

Result putBack(const QString &current, const QString &original)
{
    return putBackEncoded(encodeName(current), encodeName(original));
}

Result putBackEncoded(const QByteArray &current, const QByteArray &original, FolderMover *mover)
{
    if (current.isEmpty() || original.isEmpty())
        return {ENOENT};
    // A move never replaces: it alone answers the usual pair (current there, original
    // free) and one entry under two spellings; the other states are looked at after it.
    const Result moved = mover ? mover->move(current, original) : moveEncoded(current, original);
    if (moved || (moved.error != ENOENT && moved.error != EEXIST))
        return moved;
    struct stat before{}, now{};
    if (::lstat(original.constData(), &before) != 0)
        return {errno == ENOTDIR ? ENOENT : errno}; // neither name is there
    if (::lstat(current.constData(), &now) != 0)
        return {errno == ENOENT || errno == ENOTDIR ? 0 : errno}; // never moved
    // Both names are there.
    const QString currentName = decodeName(current), originalName = decodeName(original);
    if (twoLinksOfOneFile(currentName, originalName))
        return {::unlink(current.constData()) == 0 ? 0 : errno};
    if (S_ISDIR(now.st_mode) && S_ISDIR(before.st_mode) && !sameEntry(currentName, originalName)) {
        if (::rmdir(current.constData()) == 0) // only an empty folder goes
            return {};
        return {errno == ENOTEMPTY ? EEXIST : errno};
    }
    return {EEXIST};
}

} // namespace fs
