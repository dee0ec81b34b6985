// The one rule of how a run to a unit ended, as every dialog, command and
// log line says it.
#include "RunOutcome.h"

#include <gtest/gtest.h>

TEST(RunOutcome, aRunIsDoneOnlyWhenItEndedByItselfWithoutAFault)
{
    using Outcome = ProgrammingLogEntry::Outcome;
    const struct
    {
        RunEnd end;
        Outcome outcome;
    } cases[] = {
        {{.written = 642, .planned = 642}, Outcome::Done},
        {{.written = 0, .planned = 0}, Outcome::Done}, // nothing changed
        {{.refused = true}, Outcome::Refused},
        {{.fault = true}, Outcome::Failed},    // the line, before any write
        {{.stopped = true}, Outcome::Stopped}, // by the user, before any write
        {{.fault = true, .written = 117, .planned = 642}, Outcome::PartlyWritten},
        {{.stopped = true, .written = 150, .planned = 642}, Outcome::PartlyWritten},
        // Every write made, then the read-back found the unit holding other values.
        {{.fault = true, .written = 642, .planned = 642}, Outcome::Failed},
        // Stopped while reading back: written whole, but not verified.
        {{.stopped = true, .written = 642, .planned = 642}, Outcome::Stopped},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(OutcomeOf(c.end), c.outcome) << c.end.refused << c.end.stopped << c.end.fault
                                               << ' ' << c.end.written << '/' << c.end.planned;
    }
}
