/*
 * Turns one unit's record into a line of comma-separated values or a JSON object, both drawn from
 * the run's log entry and the bench's own fields. A negative engine number of the unit stands for
 * one that is not known, and both forms show it as missing instead of as a number.
 */
#include "BenchRecord.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QStringList>

namespace {

// Fourteen names, in the order of the fields in BenchReportLine; a column added in one place alone
// would shift those after it.
const QByteArray kHeading = "date and time,port,unit id,unit engine number,unit engine,"
                            "project engine number,fingerprint before,fingerprint after,outcome,"
                            "verified,registers written,seconds,reason,history";

QString NumberOrNothing(int number)
{
    // Thus -1 gives an empty field, while 0 is still written as 0.
    return number < 0 ? QString() : QString::number(number);
}

} // namespace

QByteArray BenchReportHeading()
{
    return kHeading;
}

QString BenchReportLine(const BenchRecord& r)
{
    const ProgrammingLogEntry& e = r.run;
    // QString::number writes a decimal point whatever the system's language, so 12.34 seconds
    // become 12.3 and bring no comma into the line.
    const QStringList fields{e.when.toString(Qt::ISODate),
                             e.port,
                             e.unitId,
                             NumberOrNothing(e.unitMotorNr),
                             e.unitEngine,
                             NumberOrNothing(e.projectMotorNr),
                             e.fingerprintBefore,
                             e.fingerprintAfter,
                             LogOutcomeWord(e.outcome),
                             LogVerifiedWord(e.verified),
                             QString::number(e.registersWritten),
                             QString::number(r.seconds, 'f', 1),
                             r.reason,
                             r.history};
    QStringList quoted;
    for (const QString& field : fields)
        quoted << CsvField(field);
    return quoted.join(QLatin1Char(','));
}

QByteArray BenchRecordJson(const BenchRecord& r)
{
    const ProgrammingLogEntry& e = r.run;
    // Seconds are rounded as a number here: 12.34 becomes 123.4, then 123, then 12.3. Unlike the
    // report's line, the object also carries the unit's exit status.
    QJsonObject o{{QStringLiteral("time"), e.when.toString(Qt::ISODate)},
                  {QStringLiteral("port"), e.port},
                  {QStringLiteral("unit_id"), e.unitId},
                  {QStringLiteral("unit_engine"), e.unitEngine},
                  {QStringLiteral("project_engine_number"), e.projectMotorNr},
                  {QStringLiteral("fingerprint_before"), e.fingerprintBefore},
                  {QStringLiteral("fingerprint_after"), e.fingerprintAfter},
                  {QStringLiteral("outcome"), LogOutcomeWord(e.outcome)},
                  {QStringLiteral("verified"), LogVerifiedWord(e.verified)},
                  {QStringLiteral("registers_written"), e.registersWritten},
                  {QStringLiteral("seconds"), qRound(r.seconds * 10.0) / 10.0},
                  {QStringLiteral("reason"), r.reason},
                  {QStringLiteral("history"), r.history},
                  {QStringLiteral("status"), r.status}};
    // A unit whose engine was never read has none, not engine 0.
    o.insert(QStringLiteral("unit_engine_number"),
             e.unitMotorNr < 0 ? QJsonValue() : QJsonValue(e.unitMotorNr));
    // The compact form puts no line break between members, and one inside a text is escaped, so
    // the object stays on one line.
    return QJsonDocument(o).toJson(QJsonDocument::Compact);
}
