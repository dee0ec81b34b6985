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

const QByteArray kHeading = "date and time,action,port,engine number,engine,project file,"
                            "registers written,verified,seconds\r\n";

QString CsvField(const QString& text)
{
    if (!text.contains(QLatin1Char(',')) && !text.contains(QLatin1Char('"')) &&
        !text.contains(QLatin1Char('\n')) && !text.contains(QLatin1Char('\r')))
        return text;
    QString quoted = text;
    quoted.replace(QLatin1Char('"'), QStringLiteral("\"\""));
    return QLatin1Char('"') + quoted + QLatin1Char('"');
}

QString VerifiedWord(ProgrammingLogEntry::Verified verified)
{
    switch (verified) {
    case ProgrammingLogEntry::Verified::Yes:
        return QStringLiteral("yes");
    case ProgrammingLogEntry::Verified::Failed:
        return QStringLiteral("failed");
    default:
        return QStringLiteral("no");
    }
}

} // namespace

QString ProgrammingLogPath(const QString& docsFolder)
{
    return docsFolder + QStringLiteral("ProgrammingLog.csv");
}

QString ProgrammingLogLine(const ProgrammingLogEntry& e)
{
    const QStringList fields{e.when.toString(Qt::ISODate),
                             e.action,
                             e.port,
                             QString::number(e.motorNr),
                             e.engine,
                             e.projectFile,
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
    switch (AppendLocked(path, kHeading, ProgrammingLogLine(entry).toUtf8() + "\r\n")) {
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
    if (const CEngine* record = catalogue.findByMotorNr(entry.motorNr);
        record && entry.engine.isEmpty())
        entry.engine = record->title();
    return AppendToProgrammingLog(ProgrammingLogPath(docsFolder), entry, reason);
}
