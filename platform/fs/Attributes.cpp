/*
 * Maps DOS-style attribute words and three file times onto Linux files. On a FAT file system the
 * attribute bits go through the FAT ioctls. Elsewhere, read-only follows the write bits of the
 * mode, and hidden, system and archive are kept as hex text in the user.DOSATTRIB extended
 * attribute. A creation time set by writeTimes is kept in user.crtime as nanoseconds since the
 * epoch; it takes precedence over the file system's birth time, and the modification time is the
 * last fallback. carryStoredAttributes takes these user attributes from a file to its copy, with
 * the creation time only for a move.
 */
#include "platform/fs/Attributes.h"

#include "platform/fs/PathCodec.h"

#include <QByteArray>

#include <cerrno>
#include <charconv>
#include <cstring>
#include <optional>

#include <fcntl.h>
#include <linux/magic.h>
#include <linux/msdos_fs.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <sys/statfs.h>
#include <sys/xattr.h>
#include <unistd.h>

namespace {

constexpr char DosAttributeName[] = "user.DOSATTRIB";
constexpr char CreationTimeName[] = "user.crtime";
constexpr char UserNamespace[] = "user.";
// Only these three bits need the extended attribute, since read-only lives in the mode.
// SettableBits are all that a set may change.
constexpr std::uint32_t StoredBits = FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM | FILE_ATTRIBUTE_ARCHIVE;
constexpr std::uint32_t SettableBits = FILE_ATTRIBUTE_READONLY | StoredBits;
constexpr mode_t WriteBits = S_IWUSR | S_IWGRP | S_IWOTH;
constexpr long long NsPerSecond = 1'000'000'000;

bool onFat(const QByteArray &path)
{
    struct statfs info{};
    // A failing statfs counts as not FAT.
    return statfs(path.constData(), &info) == 0 && info.f_type == MSDOS_SUPER_MAGIC;
}

int openForIoctl(const QByteArray &path)
{
    return open(path.constData(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
}

std::optional<std::uint32_t> fatAttributes(const QByteArray &path)
{
    const int fd = openForIoctl(path);
    if (fd < 0)
        return std::nullopt;
    std::uint32_t attributes = 0;
    const bool read = ioctl(fd, FAT_IOCTL_GET_ATTRIBUTES, &attributes) == 0;
    close(fd);
    return read ? std::optional(attributes) : std::nullopt;
}

bool setFatAttributes(const QByteArray &path, std::uint32_t wanted)
{
    const int fd = openForIoctl(path);
    if (fd < 0)
        return false;
    std::uint32_t attributes = 0;
    bool done = ioctl(fd, FAT_IOCTL_GET_ATTRIBUTES, &attributes) == 0;
    if (done) {
        // The current word is read first so that bits outside SettableBits, such as the directory
        // bit, are written back unchanged. A directory marked archive that is asked to become
        // read-only keeps its directory bit, loses archive and gains read-only.
        attributes = (attributes & ~SettableBits) | (wanted & SettableBits);
        done = ioctl(fd, FAT_IOCTL_SET_ATTRIBUTES, &attributes) == 0;
    }
    close(fd);
    return done;
}

// Samba's legacy text "0x" + hex word; its binary form begins with the same text and
// a NUL, so both read the same.
std::optional<std::uint32_t> parseDosAttribute(const char *data, ssize_t size)
{
    // Accepts "0x" or "0X" followed by hex digits up to the first NUL or the end of the value. Any
    // other character after the digits rejects the whole value, and so do no digits at all,
    // because from_chars then reports an error.
    if (size < 3 || data[0] != '0' || (data[1] != 'x' && data[1] != 'X'))
        return std::nullopt;
    const char *end = data + 2;
    while (end < data + size && *end != '\0')
        ++end;
    std::uint32_t word = 0;
    const auto [stop, error] = std::from_chars(data + 2, end, word, 16);
    if (error != std::errc() || stop != end)
        return std::nullopt;
    return word;
}

std::uint32_t storedBits(const QByteArray &path)
{
    char value[4096];
    const ssize_t size = getxattr(path.constData(), DosAttributeName, value, sizeof value);
    // A missing, unreadable or malformed attribute gives no bits. Only StoredBits pass, so a
    // read-only or directory bit found there is ignored.
    return size > 0 ? parseDosAttribute(value, size).value_or(0) & StoredBits : 0;
}

// Whether `word` must be written to user.DOSATTRIB: it has a stored bit, or the file has
// the attribute already (then it is cleared as well).
bool dosAttributeToWrite(const QByteArray &path, std::uint32_t word)
{
    char value[4096];
    // getxattr with a buffer that is too small fails with ERANGE, which still shows that the
    // attribute exists. With no stored bit and no attribute, nothing is written, so a file never
    // gains an empty attribute.
    return (word & StoredBits) != 0 || getxattr(path.constData(), DosAttributeName, value, sizeof value) >= 0
        || errno == ERANGE;
}

bool writeDosAttribute(const QByteArray &path, std::uint32_t word)
{
    // Written as lower-case hex without a NUL; clearing every stored bit writes "0x0".
    const QByteArray text = "0x" + QByteArray::number(word, 16);
    return setxattr(path.constData(), DosAttributeName, text.constData(), text.size(), 0) == 0;
}

std::optional<timespec> parseCreationTime(const char *data, ssize_t size)
{
    long long ns = 0;
    const auto [stop, error] = std::from_chars(data, data + size, ns);
    // The whole value must be one decimal integer; a sign is allowed.
    if (size <= 0 || error != std::errc() || stop != data + size)
        return std::nullopt;
    // Division truncates toward zero, so negative values are normalised: -1500000000 gives seconds
    // -1 and rest -500000000, which become seconds -2 and rest 500000000.
    long long seconds = ns / NsPerSecond, rest = ns % NsPerSecond;
    if (rest < 0) {
        rest += NsPerSecond;
        --seconds;
    }
    return timespec{seconds, rest};
}

std::optional<QByteArray> formatCreationTime(const timespec &instant)
{
    long long ns = 0;
    // Returns nothing on overflow. A long long counts nanoseconds for about ±292 years around
    // 1970.
    if (__builtin_mul_overflow(static_cast<long long>(instant.tv_sec), NsPerSecond, &ns)
        || __builtin_add_overflow(ns, static_cast<long long>(instant.tv_nsec), &ns))
        return std::nullopt;
    return QByteArray::number(ns);
}

timespec toTimespec(const statx_timestamp &stamp)
{
    return timespec{stamp.tv_sec, long(stamp.tv_nsec)};
}

// The birth time, where the file system keeps one. A birth time of exactly 0 is what
// some file systems report when they keep none.
std::optional<timespec> birthTime(const struct statx &info)
{
    // statx sets STATX_BTIME in stx_mask only when it filled the birth time.
    if ((info.stx_mask & STATX_BTIME) && (info.stx_btime.tv_sec != 0 || info.stx_btime.tv_nsec != 0))
        return toTimespec(info.stx_btime);
    return std::nullopt;
}

// The creation time as readTimes gives it, from the stored value (if any) and statx.
timespec creationTime(std::optional<timespec> stored, const struct statx &info)
{
    if (stored)
        return *stored;
    return birthTime(info).value_or(toTimespec(info.stx_mtime));
}

std::optional<timespec> storedCreationTime(const QByteArray &path)
{
    char value[64];
    const ssize_t size = getxattr(path.constData(), CreationTimeName, value, sizeof value);
    return size > 0 ? parseCreationTime(value, size) : std::nullopt;
}

bool statPath(const QByteArray &path, struct statx &info)
{
    // AT_STATX_SYNC_AS_STAT behaves like stat. An empty path, where encoding failed, is refused
    // before the call.
    return !path.isEmpty()
        && statx(AT_FDCWD, path.constData(), AT_STATX_SYNC_AS_STAT, STATX_BASIC_STATS | STATX_BTIME, &info) == 0;
}

} // namespace

std::uint32_t GetFileAttributesA(const QString &path)
{
    const QByteArray native = fs::encodeName(path);
    struct stat info{};
    if (native.isEmpty() || stat(native.constData(), &info) != 0)
        return INVALID_FILE_ATTRIBUTES;
    std::uint32_t word = 0;
    // If the ioctl fails on a FAT file, the word falls back to the mode and the extended
    // attribute.
    const std::optional<std::uint32_t> fat = onFat(native) ? fatAttributes(native) : std::nullopt;
    if (fat) {
        word = *fat & SettableBits;
    } else {
        // Read-only only when no one has a write bit, so a file writable only by its group still
        // counts as writable.
        if ((info.st_mode & WriteBits) == 0)
            word |= FILE_ATTRIBUTE_READONLY;
        word |= storedBits(native);
    }
    if (S_ISDIR(info.st_mode))
        word |= FILE_ATTRIBUTE_DIRECTORY;
    // A word with no bits becomes FILE_ATTRIBUTE_NORMAL, so a readable path never returns 0.
    return word ? word : FILE_ATTRIBUTE_NORMAL;
}

bool SetFileAttributesA(const QString &path, std::uint32_t attributes)
{
    const QByteArray native = fs::encodeName(path);
    struct stat info{};
    if (native.isEmpty() || stat(native.constData(), &info) != 0)
        return false;
    // On FAT only the ioctl word changes; the mode is not touched.
    if (onFat(native))
        return setFatAttributes(native, attributes);

    const bool readOnly = attributes & FILE_ATTRIBUTE_READONLY;
    const mode_t mode = info.st_mode & 07777;
    const bool writable = mode & WriteBits;
    // Setting read-only drops all three write bits. Clearing it on a file with no write bit adds
    // only the owner's, and a file that is already writable keeps its mode.
    const mode_t wanted = readOnly ? mode & ~WriteBits : writable ? mode : mode | S_IWUSR;
    std::uint32_t word = attributes & SettableBits;
    if (S_ISDIR(info.st_mode))
        word |= FILE_ATTRIBUTE_DIRECTORY;
    if (!dosAttributeToWrite(native, word)) // also where there are no user xattrs
        return wanted == mode || chmod(native.constData(), wanted) == 0;

    // User extended attributes need write permission, also on a file that stays read-only.
    const mode_t writableMode = writable ? mode : mode | S_IWUSR;
    // The order is: make the file writable, write the attribute, then set the final mode. If the
    // attribute write fails, the original mode is restored and false is returned.
    if (writableMode != mode && chmod(native.constData(), writableMode) != 0)
        return false;
    const bool stored = writeDosAttribute(native, word);
    const mode_t finalMode = stored ? wanted : mode;
    if (finalMode != writableMode && chmod(native.constData(), finalMode) != 0)
        return false;
    return stored;
}

namespace fs {

bool readTimes(const QString &path, FileTimes &times)
{
    const QByteArray native = encodeName(path);
    struct statx info{};
    if (!statPath(native, info))
        return false;
    times = FileTimes{toDateTime(creationTime(storedCreationTime(native), info)),
                      toDateTime(toTimespec(info.stx_atime)), toDateTime(toTimespec(info.stx_mtime))};
    return true;
}

bool writeTimes(const QString &path, const FileTimes &times)
{
    // Invalid times are refused before the file is touched.
    if (!isValidDateTime(times.created) || !isValidDateTime(times.accessed) || !isValidDateTime(times.written))
        return false;
    const QByteArray native = encodeName(path);
    struct statx info{};
    if (!statPath(native, info))
        return false;
    if (!S_ISDIR(info.stx_mode) && (info.stx_mode & WriteBits) == 0) {
        errno = EACCES; // a read-only file takes no new times until its attribute is cleared
        return false;
    }

    const std::optional<timespec> stored = storedCreationTime(native);
    // Only a changed creation time is written, so writing back the times just read creates no
    // user.crtime.
    bool creationChanged = toDateTime(creationTime(stored, info)) != times.created;
    bool creationLost = false; // it cannot be stored here: the other two are still written
    if (creationChanged) {
        const std::optional<QByteArray> text = formatCreationTime(fromDateTime(times.created));
        if (!text || setxattr(native.constData(), CreationTimeName, text->constData(), text->size(), 0) != 0) {
            creationLost = true;
            creationChanged = false;
        }
    }

    // A time equal to the current one, compared as TDateTime, gets UTIME_OMIT. The file then keeps
    // its exact nanoseconds instead of a rounded value.
    auto stamp = [](const statx_timestamp &current, TDateTime wanted) {
        return toDateTime(toTimespec(current)) == wanted ? timespec{0, UTIME_OMIT} : fromDateTime(wanted);
    };
    const timespec stamps[2] = {stamp(info.stx_atime, times.accessed), stamp(info.stx_mtime, times.written)};
    // Even when the access and write times succeed, a creation time that could not be stored still
    // makes the call fail, with ENOTSUP.
    if (utimensat(AT_FDCWD, native.constData(), stamps, 0) == 0) {
        if (creationLost)
            errno = ENOTSUP;
        return !creationLost;
    }

    // errno is saved because setxattr and removexattr may change it. The creation time written
    // above is rolled back to the stored value, or removed when there was none.
    const int error = errno;
    if (creationChanged) {
        const std::optional<QByteArray> old = stored ? formatCreationTime(*stored) : std::nullopt;
        if (old)
            setxattr(native.constData(), CreationTimeName, old->constData(), old->size(), 0);
        else
            removexattr(native.constData(), CreationTimeName);
    }
    errno = error;
    return false;
}

void carryStoredAttributes(int sourceFd, int copyFd, bool asMove)
{
    // The name list is sized first and read second. If the second read fails, size is not positive
    // and nothing is copied.
    const ssize_t listed = flistxattr(sourceFd, nullptr, 0);
    QByteArray names(listed > 0 ? listed : 0, '\0');
    const ssize_t size = listed > 0 ? flistxattr(sourceFd, names.data(), names.size()) : 0;
    for (const char *name = names.constData(); size > 0 && name < names.constData() + size;
         name += std::strlen(name) + 1) {
        // Only "user." names other than user.crtime are copied; user.crtime is handled below, for
        // a move only. Failures of fsetxattr are ignored.
        if (std::strncmp(name, UserNamespace, sizeof UserNamespace - 1) != 0 || std::strcmp(name, CreationTimeName) == 0)
            continue;
        const ssize_t length = fgetxattr(sourceFd, name, nullptr, 0);
        QByteArray value(length > 0 ? length : 0, '\0');
        // The value is read a second time and copied only when its length still matches the first
        // read.
        if (length >= 0 && fgetxattr(sourceFd, name, value.data(), value.size()) == length)
            fsetxattr(copyFd, name, value.constData(), value.size(), 0);
    }
    if (!asMove)
        return;
    // Only a creation time the file has: a stored one, else a real birth time. Without
    // either (a file from a file system that keeps neither) the copy gets none, so that
    // it reads as the file did, and no made-up value travels on.
    char value[64];
    const ssize_t length = fgetxattr(sourceFd, CreationTimeName, value, sizeof value);
    // A stored value that parses is copied byte for byte.
    if (length > 0 && parseCreationTime(value, length)) {
        fsetxattr(copyFd, CreationTimeName, value, length, 0);
        return;
    }
    struct statx info{};
    // An empty path with AT_EMPTY_PATH makes statx describe the open descriptor itself.
    if (statx(sourceFd, "", AT_EMPTY_PATH, STATX_BASIC_STATS | STATX_BTIME, &info) != 0)
        return;
    if (const std::optional<timespec> born = birthTime(info))
        if (const std::optional<QByteArray> text = formatCreationTime(*born))
            fsetxattr(copyFd, CreationTimeName, text->constData(), text->size(), 0);
}

} // namespace fs
