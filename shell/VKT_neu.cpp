// The program's main module: the main block.

#include "localisation/frmSprache.h"
#include "platform/Application.h"
#include "platform/Environment.h"
#include "shell/DoppelStart.h"
#include "shell/Haupt.h"
#include "shell/Haupt_Globals.h"
#include "shell/Info.h"
#include "shell/frmOptionen.h"
#include "shell/frmThumbHint.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <optional>

namespace {

const char Usage[] =
    "Usage: corvexpro [FOLDER | FILE]\n"
    "       corvexpro /R:COMMANDFILE\n"
    "       corvexpro --help | --version\n"
    "\n"
    "Renames, moves, copies and sorts many files in one batch, with a preview and an\n"
    "undo of the last batch.\n"
    "\n"
    "  FOLDER           open the window with both explorers in FOLDER\n"
    "  FILE             open the window in FILE's folder, FILE selected on the left\n"
    "  /R:COMMANDFILE   carry out a command file unattended: no window, no display\n"
    "                   needed\n"
    "  -h, --help       show this help and exit\n"
    "  --version        show the program's name and version and exit\n"
    "\n"
    "Exit status:\n"
    "  0  all carried out (a /R: run), or the window closed\n"
    "  1  entries of a /R: run failed (a report on standard error), another start\n"
    "     of the program is running, or there is no display for the window\n"
    "  2  the command file cannot be read or parsed, or an unknown option\n"
    "\n"
    "Files:\n"
    "  $XDG_CONFIG_HOME/Wexmoor/CorvexPro.reg  the settings\n"
    "                             ($XDG_CONFIG_HOME defaults to ~/.config)\n"
    "  $XDG_DATA_HOME/Wexmoor/CorvexPro/       the undo log Protokoll.txt (unless\n"
    "                             the options name another working folder) and the\n"
    "                             plug-in list DLL_Liste.txt\n"
    "                             ($XDG_DATA_HOME defaults to ~/.local/share)\n"
    "  Run from its build folder, the program keeps these two files there.\n"
    "\n"
    "See corvexpro(1) for the command-file format.\n";

// The options that answer without starting the program: the exit status, or nothing
// for a normal start.
std::optional<int> AnswerOptions(int argc, char **argv)
{
    for (int i = 1; i < argc; ++i) {
        const char *argument = argv[i];
        if (std::strcmp(argument, "--help") == 0 || std::strcmp(argument, "-h") == 0) {
            std::fputs(Usage, stdout);
            return 0;
        }
        if (std::strcmp(argument, "--version") == 0) {
            std::fputs("Corvex Pro " CORVEX_VERSION "\n", stdout);
            return 0;
        }
        if (std::strncmp(argument, "--", 2) == 0) {
            std::fprintf(stderr, "corvexpro: unknown option %s\nTry 'corvexpro --help'.\n", argument);
            return 2;
        }
    }
    return std::nullopt;
}

int ProgramMain(int argc, char **argv)
{
    if (const auto status = AnswerOptions(argc, argv))
        return *status;
    const QString failure = PreparePlatform(argc > 1 && IsCommandFileRun(QString::fromLocal8Bit(argv[1])));
    if (!failure.isEmpty()) {
        std::fprintf(stderr, "%s\n", failure.toLocal8Bit().constData());
        return 1;
    }
    TApplication app(argc, argv);
    SetProgramArguments(argc, argv);
    if (const auto status = CheckSingleInstance())
        return *status;

    // The main window; its FormCreate runs in the constructor. In a command-file run it
    // has asked the event loop to end, and is never shown.
    auto mainWindow = std::make_unique<THauptForm>();
    // The dialogs; a command-file run needs none. The language dialog may show itself now.
    std::unique_ptr<TOptionenF> optionsDialog;
    std::unique_ptr<TSpracheF> languageDialog;
    std::unique_ptr<TInfoF> aboutBox;
    std::unique_ptr<TThumbForm> thumbForm;
    if (CommandFileName.isEmpty()) {
        optionsDialog = std::make_unique<TOptionenF>();
        languageDialog = std::make_unique<TSpracheF>();
        aboutBox = std::make_unique<TInfoF>();
        thumbForm = std::make_unique<TThumbForm>();
    }
    if (CommandFileName.isEmpty())
        mainWindow->show();
    const int status = app.exec();
    if (!CommandFileName.isEmpty()) {
        // The batch is carried out and its log closed: a window that was never shown,
        // and the batch's lists, need no tearing down.
        DoppelStartFinalization();
        std::fflush(nullptr);
        std::_Exit(status);
    }

    thumbForm.reset();
    aboutBox.reset();
    languageDialog.reset();
    optionsDialog.reset();
    mainWindow.reset();
    DoppelStartFinalization();
    return status;
}

} // namespace

int main(int argc, char **argv)
{
    return ProgramMain(argc, argv);
}
