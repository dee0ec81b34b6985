/*
 * Converts catalogue files between plain and scrambled form and prints their records. The first
 * argument picks the command and the rest goes to Transform() or List(), which both read the input
 * through ReadWhole() and pass it through ScrambleCatalogue() with the build's key. Scrambling and
 * unscrambling are the same operation here, so Transform() serves both and differs only in the
 * usage text it is given. Failures end in the usage status with a line on stderr.
 */
#include "CatalogueCommands.h"

#include "CatalogueFile.h"
#include "CliCommon.h"
#include "FileSaving.h"
#include "InputFile.h"
#include "Numbers.h"

#include <QFile>

namespace {

const char kCatalogueUsage[] =
    "usage: quorvel-cli catalogue <command> ...\n"
    "\n"
    "commands:\n"
    "  scramble IN OUT     scramble a plain catalogue text with this build's key\n"
    "  unscramble IN OUT   turn a catalogue file back into plain text\n"
    "  list FILE           print the records of a catalogue file in motor-number order\n"
    "\n"
    "Run 'quorvel-cli catalogue <command> --help' for one command.\n";

const char kScrambleUsage[] =
    "usage: quorvel-cli catalogue scramble IN OUT\n"
    "Writes IN scrambled with this build's catalogue key to OUT (- for standard output).\n";
const char kUnscrambleUsage[] =
    "usage: quorvel-cli catalogue unscramble IN OUT\n"
    "Writes the plain text of the catalogue file IN to OUT (- for standard output).\n";
const char kListUsage[] =
    "usage: quorvel-cli catalogue list FILE\n"
    "Prints one line per record of the catalogue file FILE in motor-number order: motor\n"
    "number, brand, engine name, tooth angle, correction file, program variant, offset\n"
    "angle, option flags, digital start rpm, limiter mode and brand category, separated by\n"
    "tabs, in UTF-8.\n";

// On failure this tells why and leaves bytes untouched, so callers only return their status.
bool ReadWhole(const QString& path, QByteArray& bytes)
{
    QString reason;
    auto read = ReadInputFile(path, kMaxCatalogueBytes, &reason);
    if (!read) {
        Fail(QStringLiteral("cannot read %1: %2").arg(path, reason));
        return false;
    }
    bytes = std::move(*read);
    return true;
}

int Transform(const QStringList& args, const char* usage)
{
    if (WantsHelp(args)) {
        PrintOut(QByteArray(usage));
        return kExitOk;
    }
    // Fail() adds its own line end, so just the first line of the usage is passed: section 0, up
    // to the first newline.
    if (args.size() != 2)
        return Fail(QString::fromLatin1(usage).section(QLatin1Char('\n'), 0, 0));
    // Checked before IN is read, so a bad OUT costs no work. A "-" passes here and is dealt with
    // below.
    if (!OutputPathUsable(args[1], QStringLiteral("OUT")))
        return kExitUsage;
    QByteArray bytes;
    if (!ReadWhole(args[0], bytes))
        return kExitUsage;
    // Applied to plain text this scrambles, applied to scrambled bytes it gives the text back;
    // List() relies on the same before it parses.
    const QByteArray out = ScrambleCatalogue(std::move(bytes), BuildCatalogueKey());
    // These are a file's bytes, so PrintFileOut() and not PrintOut(), where line ends may become
    // the system's and spoil scrambled data.
    if (IsStandardOutput(args[1])) {
        PrintFileOut(out);
        return kExitOk;
    }
    QString reason;
    if (!WriteFileAtomically(args[1], out, &reason))
        return Fail(QStringLiteral("cannot write %1: %2").arg(args[1], reason));
    return kExitOk;
}

// The order of the eleven fields is the one kListUsage promises, so change both together. An empty
// text still leaves its tab, and the fields after it keep their positions.
QByteArray RecordLine(const CEngine& r)
{
    const QString line = QStringList{QString::number(r.motor_nr),
                                     r.brand,
                                     r.engine_name,
                                     FormatGeneral(r.tooth_angle),
                                     r.correction_name,
                                     FormatGeneral(r.program_variant),
                                     FormatGeneral(r.offset_angle),
                                     QString::number(r.option_flags),
                                     QString::number(r.digital_start_rpm),
                                     QString::number(r.limiter_mode),
                                     QString::number(r.brand_category)}
                             .join(QLatin1Char('\t'));
    // UTF-8, as every other output of the tool.
    return line.toUtf8() + '\n';
}

int List(const QStringList& args)
{
    if (WantsHelp(args)) {
        PrintOut(QByteArray(kListUsage));
        return kExitOk;
    }
    if (args.size() != 1)
        return Fail(QStringLiteral("usage: quorvel-cli catalogue list FILE"));
    QByteArray bytes;
    if (!ReadWhole(args[0], bytes))
        return kExitUsage;
    // Messages of the parser go to stderr and leave standard output to the records.
    StderrSink sink;
    EngineCatalogue catalogue;
    ParseCatalogue(ScrambleCatalogue(std::move(bytes), BuildCatalogueKey()), catalogue, sink);
    // Line by line: a large catalogue's listing is never held whole in memory.
    catalogue.forEach([](const CEngine& record) { PrintOut(RecordLine(record)); });
    return kExitOk;
}

} // namespace

int RunCatalogueCommand(const QStringList& args)
{
    if (args.isEmpty())
        return Fail(
            QStringLiteral("missing catalogue command (see 'quorvel-cli catalogue --help')"));
    // Looks at the first word alone, so 'catalogue list --help' reaches the help of list.
    if (WantsHelp(args.mid(0, 1))) {
        PrintOut(QByteArray(kCatalogueUsage));
        return kExitOk;
    }
    const QString command = args[0];
    const QStringList rest = args.mid(1);
    if (command == QLatin1String("scramble"))
        return Transform(rest, kScrambleUsage);
    if (command == QLatin1String("unscramble"))
        return Transform(rest, kUnscrambleUsage);
    if (command == QLatin1String("list"))
        return List(rest);
    return Fail(
        QStringLiteral("unknown catalogue command '%1' (see 'quorvel-cli catalogue --help')")
            .arg(command));
}
