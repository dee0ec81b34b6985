// A send of the changes only, against the simulated unit: what it writes
// beside the registers whose value changed, when it falls back to sending
// everything, what it then knows of the unit, and when the unit holds the
// project.
#include "Protocol.h"
#include "SendSession.h"
#include "SimulatedRun.h"
#include "SprintCatalogue.h"

#include <gtest/gtest.h>
#include <set>

namespace {

// Two curves of engine 150 and both power jets in use.
Project TwoCurvesWithJets()
{
    Project p = SprintProject();
    p.valve_control = 3;
    p.v = {1550, 2550, 3550, 4550};
    p.w = {5550, 6550, 7550, 8550};
    return p;
}

UnitConfig UnitOf150()
{
    UnitConfig unit;
    unit.motorNr = 150;
    return unit;
}

class SendChanges : public ::testing::Test
{
protected:
    struct Run
    {
        SendSession::Outcome outcome = SendSession::Outcome::Running;
        bool changesOnly = false;
        int writes = 0;
        std::set<int> written; // the registers written
        QStringList messages;
        std::map<int, int> known;
    };

    // What a unit holds after a whole verified send of the project.
    UnitImage sentImage(const Project& project, UnitSimulator& unit)
    {
        SendSession session(project, catalogue, 7, LinkTransport::Serial, 0,
                            SendSession::Mode::SendAndVerify);
        EXPECT_TRUE(RunWithSimulator(session, unit));
        EXPECT_EQ(session.outcome(), SendSession::Outcome::Done);
        UnitImage image;
        image.registers = session.knownUnitRegisters();
        return image;
    }

    Run sendChanges(const Project& project, const UnitImage& image, UnitSimulator& unit)
    {
        SendSession session(project, catalogue, 7, LinkTransport::Serial, 0);
        session.expectImage(image);
        const std::size_t before = unit.received().size();
        Run run;
        EXPECT_TRUE(RunWithSimulator(
            session, unit, [&](const StepResult& step) { run.messages << step.messages; }));
        for (std::size_t i = before; i < unit.received().size(); ++i) {
            const QByteArray& command = unit.received()[i];
            if (command.startsWith("#s"))
                run.written.insert(command.mid(2, 4).trimmed().toInt());
        }
        run.outcome = session.outcome();
        run.changesOnly = session.changesOnly();
        run.writes = session.writesSent();
        run.known = session.knownUnitRegisters();
        return run;
    }

    const EngineCatalogue catalogue = SprintCatalogue();
};

// The settings registers, power jet 2's points and two tables.
constexpr int kWholeSend = 18 + 4 + 2 * 310;

} // namespace

// A read-back does not read the limiter mode nor the advances at 16000 rpm:
// the image does not know them, so they are written even where the project's
// value is 0, as the unused curves' advances are.
TEST_F(SendChanges, everyRegisterTheImageDoesNotHoldIsWrittenAlsoAZero)
{
    const Project p = TwoCurvesWithJets();
    UnitSimulator unit(UnitOf150());
    UnitImage image = sentImage(p, unit);
    const std::set<int> unknown{98, 114, 115, 116, 117, 118, 119};
    std::map<int, int> sent;
    for (int reg : unknown) {
        sent[reg] = image.value(reg);
        image.registers.erase(reg);
        unit.setRegister(reg, 1);
    }
    EXPECT_EQ(sent.at(98), 0);
    EXPECT_EQ(sent.at(119), 0); // an unused curve
    image.partial = true;
    const Run run = sendChanges(p, image, unit);
    EXPECT_EQ(run.outcome, SendSession::Outcome::Done);
    EXPECT_TRUE(run.changesOnly);
    EXPECT_EQ(run.written, unknown);
    for (int reg : unknown)
        EXPECT_EQ(unit.reg(reg), sent.at(reg)) << reg;
}

TEST_F(SendChanges, anIdentityRegisterOtherThanTheImagesSendsEverything)
{
    const Project p = TwoCurvesWithJets();
    for (const auto& [reg, value] : {std::pair{100, 0}, {101, 6}, {102, 2}}) {
        SCOPED_TRACE(reg);
        UnitSimulator unit(UnitOf150());
        UnitImage image = sentImage(p, unit);
        image.registers[reg] = value;
        const Run run = sendChanges(p, image, unit);
        EXPECT_EQ(run.outcome, SendSession::Outcome::Done);
        EXPECT_FALSE(run.changesOnly);
        EXPECT_EQ(run.writes, kWholeSend);
        EXPECT_EQ(run.messages.count(ImageTextsFor(0).notAsLastSeen), 1);
    }
}

// Once the unit was found not to hold the image, nothing of the image is
// known of it: only what the run itself wrote and read.
TEST_F(SendChanges, afterSendingEverythingNothingOfTheOldImageCountsAsKnown)
{
    const Project p = TwoCurvesWithJets();
    UnitSimulator unit(UnitOf150());
    UnitImage image = sentImage(p, unit);
    const int sixthTable = Reg::kTableFirst + 5 * Reg::kTableLength;
    image.registers[sixthTable] = 40;
    unit.setRegister(Reg::kJet1First, 3); // the unit changed since it was seen
    const Run run = sendChanges(p, image, unit);
    ASSERT_FALSE(run.changesOnly);
    EXPECT_EQ(run.writes, kWholeSend);
    EXPECT_EQ(run.known.count(sixthTable), 0u);
    EXPECT_EQ(run.known.at(Reg::kJet1First), 20);
}

TEST_F(SendChanges, anImpossibleAnswerToTheSpotCheckWritesNothing)
{
    const Project p = TwoCurvesWithJets();
    UnitSimulator unit(UnitOf150());
    const UnitImage image = sentImage(p, unit);
    unit.setRegister(Reg::kJet1First + 1, 0xffff);
    Project changed = p; // a change the run would write
    changed.w[1] += 50;
    const Run run = sendChanges(changed, image, unit);
    EXPECT_EQ(run.outcome, SendSession::Outcome::Implausible);
    EXPECT_EQ(run.writes, 0);
    EXPECT_TRUE(run.written.empty());
}

// The window calls the unit up to date while it holds what a send would write.
TEST_F(SendChanges, theUnitIsUpToDateOnlyWhileItHoldsEveryValueASendWrites)
{
    const Project sent = TwoCurvesWithJets();
    UnitSimulator unit(UnitOf150());
    const UnitImage image = sentImage(sent, unit);
    EXPECT_TRUE(HoldsProject(image, sent, LinkTransport::Serial));
    Project jet2 = sent;
    jet2.w[1] += 50;
    EXPECT_FALSE(HoldsProject(image, jet2, LinkTransport::Serial));
    Project jet1 = sent;
    jet1.v[3] += 50;
    EXPECT_FALSE(HoldsProject(image, jet1, LinkTransport::Serial));
}

// The spot check reads a few registers of every table: a table entry changed
// behind the program's back between them is only assumed by a send of the
// changes, and found when it reads back every register.
TEST_F(SendChanges, readingBackEveryRegisterFindsWhatTheSpotCheckCannotSee)
{
    const Project p = TwoCurvesWithJets();
    UnitSimulator unit(UnitOf150());
    const UnitImage image = sentImage(p, unit);
    const int unseen = Reg::kTableFirst + 40;
    unit.setRegister(unseen, unit.reg(unseen) + 25);
    for (const bool every : {false, true}) {
        SCOPED_TRACE(every);
        SendSession session(p, catalogue, 7, LinkTransport::Serial, 0,
                            SendSession::Mode::SendAndVerify);
        session.expectImage(image);
        if (every)
            session.verifyEveryRegister();
        ASSERT_TRUE(RunWithSimulator(session, unit));
        EXPECT_TRUE(session.changesOnly());
        EXPECT_EQ(session.writesSent(), 0);
        EXPECT_EQ(session.verifiesEveryRegister(), every);
        EXPECT_EQ(session.outcome(),
                  every ? SendSession::Outcome::Differs : SendSession::Outcome::Done);
        if (every) {
            ASSERT_EQ(session.differences().size(), 1u);
            EXPECT_EQ(session.differences()[0].reg, unseen);
        }
    }
}
