#include "RunOutcome.h"

#include "ImageSession.h"
#include "SendSession.h"

using Outcome = ProgrammingLogEntry::Outcome;
using Verified = ProgrammingLogEntry::Verified;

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

ProgrammingLogEntry SendRunEntry(const SendSession& session, const QString& action, bool lineFailed,
                                 bool stopped)
{
    const SendSession::Outcome outcome = session.outcome();
    // A compare that finds differences did what it had to: they are its answer.
    const bool compare = session.mode() == SendSession::Mode::Compare;
    ProgrammingLogEntry entry;
    entry.action = action;
    entry.outcome =
        OutcomeOf({.refused = outcome == SendSession::Outcome::Refused,
                   .stopped = stopped,
                   .fault = lineFailed || outcome == SendSession::Outcome::Implausible ||
                            (outcome == SendSession::Outcome::Differs && !compare),
                   .written = session.writesSent(),
                   .planned = session.writesPlanned()});
    if (session.unitIdentified())
        entry.unitMotorNr = session.unitMotorNr();
    if (const UnitImage* expected = session.expectedImage())
        entry.fingerprintBefore = expected->fingerprint();
    entry.registersWritten = session.writesSent();
    // Only what was read back and found as written is verified.
    const bool readBack = session.mode() != SendSession::Mode::Send;
    if (readBack && outcome == SendSession::Outcome::Done && entry.outcome == Outcome::Done)
        entry.verified = session.changesOnly() && !session.verifiesEveryRegister()
                             ? Verified::Written
                             : Verified::All;
    return entry;
}

ProgrammingLogEntry RestoreRunEntry(const ImageSession& session, const UnitImage& backup,
                                    bool lineFailed, bool stopped)
{
    const ImageSession::Outcome outcome = session.outcome();
    ProgrammingLogEntry entry;
    entry.action = QStringLiteral("restore");
    entry.outcome = OutcomeOf({.refused = outcome == ImageSession::Outcome::Refused,
                               .stopped = stopped,
                               .fault = lineFailed || outcome == ImageSession::Outcome::Differs ||
                                        outcome == ImageSession::Outcome::Implausible,
                               .written = session.writesSent(),
                               .planned = session.writesPlanned()});
    entry.unitMotorNr = session.unitMotorNr().value_or(-1);
    entry.projectMotorNr = backup.motorNr;
    entry.projectEngine = backup.engineName;
    entry.registersWritten = session.writesSent();
    if (entry.outcome == Outcome::Done) {
        entry.verified = Verified::All;
        entry.fingerprintAfter = backup.fingerprint();
    }
    return entry;
}
