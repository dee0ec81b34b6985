#pragma once

#include "UnitRun.h"

// The units a bench has taken, by how they ended: what the operator and the
// quality manager count. Only a unit that holds the project counts as
// programmed; every other end (refused, failed, partly written, stopped) is
// a failed unit.
struct BenchTally
{
    int programmed = 0;
    int verified = 0; // of the programmed ones, read back and found as sent
    int failed = 0;

    int units() const { return programmed + failed; }
    void count(const RunReport& report);
    void count(ProgrammingLogEntry::Outcome outcome, ProgrammingLogEntry::Verified readBack);
};
