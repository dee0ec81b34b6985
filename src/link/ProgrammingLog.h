#pragma once

#include "EngineCatalogue.h"

#include <QDateTime>
#include <QString>

// One run that wrote to a unit or looked at what it holds, as the workshop's
// programming log keeps it.
struct ProgrammingLogEntry
{
    enum class Verified
    {
        No,
        Yes,
        Failed,
        // Closed by the user part-way: the unit is partly written.
        Stopped
    };

    QDateTime when;
    QString action; // "send", "restore", "compare"
    QString port;
    int motorNr = 0;
    QString engine;
    QString projectFile; // empty for a restore
    int registersWritten = 0;
    Verified verified = Verified::No;
    double seconds = 0.0;
};

// The log's file in the documents folder (which ends with its separator).
QString ProgrammingLogPath(const QString& docsFolder);

// The entry as one CSV line, without its line end; fields that hold a
// comma, a quote or a line break are quoted.
QString ProgrammingLogLine(const ProgrammingLogEntry& entry);

// Appends the entry to the log at path, starting the file with its heading
// line: one write under a lock, never a read and replace, so that runs
// logging at the same time each keep their line and a long log costs no
// more than a short one. A link, a pipe or a device in the log's place is
// refused, never followed or waited on. False, with why in `reason`, when it
// cannot be written.
bool AppendToProgrammingLog(const QString& path, const ProgrammingLogEntry& entry, QString* reason);

// Logs a run in the documents folder's log, the entry dated now and, where it
// names none, given the catalogue's engine of its motor number. Nothing is
// logged without a documents folder. False, with why in `reason`, when the
// line cannot be written.
bool LogProgrammingRun(const QString& docsFolder, ProgrammingLogEntry entry,
                       const EngineCatalogue& catalogue, QString* reason);
