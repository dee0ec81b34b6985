#pragma once

#include "ProgrammingLog.h"

// How a run to a unit ended: the one rule for every dialog and command and
// for the log. A run refused before any write was refused; one that ended by
// itself without a fault is done; otherwise it failed or was stopped, and
// partly written when it had made some but not all of its writes.
struct RunEnd
{
    bool refused = false;
    bool stopped = false; // by the user
    bool fault = false;   // the line, answers no unit gives, a unit holding other values
    int written = 0;
    int planned = 0;
};
ProgrammingLogEntry::Outcome OutcomeOf(const RunEnd& end);
