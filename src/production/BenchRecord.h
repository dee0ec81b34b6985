#pragma once

#include "ProgrammingLog.h"

#include <QByteArray>
#include <QString>

// One unit on the bench, as its report, the tool's JSON and the quality
// manager read it: the run's log line and what only the bench knows of it.
struct BenchRecord
{
    // The run's line of the programming log, completed as the log keeps it
    // (its time is when the unit ended).
    ProgrammingLogEntry run;
    // Why the unit failed, in the operator's words; empty when it did not.
    QString reason;
    // The unit's whole time on the bench: the read kept before the write,
    // the write and its check.
    double seconds = 0.0;
    // The write's entry in the unit's history; empty where none was kept.
    QString history;
    // What a write cut part-way left in the unit, in words; empty otherwise.
    QString left;
    // The command's exit status this unit alone would give.
    int status = 0;

    bool programmed() const { return run.outcome == ProgrammingLogEntry::Outcome::Done; }
};

// The report's heading line and a unit's line, without their line ends;
// fields that hold a comma, a quote or a line break are quoted.
QByteArray BenchReportHeading();
QString BenchReportLine(const BenchRecord& record);

// The unit as one JSON object on one line, without its line end.
QByteArray BenchRecordJson(const BenchRecord& record);
