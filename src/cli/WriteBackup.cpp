/*
 * Brackets a write to a unit: KeepBefore runs first and begins a record around the image from
 * before, and KeepAfter ends that record once the run has a report. They share a WriteBackup, and
 * without a record in it KeepAfter does nothing. When a run stops after some writes, KeepAfter
 * goes on to TellWaysBack, which hands its callback commands the user can paste, with paths quoted
 * by ShellWord.
 */
#include "WriteBackup.h"

#include "ImageFiles.h"
#include "PartlyWritten.h"

#include <QDir>

namespace {

// The histories' folder of the options; empty for none.
QString HistoryRoot(const LinkCommand& c)
{
    // Wins over a backup folder when both options are set.
    if (c.options.noBackup)
        return QString();
    if (c.options.backup)
        return *c.options.backup;
    return UnitHistory::InDocuments(c.cli.editor->state().installation().docsFolder);
}

void TellWaysBack(const LinkCommand& c, const UnitRun& run, const WriteRecord& record,
                  const QString& again)
{
    // A send goes on from what the cut one left: what is still missing.
    TellWaysBack(PartlyWrittenText(run.plannedWrites(), run.writesMade()), record.beforeFile(),
                 run.send() && record.left() ? record.leftFile() : QString(), again,
                 PortWords(c.options.port, c.options.unitFile, c.options.usb),
                 [](const QString& line) { Fail(line); });
}

} // namespace

QString PortWords(const QString& port, const QString& unitFile, bool usb)
{
    QString words = QStringLiteral(" --port ") + ShellWord(port);
    // Made absolute so that the printed command still works from another folder.
    if (!unitFile.isEmpty())
        words +=
            QStringLiteral(" --unit-file ") + ShellWord(QDir::current().absoluteFilePath(unitFile));
    if (usb)
        words += QStringLiteral(" --usb");
    return words;
}

void TellWaysBack(const QString& left, const QString& beforeFile, const QString& leftFile,
                  const QString& again, const QString& portWords,
                  const std::function<void(const QString&)>& tell)
{
    tell(left);
    // The two-argument arg() fills both places in one pass, so a "%2" inside a file name is left
    // alone.
    if (!beforeFile.isEmpty())
        tell(QStringLiteral("to put it back as it was: quorvel-cli restore %1%2")
                 .arg(ShellWord(beforeFile), portWords));
    if (!leftFile.isEmpty())
        tell(QStringLiteral("to try again: quorvel-cli %1%2 --changes-from %3 --verify")
                 .arg(again, portWords, ShellWord(leftFile)));
    else
        tell(QStringLiteral("to try again: quorvel-cli %1%2").arg(again, portWords));
}

QString ShellWord(const QString& text)
{
#ifdef Q_OS_WIN
    return QLatin1Char('"') + text + QLatin1Char('"');
#else
    QString quoted = text;
    // A quote cannot be escaped inside single quotes, so each one closes the word, adds an escaped
    // quote and opens it again: it's becomes 'it'\''s'.
    quoted.replace(QLatin1Char('\''), QStringLiteral("'\\''"));
    return QLatin1Char('\'') + quoted + QLatin1Char('\'');
#endif
}

std::optional<int> KeepBefore(LinkCommand& c, const std::optional<UnitImage>& known,
                              const QString& action, const QByteArray& project, WriteBackup& backup)
{
    const QString root = HistoryRoot(c);
    // No history is wanted: the write goes on with no record begun.
    if (root.isEmpty())
        return std::nullopt;
    std::optional<UnitImage> before = known;
    if (!before) {
        int status = kExitOk;
        before = ReadUnitImage(c, status);
        // The comma drops what Fail returns, so the caller ends with the status ReadUnitImage set.
        if (!before)
            return Fail(QStringLiteral("the unit could not be read to keep it before writing; "
                                       "nothing was written (--no-backup writes without one)")),
                   status;
    }
    QString error;
    // `!known` tells the record that the image was read just now, not handed in by the caller.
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
    // A failure here is only reported: the unit has already been written to, so the ways back
    // below must still be told.
    if (!record.end(run, report, CompletedLogEntry(*report.log, c.cli.catalogue), &error))
        Fail(QStringLiteral("the unit's history could not be written: %1").arg(error));
    if (record.beforeFile().isEmpty())
        Fail(QStringLiteral("the unit did not hold the image it was expected to: no image of "
                            "it before this send is kept"));
    // With nothing written the unit is unchanged, and a finished run needs no way back.
    if (report.written > 0 && !report.done())
        TellWaysBack(c, run, record, again);
}
