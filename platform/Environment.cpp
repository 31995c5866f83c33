/*
 * Gives the program's arguments and the user's standard folders, read from the process environment
 * and the system. A value from an environment variable is used only when it is an absolute path;
 * it is then decoded losslessly and given a trailing "/". Otherwise each folder falls back to a
 * fixed default or the user database. The argument list is one function-local static:
 * SetProgramArguments fills it and ProgramArguments returns a copy of it.
 */
#include "platform/Environment.h"

#include "platform/fs/PathCodec.h"

#include <QByteArray>
#include <QRegularExpression>

#include <cerrno>
#include <pwd.h>
#include <unistd.h>

#include <vector>

namespace {

QStringList &Arguments()
{
    static QStringList arguments;
    return arguments;
}

QString WithSlash(QString folder)
{
    if (!folder.endsWith(QLatin1Char('/')))
        folder += QLatin1Char('/');
    return folder;
}

// The variable's value when it is an absolute path, else empty.
QString AbsoluteFromEnvironment(const char *name)
{
    const QByteArray value = qgetenv(name);
    // An empty or relative value counts as unset. HOME="home/x", for instance, falls back to the
    // user database.
    if (!value.startsWith('/'))
        return {};
    return WithSlash(fs::decodeName(value));
}

} // namespace

QStringList ProgramArguments()
{
    return Arguments();
}

void SetProgramArguments(int argc, char **argv)
{
    // argv[0] is skipped, and each call replaces the earlier list.
    Arguments().clear();
    for (int i = 1; i < argc; ++i)
        Arguments() << fs::decodeName(QByteArray(argv[i]));
}

QString HomeFolder()
{
    const QString home = AbsoluteFromEnvironment("HOME");
    if (!home.isEmpty())
        return home;
    // The database entry is used only when its folder is absolute; "/" is the last resort.
    if (const passwd *entry = getpwuid(getuid()); entry && entry->pw_dir && entry->pw_dir[0] == '/')
        return WithSlash(fs::decodeName(QByteArray(entry->pw_dir)));
    return QStringLiteral("/");
}

QString ConfigHomeFolder()
{
    const QString folder = AbsoluteFromEnvironment("XDG_CONFIG_HOME");
    return folder.isEmpty() ? HomeFolder() + QStringLiteral(".config/") : folder;
}

QString DataHomeFolder()
{
    const QString folder = AbsoluteFromEnvironment("XDG_DATA_HOME");
    return folder.isEmpty() ? HomeFolder() + QStringLiteral(".local/share/") : folder;
}

QString RuntimeFolder()
{
    return AbsoluteFromEnvironment("XDG_RUNTIME_DIR");
}

QString TempFolder()
{
    const QString folder = AbsoluteFromEnvironment("TMPDIR");
    return folder.isEmpty() ? QStringLiteral("/tmp/") : folder;
}

QString CurrentFolder()
{
    std::vector<char> buffer(4096);
    // getcwd fails with ERANGE when the buffer is too small, so the buffer doubles (4096, 8192, …)
    // until the path fits. Any other error gives an empty result.
    while (!getcwd(buffer.data(), buffer.size())) {
        if (errno != ERANGE)
            return {};
        buffer.resize(buffer.size() * 2);
    }
    return WithSlash(fs::decodeName(QByteArray(buffer.data())));
}

QString ExecutableFolder()
{
    std::vector<char> buffer(4096);
    for (;;) {
        const ssize_t n = readlink("/proc/self/exe", buffer.data(), buffer.size());
        if (n < 0)
            return {};
        // readlink adds no NUL and truncates silently, so a result that fills the whole buffer may
        // be cut off and is read again with twice the space. The folder is the path up to and
        // including its last "/".
        if (size_t(n) < buffer.size()) {
            const QByteArray path(buffer.data(), n);
            return fs::decodeName(path.left(path.lastIndexOf('/') + 1));
        }
        buffer.resize(buffer.size() * 2);
    }
}

bool IsInstalledProgramFolder(const QString &Folder)
{
    return Folder.endsWith(QStringLiteral("/" CORVEX_PROGRAM_FOLDER "/"));
}

QString MessagesLanguage()
{
    for (const char *name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const QString value = qEnvironmentVariable(name);
        if (!value.isEmpty())
            return value.section(QRegularExpression(QStringLiteral("[_.@]")), 0, 0);
    }
    return {};
}

bool IsWritableFolder(const QString &Folder)
{
    // Creating a file needs both write and search permission on the folder; access checks them for
    // the real user. An empty name is refused before the call.
    return !Folder.isEmpty() && access(fs::encodeName(Folder).constData(), W_OK | X_OK) == 0;
}
