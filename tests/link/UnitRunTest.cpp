// One run to a unit, as the window and the command-line tool both make it:
// how each way a run can end is reported and logged, and what it leaves
// known of the unit.
#include "UnitRun.h"

#include "ChangeSummary.h"
#include "PartlyWritten.h"

#include "Protocol.h"
#include "SimulatedRun.h"
#include "SprintCatalogue.h"

#include <gtest/gtest.h>
#include <QTimeZone>

namespace {

using Outcome = ProgrammingLogEntry::Outcome;
using Verified = ProgrammingLogEntry::Verified;
using Change = Knowledge::Change;

Project Sprint(float advance = 30.0f)
{
    return SprintProject(advance);
}

UnitConfig Unit(int motor = 150)
{
    UnitConfig unit;
    unit.motorNr = motor;
    return unit;
}

// A line that goes away after `replies` answers, or is stopped there.
struct Cut
{
    int replies = 0;
    bool stopped = false;
};

QDateTime ReadAt()
{
    return QDateTime(QDate(2026, 12, 19), QTime(17, 2), QTimeZone(3600));
}

class UnitRunTest : public ::testing::Test
{
protected:
    RunRequest request(const Project& project, RunRequest::Kind kind = RunRequest::Kind::Send)
    {
        RunRequest r;
        r.kind = kind;
        r.project = &project;
        r.catalogue = &catalogue;
        r.brandFilter = 7;
        r.port = QStringLiteral("COM2");
        r.file = QStringLiteral("/home/tuner/a.tbp");
        return r;
    }

    // Runs to the end, or to the cut; the line's time is 1.5 s.
    static RunReport run(UnitRun& run, UnitSimulator& unit, std::optional<Cut> cut = {})
    {
        LineEnd line{.lineTimeMs = 1500};
        if (!cut) {
            EXPECT_TRUE(RunWithSimulator(run, unit));
            return run.finish(line);
        }
        StepResult step = run.start();
        for (int i = 0; i < cut->replies && step.command; ++i)
            step = run.onReply(*unit.respond(*step.command));
        EXPECT_TRUE(step.command) << "the run ended before its cut";
        line.stopped = cut->stopped;
        line.failure = cut->stopped ? LinkFailure::None : LinkFailure::NoAnswer;
        return run.finish(line);
    }

    // What a verified send of `project` leaves known of the unit.
    KnownUnit sent(const Project& project, UnitSimulator& unit)
    {
        RunRequest r = request(project);
        r.verify = true;
        UnitRun send(r);
        const RunReport report = run(send, unit);
        EXPECT_EQ(report.knowledge.change, Change::Learned);
        return report.knowledge.unit.value_or(KnownUnit());
    }

    const EngineCatalogue catalogue = SprintCatalogue();
};

} // namespace

TEST_F(UnitRunTest, everyWayARunEndsHasItsOutcomeItsLogLineAndWhatItLeavesKnown)
{
    const struct
    {
        const char* what;
        int unitMotor;
        bool verify;
        std::optional<Cut> cut;
        Outcome outcome;
        Verified verified;
        Change change;
        bool wroteSome;
    } cases[] = {
        {"verified", 150, true, {}, Outcome::Done, Verified::All, Change::Learned, true},
        // Nothing read back: the unit may hold anything.
        {"unverified", 150, false, {}, Outcome::Done, Verified::None, Change::Forgotten, true},
        {"another engine",
         310,
         true,
         {},
         Outcome::Refused,
         Verified::None,
         Change::Unchanged,
         false},
        {"line lost while identifying", 150, true, Cut{3}, Outcome::Failed, Verified::None,
         Change::Unchanged, false},
        {"line lost part-way", 150, true, Cut{117}, Outcome::PartlyWritten, Verified::None,
         Change::Forgotten, true},
        {"stopped before a write", 150, true, Cut{2, true}, Outcome::Stopped, Verified::None,
         Change::Unchanged, false},
        {"stopped part-way", 150, true, Cut{150, true}, Outcome::PartlyWritten, Verified::None,
         Change::Forgotten, true},
    };
    const Project p = Sprint();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        UnitSimulator unit(Unit(c.unitMotor));
        RunRequest r = request(p);
        r.verify = c.verify;
        UnitRun send(r);
        const RunReport report = run(send, unit, c.cut);
        EXPECT_EQ(report.outcome, c.outcome);
        EXPECT_EQ(report.verified, c.verified);
        EXPECT_EQ(report.knowledge.change, c.change);
        EXPECT_EQ(report.written > 0, c.wroteSome);
        ASSERT_TRUE(report.log);
        const ProgrammingLogEntry& log = *report.log;
        EXPECT_EQ(log.action, QStringLiteral("send"));
        EXPECT_EQ(log.outcome, c.outcome);
        EXPECT_EQ(log.verified, c.verified);
        EXPECT_EQ(log.registersWritten, report.written);
        EXPECT_EQ(log.projectMotorNr, 150);
        EXPECT_EQ(log.unitMotorNr, c.unitMotor);
        EXPECT_EQ(log.port, QStringLiteral("COM2"));
        EXPECT_EQ(log.file, QStringLiteral("/home/tuner/a.tbp"));
        EXPECT_DOUBLE_EQ(log.seconds, 1.5);
    }
}

TEST_F(UnitRunTest, aPortThatNeverOpenedIsNoLineOfTheLog)
{
    const Project p = Sprint();
    UnitRun send(request(p));
    const RunReport report = send.finish({.opened = false, .failure = LinkFailure::CannotOpen});
    EXPECT_EQ(report.outcome, Outcome::Failed);
    EXPECT_FALSE(report.log);
    EXPECT_EQ(report.knowledge.change, Change::Unchanged);
}

// A fingerprint names a whole image: a send that wrote and read back every
// register a backup holds names it, one of fewer curves than the unit can
// hold names nothing.
TEST_F(UnitRunTest, aVerifiedSendNamesWhatTheUnitHoldsOnlyWhenItReadItAll)
{
    for (const int curves : {6, 2}) {
        SCOPED_TRACE(curves);
        Project p = Sprint();
        p.curve_count = curves;
        UnitSimulator unit(Unit());
        RunRequest r = request(p);
        r.verify = true;
        UnitRun send(r);
        const RunReport report = run(send, unit);
        ASSERT_TRUE(report.knowledge.unit);
        const KnownUnit& known = *report.knowledge.unit;
        EXPECT_EQ(known.source, KnownUnit::Source::SentAndVerified);
        EXPECT_EQ(known.readAt, known.since);
        UnitImage held;
        for (int reg : ImageRegisters(unit.reg(Reg::kCurveCount), unit.reg(Reg::kPowerJets)))
            held.registers[reg] = unit.reg(reg);
        EXPECT_EQ(report.log->fingerprintAfter, curves == 6 ? held.fingerprint() : QString());
    }
}

// The unit held A; a send of B was cut; a send of A "of the changes from A"
// must not find nothing to write.
TEST_F(UnitRunTest, aSendOfTheChangesAfterACutOneWritesEverythingItMust)
{
    const Project a = Sprint(30.0f);
    const Project b = Sprint(20.0f);
    UnitSimulator unit(Unit());
    std::optional<KnownUnit> known = sent(a, unit);

    RunRequest toB = request(b);
    toB.verify = true;
    toB.known = known;
    UnitRun cut(toB);
    const RunReport cutReport = run(cut, unit, Cut{60});
    EXPECT_EQ(cutReport.outcome, Outcome::PartlyWritten);
    known = KnownAfter(known, cutReport.knowledge);
    EXPECT_FALSE(known);

    RunRequest toA = request(a);
    toA.verify = true;
    toA.known = known;
    UnitRun again(toA);
    const RunReport report = run(again, unit);
    EXPECT_TRUE(report.done());
    EXPECT_FALSE(again.send()->changesOnly());
    EXPECT_EQ(report.written, again.send()->planSize());
    EXPECT_EQ(report.verified, Verified::All);
}

TEST_F(UnitRunTest, anImageACutRunLeftBehindIsNeverTrustedForTheChanges)
{
    const Project a = Sprint();
    UnitSimulator unit(Unit());
    KnownUnit known = sent(a, unit);
    known.image.noLongerHeld = QStringLiteral("a send of b.tbp ended after 40 of 642 writes");
    RunRequest r = request(a);
    r.known = known;
    UnitRun send(r);
    const RunReport report = run(send, unit);
    EXPECT_TRUE(report.done());
    EXPECT_FALSE(send.send()->changesOnly());
    EXPECT_EQ(report.written, send.send()->planSize());
}

TEST_F(UnitRunTest, aSendOfTheChangesVerifiesOnlyWhatItWroteAndKeepsWhenTheRestWasRead)
{
    const Project a = Sprint(30.0f);
    UnitSimulator unit(Unit());
    KnownUnit known = sent(a, unit);
    known.readAt = ReadAt();
    const Project b = Sprint(30.5f);
    for (const bool everyRegister : {false, true}) {
        SCOPED_TRACE(everyRegister);
        RunRequest r = request(b);
        r.verify = true;
        r.verifyEveryRegister = everyRegister;
        r.known = known;
        UnitRun send(r);
        const RunReport report = run(send, unit);
        EXPECT_TRUE(send.send()->changesOnly());
        EXPECT_EQ(report.verified, everyRegister ? Verified::All : Verified::Written);
        ASSERT_TRUE(report.knowledge.unit);
        // All was read back just now, or the rest is as it was read before.
        if (everyRegister)
            EXPECT_EQ(report.knowledge.unit->readAt, report.knowledge.unit->since);
        else
            EXPECT_EQ(report.knowledge.unit->readAt, known.readAt);
        known = *report.knowledge.unit;
        known.readAt = ReadAt();
    }
}

TEST_F(UnitRunTest, aRunThatReachesAnotherUnitForgetsTheKnownOneEvenWhenItWritesNothing)
{
    const Project p = Sprint();
    UnitSimulator first(Unit());
    const KnownUnit known = sent(p, first);
    UnitSimulator other(Unit(310));
    RunRequest r = request(p);
    r.known = known;
    UnitRun send(r);
    const RunReport report = run(send, other);
    EXPECT_EQ(report.outcome, Outcome::Refused);
    EXPECT_EQ(report.written, 0);
    EXPECT_EQ(report.knowledge.change, Change::Forgotten);
}

TEST_F(UnitRunTest, aCompareLearnsWhatTheUnitHoldsDifferencesIncluded)
{
    const Project p = Sprint();
    UnitSimulator unit(Unit());
    sent(p, unit);
    const int changed = Reg::kTableFirst + 40;
    unit.setRegister(changed, unit.reg(changed) + 3);
    UnitRun compare(request(p, RunRequest::Kind::Compare));
    const RunReport report = run(compare, unit);
    // The differences are its answer: it did what it had to.
    EXPECT_TRUE(report.done());
    EXPECT_EQ(report.written, 0);
    EXPECT_EQ(report.log->action, QStringLiteral("compare"));
    EXPECT_EQ(report.verified, Verified::None);
    ASSERT_EQ(report.knowledge.change, Change::Learned);
    EXPECT_EQ(report.knowledge.unit->source, KnownUnit::Source::Compared);
    EXPECT_EQ(report.knowledge.unit->image.value(changed), unit.reg(changed));
}

// What a send of the changes would write, writing nothing: the spot check
// and what is known, where the unit holds that; else every register read.
// A compare of the window's reads every register whatever is known.
TEST_F(UnitRunTest, aCompareWithWhatIsKnownReadsOnlyTheSpotCheckWhereTheUnitHoldsIt)
{
    const Project a = Sprint(30.0f);
    const Project b = Sprint(30.5f);
    const std::size_t plan = SendPlan(b, {}, LinkTransport::Serial).size();
    struct Case
    {
        const char* name;
        bool changedBehindItsBack;
        bool withKnown;
        bool fromKnown; // only the spot check was read
    };
    for (const Case c : {Case{"holds what is known", false, true, true},
                         Case{"changed behind its back", true, true, false},
                         Case{"a compare of every register", false, false, false}}) {
        SCOPED_TRACE(c.name);
        UnitSimulator unit(Unit());
        const KnownUnit known = sent(a, unit);
        if (c.changedBehindItsBack) {
            for (int reg = Reg::kTableFirst; reg < Reg::kTableFirst + Reg::kTableLength; ++reg)
                unit.setRegister(reg, unit.reg(reg) + 3);
        }
        UnitSimulator same = unit;
        UnitRun plain(request(b, RunRequest::Kind::Compare));
        run(plain, same);

        RunRequest r = request(b, RunRequest::Kind::Compare);
        r.known = known;
        r.compareWithKnown = c.withKnown;
        UnitRun compare(r);
        const std::size_t before = unit.received().size();
        const RunReport report = run(compare, unit);
        EXPECT_TRUE(report.done());
        EXPECT_EQ(report.written, 0);
        for (std::size_t i = before; i < unit.received().size(); ++i)
            EXPECT_FALSE(unit.received()[i].startsWith("#s")) << unit.received()[i].constData();
        EXPECT_EQ(compare.send()->changesOnly(), c.fromKnown);
        EXPECT_EQ(unit.received().size() - before < plan, c.fromKnown);
        EXPECT_FALSE(compare.send()->differences().empty());
        EXPECT_EQ(compare.send()->differences(), plain.send()->differences());
        // Too little was read to call the unit known anew.
        EXPECT_EQ(report.knowledge.change, c.fromKnown ? Change::Unchanged : Change::Learned);
    }
}

TEST_F(UnitRunTest, aRestoreIsLoggedWithTheUnitAsReadAndLeavesTheBackupKnown)
{
    const Project p = Sprint();
    UnitSimulator unit(Unit());
    sent(p, unit);
    UnitImage backup;
    for (int reg : ImageRegisters(unit.reg(Reg::kCurveCount), unit.reg(Reg::kPowerJets)))
        backup.registers[reg] = unit.reg(reg);
    backup.motorNr = 150;
    RunRequest r;
    r.kind = RunRequest::Kind::Restore;
    r.backup = backup;
    r.file = QStringLiteral("/home/tuner/unit.json");
    UnitRun restore(r);
    const RunReport report = run(restore, unit);
    EXPECT_TRUE(report.done());
    EXPECT_EQ(report.verified, Verified::All);
    ASSERT_EQ(report.knowledge.change, Change::Learned);
    EXPECT_EQ(report.knowledge.unit->source, KnownUnit::Source::Restored);
    EXPECT_EQ(report.log->fingerprintAfter, backup.fingerprint());
    EXPECT_EQ(report.log->file, QStringLiteral("/home/tuner/unit.json"));

    // A unit of another kind: refused before any write, logged with its own engine.
    UnitConfig plain = Unit(310);
    plain.extendedKind = false;
    UnitSimulator other(plain);
    UnitRun refused(r);
    const RunReport refusal = run(refused, other);
    EXPECT_EQ(refusal.outcome, Outcome::Refused);
    EXPECT_EQ(refusal.written, 0);
    EXPECT_EQ(refusal.log->unitMotorNr, 310);
    EXPECT_EQ(refusal.log->projectMotorNr, 150);
    EXPECT_TRUE(refusal.log->fingerprintAfter.isEmpty());
}

TEST(KnownUnit, isOfTheUnitWhoseIdentityAnswersItHolds)
{
    KnownUnit known;
    known.image.registers = {{100, 150}, {101, 6 + 128}, {102, 2},
                             {103, 10},  {104, 3500},    {110, 3}};
    EXPECT_TRUE(known.mayBe({}));
    EXPECT_TRUE(known.mayBe({{100, 150}, {101, 134}}));
    EXPECT_FALSE(known.mayBe({{100, 150}, {101, 6}}));
    EXPECT_FALSE(known.mayBe({{104, 3550}}));
    const Knowledge forgotten{Change::Forgotten, std::nullopt};
    EXPECT_FALSE(KnownAfter(known, forgotten));
    EXPECT_TRUE(KnownAfter(known, Knowledge{}));
}

// A send cut part-way says what it left in the unit, and a send of the
// changes from what it left writes only what is still missing, then the
// unit holds what a whole send leaves.
TEST_F(UnitRunTest, aCutSendIsToldByCurveAndTryingAgainWritesWhatIsMissing)
{
    const Project a = Sprint(30.0f);
    Project b = Sprint(20.0f);
    b.curves[1].points = {{0.0f, 4.0f}, {16000.0f, 14.0f}};
    UnitSimulator unit(Unit());
    const KnownUnit before = sent(a, unit);

    RunRequest r = request(b);
    r.verify = true;
    UnitRun cut(r);
    run(cut, unit, Cut{400});
    const std::vector<RegisterWrite> made = cut.writesMade();
    EXPECT_EQ(made.size(), 396u); // after the five identity reads, the last unanswered
    EXPECT_EQ(PartlyWrittenText(cut.plannedWrites(), made),
              QStringLiteral("The unit is partly written: 396 of 642 registers; curve 1: new; "
                             "curve 2: partly written."));
    EXPECT_EQ(PartlyWrittenText(cut.plannedWrites(), made, ImageTextsFor(2)),
              QStringLiteral("Die Einheit ist teilweise geschrieben: 396 von 642 Registern; Kurve "
                             "1: neu; Kurve 2: teilweise geschrieben."));

    RunRequest again = request(b);
    again.verify = true;
    again.known = KnownUnit{.image = PartlyWrittenImage(before.image, made),
                            .source = KnownUnit::Source::Read,
                            .since = ReadAt(),
                            .readAt = ReadAt()};
    UnitRun retry(again);
    const RunReport report = run(retry, unit);
    EXPECT_TRUE(report.done());
    EXPECT_TRUE(retry.send()->changesOnly());
    // What the cut run had not written, and its last write once more.
    EXPECT_LE(report.written, 642 - 396 + 1);
    UnitRun whole(r);
    UnitSimulator fresh(Unit());
    run(whole, fresh);
    for (const RegisterWrite& write : whole.plannedWrites())
        EXPECT_EQ(unit.reg(write.reg), fresh.reg(write.reg)) << write.reg;
}

TEST(PartlyWritten, namesTheCurvesByStateWithRunsOfThreeOrMore)
{
    std::vector<RegisterWrite> planned;
    for (int reg = 105; reg < 120; ++reg)
        planned.push_back({reg, 0});
    for (int k = 0; k < 6 * Reg::kTableLength; ++k)
        planned.push_back({Reg::kTableFirst + k, 100});
    // The options, curves 1 and 2, and half of curve 3.
    const std::vector<RegisterWrite> made(planned.begin(),
                                          planned.begin() + 15 + 2 * Reg::kTableLength + 155);
    EXPECT_EQ(PartlyWrittenText(planned, made),
              QStringLiteral("The unit is partly written: 790 of 1875 registers; curves 1, 2: new; "
                             "curve 3: partly written; curves 4\u20136: as before."));
    EXPECT_EQ(PartlyWrittenText(planned, made, ImageTextsFor(3)),
              QStringLiteral("L'unit\u00e9 est en partie \u00e9crite : 790 registres sur 1875 ; "
                             "courbes 1, 2 : nouvel \u00e9tat ; courbe 3 : \u00e9criture "
                             "partielle ; courbes 4\u20136 : \u00e9tat d'avant."));
}

// A unit changed behind the program's back is not the image it was known to
// hold: the send writes everything, and its log names no "before" it did not read.
TEST_F(UnitRunTest, aUnitNotHoldingTheKnownImageIsLoggedWithNoFingerprintBefore)
{
    Project p = Sprint();
    p.curve_count = 6;
    UnitSimulator unit(Unit());
    const KnownUnit known = sent(p, unit);
    ASSERT_TRUE(IsWholeImage(known.image.registers));
    for (int reg = Reg::kTableFirst; reg < Reg::kTableFirst + 310; ++reg)
        unit.setRegister(reg, unit.reg(reg) + 5);
    for (const bool changed : {true, false}) {
        SCOPED_TRACE(changed);
        if (!changed)
            sent(p, unit); // the unit holds the image again
        RunRequest r = request(p);
        r.verify = true;
        r.known = known;
        UnitRun send(r);
        const RunReport report = run(send, unit);
        EXPECT_TRUE(report.done());
        EXPECT_EQ(send.send()->changesOnly(), !changed);
        EXPECT_EQ(report.log->fingerprintBefore, changed ? QString() : known.image.fingerprint());
    }
}
