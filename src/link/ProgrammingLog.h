#pragma once

#include "EngineCatalogue.h"

#include <optional>
#include <QByteArray>
#include <QDateTime>
#include <QString>

// One run that wrote to a unit or looked at what it holds, as the workshop's
// programming log keeps it.
struct ProgrammingLogEntry
{
    // How the run ended (OutcomeOf in RunOutcome.h is the one rule).
    enum class Outcome
    {
        Done,
        Refused,       // before any write: another engine, a kind it cannot take
        Failed,        // the line, answers no unit gives, a unit holding other values
        Stopped,       // by the user, before any write or after the last
        PartlyWritten, // failed or stopped after some of the writes
    };
    // What was read back and found as written.
    enum class Verified
    {
        None,
        Written, // the registers written (a send of the changes)
        All,     // every register a send writes
    };

    QDateTime when;
    QString action; // "send", "restore", "compare"
    Outcome outcome = Outcome::Done;
    QString port;
    // The unit's engine as it answered (none when it was not read) and what
    // the project or backup is for: a unit without an engine number takes any.
    int unitMotorNr = -1;
    QString unitEngine;
    int projectMotorNr = -1;
    QString projectEngine;
    // The fingerprints of what the unit held before and after, where known.
    QString fingerprintBefore;
    QString fingerprintAfter;
    QString file;                // with its full path: the project, or the backup restored
    bool unsavedChanges = false; // the project sent had changes not in the file
    int registersWritten = 0;
    Verified verified = Verified::None;
    double seconds = 0.0; // time on the line, not waiting for the user
    // The unit's own number, as the bench typed, scanned or read it from a
    // list; empty where none was given.
    QString unitId;
};

// The log's file in the documents folder (which ends with its separator).
QString ProgrammingLogPath(const QString& docsFolder);

// The entry as one CSV line, without its line end; fields that hold a
// comma, a quote or a line break are quoted.
QString ProgrammingLogLine(const ProgrammingLogEntry& entry);

// The words the log gives an outcome and what was verified.
QString LogOutcomeWord(ProgrammingLogEntry::Outcome outcome);
QString LogVerifiedWord(ProgrammingLogEntry::Verified verified);

// A CSV field: quoted when it holds a comma, a quote or a line break.
QString CsvField(const QString& text);

// The log's heading line, without its line end.
QByteArray ProgrammingLogHeading();

// The entry of a line of these columns; none for any other line (the
// heading, a line of the columns of before).
std::optional<ProgrammingLogEntry> ParseProgrammingLogLine(const QString& line);

// Appends the entry to the log at path, starting the file with its heading
// line: one write under a lock, never a read and replace, so that runs
// logging at the same time each keep their line and a long log costs no
// more than a short one. A log of the columns of before is continued: its
// lines stay, and the heading of these columns comes before the first new
// one. A link, a pipe or a device in the log's place is refused, never
// followed or waited on. False, with why in `reason`, when it cannot be
// written.
bool AppendToProgrammingLog(const QString& path, const ProgrammingLogEntry& entry, QString* reason);

// Logs a run in the documents folder's log, the entry dated now and, where it
// names none, given the catalogue's engines of its motor numbers. Nothing is
// logged without a documents folder. False, with why in `reason`, when the
// line cannot be written.
bool LogProgrammingRun(const QString& docsFolder, ProgrammingLogEntry entry,
                       const EngineCatalogue& catalogue, QString* reason);

// The entry as the log keeps it: dated now where it has no date, and named
// after the catalogue's engines of its motor numbers where it names none.
ProgrammingLogEntry CompletedLogEntry(ProgrammingLogEntry entry, const EngineCatalogue& catalogue);
