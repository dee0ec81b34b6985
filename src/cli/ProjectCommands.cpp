/*
 * Dispatches the project subcommands and carries out two of them: one prints a project's info text
 * and curve points, the other tabulates the advance of its curves as CSV. RunProjectCommand drops
 * the command word and hands the remaining arguments to a handler, here or in the sheet and edit
 * commands. Both handlers here answer a help request first, check their arguments, then start and
 * open a CliProject and read the project through its editor. The output is built whole in memory
 * before it is printed or written, so a failed open leaves no partial result.
 */
#include "ProjectCommands.h"

#include "CliProject.h"
#include "EditCommands.h"
#include "FileSaving.h"
#include "Numbers.h"
#include "SheetCommands.h"

namespace {

const char kProjectUsage[] =
    "usage: quorvel-cli project <command> ...\n"
    "\n"
    "commands:\n"
    "  info FILE.tbp               print the Project Info text and the curves in use\n"
    "  export FILE.tbp --csv OUT   write the advance of the curves in use every 50 rpm as CSV\n"
    "  grid FILE.tbp [--curve N]   print a curve's data grid, as the window shows it\n"
    "  print FILE.tbp --pdf OUT.pdf [--sheet curve|project]\n"
    "                              write the printed sheet of the project or its active curve\n"
    "  set-points FILE.tbp --curve N --csv IN --save OUT.tbp\n"
    "                              give curve N the points of a text or CSV file\n"
    "\n"
    "The project is opened against the installed catalogue, as the program opens it.\n";
const char kInfoUsage[] =
    "usage: quorvel-cli project info FILE.tbp\n"
    "Prints the Project Info text, then for each curve in use a line \"curve N limiter LABEL\"\n"
    "followed by its points, one \"rpm advance\" line each, and an empty line.\n";
const char kExportUsage[] = "usage: quorvel-cli project export FILE.tbp --csv OUT\n"
                            "Writes OUT (- for standard output): a header row \"rpm,curve1,...\" "
                            "and the advance in degrees of every curve in\n"
                            "use at 0, 50, ... 16000 rpm.\n";

// Clamps the project's count to 0..kCurveCount, so the loops over curves stay within that limit
// whatever the count says; a count of -1 gives no curves.
int CurvesInUse(const Project& project)
{
    return qBound(0, project.curve_count, kCurveCount);
}

int Info(const QStringList& args)
{
    if (WantsHelp(args)) {
        PrintOut(QByteArray(kInfoUsage));
        return kExitOk;
    }
    if (args.size() != 1)
        return Fail(QStringLiteral("usage: quorvel-cli project info FILE.tbp"));
    CliProject cli;
    if (!cli.start() || !cli.open(args[0]))
        return kExitUsage;
    // A reference into the editor that cli holds, so cli must outlive every use of it.
    const Project& p = cli.editor->project();
    QString text = ProjectInfoText(cli.editor->project(), cli.editor->state().texts()) +
                   QStringLiteral("\n\n");
    for (int k = 0; k < CurvesInUse(p); ++k) {
        const IgnitionCurve& curve = p.curves[std::size_t(k)];
        text += QStringLiteral("curve %1 limiter %2\n").arg(k + 1).arg(curve.limiter);
        for (const CurvePoint& point : curve.points)
            text += QString::fromLatin1(FormatPointLine(point)) + QLatin1Char('\n');
        text += QLatin1Char('\n');
    }
    PrintOut(text);
    return kExitOk;
}

int Export(const QStringList& args)
{
    if (WantsHelp(args)) {
        PrintOut(QByteArray(kExportUsage));
        return kExitOk;
    }
    const qsizetype csv = args.indexOf(QStringLiteral("--csv"));
    // Exactly three words, with --csv first or second, so that a value always follows it.
    if (args.size() != 3 || csv < 0 || csv == args.size() - 1)
        return Fail(QStringLiteral("usage: quorvel-cli project export FILE.tbp --csv OUT"));
    const QString out = args[csv + 1];
    // For "--csv OUT FILE" the option is at 0 and the project at 2; for "FILE --csv OUT" it is at
    // 1 and the project at 0.
    const QString in = args[csv == 0 ? 2 : 0];
    if (!OutputPathUsable(out, QStringLiteral("--csv")))
        return kExitUsage;
    CliProject cli;
    if (!cli.start() || !cli.open(in))
        return kExitUsage;
    const Project& p = cli.editor->project();
    QByteArray text = "rpm";
    for (int k = 0; k < CurvesInUse(p); ++k)
        text += ",curve" + QByteArray::number(k + 1);
    text += '\n';
    // Both ends get a row: up to the 16000 rpm the help names, steps of 50 make 321 rows. Curves
    // are evaluated by index from 0, while the header numbers them from 1.
    for (int rpm = 0; rpm <= kMaxRpm; rpm += 50) {
        text += QByteArray::number(rpm);
        for (int k = 0; k < CurvesInUse(p); ++k)
            text += ',' + ShortestText(p.EvaluateCurve(k, rpm));
        text += '\n';
    }
    return WriteOutput(out, text) ? kExitOk : kExitUsage;
}

} // namespace

int RunProjectCommand(const QStringList& args)
{
    if (args.isEmpty())
        return Fail(QStringLiteral("missing project command (see 'quorvel-cli project --help')"));
    // Looks at the first word alone, so that "info --help" goes on to Info and prints that
    // command's own help.
    if (WantsHelp(args.mid(0, 1))) {
        PrintOut(QByteArray(kProjectUsage));
        return kExitOk;
    }
    const QStringList rest = args.mid(1);
    if (args[0] == QLatin1String("info"))
        return Info(rest);
    if (args[0] == QLatin1String("export"))
        return Export(rest);
    if (args[0] == QLatin1String("grid"))
        return RunGridCommand(rest);
    if (args[0] == QLatin1String("print"))
        return RunPrintCommand(rest);
    if (args[0] == QLatin1String("set-points"))
        return RunSetPointsCommand(rest);
    return Fail(QStringLiteral("unknown project command '%1' (see 'quorvel-cli project --help')")
                    .arg(args[0]));
}
