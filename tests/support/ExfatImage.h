#pragma once
// A real exFAT image on a loop device mounted through exfat-fuse, for the length of a
// test; unmounted and detached whatever happens. Where it cannot be made (no root, no
// /dev/fuse or loop devices, exfatprogs or exfat-fuse missing), Reason() says why.

#include <QByteArray>
#include <QProcess>
#include <QString>
#include <QTemporaryDir>

#include <sys/stat.h>
#include <unistd.h>

class ExfatImage {
public:
    // Size as truncate takes it ("16M"); the image is sparse.
    explicit ExfatImage(const QString &size = QStringLiteral("16M"))
    {
        if (!work_.isValid()) {
            reason_ = "no temporary folder";
        } else if (::geteuid() != 0 || ::access("/dev/fuse", R_OK | W_OK) != 0
                   || ::access("/dev/loop-control", R_OK | W_OK) != 0) {
            reason_ = "exFAT through FUSE needs root, /dev/fuse and loop devices";
        } else {
            const QString image = work_.filePath("exfat.img");
            mount_ = work_.filePath("mnt").toUtf8();
            if (!Run("truncate", {"-s", size, image}) || !Run("mkfs.exfat", {image})
                || ::mkdir(mount_.constData(), 0755) != 0)
                reason_ = "cannot make an exFAT image (exfatprogs)";
            else if (!Run("losetup", {"-f", "--show", image}, &loop_))
                reason_ = "no free loop device";
            else if (!Run("mount.exfat-fuse", {loop_, QString::fromUtf8(mount_)}))
                reason_ = "cannot mount exFAT through FUSE (exfat-fuse)";
            else
                mounted_ = true;
        }
    }
    ~ExfatImage()
    {
        if (mounted_)
            Run("umount", {QString::fromUtf8(mount_)});
        if (!loop_.isEmpty())
            Run("losetup", {"-d", loop_});
    }
    ExfatImage(const ExfatImage &) = delete;
    ExfatImage &operator=(const ExfatImage &) = delete;

    // Empty when mounted.
    const char *Reason() const { return reason_; }
    // The mount point, without a trailing "/".
    const QByteArray &Root() const { return mount_; }

private:
    static bool Run(const QString &program, const QStringList &arguments, QString *output = nullptr)
    {
        QProcess process;
        process.start(program, arguments);
        if (!process.waitForFinished(30000) || process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0)
            return false;
        if (output)
            *output = QString::fromUtf8(process.readAllStandardOutput()).trimmed();
        return true;
    }

    QTemporaryDir work_;
    QByteArray mount_;
    QString loop_;
    bool mounted_ = false;
    const char *reason_ = "";
};
