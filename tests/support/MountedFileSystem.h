#pragma once
// A file system of its own for one test: an exFAT image through exfat-fuse, an NTFS
// image through ntfs-3g, a local folder served over SFTP through sshfs, or a plain
// folder on the test's own disk. Made in the constructor, unmounted (and its loop device
// detached) in the destructor; where it cannot be mounted, reason() says why.
//
// Everything lives below <temp>/corvex-mounts-<uid>/<pid>-*/; mounts and folders left there by
// a test process that no longer runs (killed by a timeout) are cleared on the next start.

#include <QString>
#include <QTemporaryDir>

#include <memory>

enum class FileSystemKind { Folder, ExFat, Ntfs, Sshfs };

class MountedFileSystem {
public:
    explicit MountedFileSystem(FileSystemKind kind);
    ~MountedFileSystem();
    MountedFileSystem(const MountedFileSystem &) = delete;
    MountedFileSystem &operator=(const MountedFileSystem &) = delete;

    // The root of the file system, ending in '/'; empty when it could not be made.
    const QString &root() const { return root_; }
    // Why it could not be made, for the skip line.
    const QString &reason() const { return reason_; }
    // Names that differ only in letter case name the same entry.
    bool caseInsensitive() const { return kind_ == FileSystemKind::ExFat; }

    static QString name(FileSystemKind kind);

private:
    QString mount();

    FileSystemKind kind_;
    std::unique_ptr<QTemporaryDir> dir_;
    QString mountPoint_;
    QString root_;
    QString reason_;
};
