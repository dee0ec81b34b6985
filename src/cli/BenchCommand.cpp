/*
 * Runs the bench command: it turns the arguments into a BenchJob, gives the Bench its ports and
 * unit ids, and stays in an event loop until the Bench reports that it is over. Options, id file,
 * report, project and ports are checked in that order before the bench starts, and a failure there
 * ends the command with the usage code. While it runs, the Bench's signals drive the status board,
 * standard output and the report, and lines from standard input go back to the Bench as ids or as
 * a sign that the next units are in place.
 */
#include "BenchCommand.h"

#include "Bench.h"
#include "BenchOutput.h"
#include "CliCommon.h"
#include "FileSaving.h"
#include "InputFile.h"
#include "InputLines.h"
#include "Interrupts.h"
#include "LimitLine.h"
#include "LinkCommand.h"
#include "NumberSettings.h"
#include "ProjectFile.h"
#include "SerialLine.h"
#include "TerminalCheck.h"
#include "UnitHistory.h"
#include "WriteBackup.h"

#include <cstdio>
#include <list>
#include <QCoreApplication>
#include <QEventLoop>
#include <QFileInfo>

namespace {

const char kUsage[] =
    "usage: quorvel-cli bench PROJECT.tbp --port PORT [--port PORT2 ...] [--verify]\n"
    "       [--count N] [--unit-id-from FILE|-] [--report FILE.csv] [--json]\n"
    "       [--unit-file UNIT.json] [--usb] [--backup DIR] [--lang N] [--reply-timeout MS]\n"
    "PORT: COM1..COM4, USB (the FTDI cable), a device path (/dev/ttyUSB0), or sim with\n"
    "--unit-file UNIT.json. Programs the project into the unit on each port, every port\n"
    "on its own and all at once; a unit of another engine or kind is refused before any\n"
    "write. When a port's unit has ended it waits for the next one there: the unit gone\n"
    "(no answer, or the device away) and a unit answering again, or Enter on a terminal.\n"
    "With standard input not a terminal it never waits for a key. Ends after N units,\n"
    "done or failed, over all ports, or on Ctrl+C (a unit under way is then stopped).\n"
    "--verify reads every written register back.\n"
    "--unit-id-from FILE: each unit takes the next line of FILE as its unit id; '-'\n"
    "reads them from standard input (typed or scanned: a scan also says the next unit\n"
    "is in place). No unit begins without an id; when they run out, no more begin.\n"
    "Each unit is kept in its history (under --backup DIR, else the documents folder's\n"
    "Units/) before it is written, and logged. Stderr: a status line a port, the\n"
    "totals after every unit. Stdout: a line a unit as it ends, then the totals;\n"
    "with --json one JSON object a unit instead (the totals then on stderr).\n"
    "--report FILE.csv adds a line a unit to FILE as it ends, under the heading:\n"
    "date and time,port,unit id,unit engine number,unit engine,project engine number,\n"
    "fingerprint before,fingerprint after,outcome,verified,registers written,seconds,\n"
    "reason,history\n"
    "Exit 0 every unit programmed (and verified with --verify), 4 a unit holds other\n"
    "values than written, else 3 a link failed (or a unit was stopped), else 1 a unit\n"
    "was refused; 2 bad usage, or a report or log that cannot be written.\n";

// The arguments once parsed. An optional without a value means the option was not given, which for
// `count` means no limit was named and for `idsFrom` that units need no id.
struct BenchOptions
{
    QStringList ports;
    std::optional<int> count;
    std::optional<QString> idsFrom;
    std::optional<QString> report;
    bool json = false;
    LinkOptions link; // the options the link commands share
};

// The bench's own options; the rest are the link commands'. None (and
// why on stderr) when they are no bench's.
std::optional<BenchOptions> ParseBenchOptions(const QStringList& args)
{
    BenchOptions o;
    QStringList rest;
    for (qsizetype i = 0; i < args.size(); ++i) {
        const QString& a = args[i];
        const bool hasValue = i + 1 < args.size();
        if (a == QLatin1String("--json")) {
            o.json = true;
        } else if (a == QLatin1String("--port") || a == QLatin1String("--count") ||
                   a == QLatin1String("--unit-id-from") || a == QLatin1String("--report")) {
            // The comma runs Fail for its message, drops its result and returns no options; the
            // other refusals in this function work the same way.
            if (!hasValue)
                return Fail(QStringLiteral("%1 needs a value").arg(a)), std::nullopt;
            const QString value = args[++i];
            if (a == QLatin1String("--port"))
                o.ports << value;
            else if (a == QLatin1String("--unit-id-from"))
                o.idsFrom = value;
            else if (a == QLatin1String("--report"))
                o.report = value;
            else {
                bool ok = false;
                o.count = value.toInt(&ok);
                // toInt clears `ok` for text such as "2x", while "0" converts well and is caught
                // by the second test.
                if (!ok || *o.count < 1)
                    return Fail(QStringLiteral("--count takes a whole number of units, 1 or more")),
                           std::nullopt;
            }
        } else {
            // Anything unknown here, the project path included, is left for ParseOptions, which
            // also reports the errors in it.
            rest << a;
        }
    }
    o.link = ParseOptions(rest);
    if (!o.link.error.isEmpty())
        return Fail(o.link.error), std::nullopt;
    // ParseOptions accepts these for other link commands. Naming them here refuses them aloud
    // instead of letting a bench run as if they had not been given.
    const std::pair<bool, const char*> foreign[] = {
        {o.link.save.has_value(), "--save"},
        {o.link.image.has_value(), "--image"},
        {!o.link.changesFrom.isEmpty(), "--changes-from"},
        {o.link.imageOut.has_value(), "--image-out"},
        {o.link.noBackup, "--no-backup"},
        {o.link.dryRun, "--dry-run"},
        {!o.link.unit.isEmpty(), "--unit"}};
    for (const auto& [given, name] : foreign) {
        if (given)
            return Fail(QStringLiteral("%1 is no option of bench").arg(QLatin1String(name))),
                   std::nullopt;
    }
    // Exactly one word may remain, the project file, and at least one port is needed. The message
    // is the first two lines of kUsage, so the synopsis has to stay in those lines.
    if (o.link.rest.size() != 1 || o.ports.isEmpty())
        return Fail(QString::fromLatin1(kUsage).section(QLatin1Char('\n'), 0, 1)), std::nullopt;
    if (o.ports.removeDuplicates() > 0)
        return Fail(QStringLiteral("a port is named twice: one unit, one line")), std::nullopt;
    return o;
}

// The unit ids of a file, one a line, blank lines skipped.
std::optional<QStringList> IdsOfFile(const QString& path)
{
    QString error;
    const auto bytes = ReadInputFile(path, 16 * 1024 * 1024, &error);
    if (!bytes)
        return Fail(QStringLiteral("cannot read %1: %2").arg(path, error)), std::nullopt;
    QStringList ids;
    // Trimming also takes off the carriage return of a file with CRLF line ends. Order and
    // repeated ids are kept, and a file with no ids gives an empty list, not a failure.
    for (const QString& line : QString::fromUtf8(*bytes).split(QLatin1Char('\n'))) {
        if (!line.trimmed().isEmpty())
            ids << line.trimmed();
    }
    return ids;
}

// The simulated units of `sim` ports: each port has a unit of its own.
using SimulatedUnits = std::list<std::optional<UnitSimulator>>;

// Gives the bench one station for each --port, in the order given. False means a channel could not
// be made; the ports added before it stay in the bench, and the caller then leaves without
// starting it.
bool AddPorts(Bench& bench, const BenchOptions& o, SimulatedUnits& units)
{
    for (const QString& port : o.ports) {
        PortChoiceOptions choice;
        choice.port = port;
        choice.unitFile = o.link.unitFile;
        // A std::list does not move its elements as it grows, so the reference caught by the
        // channel maker below stays good when further ports are added. A vector would break it.
        std::optional<UnitSimulator>& unit = units.emplace_back();
        // Said wrong here, before any port starts; made again on the port's thread.
        if (!MakeChannel(choice, unit))
            return false;
        // The cable's name is matched in any case. --usb alters the transport of a `sim` port
        // only; a device path stays serial with or without it.
        const bool cable = port.compare(QLatin1String("USB"), Qt::CaseInsensitive) == 0;
        const bool usb = cable || (o.link.usb && port == QLatin1String("sim"));
        bench.addPort(port, usb ? LinkTransport::Usb : LinkTransport::Serial,
                      [choice, &unit] { return MakeChannel(choice, unit); });
    }
    return true;
}

// What every port does, from the options and the program's model.
BenchJob JobOf(const BenchOptions& o, const CliProject& cli, int replyTimeoutMs)
{
    // The job points to the project and the catalogue inside `cli` instead of copying them, so
    // `cli` has to outlive the bench that holds the job.
    const Installation& inst = cli.editor->state().installation();
    BenchJob job;
    job.project = &cli.editor->project();
    job.catalogue = &cli.catalogue;
    job.brandFilter = inst.brandFilter;
    job.file = QFileInfo(o.link.rest[0]).absoluteFilePath();
    // The project text is made once, before any unit starts, so every port works with the same
    // text.
    job.projectText = ToCrLf(ProjectFileText(cli.editor->project(), QStringLiteral("none")));
    job.verify = o.link.verify;
    job.language = cli.editor->state().language();
    // --backup names the root itself. Without it the root comes from the documents folder, and
    // RunBenchCommand warns when the result is empty.
    job.historyRoot = o.link.backup ? *o.link.backup : UnitHistory::InDocuments(inst.docsFolder);
    job.docsFolder = inst.docsFolder;
    job.programVersion = QStringLiteral(QUORVEL_VERSION);
    job.replyTimeoutMs = replyTimeoutMs;
    return job;
}

// A unit cut part-way: what it left and the commands that put it back and
// that go on from what it left, as a send cut part-way tells them.
void TellUnitWaysBack(const BenchOptions& o, const BenchJob& job, const BenchRecord& record,
                      StatusBoard& board)
{
    const bool sim = record.run.port == QLatin1String("sim");
    // Gives the path of a file in the unit's history, or an empty string when the unit has no
    // history or the file was not written.
    const auto kept = [&](const char* name) {
        const QString file = record.history + QLatin1Char('/') + QLatin1String(name);
        return !record.history.isEmpty() && QFileInfo::exists(file) ? file : QString();
    };
    // The unit file and --usb belong in the suggested command only for a simulated port; for a
    // real one the port's name is passed with neither.
    TellWaysBack(record.run.port + QStringLiteral(": ") + record.left, kept("before.json"),
                 kept("partly-written.json"), QStringLiteral("send ") + ShellWord(job.file),
                 PortWords(record.run.port, sim ? o.link.unitFile : QString(), sim && o.link.usb),
                 [&](const QString& line) { board.say(QStringLiteral("quorvel-cli: ") + line); });
}

} // namespace

int RunBenchCommand(const QStringList& args)
{
    if (WantsHelp(args)) {
        // The example device path in the text is replaced by the one SerialDevicePathExample
        // gives. The literal here has to match the one in kUsage, or the replacement finds
        // nothing.
        PrintOut(QByteArray(kUsage).replace(QByteArrayLiteral("/dev/ttyUSB0"),
                                            SerialDevicePathExample().toUtf8()));
        return kExitOk;
    }
    const auto o = ParseBenchOptions(args);
    if (!o)
        return kExitUsage;
    std::optional<QStringList> fileIds;
    const bool idsFromInput = o->idsFrom == QLatin1String("-");
    // The assignment inside the condition is meant: the file is read only when a path other than
    // "-" was given, and a file that cannot be read ends the command.
    if (o->idsFrom && !idsFromInput && !(fileIds = IdsOfFile(*o->idsFrom)))
        return kExitUsage;
    const std::optional<BenchReport> report =
        o->report ? std::optional(BenchReport(*o->report)) : std::nullopt;
    // Tested before the project is opened and any port is made, so a bench does not begin with a
    // report it cannot write.
    if (report && !report->usable())
        return kExitUsage;
    CliProject cli;
    if (!cli.start(o->link.language) || !cli.open(o->link.rest[0]))
        return kExitUsage;
    // A timeout on the command line wins; the stored setting is read only without one.
    int replyTimeoutMs = o->link.replyTimeoutMs.value_or(0);
    if (!o->link.replyTimeoutMs) {
        StderrSink sink;
        replyTimeoutMs = ReadReplyTimeoutMs(QStringLiteral("quorvel"), sink);
    }
    for (const QString& line : PointsAboveLimit(cli.editor->project()))
        cli.sink.showMessage({line, MessageIcon::Warning});
    // The simulated units outlive the ports whose lines they answer.
    SimulatedUnits units;
    // Declared after `cli` and `units`, so it is destroyed before them: its job points into the
    // one and its channel makers refer to the other.
    Bench bench(JobOf(*o, cli, replyTimeoutMs), o->count, o->idsFrom.has_value());
    if (bench.job().historyRoot.isEmpty())
        Fail(QStringLiteral(
            "no documents folder: no unit's history is kept (--backup DIR keeps one)"));
    if (!AddPorts(bench, *o, units))
        return kExitUsage;

    StatusBoard board(bench);
    bool reportFailed = false;
    // The board is the context object of these connections, so they end with it, and the lambdas
    // may refer to the locals declared above.
    QObject::connect(&bench, &Bench::stationChanged, &board, &StatusBoard::changed);
    QObject::connect(&bench, &Bench::told, &board, [&](const QString& text) {
        board.say(QStringLiteral("quorvel-cli: ") + text);
    });
    QObject::connect(&bench, &Bench::unitEnded, &board, [&](const BenchRecord& record) {
        if (o->json)
            PrintOut(BenchRecordJson(record) + '\n');
        else
            PrintOut(UnitLine(record) + QLatin1Char('\n'));
        // Sends the line out at once, so a program reading through a pipe sees each unit as it
        // ends and not when a buffer fills.
        std::fflush(stdout);
        if (!record.left.isEmpty())
            TellUnitWaysBack(*o, bench.job(), record, board);
        // add stands first in the test, so later units are still offered to the report after a
        // failure, while the message and the end of intake come once.
        if (report && !report->add(record) && !reportFailed) {
            // A unit without its record is no unit a quality manager can trust.
            reportFailed = true;
            board.say(QStringLiteral("quorvel-cli: no more units begin"));
            bench.endIntake();
        }
        // Without a live board the totals are written as a line of their own after each unit.
        if (!board.live())
            board.say(TotalsText(bench.tally()));
    });

    // Whether standard input is a terminal decides two things: whether it is read at all when no
    // ids come from it, and what giveId is told about an id read from it.
    const bool keys = StandardInputIsTerminal();
    InputLines input;
    QObject::connect(&input, &InputLines::line, &bench, [&](const QString& text) {
        if (idsFromInput) {
            // A bare Enter is no id and is passed over, so it does not use up a unit's turn.
            if (!text.isEmpty())
                bench.giveId(text, keys);
        } else {
            // The text of the line does not matter here: any line counts as the Enter that says
            // the next units are in place.
            bench.nextUnitsInPlace();
        }
    });
    // The end of input matters only when the ids come from it. Otherwise closing the terminal's
    // input leaves the bench running.
    QObject::connect(&input, &InputLines::ended, &bench, [&] {
        if (idsFromInput)
            bench.idsEnded();
    });
    // With ids from a file or none, standard input only carries keys.
    if (idsFromInput || keys)
        input.start();
    // The whole list is handed over before the bench starts, and idsEnded follows at once because
    // a file brings no more. An empty file therefore ends the ids straight away.
    if (fileIds) {
        for (const QString& id : *fileIds)
            bench.giveId(id, false);
        bench.idsEnded();
    }

    // Connected before start, so that an end during the run reaches the loop.
    QEventLoop loop;
    QObject::connect(&bench, &Bench::over, &loop, &QEventLoop::quit);
    // An interrupt asks the bench to stop but does not leave the loop itself; that still waits for
    // `over`, so the closing steps below run in this case too.
    const InterruptWatch interrupt([&] {
        board.say(QStringLiteral("quorvel-cli: interrupted; units under way are stopped"));
        bench.stop();
    });
    bench.start();
    // The bench may already be over when start returns. The quit would then have come before the
    // loop ran and had no effect, and exec would wait for a signal that is past.
    if (!bench.isOver())
        loop.exec();
    // The board is finished before the closing totals are printed, so its status lines are done
    // with by then.
    board.finish();
    const QString totals = TotalsText(bench.tally()) + QLatin1Char('\n');
    // Keeps standard output to JSON objects alone, so a reader need not tell the totals from a
    // unit.
    if (o->json)
        std::fputs(totals.toUtf8().constData(), stderr);
    else
        PrintOut(totals);
    // A failed report turns only a success into the usage code; a unit that failed or was refused
    // keeps its own, more telling status.
    if (reportFailed && bench.status() == kExitOk)
        return kExitUsage;
    return bench.status();
}
