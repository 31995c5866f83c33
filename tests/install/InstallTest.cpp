// The program installed as a desktop program (cmake --install of this build into a
// temporary prefix), and started as its menu entry starts it.

#include "localisation/rvDialogs.h"
#include "platform/SharedLibrary.h"
#include "platform/fs/FileSystem.h"
#include "platform/fs/PathCodec.h"
#include "shell/Haupt_Globals.h"
#include "shell/frmOptionen.h"
#include "support/MainWindowFixture.h"
#include "support/ScriptedModals.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QListWidget>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QMap>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

namespace {

std::string Str(const QString &s) { return s.toStdString(); }

// Runs a tool to its end; its exit code, and its output in Output.
int RunTool(const QString &program, const QStringList &arguments, QString *Output = nullptr)
{
    QProcess process;
    process.setProcessChannelMode(QProcess::MergedChannels);
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("LC_ALL", "C.UTF-8"); // the tools' own texts as the test reads them
    process.setProcessEnvironment(env);
    process.start(program, arguments);
    if (!process.waitForStarted(10000)) {
        ADD_FAILURE() << "cannot start " << Str(program);
        return -1;
    }
    EXPECT_TRUE(process.waitForFinished(400000)) << Str(program) << " did not end";
    if (Output)
        *Output = QString::fromLocal8Bit(process.readAll());
    return process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
}

// The keys of a desktop entry's main group, localised keys with their "[lang]".
QMap<QString, QString> DesktopEntry(const QString &path)
{
    QMap<QString, QString> keys;
    const QStringList lines = QString::fromUtf8(fs::readFile(path).value_or("")).split(u'\n');
    for (const QString &line : lines)
        if (const qsizetype eq = line.indexOf(u'='); eq > 0)
            keys.insert(line.left(eq), line.mid(eq + 1));
    return keys;
}

class Install : public testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(tmp_.isValid());
        ASSERT_EQ(::chmod(QFile::encodeName(tmp_.path()).constData(), 0755), 0);
        prefix_ = tmp_.path() + "/the prefix"; // a blank: the menu entry must quote the program
        QString output;
        ASSERT_EQ(RunTool(CORVEX_CMAKE, {"--install", CORVEX_BUILD_DIR, "--prefix", prefix_}, &output), 0)
            << Str(output);
        programFolder_ = prefix_ + "/lib/corvexpro/";
    }

    QString EntryPath() const { return prefix_ + "/share/applications/de.wexmoor.CorvexPro.desktop"; }

    // The menu entry's command: the installed program by its absolute path, quoted for
    // the blank in the prefix, then the file argument.
    QString MenuCommand() const
    {
        const QString exec = DesktopEntry(EntryPath()).value("Exec");
        EXPECT_EQ(Str(exec), Str('"' + prefix_ + "/bin/corvexpro\" %f"));
        return exec.section(u'"', 1, 1);
    }

    // Every entry of the program folder with its size and last change: what an
    // installed program must leave as it is.
    QStringList ProgramFolderState() const
    {
        QStringList state;
        for (const QFileInfo &entry : QDir(programFolder_).entryInfoList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot))
            state << entry.fileName() + ' ' + QString::number(entry.size()) + ' ' +
                         entry.lastModified().toString(Qt::ISODateWithMs);
        return state;
    }

    // A folder with the file "f.jpg" and a command file that renames it to
    // "P_000000.jpg"; both writable by User (the current user when -1).
    QString CommandFile(const QString &folder, uid_t user = uid_t(-1))
    {
        EXPECT_TRUE(fs::createFolders(folder + "/files"));
        EXPECT_TRUE(fs::writeFileAtomic(folder + "/files/f.jpg", "x"));
        const QString file = folder + "/command.txt";
        EXPECT_TRUE(fs::writeFileAtomic(file, "AKTION: 1\r\nZIELVERZEICHNIS: \r\nDATEILVK: 0\r\nSTAMMNAME: P_\r\n"
                                              "STANZ: 6\r\nSTWERT: 0\r\nDEND: 0\r\nENDE: TRUE\r\n" +
                                                  fs::encodeName(folder + "/files/f.jpg") + "\r\n"));
        if (user != uid_t(-1)) {
            for (const QString &path : {folder, folder + "/files", folder + "/files/f.jpg", file})
                EXPECT_EQ(::chown(QFile::encodeName(path).constData(), user, user), 0) << Str(path);
        }
        return file;
    }

    // Starts Program as on a machine without a desktop; with User set, as that user
    // (setpriv), its HOME and XDG folders below Home.
    // Extra: variables set on top.
    void RunWithoutDisplay(QProcess &program, const QString &command, const QStringList &arguments,
                           const QString &home = {}, uid_t user = uid_t(-1),
                           const QMap<QString, QString> &extra = {})
    {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        for (const char *name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
            env.remove(QString::fromLatin1(name));
        for (auto it = extra.begin(); it != extra.end(); ++it)
            env.insert(it.key(), it.value());
        QString executable = command;
        QStringList args = arguments;
        if (!home.isEmpty()) {
            for (const auto &[name, sub] : {std::pair{"HOME", "home"}, {"XDG_CONFIG_HOME", "config"},
                                            {"XDG_DATA_HOME", "data"}, {"XDG_RUNTIME_DIR", "runtime"}}) {
                const QString folder = home + '/' + sub;
                EXPECT_TRUE(fs::createFolders(folder));
                EXPECT_EQ(::chmod(QFile::encodeName(folder).constData(), 0700), 0);
                if (user != uid_t(-1)) {
                    EXPECT_EQ(::chown(QFile::encodeName(folder).constData(), user, user), 0);
                }
                env.insert(name, folder);
            }
        }
        if (user != uid_t(-1)) {
            args = QStringList{"--reuid=" + QString::number(user), "--regid=" + QString::number(user),
                               "--clear-groups", "--", command} + arguments;
            executable = "setpriv";
        }
        program.setProcessEnvironment(env);
        program.start(executable, args);
        ASSERT_TRUE(program.waitForStarted(10000)) << "cannot start " << Str(executable);
        ASSERT_TRUE(program.waitForFinished(120000)) << "the installed program did not end";
    }

    QTemporaryDir tmp_;
    QString prefix_;
    QString programFolder_;
};

TEST_F(Install, ProgramFolderLinkDesktopEntryMetainfoAndIcon)
{
    const QFileInfo program(programFolder_ + "corvexpro");
    EXPECT_TRUE(program.isFile() && program.isExecutable());
    EXPECT_TRUE(QFileInfo(programFolder_ + "Unterstriche.so").isFile());
    EXPECT_TRUE(QFileInfo(programFolder_ + "CorvexProPlugin.h").isFile());
    const QFileInfo link(prefix_ + "/bin/corvexpro");
    EXPECT_TRUE(link.isSymLink());
    EXPECT_EQ(Str(QFile::symLinkTarget(link.filePath())), Str(program.canonicalFilePath()));
    char target[256] = {};
    ASSERT_GT(::readlink(QFile::encodeName(link.filePath()).constData(), target, sizeof target - 1), 0);
    EXPECT_STREQ(target, "../lib/corvexpro/corvexpro"); // relative: the prefix may move

    QString output;
    EXPECT_EQ(RunTool("desktop-file-validate", {EntryPath()}, &output), 0)
        << Str(output);
    EXPECT_TRUE(output.trimmed().isEmpty()) << Str(output); // no hints either
    EXPECT_EQ(RunTool("appstreamcli", {"validate", "--no-net", prefix_ + "/share/metainfo/de.wexmoor.CorvexPro.metainfo.xml"},
                  &output),
              0)
        << Str(output);

    // The manual page and the Debian documents, compressed.
    EXPECT_EQ(RunTool("gzip", {"-dc", prefix_ + "/share/man/man1/corvexpro.1.gz"}, &output), 0);
    EXPECT_TRUE(output.startsWith(".TH CORVEXPRO 1 ")) << Str(output.left(80));
    EXPECT_EQ(RunTool("gzip", {"-dc", prefix_ + "/share/doc/corvexpro/changelog.Debian.gz"}, &output), 0);
    EXPECT_TRUE(output.startsWith("corvexpro (1.52-1) ")) << Str(output.left(80));
    EXPECT_TRUE(fs::readFile(prefix_ + "/share/doc/corvexpro/copyright")
                    .value_or("")
                    .startsWith("Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/\n"));

    const QMap<QString, QString> entry = DesktopEntry(EntryPath());
    for (const char *key : {"Name", "GenericName", "Comment"})
        for (const char *lang : {"", "[de]", "[es]", "[fr]", "[nl]"})
            EXPECT_FALSE(entry.value(QLatin1String(key) + QLatin1String(lang)).isEmpty()) << key << lang;
    EXPECT_EQ(Str(entry.value("Categories")), "Qt;Utility;FileTools;");
    const QString icon = entry.value("Icon");
    EXPECT_TRUE(QFileInfo(prefix_ + "/share/icons/hicolor/scalable/apps/" + icon + ".svg").isFile());
    EXPECT_EQ(QImage(prefix_ + "/share/icons/hicolor/48x48/apps/" + icon + ".png").size(), QSize(48, 48));
}

// Started through the menu entry's command by a user who can write the prefix, as a
// machine without a desktop starts it, also where the environment names a display
// that is not there: the batch is carried out, its undo log goes to the user's data
// folder and the program folder stays as it is. The options dialog then offers the
// sample plug-in from the program folder.
TEST_F(Install, MenuCommandRunsACommandFileAndLeavesTheProgramFolderAsItIs)
{
    const QStringList installed = ProgramFolderState();
    const QString log = qEnvironmentVariable("XDG_DATA_HOME") + "/Wexmoor/CorvexPro/Protokoll.txt";
    const QMap<QString, QString> environments[] = {
        {},
        {{"WAYLAND_DISPLAY", "nonexistent"}},
        {{"QT_QPA_PLATFORM", "wayland"}},
        {{"QT_QPA_PLATFORM", "xcb"}, {"DISPLAY", ":97"}},
    };
    int run = 0;
    for (const QMap<QString, QString> &extra : environments) {
        const QString folder = tmp_.path() + "/run" + QString::number(run++);
        SCOPED_TRACE(Str(QStringList(extra.keys()).join(' ') + ' ' + QStringList(extra.values()).join(' ')));
        const QString command = CommandFile(folder);
        QProcess program;
        RunWithoutDisplay(program, MenuCommand(), {"/R:" + command}, {}, uid_t(-1), extra);
        EXPECT_EQ(program.exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(program.exitCode(), 0) << program.readAllStandardError().toStdString();
        EXPECT_TRUE(fs::exists(folder + "/files/P_000000.jpg"));
        EXPECT_FALSE(fs::exists(folder + "/files/f.jpg"));
        EXPECT_EQ(fs::readFile(log).value_or("(none)"),
                  fs::encodeName(folder + "/files/f.jpg\r\n" + folder + "/files/P_000000.jpg\r\n"));
    }
    EXPECT_EQ(ProgramFolderState(), installed);

    // The options dialog of a program whose folder is the installed one.
    MainWindowFixture window;
    window.Create();
    ProgramDir = QFileInfo(programFolder_).canonicalFilePath() + '/';
    TOptionenF dialog;
    ScriptedModals modals;
    QStringList offered;
    modals.answerWith([&](QDialog &, const ModalRecord &) {
        for (int row = 0; row < dialog.FileListBox_Opt1->count(); ++row)
            offered << dialog.FileListBox_Opt1->item(row)->text();
        return int(mrCancel);
    });
    dialog.ShowModal();
    EXPECT_EQ(offered, QStringList({"Unterstriche.so"}));
    const platform::SharedLibrary plugin(ProgramDir + offered.value(0));
    ASSERT_TRUE(plugin.Loaded());
    const auto rename = reinterpret_cast<const char *(*)(const char *)>(plugin.Symbol("Neuen_Dateinamen_bestimmen"));
    ASSERT_NE(rename, nullptr);
    EXPECT_STREQ(rename("ein Name.txt"), "ein_Name.txt");
    EXPECT_EQ(ProgramFolderState(), installed);
}

// Without a display the command line still answers; a window start ends with one line
// that says what is missing, never with an abort.
TEST_F(Install, StartsWithoutADisplayAnswerOrEndWithALine)
{
    struct Case {
        QStringList arguments;
        QMap<QString, QString> extra;
        int status;
        const char *out; // a part of standard output
        const char *err; // a part of standard error
    };
    const Case cases[] = {
        {{"--help"}, {}, 0, "/R:COMMANDFILE", ""},
        {{"-h"}, {}, 0, "Exit status:", ""},
        {{"--version"}, {}, 0, "Corvex Pro 1.52\n", ""},
        {{tmp_.path(), "--help"}, {}, 0, "Usage: corvexpro", ""},
        {{"--frobnicate"}, {}, 2, "", "corvexpro: unknown option --frobnicate\nTry 'corvexpro --help'.\n"},
        {{}, {}, 1, "", "neither DISPLAY nor WAYLAND_DISPLAY is set"},
        {{tmp_.path()}, {{"WAYLAND_DISPLAY", "nonexistent"}}, 1, "", "Wayland display \"nonexistent\""},
        {{}, {{"DISPLAY", ":97"}}, 1, "", "cannot open the X display \":97\""},
        {{}, {{"QT_QPA_PLATFORM", "wayland"}}, 1, "", "WAYLAND_DISPLAY is not set"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(Str(c.arguments.join(' ') + ' ' + QStringList(c.extra.values()).join(' ')));
        QProcess program;
        RunWithoutDisplay(program, MenuCommand(), c.arguments, {}, uid_t(-1), c.extra);
        const QString out = QString::fromLocal8Bit(program.readAllStandardOutput());
        const QString err = QString::fromLocal8Bit(program.readAllStandardError());
        EXPECT_EQ(program.exitStatus(), QProcess::NormalExit) << Str(err);
        EXPECT_EQ(program.exitCode(), c.status) << Str(err);
        EXPECT_TRUE(out.contains(QString::fromUtf8(c.out))) << Str(out);
        if (*c.err) {
            EXPECT_TRUE(err.contains(QString::fromUtf8(c.err))) << Str(err);
            EXPECT_EQ(err.count(u'\n'), c.status == 1 ? 1 : 2) << Str(err); // one line; two with the hint
            EXPECT_TRUE(c.status == 2 || err.contains("/R:")) << Str(err);
        } else {
            EXPECT_TRUE(err.isEmpty()) << Str(err);
        }
    }
}

// Under a prefix the user cannot write (as root: the program run as nobody), the undo
// log goes to the user's data folder.
TEST_F(Install, PrefixTheUserCannotWriteKeepsTheDataInTheDataFolder)
{
    const uid_t user = ::geteuid() == 0 ? uid_t(65534) : uid_t(-1);
    if (user == uid_t(-1)) {
        ASSERT_EQ(::chmod(QFile::encodeName(programFolder_).constData(), 0555), 0);
    }
    const QString home = tmp_.path() + "/user";
    ASSERT_TRUE(fs::createFolders(home));
    const QString command = CommandFile(tmp_.path() + "/run", user);
    QProcess program;
    RunWithoutDisplay(program, MenuCommand(), {"/R:" + command}, home, user);
    ::chmod(QFile::encodeName(programFolder_).constData(), 0755);
    EXPECT_EQ(program.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(program.exitCode(), 0) << program.readAllStandardError().toStdString();
    EXPECT_TRUE(fs::exists(tmp_.path() + "/run/files/P_000000.jpg"));
    EXPECT_FALSE(fs::exists(programFolder_ + "Protokoll.txt"));
    EXPECT_EQ(fs::readFile(home + "/data/Wexmoor/CorvexPro/Protokoll.txt").value_or("(none)"),
              fs::encodeName(tmp_.path() + "/run/files/f.jpg\r\n" + tmp_.path() + "/run/files/P_000000.jpg\r\n"));
}

// The Debian package of this build, as cpack makes it, passes lintian without errors.
TEST(Package, LintianFindsNoError)
{
    if (QStandardPaths::findExecutable("lintian").isEmpty())
        GTEST_SKIP() << "lintian is not installed (scripts/install-deps installs it)";
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    QString output;
    ASSERT_EQ(RunTool(CORVEX_CPACK, {"-G", "DEB", "--config", CORVEX_BUILD_DIR "/CPackConfig.cmake", "-B", folder.path()},
                      &output),
              0)
        << Str(output);
    const QStringList packages = QDir(folder.path()).entryList({"corvexpro_*.deb"});
    ASSERT_EQ(packages.size(), 1) << Str(output);
    const int status = RunTool("lintian", {"--allow-root", folder.path() + '/' + packages[0]}, &output);
    const QStringList errors = output.split(u'\n').filter(QRegularExpression("^E: "));
    EXPECT_TRUE(errors.isEmpty()) << Str(output);
    EXPECT_EQ(status, 0) << Str(output);
}

} // namespace
