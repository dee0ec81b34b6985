/*
 * Sorts a finished run into one outcome; the order of the tests decides when several flags are
 * set.
 */
#include "RunOutcome.h"


using Outcome = ProgrammingLogEntry::Outcome;

Outcome OutcomeOf(const RunEnd& end)
{
    if (end.refused && end.written == 0)
        return Outcome::Refused;
    if (!end.stopped && !end.fault && !end.refused)
        return Outcome::Done;
    if (end.written > 0 && end.written < end.planned)
        return Outcome::PartlyWritten;
    return end.stopped ? Outcome::Stopped : Outcome::Failed;
}
