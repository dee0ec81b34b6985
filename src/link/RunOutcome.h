#pragma once

#include "ProgrammingLog.h"

class ImageSession;
class SendSession;
struct UnitImage;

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

// The log entry of a send or compare run (`action`) and of a restore of
// `backup`, from what the session saw; the caller adds the port, the file,
// whether it had unsaved changes and the seconds on the line. `lineFailed`:
// the line ended the run.
ProgrammingLogEntry SendRunEntry(const SendSession& session, const QString& action, bool lineFailed,
                                 bool stopped);
ProgrammingLogEntry RestoreRunEntry(const ImageSession& session, const UnitImage& backup,
                                    bool lineFailed, bool stopped);
