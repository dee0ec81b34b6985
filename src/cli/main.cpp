// quorvel-cli: the program's work without its window, for benches and scripts.
#include "BenchCommand.h"
#include "BenchPasswordCommand.h"
#include "CatalogueCommands.h"
#include "CliApplication.h"
#include "CliCommon.h"
#include "EditCommands.h"
#include "HistoryCommand.h"
#include "ImageCommands.h"
#include "LinkCommands.h"
#include "ProjectCommands.h"
#include "SimulateCommand.h"

namespace {

// Kept by hand beside the table in Run: a command added there does not show up here by itself.
const char kUsage[] =
    "usage: quorvel-cli <group> <command> ... | quorvel-cli <command> ...\n"
    "\n"
    "groups:\n"
    "  catalogue   scramble, unscramble and list engine catalogue files\n"
    "  project     show, export, print and edit project files\n"
    "\n"
    "commands:\n"
    "  frames      the commands a send writes to a unit\n"
    "  send        program a unit with a project\n"
    "  bench       program unit after unit, on several ports at once\n"
    "  bench-password  set the password that unlocks a project locked for the bench\n"
    "  compare     show where a unit differs from a project\n"
    "  diff        show where two project files differ\n"
    "  read        read back what a unit holds\n"
    "  restore     put a unit back as its backup image holds it\n"
    "  history     list the writes kept of a unit\n"
    "  settings    ask a unit what it was built for\n"
    "  simulate    serve a simulated unit on a pseudo-terminal\n"
    "\n"
    "Exit status: 0 done, 1 refused by the unit, 2 bad usage or unreadable file,\n"
    "3 the link failed, 4 the unit holds other values than the project (send --verify,\n"
    "compare) or than the image (restore), or the projects differ (diff). Run\n"
    "'quorvel-cli <group> --help' for a group's commands.\n";

// Takes the arguments without the program's name and strips one more word before passing them on,
// so "project show X" reaches RunProjectCommand as "show X". The status returned becomes the exit
// status of the process.
int Run(const QStringList& args)
{
    if (args.isEmpty())
        return Fail(QStringLiteral("missing command (see 'quorvel-cli --help')"));
    // Only a first word counts as a request for this text; "send --help" goes to RunSendCommand
    // with "--help" as its argument.
    if (args[0] == QLatin1String("--help") || args[0] == QLatin1String("-h")) {
        PrintOut(QByteArray(kUsage));
        return kExitOk;
    }
    // The groups are matched ahead of the table and pick their own command from the words that
    // follow.
    if (args[0] == QLatin1String("catalogue"))
        return RunCatalogueCommand(args.mid(1));
    if (args[0] == QLatin1String("project"))
        return RunProjectCommand(args.mid(1));
    using Command = int (*)(const QStringList&);
    // Every entry shares one signature, so a new command needs only a line here and a function
    // that takes the remaining arguments.
    const std::pair<const char*, Command> commands[] = {
        {"frames", RunFramesCommand},
        {"send", RunSendCommand},
        {"compare", RunCompareCommand},
        {"diff", RunDiffCommand},
        {"read", RunReadCommand},
        {"settings", RunSettingsCommand},
        {"simulate", RunSimulateCommand},
        {"restore", RunRestoreCommand},
        {"history", RunHistoryCommand},
        {"bench", RunBenchCommand},
        {"bench-password", RunBenchPasswordCommand}};
    for (const auto& [name, run] : commands) {
        // The whole word must match, so "bench" never catches "bench-password" and the order of
        // the table does not matter.
        if (args[0] == QLatin1String(name))
            return run(args.mid(1));
    }
    return Fail(QStringLiteral("unknown command '%1' (see 'quorvel-cli --help')").arg(args[0]));
}

} // namespace

// Output that could not be written turns a success into kExitUsage, while a command that already
// failed keeps its own, more telling status.
int main(int argc, char* argv[])
{
    const auto app = MakeCliApplication(argc, argv);
    // The first argument is the program's name, which Run does not expect.
    const int status = Run(app->arguments().mid(1));
    // What a script reads must not vanish on a full disk or a closed pipe
    // while the tool says it succeeded.
    if (!StandardOutputWritten())
        return status == kExitOk ? kExitUsage : status;
    return status;
}
