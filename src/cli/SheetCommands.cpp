/*
 * Prints a curve's data grid as text and writes a project's printed sheet as a PDF. Both commands
 * split their arguments with ParseArguments, turn option values into an index or a sheet kind, and
 * refuse bad values before a CliProject is started and opened. The grid or sheet is then made from
 * the state of the opened editor, which supplies the active curve when none is named.
 */
#include "SheetCommands.h"

#include "CliProject.h"
#include "DataGrid.h"
#include "FileSaving.h"
#include "PrintPage.h"

#include <map>
#include <optional>

namespace {

const char kGridUsage[] =
    "usage: quorvel-cli project grid FILE.tbp [--curve N]\n"
    "Prints the data grid of curve N (1 to 6; default the active curve) as the window shows\n"
    "it: 21 lines of 17 tab-separated cells, the first line starting with \"RPM\" and holding\n"
    "the thousands, each further line the rpm within the thousand and the advance every\n"
    "1000 rpm.\n";
const char kPrintUsage[] =
    "usage: quorvel-cli project print FILE.tbp --pdf OUT.pdf [--sheet curve|project]\n"
    "Writes the printed sheet as a PDF: the active curve's (curve) or the whole project's\n"
    "(project, the default), with every page its tables take. OUT.pdf - writes it to\n"
    "standard output.\n";

// A file name and options that each take a value, in any order.
struct Arguments
{
    QString file;
    std::map<QString, QString> options;
};

// Walks the words once: a known option takes the next word as its value, whatever that word looks
// like, and the first other word without a leading "--" becomes the file. A repeated option, an
// option without a value, an unknown option, a second file or no file at all gives nothing. For
// example, "--curve 2 a.tbp" gives the file a.tbp and the option --curve with value 2.
std::optional<Arguments> ParseArguments(const QStringList& args, const QStringList& known)
{
    Arguments parsed;
    for (qsizetype i = 0; i < args.size(); ++i) {
        if (known.contains(args[i])) {
            if (i + 1 == args.size() || parsed.options.count(args[i]) > 0)
                return std::nullopt;
            parsed.options[args[i]] = args[i + 1];
            // Steps over the value, which would otherwise be read as a file name or option of its
            // own.
            ++i;
        } else if (parsed.file.isEmpty() && !args[i].startsWith(QLatin1String("--"))) {
            parsed.file = args[i];
        } else {
            return std::nullopt;
        }
    }
    if (parsed.file.isEmpty())
        return std::nullopt;
    return parsed;
}

// Curve 1 to 6 as index 0 to 5; nothing for anything else.
std::optional<int> CurveIndex(const QString& text)
{
    bool ok = false;
    const int n = text.toInt(&ok);
    // Text that is no whole number leaves ok false; "6" passes and becomes 5, while "0" and "7"
    // are refused.
    if (!ok || n < 1 || n > kCurveCount)
        return std::nullopt;
    return n - 1;
}

// The match is exact, including case; nothing for any other name.
std::optional<PrintSheet> SheetNamed(const QString& name)
{
    if (name == QLatin1String("curve"))
        return PrintSheet::Curve;
    if (name == QLatin1String("project"))
        return PrintSheet::Project;
    return std::nullopt;
}

} // namespace

int RunGridCommand(const QStringList& args)
{
    if (WantsHelp(args)) {
        PrintOut(QByteArray(kGridUsage));
        return kExitOk;
    }
    const auto parsed = ParseArguments(args, {QStringLiteral("--curve")});
    if (!parsed)
        return Fail(QStringLiteral("usage: quorvel-cli project grid FILE.tbp [--curve N]"));
    // Stays empty without --curve, because the active curve is not known until the project is
    // open.
    std::optional<int> curve;
    if (auto it = parsed->options.find(QStringLiteral("--curve")); it != parsed->options.end()) {
        curve = CurveIndex(it->second);
        if (!curve)
            return Fail(QStringLiteral("--curve takes 1 to 6, not '%1'").arg(it->second));
    }
    CliProject cli;
    if (!cli.start() || !cli.open(parsed->file))
        return kExitUsage;
    const Project& project = cli.editor->project();
    PrintOut(
        GridCopyText(MakeDataGrid(project, curve.value_or(cli.editor->model().activeCurve()))));
    return kExitOk;
}

int RunPrintCommand(const QStringList& args)
{
    if (WantsHelp(args)) {
        PrintOut(QByteArray(kPrintUsage));
        return kExitOk;
    }
    const auto parsed = ParseArguments(args, {QStringLiteral("--pdf"), QStringLiteral("--sheet")});
    const QString usage = QStringLiteral(
        "usage: quorvel-cli project print FILE.tbp --pdf OUT.pdf [--sheet curve|project]");
    if (!parsed || parsed->options.count(QStringLiteral("--pdf")) == 0)
        return Fail(usage);
    const auto sheetOption = parsed->options.find(QStringLiteral("--sheet"));
    // One branch is a plain value and the other an optional, so the result is an optional; the
    // default always holds a value.
    const auto sheet = sheetOption == parsed->options.end() ? PrintSheet::Project
                                                            : SheetNamed(sheetOption->second);
    // Reached empty only when --sheet was given, so sheetOption points at a real entry in the
    // message.
    if (!sheet)
        return Fail(
            QStringLiteral("--sheet takes curve or project, not '%1'").arg(sheetOption->second));
    // at() cannot throw here: a missing --pdf has already ended in the usage message.
    const QString out = parsed->options.at(QStringLiteral("--pdf"));
    if (!OutputPathUsable(out, QStringLiteral("--pdf")))
        return kExitUsage;
    CliProject cli;
    if (!cli.start() || !cli.open(parsed->file))
        return kExitUsage;
    const ProjectEditor& editor = *cli.editor;
    const QByteArray pdf =
        SheetPdf({editor.project(), editor.model().view(), editor.state().fileName()}, *sheet,
                 SheetDocumentName(editor.state().installation(), *sheet));
    // An empty result counts as a failed drawing and is caught before WriteOutput, so no empty PDF
    // is written.
    if (pdf.isEmpty())
        return Fail(QStringLiteral("cannot draw the sheet"));
    return WriteOutput(out, pdf) ? kExitOk : kExitUsage;
}
