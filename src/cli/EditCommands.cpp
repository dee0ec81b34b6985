/*
 * Replaces the points of one project curve from a text, and compares two projects. The first
 * command checks its arguments, then reads and checks the whole text, and only then opens the
 * project, changes the curve through the editor and saves under the given name; a failure on the
 * way ends before the save. The second opens both files and turns the list of differences into
 * output and exit status. Both work through CliProject, whose start() comes before open().
 */
#include "EditCommands.h"

#include "CliProject.h"
#include "InputFile.h"
#include "PointsText.h"
#include "ProjectDiff.h"

#include <QFile>

namespace {

const char kSetPointsUsage[] =
    "usage: quorvel-cli project set-points FILE.tbp --curve N --csv IN --save OUT.tbp\n"
    "Curve N (1 to the project's curve count) takes exactly the points of IN (- for standard\n"
    "input): one point a line, rpm and advance separated by a tab, comma, semicolon or blanks,\n"
    "an optional heading line of words; the data grid's copy is read as its 50-rpm samples.\n"
    "The project is saved as OUT.tbp. Points whose rpm does not rise, rpm outside 0-16000 or\n"
    "written with a thousands separator (1.500), points ending below 550 rpm, advance outside\n"
    "-90..90, a value that is no number or more than 500 points: status 2, one line naming\n"
    "the line of IN, and nothing is written.\n";
const char kDiffUsage[] =
    "usage: quorvel-cli diff A.tbp B.tbp\n"
    "Prints one line per difference between the two project files: options by name\n"
    "(\"shift delay time: 0 -> 40\"), limiters, and points by curve and rpm\n"
    "(\"curve 5: 7000 rpm: 15.75 -> 18.25\"; a point in one file only says \"only in\" it).\n"
    "Exit status 0 and no output when they are the same, 4 when they differ, 2 for bad usage.\n";

// The value after `option`, removed from args with it; empty when missing.
QString TakeOption(QStringList& args, const QString& option)
{
    const qsizetype at = args.indexOf(option);
    if (at < 0 || at + 1 >= args.size())
        return {};
    const QString value = args[at + 1];
    args.remove(at, 2);
    return value;
}

// Standard input and files go by the same size limit. The text stays none when either fails, and
// the one Fail() below tells the reason.
std::optional<QByteArray> ReadInput(const QString& path)
{
    QString reason;
    std::optional<QByteArray> text;
    if (path == QLatin1String("-")) {
        QFile in;
        if (in.open(stdin, QIODevice::ReadOnly))
            text = ReadInputDevice(in, kMaxPointsTextBytes, &reason);
        else
            reason = in.errorString();
    } else {
        text = ReadInputFile(path, kMaxPointsTextBytes, &reason);
    }
    if (!text)
        Fail(QStringLiteral("cannot read %1: %2").arg(path, reason));
    return text;
}

} // namespace

int RunSetPointsCommand(const QStringList& arguments)
{
    if (WantsHelp(arguments)) {
        PrintOut(QByteArray(kSetPointsUsage));
        return kExitOk;
    }
    QStringList args = arguments;
    const QString curveText = TakeOption(args, QStringLiteral("--curve"));
    const QString in = TakeOption(args, QStringLiteral("--csv"));
    const QString out = TakeOption(args, QStringLiteral("--save"));
    if (args.size() != 1 || curveText.isEmpty() || in.isEmpty() || out.isEmpty())
        return Fail(QStringLiteral("usage: quorvel-cli project set-points FILE.tbp --curve N "
                                   "--csv IN --save OUT.tbp"));
    bool isNumber = false;
    const int curve = curveText.toInt(&isNumber);
    // A first check that needs no project; the curve count of the one opened is checked further
    // down.
    if (!isNumber || curve < 1 || curve > kCurveCount)
        return Fail(QStringLiteral("--curve: %1 is not a curve (1 to 6)").arg(curveText));
    // OutputPathUsable() accepts "-", so that is refused here by itself. For another bad path the
    // reason has been told and just the status is left.
    if (!OutputPathUsable(out, QStringLiteral("--save")) || IsStandardOutput(out))
        return IsStandardOutput(out) ? Fail(QStringLiteral("--save: - is not a project file"))
                                     : kExitUsage;
    const std::optional<QByteArray> text = ReadInput(in);
    if (!text)
        return kExitUsage;
    const PointsReading reading = ReadPointsText(*text);
    if (reading.problem != PointProblem::None)
        return Fail(
            QStringLiteral("%1: %2").arg(in, ReadingProblemText(reading, PointTextsFor(0))));
    CliProject cli;
    if (!cli.start() || !cli.open(args[0]))
        return kExitUsage;
    // Known only once the project is open: --curve 5 on a project of 4 curves passes the first
    // check and stops here.
    if (curve > cli.editor->project().curve_count)
        return Fail(QStringLiteral("--curve: the project uses %1 curves, not curve %2")
                        .arg(cli.editor->project().curve_count)
                        .arg(curve));
    // Curves count from 0 inside, so --curve 1 activates curve 0. The choice must come before the
    // replacement, which goes to the active curve.
    cli.editor->model().choose(ActivateCurve(curve - 1));
    cli.editor->run(CurveCommands::replacePoints(
        &UndoTexts::importCurve, cli.editor->model().activeCurve(), reading.points));
    return cli.editor->files().save(out) ? kExitOk : kExitUsage;
}

int RunDiffCommand(const QStringList& args)
{
    if (WantsHelp(args)) {
        PrintOut(QByteArray(kDiffUsage));
        return kExitOk;
    }
    if (args.size() != 2)
        return Fail(QStringLiteral("usage: quorvel-cli diff A.tbp B.tbp"));
    // Each file opens into a fresh project: opening keeps some values of the
    // project before it (the limiter labels of curves the file leaves out).
    CliProject a;
    CliProject b;
    // Stops at the first failure, so b is not started when a cannot be opened.
    if (!a.start() || !a.open(args[0]) || !b.start() || !b.open(args[1]))
        return kExitUsage;
    const QStringList lines =
        ProjectDifferences(a.editor->project(), b.editor->project(), args[0], args[1]);
    if (lines.isEmpty())
        return kExitOk;
    // join() puts no line end after the last difference, so one is added.
    PrintOut(lines.join(QLatin1Char('\n')) + QLatin1Char('\n'));
    return kExitDiffers;
}
