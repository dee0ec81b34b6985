/*
 * Sorts each finished run into programmed or failed by its outcome; verified rises only together
 * with programmed.
 */
#include "BenchTally.h"

void BenchTally::count(const RunReport& report)
{
    count(report.outcome, report.verified);
}

void BenchTally::count(ProgrammingLogEntry::Outcome outcome, ProgrammingLogEntry::Verified readBack)
{
    if (outcome != ProgrammingLogEntry::Outcome::Done) {
        ++failed;
        return;
    }
    ++programmed;
    if (readBack != ProgrammingLogEntry::Verified::None)
        ++verified;
}
