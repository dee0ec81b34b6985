#include "ProgrammingLog.h"

#include "FileError.h"
#include "FileSaving.h"
#include "LockedAppend.h"
#include "UnitImage.h"

#include <cerrno>
#include <cstring>
#include <QDir>
#include <QStringList>

namespace {

const QByteArray kHeading = "date and time,action,outcome,port,unit engine number,unit engine,"
                            "project engine number,project engine,fingerprint before,"
                            "fingerprint after,file,unsaved changes,registers written,verified,"
                            "seconds";

QString CsvField(const QString& text)
{
    if (!text.contains(QLatin1Char(',')) && !text.contains(QLatin1Char('"')) &&
        !text.contains(QLatin1Char('\n')) && !text.contains(QLatin1Char('\r')))
        return text;
    QString quoted = text;
    quoted.replace(QLatin1Char('"'), QStringLiteral("\"\""));
    return QLatin1Char('"') + quoted + QLatin1Char('"');
}

QString OutcomeWord(ProgrammingLogEntry::Outcome outcome)
{
    using Outcome = ProgrammingLogEntry::Outcome;
    switch (outcome) {
    case Outcome::Done:
        return QStringLiteral("done");
    case Outcome::Refused:
        return QStringLiteral("refused");
    case Outcome::Failed:
        return QStringLiteral("failed");
    case Outcome::Stopped:
        return QStringLiteral("stopped");
    case Outcome::PartlyWritten:
        break;
    }
    return QStringLiteral("partly written");
}

QString VerifiedWord(ProgrammingLogEntry::Verified verified)
{
    switch (verified) {
    case ProgrammingLogEntry::Verified::All:
        return QStringLiteral("all");
    case ProgrammingLogEntry::Verified::Written:
        return QStringLiteral("the written ones");
    case ProgrammingLogEntry::Verified::None:
        break;
    }
    return QStringLiteral("none");
}

QString MotorNrField(int motorNr)
{
    return motorNr < 0 ? QString() : QString::number(motorNr);
}

// The last whole line of a file's end, without its line end.
QByteArray LastLine(QByteArray tail)
{
    while (tail.endsWith('\n') || tail.endsWith('\r'))
        tail.chop(1);
    return tail.mid(tail.lastIndexOf('\n') + 1);
}

// What goes before the new line: the heading in an empty log or after a
// line of the columns of before, a line end after a last line without one.
QByteArray BeforeTheLine(const QByteArray& tail)
{
    if (tail.isEmpty())
        return kHeading + "\r\n";
    QByteArray before = tail.endsWith('\n') ? QByteArray() : QByteArray("\r\n");
    const QByteArray last = LastLine(tail);
    // A line of these columns has a field the old ones had not: the outcome
    // after the action. Dates have no comma; an action is one word.
    const QList<QByteArray> fields = last.split(',');
    static const QList<QByteArray> kOutcomes = {"outcome", "done",    "refused",
                                                "failed",  "stopped", "partly written"};
    if (fields.size() < 3 || !kOutcomes.contains(fields[2]))
        before += kHeading + "\r\n";
    return before;
}

} // namespace

QString ProgrammingLogPath(const QString& docsFolder)
{
    return docsFolder + QStringLiteral("ProgrammingLog.csv");
}

QByteArray ProgrammingLogHeading()
{
    return kHeading;
}

QString ProgrammingLogLine(const ProgrammingLogEntry& e)
{
    const QStringList fields{e.when.toString(Qt::ISODate),
                             e.action,
                             OutcomeWord(e.outcome),
                             e.port,
                             MotorNrField(e.unitMotorNr),
                             e.unitEngine,
                             MotorNrField(e.projectMotorNr),
                             e.projectEngine,
                             e.fingerprintBefore,
                             e.fingerprintAfter,
                             e.file,
                             e.unsavedChanges ? QStringLiteral("yes") : QStringLiteral("no"),
                             QString::number(e.registersWritten),
                             VerifiedWord(e.verified),
                             QString::number(e.seconds, 'f', 1)};
    QStringList quoted;
    for (const QString& field : fields)
        quoted << CsvField(field);
    return quoted.join(QLatin1Char(','));
}

bool AppendToProgrammingLog(const QString& path, const ProgrammingLogEntry& entry, QString* reason)
{
    ClearFileError();
    switch (AppendLocked(path, ProgrammingLogLine(entry).toUtf8() + "\r\n", BeforeTheLine)) {
    case AppendResult::Appended:
        return true;
    case AppendResult::NotRegularFile:
        *reason = EnglishFileTexts().notRegularFile;
        return false;
    case AppendResult::Failed:
        break;
    }
    const int cause = LastFileError();
    *reason = FileErrorInWords(cause, QString::fromLocal8Bit(std::strerror(cause)));
    return false;
}

bool LogProgrammingRun(const QString& docsFolder, ProgrammingLogEntry entry,
                       const EngineCatalogue& catalogue, QString* reason)
{
    if (docsFolder.isEmpty() || !QDir(docsFolder).exists())
        return true;
    entry.when = NowWithUtcOffset();
    const auto name = [&catalogue](int motorNr, QString& engine) {
        if (const CEngine* record = catalogue.findByMotorNr(motorNr);
            record && motorNr > 0 && engine.isEmpty())
            engine = record->title();
    };
    name(entry.unitMotorNr, entry.unitEngine);
    name(entry.projectMotorNr, entry.projectEngine);
    return AppendToProgrammingLog(ProgrammingLogPath(docsFolder), entry, reason);
}
