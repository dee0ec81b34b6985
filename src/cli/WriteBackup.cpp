#include "WriteBackup.h"

#include "ImageFiles.h"
#include "PartlyWritten.h"

#include <QDir>

namespace {

// The histories' folder of the options; empty for none.
QString HistoryRoot(const LinkCommand& c)
{
    if (c.options.noBackup)
        return QString();
    if (c.options.backup)
        return *c.options.backup;
    return UnitHistory::InDocuments(c.cli.editor->state().installation().docsFolder);
}

// The options that name the port again in a command told to the user.
QString PortWords(const LinkCommand& c)
{
    QString words = QStringLiteral(" --port ") + ShellWord(c.options.port);
    if (!c.options.unitFile.isEmpty())
        words += QStringLiteral(" --unit-file ") +
                 ShellWord(QDir::current().absoluteFilePath(c.options.unitFile));
    if (c.options.usb)
        words += QStringLiteral(" --usb");
    return words;
}

void TellWaysBack(const LinkCommand& c, const UnitRun& run, const WriteRecord& record,
                  const QString& again)
{
    Fail(PartlyWrittenText(run.plannedWrites(), run.writesMade()));
    if (!record.beforeFile().isEmpty())
        Fail(QStringLiteral("to put it back as it was: quorvel-cli restore %1%2")
                 .arg(ShellWord(record.beforeFile()), PortWords(c)));
    // A send goes on from what the cut one left: what is still missing.
    if (run.send() && record.left())
        Fail(QStringLiteral("to try again: quorvel-cli %1%2 --changes-from %3 --verify")
                 .arg(again, PortWords(c), ShellWord(record.leftFile())));
    else
        Fail(QStringLiteral("to try again: quorvel-cli %1%2").arg(again, PortWords(c)));
}

} // namespace

QString ShellWord(const QString& text)
{
#ifdef Q_OS_WIN
    return QLatin1Char('"') + text + QLatin1Char('"');
#else
    QString quoted = text;
    quoted.replace(QLatin1Char('\''), QStringLiteral("'\\''"));
    return QLatin1Char('\'') + quoted + QLatin1Char('\'');
#endif
}

std::optional<int> KeepBefore(LinkCommand& c, const std::optional<UnitImage>& known,
                              const QString& action, const QByteArray& project, WriteBackup& backup)
{
    const QString root = HistoryRoot(c);
    if (root.isEmpty())
        return std::nullopt;
    std::optional<UnitImage> before = known;
    if (!before) {
        int status = kExitOk;
        before = ReadUnitImage(c, status);
        if (!before)
            return Fail(QStringLiteral("the unit could not be read to keep it before writing; "
                                       "nothing was written (--no-backup writes without one)")),
                   status;
    }
    QString error;
    backup.record = WriteRecord::Begin(root, *before, !known, action, project, &error);
    if (!backup.record)
        return Fail(QStringLiteral("the unit's backup cannot be kept (%1); nothing was written")
                        .arg(error));
    return std::nullopt;
}

void KeepAfter(const LinkCommand& c, const UnitRun& run, const RunReport& report,
               WriteBackup& backup, const QString& again)
{
    if (!backup.record || !report.log)
        return;
    WriteRecord& record = *backup.record;
    QString error;
    if (!record.end(run, report, CompletedLogEntry(*report.log, c.cli.catalogue), &error))
        Fail(QStringLiteral("the unit's history could not be written: %1").arg(error));
    if (record.beforeFile().isEmpty())
        Fail(QStringLiteral("the unit did not hold the image it was expected to: no image of "
                            "it before this send is kept"));
    if (report.written > 0 && !report.done())
        TellWaysBack(c, run, record, again);
}
