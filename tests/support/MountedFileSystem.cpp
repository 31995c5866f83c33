#include "support/MountedFileSystem.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QThread>

#include <unistd.h>

namespace {

constexpr qint64 ImageBytes = 256 << 20; // sparse

// One folder for each user, so that each can clear what it left.
QString base() { return QDir::tempPath() + "/corvex-mounts-" + QString::number(::getuid()); }

// The mount points below Prefix, innermost first.
QStringList mountPointsBelow(const QString &Prefix)
{
    QFile table(QStringLiteral("/proc/self/mounts"));
    if (!table.open(QIODevice::ReadOnly))
        return {};
    QStringList points;
    for (const QByteArray &line : table.readAll().split('\n')) {
        QByteArray point = line.split(' ').value(1);
        // the table writes blanks, tabs, line breaks and backslashes as \ooo
        for (qsizetype i = point.indexOf('\\'); i >= 0 && i + 3 < point.size(); i = point.indexOf('\\', i + 1))
            point.replace(i, 4, QByteArray(1, char(point.mid(i + 1, 3).toInt(nullptr, 8))));
        const QString path = QFile::decodeName(point);
        if (path.startsWith(Prefix))
            points.prepend(path);
    }
    return points;
}

QString findTool(const QString &Name)
{
    QString path = QStandardPaths::findExecutable(Name);
    if (path.isEmpty())
        path = QStandardPaths::findExecutable(Name, {"/usr/sbin", "/sbin", "/usr/lib/openssh", "/usr/libexec/openssh"});
    return path;
}

// Runs Tool; empty on success, otherwise what went wrong in one line.
QString run(const QString &Tool, const QStringList &Arguments)
{
    const QString path = findTool(Tool);
    if (path.isEmpty())
        return Tool + " is not installed";
    QProcess process;
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(path, Arguments);
    if (!process.waitForFinished(60000)) {
        process.kill();
        process.waitForFinished();
        return Tool + " did not end";
    }
    if (process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0)
        return {};
    const QString output = QString::fromLocal8Bit(process.readAll()).simplified();
    return Tool + " failed (" + QString::number(process.exitCode()) + "): " + output;
}

// A sparse image file of ImageBytes at Image, given its file system by Tool; empty on
// success, otherwise what went wrong in one line.
QString makeImage(const QString &Image, const QString &Tool, const QStringList &Arguments)
{
    QFile file(Image);
    if (!file.open(QIODevice::WriteOnly) || !file.resize(ImageBytes))
        return "cannot make " + Image;
    file.close();
    return run(Tool, Arguments);
}

// Unmounts Point, waiting a little while it is busy, lazily at last.
bool unmount(const QString &Point)
{
    for (int attempt = 0; attempt < 30; ++attempt) {
        if (run(QStringLiteral("umount"), {Point}).isEmpty())
            return true;
        QThread::msleep(100);
    }
    return run(QStringLiteral("umount"), {QStringLiteral("-l"), Point}).isEmpty();
}

// Whether the process runs (a zombie no longer does).
bool runs(qint64 Pid)
{
    QFile stat("/proc/" + QString::number(Pid) + "/stat");
    if (!stat.open(QIODevice::ReadOnly))
        return false;
    const QByteArray line = stat.readAll();
    return !line.mid(line.lastIndexOf(')') + 1).trimmed().startsWith('Z');
}

// Mounts and folders of test processes that no longer run.
void clearStale()
{
    static bool done = false;
    if (done)
        return;
    done = true;
    const QDir dir(base());
    for (const QString &entry : dir.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        const qint64 pid = entry.section(u'-', 0, 0).toLongLong();
        if (pid <= 0 || pid == QCoreApplication::applicationPid() || runs(pid))
            continue;
        const QString folder = dir.filePath(entry);
        for (const QString &point : mountPointsBelow(folder + "/"))
            unmount(point);
        if (mountPointsBelow(folder + "/").isEmpty())
            QDir(folder).removeRecursively();
    }
}

// Whether Point is mounted through FUSE (and not by a kernel driver of the same format).
bool isFuseMount(const QString &Point)
{
    QFile table(QStringLiteral("/proc/self/mounts"));
    if (!table.open(QIODevice::ReadOnly))
        return false;
    const QByteArray point = QFile::encodeName(Point);
    for (const QByteArray &line : table.readAll().split('\n')) {
        const QList<QByteArray> fields = line.split(' ');
        if (fields.value(1) == point && fields.value(2).startsWith("fuse"))
            return true;
    }
    return false;
}

} // namespace

QString MountedFileSystem::name(FileSystemKind kind)
{
    switch (kind) {
    case FileSystemKind::Folder:
        return QStringLiteral("Folder");
    case FileSystemKind::ExFat:
        return QStringLiteral("exFAT");
    case FileSystemKind::Ntfs:
        return QStringLiteral("NTFS");
    case FileSystemKind::Sshfs:
        return QStringLiteral("sshfs");
    }
    return {};
}

MountedFileSystem::MountedFileSystem(FileSystemKind kind) : kind_(kind)
{
    clearStale();
    QDir().mkpath(base());
    dir_ = std::make_unique<QTemporaryDir>(base() + "/" + QString::number(QCoreApplication::applicationPid()) + "-XXXXXX");
    if (!dir_->isValid()) {
        reason_ = "no folder below " + base();
        return;
    }
    reason_ = mount();
    if (reason_.isEmpty() && kind_ != FileSystemKind::Folder && !isFuseMount(mountPoint_))
        reason_ = "the mount is not a FUSE mount";
    if (reason_.isEmpty())
        root_ = dir_->path() + "/mnt/";
}

QString MountedFileSystem::mount()
{
    const QString folder = dir_->path() + "/";
    const QString point = folder + "mnt";
    if (!QDir().mkpath(point))
        return "cannot make " + point;
    if (kind_ == FileSystemKind::Folder)
        return {};
    if (!QFileInfo::exists(QStringLiteral("/dev/fuse")))
        return QStringLiteral("no /dev/fuse");

    const QString image = folder + "image";
    QString failure;
    switch (kind_) {
    case FileSystemKind::Folder:
        break;
    case FileSystemKind::ExFat: {
        if (!(failure = makeImage(image, QStringLiteral("mkfs.exfat"), {image})).isEmpty())
            return failure;
        // exfat-fuse wants a block device: a loop device that goes with the mount
        mountPoint_ = point;
        failure = run(QStringLiteral("mount"), {"-t", "exfat-fuse", "-o", "loop", image, point});
        break;
    }
    case FileSystemKind::Ntfs: {
        if (!(failure = makeImage(image, QStringLiteral("mkntfs"), {"-F", "-Q", "-q", image})).isEmpty())
            return failure;
        mountPoint_ = point;
        failure = run(QStringLiteral("ntfs-3g"), {image, point});
        break;
    }
    case FileSystemKind::Sshfs: {
        // an SFTP server on a pipe instead of ssh: no network, no keys
        const QString server = findTool(QStringLiteral("sftp-server"));
        if (server.isEmpty())
            return QStringLiteral("sftp-server is not installed");
        const QString remote = folder + "remote";
        const QString command = folder + "sftp";
        QFile script(command);
        if (!QDir().mkpath(remote) || !script.open(QIODevice::WriteOnly) ||
            script.write(("#!/bin/sh\nexec '" + server + "'\n").toLocal8Bit()) < 0 ||
            !script.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner))
            return "cannot write " + command;
        script.close();
        mountPoint_ = point;
        failure = run(QStringLiteral("sshfs"), {"-o", "ssh_command=" + command, "localhost:" + remote, point});
        break;
    }
    }
    if (!failure.isEmpty() && mountPointsBelow(point).isEmpty())
        mountPoint_.clear();
    return failure;
}

MountedFileSystem::~MountedFileSystem()
{
    if (!mountPoint_.isEmpty() && !mountPointsBelow(mountPoint_).isEmpty() && !unmount(mountPoint_))
        dir_->setAutoRemove(false); // never delete through a mount that is still there
}
