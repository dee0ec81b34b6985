#include "BenchTally.h"

void BenchTally::count(const RunReport& report)
{
    if (!report.done()) {
        ++failed;
        return;
    }
    ++programmed;
    if (report.verified != ProgrammingLogEntry::Verified::None)
        ++verified;
}
