/*
 * Lists the writes kept for units, either from a folder named on the command line or for the unit
 * read over the link. The folder form goes straight to the files. The other lets LinkCommand
 * prepare the run, reads the unit's image and uses it to find the unit's folder under the history
 * root. Both end in UnitLines(), which makes one line per entry.
 */
#include "HistoryCommand.h"

#include "ImageFiles.h"
#include "UnitHistory.h"

#include <QDir>
#include <QFileInfo>

namespace {

const char kHistoryUsage[] =
    "usage: quorvel-cli history --port PORT [--unit-file UNIT.json] [--usb] [--backup DIR]\n"
    "       quorvel-cli history DIR\n"
    "Lists the writes kept in a unit's history, oldest first, one a line, the fields\n"
    "separated by tabs: the unit's folder, date and time, action, outcome, registers\n"
    "written, the fingerprints before and after, the file sent or restored and the\n"
    "write's folder. With --port the unit is read and its history found in the\n"
    "documents folder's Units/ (or under --backup DIR); DIR is a unit's folder or a\n"
    "folder of them. Exit 0, 2 bad usage, 3 link failed.\n";

QString Line(const QString& unit, const HistoryEntry& e)
{
    // Cuts the outcome out of the log line, so it has the same wording as there. Sections count
    // from 0, so 2 is the third field between commas.
    const QString outcome = ProgrammingLogLine(e.run).section(QLatin1Char(','), 2, 2);
    return QStringList{unit,
                       e.run.when.toString(Qt::ISODate),
                       e.run.action,
                       outcome,
                       QString::number(e.run.registersWritten),
                       e.run.fingerprintBefore,
                       e.run.fingerprintAfter,
                       e.run.file,
                       QDir::toNativeSeparators(e.folder)}
               .join(QLatin1Char('\t')) +
           QLatin1Char('\n');
}

QString UnitLines(const QString& unitFolder)
{
    // cleanPath() drops a trailing slash, with which fileName() would be empty: Units/abc/ gives
    // abc.
    const QString unit = QFileInfo(QDir::cleanPath(unitFolder)).fileName();
    QString text;
    for (const HistoryEntry& entry : UnitHistory::Entries(unitFolder))
        text += Line(unit, entry);
    return text;
}

// Whether a folder is a unit's: its writes keep before-images.
bool IsUnitFolder(const QString& folder)
{
    // One write with a before.json is enough. A folder of units has these files a level deeper and
    // so gives false.
    for (const QString& write : QDir(folder).entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        if (QFileInfo::exists(folder + QLatin1Char('/') + write + QStringLiteral("/before.json")))
            return true;
    }
    return false;
}

// A unit's folder, or a folder of them.
int ListFolder(const QString& folder)
{
    if (!QFileInfo(folder).isDir())
        return Fail(QStringLiteral("%1 is no folder").arg(folder));
    if (IsUnitFolder(folder))
        return PrintOut(UnitLines(folder)), kExitOk;
    QString text;
    for (const QString& unit : UnitHistory(folder).units())
        text += UnitLines(folder + QLatin1Char('/') + unit);
    PrintOut(text);
    return kExitOk;
}

} // namespace

int RunHistoryCommand(const QStringList& args)
{
    if (!WantsHelp(args) && args.size() == 1 && !args[0].startsWith(QLatin1String("--")))
        return ListFolder(args[0]);
    LinkCommand c;
    if (auto status = c.prepare(args, kHistoryUsage, 0, false))
        return *status;
    const QString root =
        c.options.backup
            ? *c.options.backup
            : UnitHistory::InDocuments(c.cli.editor->state().installation().docsFolder);
    if (root.isEmpty())
        return Fail(QStringLiteral("there is no documents folder to keep histories in; name one "
                                   "with --backup DIR"));
    int status = kExitOk;
    // When no image comes back, status holds the exit status to end with.
    const auto image = ReadUnitImage(c, status);
    if (!image)
        return status;
    const QString unit = UnitHistory(root).unitFolder(*image);
    // Fail() is used for its line on stderr alone: its status is dropped, and a unit without a
    // history still ends with 0.
    if (!QFileInfo::exists(unit))
        Fail(
            QStringLiteral("nothing is kept of this unit (it holds %1)").arg(image->fingerprint()));
    else
        PrintOut(UnitLines(unit));
    return kExitOk;
}
