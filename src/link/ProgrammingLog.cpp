/*
 * Turns one programming run into a line of a CSV log, and such a line back into a run.
 * LogProgrammingRun completes an entry with its date and engine names, and AppendToProgrammingLog
 * hands its line to AppendLocked together with BeforeTheLine, which puts a line end or a heading
 * in front where the log's end calls for one. ParseProgrammingLogLine goes the other way, with the
 * same outcome and verified words and the same quoting. Heading, writer and parser share one order
 * of columns, so a change to one has to be made in all three.
 */
#include "ProgrammingLog.h"

#include "FileError.h"
#include "FileSaving.h"
#include "LockedAppend.h"
#include "UnitImage.h"

#include <cerrno>
#include <cstring>
#include <QDir>
#include <QStringList>
#include <QTimeZone>

namespace {

// Sixteen columns, in the order in which ProgrammingLogLine lists its fields and
// ParseProgrammingLogLine indexes them; kColumns has to follow when one is added.
const QByteArray kHeading = "date and time,action,outcome,port,unit engine number,unit engine,"
                            "project engine number,project engine,fingerprint before,"
                            "fingerprint after,file,unsaved changes,registers written,verified,"
                            "seconds,unit id";
// The columns of before the unit id are read too: their lines stay in a log.
constexpr qsizetype kColumns = 16;

} // namespace

QString CsvField(const QString& text)
{
    if (!text.contains(QLatin1Char(',')) && !text.contains(QLatin1Char('"')) &&
        !text.contains(QLatin1Char('\n')) && !text.contains(QLatin1Char('\r')))
        return text;
    QString quoted = text;
    // Doubled before the outer quotes go on, or those would be doubled too.
    quoted.replace(QLatin1Char('"'), QStringLiteral("\"\""));
    return QLatin1Char('"') + quoted + QLatin1Char('"');
}

namespace {

// The fields of a CSV line as CsvField quotes them.
QStringList CsvFields(const QString& line)
{
    // Starts with one empty field, so an empty line gives one field and a trailing comma gives a
    // last empty one.
    QStringList fields(1);
    bool quoted = false;
    for (qsizetype i = 0; i < line.size(); ++i) {
        const QChar c = line[i];
        // Two quotes inside a quoted field stand for one, and ++i steps over the second. This test
        // has to come before the toggle below: "a ""b"", c" comes out as the single field a "b",
        // c.
        if (quoted && c == QLatin1Char('"') && i + 1 < line.size() && line[i + 1] == c)
            fields.last() += line[++i];
        else if (c == QLatin1Char('"'))
            quoted = !quoted;
        else if (c == QLatin1Char(',') && !quoted)
            fields << QString();
        else
            fields.last() += c;
    }
    return fields;
}

} // namespace

QString LogOutcomeWord(ProgrammingLogEntry::Outcome outcome)
{
    using Outcome = ProgrammingLogEntry::Outcome;
    // PartlyWritten leaves the switch for the return at the end. BeforeTheLine and
    // ParseProgrammingLogLine look for these very words, so changing one makes them reject the
    // lines already written with it.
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

QString LogVerifiedWord(ProgrammingLogEntry::Verified verified)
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

namespace {

QString MotorNrField(int motorNr)
{
    // A negative number stands for an engine that was not read and becomes an empty field; 0 is
    // written as 0.
    return motorNr < 0 ? QString() : QString::number(motorNr);
}

// The last whole line of a file's end, without its line end.
QByteArray LastLine(QByteArray tail)
{
    while (tail.endsWith('\n') || tail.endsWith('\r'))
        tail.chop(1);
    // Without a line break lastIndexOf gives -1, and mid(0) takes the whole tail.
    return tail.mid(tail.lastIndexOf('\n') + 1);
}

// What goes before the new line: the heading in an empty log or after a
// line of the columns of before, a line end after a last line without one.
QByteArray BeforeTheLine(const QByteArray& tail)
{
    if (tail.isEmpty())
        return kHeading + "\r\n";
    // A last line without its line end would otherwise run together with the new one.
    QByteArray before = tail.endsWith('\n') ? QByteArray() : QByteArray("\r\n");
    // A line of these columns has as many fields as the heading, the outcome
    // after the action (the oldest columns had none) and the unit id last.
    const QStringList fields = CsvFields(QString::fromUtf8(LastLine(tail)));
    // The word "outcome" is among them so that a log holding just its heading counts as current
    // and gets no second one.
    static const QStringList kOutcomes = {
        QStringLiteral("outcome"), QStringLiteral("done"),    QStringLiteral("refused"),
        QStringLiteral("failed"),  QStringLiteral("stopped"), QStringLiteral("partly written")};
    // The size is tested first, which keeps fields[2] in range. After a line of fifteen fields,
    // one without the unit id, the heading is written again.
    if (fields.size() != kColumns || !kOutcomes.contains(fields[2]))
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
    // QString::number ignores the locale, so the seconds take a point and not a comma: 12.34 is
    // written as 12.3, and a later parse gets no more than that.
    const QStringList fields{e.when.toString(Qt::ISODate),
                             e.action,
                             LogOutcomeWord(e.outcome),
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
                             LogVerifiedWord(e.verified),
                             QString::number(e.seconds, 'f', 1),
                             e.unitId};
    QStringList quoted;
    for (const QString& field : fields)
        quoted << CsvField(field);
    return quoted.join(QLatin1Char(','));
}

bool AppendToProgrammingLog(const QString& path, const ProgrammingLogEntry& entry, QString* reason)
{
    // Cleared first so that LastFileError below does not give the error of an earlier file
    // operation.
    ClearFileError();
    // BeforeTheLine goes in as a function because the text before the line depends on how the log
    // ends at the time of the append, which another run may just have changed.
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
    // A missing folder counts as success and leaves reason untouched, so true alone does not tell
    // that a line was written.
    if (docsFolder.isEmpty() || !QDir(docsFolder).exists())
        return true;
    return AppendToProgrammingLog(ProgrammingLogPath(docsFolder),
                                  CompletedLogEntry(std::move(entry), catalogue), reason);
}

ProgrammingLogEntry CompletedLogEntry(ProgrammingLogEntry entry, const EngineCatalogue& catalogue)
{
    if (!entry.when.isValid())
        entry.when = NowWithUtcOffset();
    // The number must be above 0, so neither -1 (not read) nor 0 (no engine number) gets a name,
    // whatever the catalogue finds for them. A name already there stays.
    const auto name = [&catalogue](int motorNr, QString& engine) {
        if (const CEngine* record = catalogue.findByMotorNr(motorNr);
            record && motorNr > 0 && engine.isEmpty())
            engine = record->title();
    };
    name(entry.unitMotorNr, entry.unitEngine);
    name(entry.projectMotorNr, entry.projectEngine);
    return entry;
}

namespace {

// Finds a value by running each candidate through the function that writes the words, so reading
// follows writing without a second table. A value left out of the list is not recognised.
template <typename Enum>
std::optional<Enum> WordOf(const QString& word, QString (*wordOf)(Enum),
                           std::initializer_list<Enum> values)
{
    for (Enum value : values) {
        if (wordOf(value) == word)
            return value;
    }
    return std::nullopt;
}

// The reverse of MotorNrField: an empty field gives -1 again. Text that is no number gives 0, as
// toInt does on failure.
int MotorNrOf(const QString& field)
{
    return field.isEmpty() ? -1 : field.toInt();
}

} // namespace

std::optional<ProgrammingLogEntry> ParseProgrammingLogLine(const QString& line)
{
    using Outcome = ProgrammingLogEntry::Outcome;
    using Verified = ProgrammingLogEntry::Verified;
    const QStringList f = CsvFields(line);
    // Fifteen fields are a line from before the unit id. The check also keeps the fixed indexes up
    // to 14 in range.
    if (f.size() != kColumns && f.size() != kColumns - 1)
        return std::nullopt;
    const auto outcome = WordOf<Outcome>(f[2], LogOutcomeWord,
                                         {Outcome::Done, Outcome::Refused, Outcome::Failed,
                                          Outcome::Stopped, Outcome::PartlyWritten});
    const auto verified = WordOf<Verified>(f[13], LogVerifiedWord,
                                           {Verified::None, Verified::Written, Verified::All});
    const QDateTime when = QDateTime::fromString(f[0], Qt::ISODate);
    // The heading drops out here: it has sixteen fields, but neither an outcome word nor a date in
    // their columns.
    if (!outcome || !verified || !when.isValid())
        return std::nullopt;
    ProgrammingLogEntry e;
    // As written: with its offset, also +00:00.
    e.when = when.toTimeZone(QTimeZone(when.offsetFromUtc()));
    e.action = f[1];
    e.outcome = *outcome;
    e.port = f[3];
    e.unitMotorNr = MotorNrOf(f[4]);
    e.unitEngine = f[5];
    e.projectMotorNr = MotorNrOf(f[6]);
    e.projectEngine = f[7];
    e.fingerprintBefore = f[8];
    e.fingerprintAfter = f[9];
    e.file = f[10];
    e.unsavedChanges = f[11] == QLatin1String("yes");
    e.registersWritten = f[12].toInt();
    e.verified = *verified;
    e.seconds = f[14].toDouble();
    // value() gives an empty string where the line has fifteen fields; f[15] would be out of
    // range.
    e.unitId = f.value(15);
    return e;
}
