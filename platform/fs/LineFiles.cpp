/*
 * LineReader reads a file through a buffer that grows one chunk at a time. next() searches the
 * buffer for LF; when none is left, fill() drops the bytes already handed out and reads the next
 * chunk, so the buffer holds only the unfinished line plus one chunk. AppendFile copies appended
 * bytes into a shared mapping whose blocks fallocate has reserved beforehand. It switches to plain
 * write() until the next open() where opening read-write, reserving or mapping fails. unmap(), run
 * by close() and the destructor, cuts the reserved tail back to the bytes written.
 */
#include "platform/fs/LineFiles.h"

#include "platform/fs/PathCodec.h"

#include <algorithm>
#include <cerrno>
#include <cstring>

#include <fcntl.h>
#include <sys/mman.h>
#include <unistd.h>

namespace fs {

namespace {

// Each fill() asks read() for at most this many bytes, so the buffer is the longest unfinished
// line plus 64 KiB.
constexpr qsizetype ChunkSize = 64 * 1024;

} // namespace

LineReader::~LineReader()
{
    if (fd_ >= 0)
        ::close(fd_);
}

Result LineReader::open(const QString &path, bool endAtNul)
{
    // Reopening drops the old descriptor and resets every flag, so nothing of the previous file
    // leaks into the next lines.
    if (fd_ >= 0)
        ::close(fd_);
    fd_ = ::open(encodeName(path).constData(), O_RDONLY | O_CLOEXEC);
    error_ = 0;
    atEnd_ = false;
    endAtNul_ = endAtNul;
    cutAtNul_ = false;
    buffer_.clear();
    start_ = 0;
    // errno is read only when open() failed; a good descriptor yields 0.
    return {fd_ >= 0 ? 0 : errno};
}

// Reads the next chunk behind what is left of the buffer; false at the end or on error.
bool LineReader::fill()
{
    if (fd_ < 0 || atEnd_)
        return false;
    // Removing the consumed prefix here is what invalidates the views next() returned earlier;
    // start_ becomes 0.
    buffer_.remove(0, start_);
    start_ = 0;
    const qsizetype kept = buffer_.size();
    buffer_.resize(kept + ChunkSize);
    ssize_t got;
    // A read interrupted by a signal is retried rather than taken as the end.
    do
        got = ::read(fd_, buffer_.data() + kept, size_t(ChunkSize));
    while (got < 0 && errno == EINTR);
    // got == 0 is the end of the file, got < 0 an error kept for failed(); atEnd_ makes every
    // later fill() return false without reading.
    if (got <= 0) {
        if (got < 0)
            error_ = errno;
        atEnd_ = true;
        buffer_.resize(kept);
        return false;
    }
    qsizetype size = kept + got;
    // A NUL in the new bytes cuts the buffer at it and ends the file there; cutAtNul_ tells next()
    // to drop the unterminated line before it.
    if (endAtNul_) {
        if (const void *nul = std::memchr(buffer_.constData() + kept, 0, size_t(got))) {
            size = static_cast<const char *>(nul) - buffer_.constData();
            cutAtNul_ = atEnd_ = true;
        }
    }
    buffer_.resize(size);
    // False also when the NUL is the chunk's first byte: with kept = 10 and the NUL at offset 0,
    // size stays 10 and no new byte arrived.
    return size > kept;
}

std::optional<QByteArrayView> LineReader::next()
{
    // After a fill only the new bytes are searched, never the part already scanned.
    qsizetype searchFrom = start_;
    for (;;) {
        const qsizetype end = buffer_.indexOf('\n', searchFrom);
        if (end >= 0) {
            qsizetype stop = end;
            // stop > start_ keeps the CR within this line; "ab\r\n" gives "ab" and "\r\n" gives an
            // empty line.
            if (stop > start_ && buffer_.at(stop - 1) == '\r')
                --stop;
            const QByteArrayView line(buffer_.constData() + start_, stop - start_);
            start_ = end + 1;
            return line;
        }
        // Counted before fill() moves the unfinished line to offset 0, so the search can resume
        // behind it.
        const qsizetype scanned = buffer_.size() - start_;
        if (!fill()) {
            // A read error drops any partial last line; so does a NUL cut; an empty rest means the
            // end was already reached.
            if (error_ != 0 || start_ >= buffer_.size() || cutAtNul_)
                return std::nullopt;
            const QByteArrayView line = QByteArrayView(buffer_).sliced(start_);
            // Marks the rest as handed out, so the next call returns nullopt.
            start_ = buffer_.size();
            return line;
        }
        // Example: start_ 5, size 8, scanned 3; fill() moves those 3 bytes to offset 0 and appends
        // a chunk, so the search resumes at 3.
        searchFrom = start_ + scanned;
    }
}

AppendFile::~AppendFile()
{
    // unmap() runs before close so the file is cut to written_ and loses its reserved tail.
    if (fd_ >= 0) {
        unmap();
        ::close(fd_);
    }
}

Result AppendFile::open(const QString &path)
{
    if (fd_ >= 0) {
        unmap();
        ::close(fd_);
    }
    // A mapping needs the file readable; a file that is only writable takes writes.
    const QByteArray name = encodeName(path);
    // A shared writable mapping needs a read-write descriptor; mapping_ is true only when this
    // open succeeded.
    fd_ = ::open(name.constData(), O_RDWR | O_CREAT | O_TRUNC | O_APPEND | O_CLOEXEC, 0666);
    mapping_ = fd_ >= 0;
    // The write-only descriptor leaves mapping_ false, so every append goes through write().
    if (fd_ < 0 && errno == EACCES)
        fd_ = ::open(name.constData(), O_WRONLY | O_CREAT | O_TRUNC | O_APPEND | O_CLOEXEC, 0666);
    error_ = fd_ >= 0 ? 0 : errno;
    map_ = nullptr;
    mapStart_ = mapSize_ = reserved_ = written_ = 0;
    return {error_};
}

// Maps the file from the page of written_ on, for at least count more bytes. The blocks
// are reserved first (fallocate), so a store into the mapping cannot fail for want of
// space. False when the file system cannot do either.
bool AppendFile::mapFor(qsizetype count)
{
    static const qsizetype page = qsizetype(::sysconf(_SC_PAGESIZE));
    // mmap offsets must be page aligned: with 4096-byte pages, written_ 10000 and count 100, start
    // is 8192 and size max(1 MiB, 4096) = 1 MiB.
    const qsizetype start = written_ / page * page;
    const qsizetype size = std::max(MapChunk, (written_ - start + count + page - 1) / page * page);
    // fallocate grows the file only past what is reserved already; reserved_ then equals the
    // mapping's end.
    if (start + size > reserved_) {
        if (::fallocate(fd_, 0, off_t(reserved_), off_t(start + size - reserved_)) != 0)
            return false;
        reserved_ = start + size;
    }
    // A failed mmap leaves map_ null and mapSize_ 0, so the next append tries mapFor again unless
    // the caller unmaps first.
    if (map_)
        ::munmap(map_, size_t(mapSize_));
    void *map = ::mmap(nullptr, size_t(size), PROT_READ | PROT_WRITE, MAP_SHARED, fd_, off_t(start));
    map_ = map == MAP_FAILED ? nullptr : static_cast<char *>(map);
    mapStart_ = start;
    mapSize_ = map_ ? size : 0;
    return map_ != nullptr;
}

// Ends the mapping and cuts the file to the bytes written.
void AppendFile::unmap()
{
    // Runs once per open: afterwards mapping_ is false and appends use write().
    if (!mapping_)
        return;
    mapping_ = false;
    if (map_)
        ::munmap(map_, size_t(mapSize_));
    map_ = nullptr;
    // Cutting to written_ removes the reserved, never written tail; the error counts only if none
    // was recorded before.
    if (::ftruncate(fd_, off_t(written_)) != 0 && !error_)
        error_ = errno;
}

Result AppendFile::append(QByteArrayView bytes)
{
    // Not open: the error open() recorded, else EBADF.
    if (fd_ < 0)
        return {error_ ? error_ : EBADF};
    if (mapping_ && !bytes.isEmpty()) {
        // The first non-empty append always calls mapFor, since an empty mapping ends at 0.
        if (written_ + bytes.size() <= mapStart_ + mapSize_ || mapFor(bytes.size())) {
            std::memcpy(map_ + (written_ - mapStart_), bytes.data(), size_t(bytes.size()));
            written_ += bytes.size();
            return {};
        }
        // The truncation in unmap() matters: with O_APPEND, write() lands at the file's end, which
        // must be written_, not reserved_.
        unmap();
        if (error_)
            return {error_};
    }
    // An empty view reaches write() with nothing left and returns success.
    return write(bytes);
}

Result AppendFile::write(QByteArrayView bytes)
{
    const char *data = bytes.data();
    qsizetype left = bytes.size();
    // Loops because write() may take fewer bytes than asked.
    while (left > 0) {
        const ssize_t written = ::write(fd_, data, size_t(left));
        if (written < 0) {
            if (errno == EINTR)
                continue;
            const int error = errno;
            if (!error_)
                error_ = error;
            return {error};
        }
        data += written;
        left -= written;
        // written_ follows every accepted byte, so size() stays right after a partial failure.
        written_ += written;
    }
    return {};
}

Result AppendFile::cutTo(qsizetype length)
{
    if (fd_ < 0)
        return {error_ ? error_ : EBADF};
    if (length < 0 || length > written_)
        return {EINVAL};
    if (length == written_)
        return {};
    // While mapping, the bytes are zeroed instead of cut; unmap() later truncates the file to the
    // shorter written_.
    if (mapping_) {
        // written_ is set to length briefly so mapFor maps from length's page: mapStart_ 1 MiB,
        // length 1000, end 1.5 MiB maps from 0 through 1.5 MiB.
        if (length < mapStart_) { // reaching back before the mapping: map from there
            const qsizetype end = written_;
            written_ = length;
            if (!mapFor(end - length)) {
                // On failure written_ and the old range stay; errno comes from fallocate or mmap.
                written_ = end;
                return {errno ? errno : EIO};
            }
            written_ = end;
        }
        std::memset(map_ + (length - mapStart_), 0, size_t(written_ - length));
    } else if (::ftruncate(fd_, off_t(length)) != 0) {
        return {errno};
    }
    written_ = length;
    return {};
}

Result AppendFile::close()
{
    if (fd_ < 0)
        return {error_ ? error_ : EBADF};
    // Unmapping first fixes the file's length before fdatasync flushes it.
    unmap();
    if (::fdatasync(fd_) != 0 && !error_)
        error_ = errno;
    if (::close(fd_) != 0 && !error_)
        error_ = errno;
    // fd_ -1 keeps the destructor and a second close() from closing again; the latter reports
    // error_ or EBADF.
    fd_ = -1;
    return {error_};
}

} // namespace fs
