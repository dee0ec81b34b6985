/*
 * Turns one request into a send, compare or restore session, passes the line's replies to it, and
 * at the end judges what came of it. The constructor picks the session, start and onReply drive
 * it, and finish, called once the line has ended, builds the report. The order inside a report
 * counts: the outcome comes first, then what was verified, then the knowledge, which rests on
 * both, then the log entry. What the log takes from the request and the line is filled in last,
 * the same way for both kinds of session.
 */
#include "UnitRun.h"

#include "Protocol.h"
#include "RunOutcome.h"

#include <set>

using Outcome = ProgrammingLogEntry::Outcome;
using Verified = ProgrammingLogEntry::Verified;

namespace {

// The fingerprint of registers that are a whole image of their unit, as a
// backup of it would be; none of fewer or other registers, which would name
// nothing a backup names.
QString WholeImageFingerprint(const std::map<int, int>& registers)
{
    if (!IsWholeImage(registers))
        return QString();
    UnitImage image;
    image.registers = registers;
    return image.fingerprint();
}

// A compare wins over `verify`, which matters for a send alone.
SendSession::Mode SendModeOf(const RunRequest& r)
{
    if (r.kind == RunRequest::Kind::Compare)
        return SendSession::Mode::Compare;
    return r.verify ? SendSession::Mode::SendAndVerify : SendSession::Mode::Send;
}

// Without a valid `readAt` the registers count as read now, so both times are the same. A caller
// passes an older time when part of the image rests on an earlier reading.
Knowledge Learned(std::map<int, int> registers, KnownUnit::Source source, QDateTime readAt)
{
    KnownUnit unit;
    unit.image.registers = std::move(registers);
    unit.source = source;
    unit.since = NowWithUtcOffset();
    unit.readAt = readAt.isValid() ? readAt : unit.since;
    return {Knowledge::Change::Learned, std::move(unit)};
}

} // namespace

UnitRun::UnitRun(RunRequest request) : m_request(std::move(request))
{
    // The parameter has been moved from, so everything below reads the member. The restore session
    // gets a pointer to the backup inside m_request, which therefore has to stay in place and
    // unchanged while the session uses it.
    const RunRequest& r = m_request;
    // The backup must be set for a restore, as it is dereferenced here and in both restore
    // reports. The early return leaves m_send null, which is how the other methods tell the two
    // kinds apart.
    if (r.kind == RunRequest::Kind::Restore) {
        m_restore = std::make_unique<ImageSession>(
            ImageSession::Mode::Restore, r.transport, &*m_request.backup,
            ImageTextsFor(r.checksLanguage), UnitCheckTextsFor(r.checksLanguage));
        return;
    }
    m_send = std::make_unique<SendSession>(*r.project, *r.catalogue, r.brandFilter, r.transport,
                                           r.language, SendModeOf(r),
                                           UnitCheckTextsFor(r.checksLanguage));
    // An image that a cut run left behind is no longer what the unit holds.
    const bool trusted = r.known && r.known->image.noLongerHeld.isEmpty();
    // A send of everything gets no expected image even when one is known, and a compare gets one
    // only on request. With a known image that has registers no longer held, both fall back to the
    // full run.
    const bool sendsChanges = r.kind == RunRequest::Kind::Send && !r.everything;
    const bool comparesChanges = r.kind == RunRequest::Kind::Compare && r.compareWithKnown;
    if (trusted && (sendsChanges || comparesChanges))
        m_send->expectImage(m_request.known->image, ImageTextsFor(r.checksLanguage));
    if (r.verifyEveryRegister)
        m_send->verifyEveryRegister();
}

// The constructor sets exactly one of the two pointers, so a null m_send means that m_restore is
// there.
SessionDriver& UnitRun::session()
{
    if (m_send)
        return *m_send;
    return *m_restore;
}

StepResult UnitRun::start()
{
    return session().start();
}

StepResult UnitRun::onReply(const QByteArray& reply)
{
    return session().onReply(reply);
}

int UnitRun::progress() const
{
    return m_send ? m_send->progress() : m_restore->progress();
}

int UnitRun::progressMaximum() const
{
    return m_send ? m_send->progressMaximum() : m_restore->progressMaximum();
}

int UnitRun::writesSent() const
{
    return m_send ? m_send->writesSent() : m_restore->writesSent();
}

int UnitRun::writesPlanned() const
{
    return m_send ? m_send->writesPlanned() : m_restore->writesPlanned();
}

std::vector<RegisterWrite> UnitRun::plannedWrites() const
{
    return m_send ? m_send->plannedWrites() : m_restore->plannedWrites();
}

std::vector<RegisterWrite> UnitRun::writesMade() const
{
    return m_send ? m_send->writesMade() : m_restore->writesMade();
}

RunReport UnitRun::finish(const LineEnd& line) const
{
    // The report has to exist before completeLog runs: both report methods create the log entry
    // that it fills in or drops.
    RunReport report = m_send ? sendReport(line) : restoreReport(line);
    completeLog(report, line);
    return report;
}

RunReport UnitRun::sendReport(const LineEnd& line) const
{
    const SendSession& s = *m_send;
    const SendSession::Outcome outcome = s.outcome();
    const bool compare = s.mode() == SendSession::Mode::Compare;
    // A failure of the line is a fault whatever the session itself says, since the session may
    // have been cut off halfway.
    const bool lineFailed = line.failure != LinkFailure::None;
    RunReport report;
    report.written = s.writesSent();
    report.planned = s.writesPlanned();
    // A compare that finds differences did what it had to: they are its answer.
    report.outcome =
        OutcomeOf({.refused = outcome == SendSession::Outcome::Refused,
                   .stopped = line.stopped,
                   .fault = lineFailed || outcome == SendSession::Outcome::Implausible ||
                            (outcome == SendSession::Outcome::Differs && !compare),
                   .written = report.written,
                   .planned = report.planned});
    // Only what was read back and found as the project gives it is verified:
    // by a compare, all or nothing; one that took the rest from what was
    // known read too little to say.
    if (compare && outcome == SendSession::Outcome::Done && report.done() && !s.changesOnly())
        report.verified = Verified::All;
    else if (s.mode() == SendSession::Mode::SendAndVerify && report.done())
        report.verified =
            s.changesOnly() && !s.verifiesEveryRegister() ? Verified::Written : Verified::All;
    // Only now, as sendKnowledge reads the outcome (through `verified`) and the count of writes
    // from the report.
    report.knowledge = sendKnowledge(report, line);
    ProgrammingLogEntry& entry = report.log.emplace();
    entry.action = compare ? QStringLiteral("compare") : QStringLiteral("send");
    // A run that ended before the unit gave its number leaves the entry's own default, so the log
    // does not show a number nobody read.
    if (s.unitIdentified())
        entry.unitMotorNr = s.unitMotorNr();
    entry.projectMotorNr = m_request.project->motornr;
    // A backup read just before the run is first choice, because it is a reading of this unit. The
    // expected image stands in for it only when the session went on to work from the changes.
    if (m_request.before)
        entry.fingerprintBefore = m_request.before->fingerprint();
    else if (const UnitImage* expected = s.expectedImage(); expected && s.changesOnly())
        // Only where the spot check found the unit holding it.
        entry.fingerprintBefore = WholeImageFingerprint(expected->registers);
    // Knowledge that was forgotten or left alone has no unit, and then the log names no image
    // after the run. A unit with only some registers known gives a null fingerprint.
    if (report.knowledge.unit)
        entry.fingerprintAfter = WholeImageFingerprint(report.knowledge.unit->image.registers);
    return report;
}

// Tries the strongest evidence first: a full compare, then a verified send. Only when neither
// holds does it ask whether the old knowledge must go.
Knowledge UnitRun::sendKnowledge(const RunReport& report, const LineEnd& line) const
{
    const SendSession& s = *m_send;
    const bool compare = s.mode() == SendSession::Mode::Compare;
    if (compare && !s.changesOnly() && !line.stopped && line.failure == LinkFailure::None &&
        (s.outcome() == SendSession::Outcome::Done ||
         s.outcome() == SendSession::Outcome::Differs)) {
        // A compare read every register a send writes: what it found is what the unit holds.
        std::map<int, int> seen = s.knownUnitRegisters();
        for (const RegisterDifference& d : s.differences())
            seen[d.reg] = d.held;
        // The differences were laid over the session's registers, so the unit's value wins: a
        // register the project gives as 5 and the unit holds as 7 is kept as 7.
        return Learned(std::move(seen), KnownUnit::Source::Compared, {});
    }
    if (report.verified != Verified::None) {
        // With Verified::Written the registers left alone were not read back, so the image is only
        // as fresh as the known one and keeps its reading time. With Verified::All the invalid
        // date makes Learned use the present time.
        const bool assumed = report.verified == Verified::Written && m_request.known;
        // What the send did not write is as its backup read it just before.
        std::map<int, int> registers =
            m_request.before ? m_request.before->registers : std::map<int, int>();
        for (const auto& [reg, value] : s.knownUnitRegisters())
            registers[reg] = value;
        // The session's values have replaced the backup's where both have one: a backup of {100:
        // 1, 101: 2} and a session that knows {101: 5} give {100: 1, 101: 5}. Without a backup
        // only the session's registers are known.
        return Learned(std::move(registers), KnownUnit::Source::SentAndVerified,
                       assumed ? m_request.known->readAt : QDateTime());
    }
    // Another unit than the known one, or one written and not seen after.
    const bool otherUnit = m_request.known && !m_request.known->mayBe(s.identity());
    // A send without verify lands here even when it ended well: it wrote, nothing was read back,
    // and so the old image can't be kept.
    if (otherUnit || report.written > 0)
        return {Knowledge::Change::Forgotten, std::nullopt};
    return {};
}

RunReport UnitRun::restoreReport(const LineEnd& line) const
{
    const ImageSession& s = *m_restore;
    const ImageSession::Outcome outcome = s.outcome();
    const UnitImage& backup = *m_request.backup;
    RunReport report;
    report.written = s.writesSent();
    report.planned = s.writesPlanned();
    report.outcome = OutcomeOf({.refused = outcome == ImageSession::Outcome::Refused,
                                .stopped = line.stopped,
                                .fault = line.failure != LinkFailure::None ||
                                         outcome == ImageSession::Outcome::Differs ||
                                         outcome == ImageSession::Outcome::Implausible,
                                .written = report.written,
                                .planned = report.planned});
    // Unlike a send, a restore has no partial grade: it is verified as a whole or not at all.
    if (report.done())
        report.verified = Verified::All;
    report.knowledge = restoreKnowledge(report);
    ProgrammingLogEntry& entry = report.log.emplace();
    entry.action = QStringLiteral("restore");
    // The log gets -1 when the restore session has no motor number to give.
    entry.unitMotorNr = s.unitMotorNr().value_or(-1);
    entry.projectMotorNr = backup.motorNr;
    entry.projectEngine = backup.engineName;
    if (m_request.before)
        entry.fingerprintBefore = m_request.before->fingerprint();
    // A restore cut short leaves a mix of old and new registers, which no fingerprint names, so
    // the field stays empty.
    if (report.done())
        entry.fingerprintAfter = backup.fingerprint();
    return report;
}

Knowledge UnitRun::restoreKnowledge(const RunReport& report) const
{
    // A finished restore makes the backup itself the known image. Otherwise the rule is the same
    // as for a send: another unit, or a single write, ends the old knowledge.
    if (report.done())
        return Learned(m_request.backup->registers, KnownUnit::Source::Restored, {});
    const bool otherUnit = m_request.known && !m_request.known->mayBe(m_restore->registers());
    if (otherUnit || report.written > 0)
        return {Knowledge::Change::Forgotten, std::nullopt};
    return {};
}

void UnitRun::completeLog(RunReport& report, const LineEnd& line) const
{
    // The entry was created before anyone asked whether the port opened, so it is taken away again
    // here. Callers can read a missing log as "no unit was reached".
    if (!line.opened) {
        report.log.reset();
        return;
    }
    ProgrammingLogEntry& entry = *report.log;
    entry.outcome = report.outcome;
    entry.verified = report.verified;
    entry.registersWritten = report.written;
    entry.port = m_request.port;
    entry.file = m_request.file;
    entry.unsavedChanges = m_request.unsavedChanges;
    entry.unitId = m_request.unitId;
    // The line counts milliseconds and the log keeps fractions of a second: 1500 becomes 1.5.
    entry.seconds = double(line.lineTimeMs) / 1000.0;
}
