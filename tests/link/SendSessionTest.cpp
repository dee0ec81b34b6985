// The send session's run: steps, progress, reply lengths and the end of a
// run. Every frame of a run is checked against the reference in the golden
// frame tests.
#include "SendSession.h"
#include "Conversion.h"
#include "Protocol.h"
#include "SimulatedRun.h"
#include "SprintCatalogue.h"
#include "TextSnippets.h"

#include <gtest/gtest.h>
#include <map>

namespace {

// All curves are reset, also those beyond the curve count, so that a test may raise the count or
// look at unused curves without meeting a limiter label that would be refused. Engine 150 is the
// number that Unit() reports too, so the engine check passes unless a test changes one side.
Project ProjectFor(int curves)
{
    Project p;
    p.motornr = 150;
    p.brand_name = QStringLiteral("Valmora");
    p.engine_name = QStringLiteral("Sprint");
    p.curve_count = curves;
    p.expert.tooth_angle = 35;
    for (IgnitionCurve& curve : p.curves)
        curve.reset(QStringLiteral("none"));
    return p;
}

// The defaults, six curves and two power jets, let every curve count a unit can be programmed with
// through. A test passes smaller numbers to provoke a refusal or to leave out the writes of power
// jet 2.
UnitConfig Unit(int curves = 6, int jets = 2)
{
    UnitConfig unit;
    unit.motorNr = 150;
    unit.curveCount = curves;
    unit.powerJets = jets;
    return unit;
}

struct SendRun
{
    std::vector<StepResult> steps;
    bool answered = false;
};

// The simulated unit lives only as long as this call. A test that wants to see the registers or
// the commands afterwards has to make its own UnitSimulator and call RunWithSimulator itself.
SendRun RunSend(SendSession& session, UnitConfig config)
{
    UnitSimulator unit(config);
    SendRun run;
    run.answered =
        RunWithSimulator(session, unit, [&](const StepResult& step) { run.steps.push_back(step); });
    return run;
}

} // namespace

TEST(SendSession, oneCurveProjectOnASixCurveUnitWritesOnlyCurveOne)
{
    const EngineCatalogue catalogue = SprintCatalogue();
    Project p = ProjectFor(1);
    SendSession session(p, catalogue, 7, LinkTransport::Serial, 0);
    EXPECT_EQ(session.statusText(), QStringLiteral("Ready to send data using a serial interface."));
    UnitSimulator unit(Unit());
    ASSERT_TRUE(RunWithSimulator(session, unit));
    EXPECT_EQ(session.outcome(), SendSession::Outcome::Done);
    EXPECT_EQ(session.statusText(), QStringLiteral("Done!."));
    // One step for each command: 5 reads and 332 writes.
    EXPECT_EQ(session.totalSteps(), 337);
    // A finished run sets the progress back to 0, so a test that wants the last position of the
    // bar must take it before the finishing step.
    EXPECT_EQ(session.progress(), 0);
    // Five reads, 18 settings writes, 4 power jet 2 writes, 310 table writes.
    EXPECT_EQ(unit.received().size(), 5u + 18 + 4 + 310);
    EXPECT_EQ(session.writesSent(), 18 + 4 + 310);
    EXPECT_EQ(unit.received().back(), QByteArray("#s 429  228;")); // 3500 x 1041.67 / 16000
    for (int reg = 114; reg <= 119; ++reg)
        EXPECT_EQ(unit.reg(reg), 0) << reg; // all six advances at 16000 rpm are written
    EXPECT_NE(unit.reg(429), 0);
    // Register 430 is the first entry of curve 2's table, 120 + 310. It stays 0 because the tables
    // of curves the project does not use are left alone, although the unit has room for six.
    EXPECT_EQ(unit.reg(430), 0);
}

TEST(SendSession, progressRunsFromZeroToNinetyNinePercent)
{
    const EngineCatalogue catalogue = SprintCatalogue();
    Project p = ProjectFor(1);
    SendSession session(p, catalogue, 7, LinkTransport::Serial, 0);
    QStringList statuses;
    std::vector<int> maxima;
    UnitSimulator unit(Unit());
    RunWithSimulator(session, unit, [&](const StepResult&) {
        statuses << session.statusText();
        maxima.push_back(session.progressMaximum());
    });
    EXPECT_EQ(statuses.first(), QStringLiteral("Progress: 0%"));
    // The last status belongs to the finishing step and is no longer a percentage, so the one
    // before it is the end of the progress. Step 336 of 337 is 99.7 percent, shown as 99.
    EXPECT_EQ(statuses[statuses.size() - 2], QStringLiteral("Progress: 99%"));
    EXPECT_EQ(maxima.front(), 255); // the serial range before the unit's curve count is known
    EXPECT_EQ(maxima.back(), 337);
}

TEST(SendSession, theBarEndsFullWhateverTheUnitsPowerJets)
{
    // The range is set before the unit tells its power jets; a unit with
    // fewer than two must not leave the bar short of its end.
    using Mode = SendSession::Mode;
    const EngineCatalogue catalogue = SprintCatalogue();
    const Project p = ProjectFor(1);
    for (Mode mode : {Mode::Send, Mode::SendAndVerify}) {
        // A unit with one output gets four writes fewer, 5 + 18 + 310 = 333 steps. Against a range
        // of 337 a plain count would end at 332, which is 98 percent, and the checks below would
        // fail.
        for (int jets : {0, 1, 2}) {
            SCOPED_TRACE(testing::Message() << "jets " << jets << ", mode " << int(mode));
            SendSession session(p, catalogue, 7, LinkTransport::Serial, 0, mode);
            std::vector<int> progress;
            QStringList statuses;
            UnitSimulator unit(Unit(6, jets));
            ASSERT_TRUE(RunWithSimulator(session, unit, [&](const StepResult& step) {
                // The finishing step is left out because the progress is back at 0 by then and the
                // status is the closing text.
                if (step.finished)
                    return;
                progress.push_back(session.progress());
                statuses << session.statusText();
            }));
            EXPECT_EQ(session.outcome(), SendSession::Outcome::Done);
            EXPECT_EQ(progress.back(), session.progressMaximum() - 1);
            EXPECT_EQ(statuses.back(), QStringLiteral("Progress: 99%"));
        }
    }
}

TEST(SendSession, usbReadsSixBytesForTheFirstFourRepliesAndFourAfter)
{
    const EngineCatalogue catalogue = SprintCatalogue();
    Project p = ProjectFor(2);
    SendSession session(p, catalogue, 7, LinkTransport::Usb, 0);
    EXPECT_EQ(session.progressMaximum(), 1872);
    const SendRun run = RunSend(session, Unit());
    // The loop below indexes the first eight steps, so a run that ended early must stop the test
    // here.
    ASSERT_GT(run.steps.size(), 8u);
    // The change comes before the writes begin: the fifth read, at index 4, already expects four
    // bytes, as do the first three writes after it.
    for (std::size_t i = 0; i < 8; ++i)
        EXPECT_EQ(run.steps[i].replyLength, i < 4 ? 6 : 4) << i;
    // 5 reads, 18 + 4 settings writes and 2 x 310 table writes make 647. The 1872 above was only
    // the USB range before the unit told its curve count.
    EXPECT_EQ(session.totalSteps(), 647);
}

TEST(SendSession, powerJetTwoRegistersGoOnlyToAUnitWithTwoOutputs)
{
    const EngineCatalogue catalogue = SprintCatalogue();
    for (int jets : {0, 1, 2}) {
        Project p = ProjectFor(1);
        SendSession session(p, catalogue, 7, LinkTransport::Serial, 0);
        UnitSimulator unit(Unit(6, jets));
        ASSERT_TRUE(RunWithSimulator(session, unit));
        // The whole command is compared, so the padding counts: the register takes four places and
        // the value five. Exactly one such write is expected, since a register written twice would
        // be wrong too.
        const bool written = std::count(unit.received().begin(), unit.received().end(),
                                        QByteArray("#s2000    0;")) == 1;
        EXPECT_EQ(written, jets == 2) << jets;
    }
}

TEST(SendSession, aRefusedRunReportsNoSuccessAndWritesNothing)
{
    const EngineCatalogue catalogue = SprintCatalogue();
    Project p = ProjectFor(6);
    SendSession session(p, catalogue, 7, LinkTransport::Serial, 0);
    // The unit takes two curves and the project has six. The curve count is the second register
    // read, so the run ends there.
    UnitSimulator unit(Unit(2));
    std::vector<StepResult> steps;
    ASSERT_TRUE(
        RunWithSimulator(session, unit, [&](const StepResult& step) { steps.push_back(step); }));
    EXPECT_EQ(session.outcome(), SendSession::Outcome::Refused);
    EXPECT_NE(session.statusText(), QStringLiteral("Done!."));
    EXPECT_EQ(unit.received().size(), 2u); // reads of 100 and 101 only
    EXPECT_EQ(session.writesSent(), 0);
    ASSERT_EQ(steps.back().messages.size(), 1);
    EXPECT_TRUE(
        steps.back().messages[0].startsWith(QStringLiteral("The CDI-unit only allows 2 curves.")));
}

// The count of 3 is below the six curves this unit has, so the refusal does not come from the
// unit's limit but from the rule that only 1, 2 or 6 curves can be programmed.
TEST(SendSession, aCurveCountTheUnitCannotTakeIsRefusedBeforeAnyWrite)
{
    const EngineCatalogue catalogue = SprintCatalogue();
    Project p = ProjectFor(3);
    SendSession session(p, catalogue, 7, LinkTransport::Serial, 0);
    UnitSimulator unit(Unit());
    std::vector<StepResult> steps;
    RunWithSimulator(session, unit, [&](const StepResult& step) { steps.push_back(step); });
    EXPECT_EQ(session.outcome(), SendSession::Outcome::Refused);
    EXPECT_EQ(unit.received().size(), 2u);
    EXPECT_EQ(steps.back().messages,
              QStringList{QStringLiteral(
                  "The project has 3 curves; a CDI-unit is programmed with 1, 2 or 6.")});
}

TEST(SendSession, aLimiterLabelThatSaysNothingIsRefusedBeforeAnyWrite)
{
    const EngineCatalogue catalogue = SprintCatalogue();
    // The none word must match exactly: a trailing space, capitals or an empty label are refused
    // and not taken as "no limiter". The last label consists of digits only but is too large for a
    // 32-bit int, so it must not slip through as a wrapped number.
    for (const QString& label : {QStringLiteral("none "), QStringLiteral("NONE"), QString(),
                                 QStringLiteral("aus"), QStringLiteral("99999999999")}) {
        Project p = ProjectFor(2);
        // Index 1 is the second curve, and the message counts from one, hence "curve 2" below.
        // Both curves are in use, so the label does matter to the send.
        p.curves[1].limiter = label;
        SendSession session(p, catalogue, 7, LinkTransport::Serial, 0);
        UnitSimulator unit(Unit());
        std::vector<StepResult> steps;
        RunWithSimulator(session, unit, [&](const StepResult& step) { steps.push_back(step); });
        EXPECT_EQ(session.outcome(), SendSession::Outcome::Refused) << label.toStdString();
        // The labels are looked at after all five reads, unlike the curve count, which ends a run
        // after two.
        EXPECT_EQ(unit.received().size(), 5u) << label.toStdString(); // the reads only
        EXPECT_EQ(
            steps.back().messages,
            QStringList{
                QStringLiteral("curve 2: the rev limiter \"%1\" is not a number").arg(label)});
    }
}

TEST(SendSession, everyLimiterLabelTheProgramWritesIsSent)
{
    const EngineCatalogue catalogue = SprintCatalogue();
    QStringList labels{QStringLiteral("3300"), QStringLiteral("8050"), QStringLiteral("15900"),
                       QStringLiteral("16000")};
    // The session below always speaks language 0, so this also shows that a project whose labels
    // were written in another language can be sent without changing them.
    for (int language = 0; language < kLanguageCount; ++language)
        labels << SnippetsFor(language).noneWord;
    for (const QString& label : labels) {
        Project p = ProjectFor(6);
        // The label goes into all curves and all six are sent, so each of the limiter registers
        // 111 to 113 is made from it.
        for (IgnitionCurve& curve : p.curves)
            curve.limiter = label;
        SendSession session(p, catalogue, 7, LinkTransport::Serial, 0);
        RunSend(session, Unit());
        EXPECT_EQ(session.outcome(), SendSession::Outcome::Done) << label.toStdString();
    }
}

TEST(SendSession, aUnitWithoutAnEngineNumberTakesAnyEngine)
{
    const EngineCatalogue catalogue = SprintCatalogue();
    Project p = ProjectFor(1);
    UnitConfig unit = Unit();
    unit.motorNr = 0;
    SendSession session(p, catalogue, 7, LinkTransport::Serial, 0);
    RunSend(session, unit);
    EXPECT_EQ(session.outcome(), SendSession::Outcome::Done);
    // The session reports the unit's own answer, 0, and does not fill in the project's 150.
    EXPECT_EQ(session.unitMotorNr(), 0);
}

TEST(SendSession, speaksTheDialogsLanguage)
{
    const EngineCatalogue catalogue = SprintCatalogue();
    Project p = ProjectFor(1);
    // The last argument chooses the language of the texts: 2 gives German here, where the other
    // tests pass 0 and get English.
    SendSession session(p, catalogue, 1, LinkTransport::Usb, 2);
    EXPECT_EQ(session.statusText(),
              QStringLiteral("Fertig um Daten zu Schreiben mit einer USB-Schnittstelle."));
    RunSend(session, Unit());
    EXPECT_EQ(session.statusText(), QStringLiteral("Fertig!."));
}

// ---------------------------------------------------------------- verify and compare

namespace {

// A run of a project of two curves in the given mode; the commands it wrote.
struct CheckedRun
{
    std::vector<StepResult> steps;
    std::vector<QByteArray> commands;
};

// The caller owns the unit, so it can prepare registers beforehand and look at them afterwards.
// The commands are everything the unit has received since it was made, so a test that counts from
// the first command must pass a fresh unit.
CheckedRun RunChecked(SendSession& session, UnitSimulator& unit)
{
    CheckedRun run;
    RunWithSimulator(session, unit, [&](const StepResult& step) { run.steps.push_back(step); });
    run.commands = unit.received();
    return run;
}

} // namespace

TEST(SendSession, aVerifyingSendReadsEveryWrittenRegisterBackInThePlansOrder)
{
    const EngineCatalogue catalogue = SprintCatalogue();
    Project p = ProjectFor(2);
    SendSession session(p, catalogue, 7, LinkTransport::Usb, 0, SendSession::Mode::SendAndVerify);
    UnitSimulator unit(Unit());
    const CheckedRun run = RunChecked(session, unit);
    EXPECT_EQ(session.outcome(), SendSession::Outcome::Done);
    EXPECT_EQ(session.statusText(), QStringLiteral("Done!."));
    EXPECT_TRUE(session.differences().empty());
    // The plan is built again from what Unit() reports: extended kind, shift delay input and two
    // power jets. If the defaults of Unit() change, this identity has to change with them, or the
    // commands no longer line up.
    const std::vector<RegisterWrite> plan = SendPlan(p, {true, true, 2}, LinkTransport::Usb);
    // The plan has 18 + 4 + 2 x 310 = 642 writes, so 5 + 2 x 642 = 1289 commands. The first five
    // are the identity and settings reads, then come all the writes, and only then the reads back.
    ASSERT_EQ(run.commands.size(), 5 + 2 * plan.size());
    EXPECT_EQ(session.writesSent(), int(plan.size())); // the reads are no writes
    for (std::size_t i = 0; i < plan.size(); ++i) {
        EXPECT_EQ(run.commands[5 + i], WriteCommand(plan[i].reg, plan[i].value)) << i;
        EXPECT_EQ(run.commands[5 + plan.size() + i], ReadCommand(plan[i].reg)) << i;
    }
    // Whole replies for the reads; the progress keeps the send's range over both phases.
    for (std::size_t i = 5 + plan.size(); i < run.steps.size() - 1; ++i)
        EXPECT_EQ(run.steps[i].replyLength, 6) << i;
    EXPECT_EQ(session.progressMaximum(), 647);
    // The steps do count the reads back, 647 + 642 = 1289, while the range of the bar stays at
    // 647.
    EXPECT_EQ(session.totalSteps(), 647 + int(plan.size()));
}

TEST(SendSession, aVerifyNamesEachRegisterTheUnitHoldsOtherwiseAndIsNotDone)
{
    const EngineCatalogue catalogue = SprintCatalogue();
    Project p = ProjectFor(2);
    UnitConfig config = Unit();
    // A stuck register keeps its value whatever is written to it. Both values must be ones a unit
    // could give, or the run would end as Implausible instead of Differs. Digital start is also
    // read before the writes, and 4321 passes there.
    config.stuckRegisters = {{500, 1233}, {Reg::kDigitalStart, 4321}};
    UnitSimulator unit(config);
    SendSession session(p, catalogue, 7, LinkTransport::Serial, 0,
                        SendSession::Mode::SendAndVerify);
    const CheckedRun run = RunChecked(session, unit);
    EXPECT_EQ(session.outcome(), SendSession::Outcome::Differs);
    EXPECT_EQ(session.statusText(), QStringLiteral("The unit does not hold what was sent."));
    // The differences come in the order of the plan, so digital start, the first register written,
    // stands before the table entry. Register 500 is 120 + 310 + 70, index 70 of curve 2's table.
    EXPECT_EQ(session.differences(), (std::vector<RegisterDifference>{
                                         {Reg::kDigitalStart, DigitalStartRegisterValue(p), 4321},
                                         {500, TableValue(p, 1, 70), 1233}}));
    EXPECT_TRUE(run.steps.back().finished);
    EXPECT_TRUE(run.steps.back().messages.isEmpty()); // the dialog and the tool tell it
}

TEST(SendSession, aCompareWritesNothingAndNamesTheDifferences)
{
    const EngineCatalogue catalogue = SprintCatalogue();
    Project p = ProjectFor(2);
    UnitSimulator unit(Unit());
    {
        SendSession send(p, catalogue, 7, LinkTransport::Serial, 0);
        ASSERT_TRUE(RunWithSimulator(send, unit));
    }
    // Register 510 is index 80 of curve 2's table, 120 + 310 + 80. The 1 is wrong but still a
    // value a unit could hold, so the compare reports a difference and not a bad line.
    unit.setRegister(510, 1);
    // The unit has already received the whole send, whose writes must not be counted against the
    // compare. Only commands from this index on are checked.
    const std::size_t before = unit.received().size();
    SendSession compare(p, catalogue, 7, LinkTransport::Serial, 0, SendSession::Mode::Compare);
    ASSERT_TRUE(RunWithSimulator(compare, unit));
    EXPECT_EQ(compare.outcome(), SendSession::Outcome::Differs);
    ASSERT_EQ(compare.differences().size(), 1u);
    EXPECT_EQ(compare.differences()[0].reg, 510);
    EXPECT_EQ(compare.differences()[0].held, 1);
    EXPECT_EQ(compare.differences()[0].sent, TableValue(p, 1, 80));
    for (std::size_t i = before; i < unit.received().size(); ++i)
        EXPECT_TRUE(unit.received()[i].startsWith("#l")) << unit.received()[i].constData();
    EXPECT_EQ(unit.reg(510), 1); // nothing written

    // With the value put back a compare ends as Done, which shows that the register changed above
    // was the only cause of the difference.
    unit.setRegister(510, TableValue(p, 1, 80));
    SendSession again(p, catalogue, 7, LinkTransport::Serial, 0, SendSession::Mode::Compare);
    ASSERT_TRUE(RunWithSimulator(again, unit));
    EXPECT_EQ(again.outcome(), SendSession::Outcome::Done);
}

TEST(SendSession, answersNoUnitGivesEndEveryModeAsABadLine)
{
    // The protocol has no checksum: an impossible answer is a bad line, never
    // a unit that differs, and nothing is written after one at the start.
    using Mode = SendSession::Mode;
    const EngineCatalogue catalogue = SprintCatalogue();
    const Project p = ProjectFor(2);
    const struct
    {
        const char* name;
        Mode mode;
        // What the unit holds when the run starts. A send overwrites these values, so they serve
        // for the registers read at the start and for a compare.
        std::map<int, int> registers;
        // Values that survive a write. A bad table value can only be met by the reads back of a
        // verify if it is stuck, since the send would otherwise have replaced it.
        std::map<int, int> stuck;
        const char* named;
    } cases[] = {
        {"curve count 17, send", Mode::Send, {{Reg::kCurveCount, 17}}, {}, "register 101"},
        {"curve count 17, compare", Mode::Compare, {{Reg::kCurveCount, 17}}, {}, "register 101"},
        // Once multiplied by itself in an int.
        {"power jets 0xffff, send", Mode::Send, {{Reg::kPowerJets, 0xffff}}, {}, "register 102"},
        {"digital start 0, verify",
         Mode::SendAndVerify,
         {{Reg::kDigitalStart, 0}},
         {},
         "register 103"},
        {"tooth angle 0xffff, compare",
         Mode::Compare,
         {{Reg::kToothAngle, 0xffff}},
         {},
         "register 104"},
        // 16383 at 4050 rpm is a delay of some 637 degrees.
        {"table value, compare", Mode::Compare, {{500, 16383}}, {}, "register 500"},
        {"table value, verify", Mode::SendAndVerify, {}, {{500, 16383}}, "register 500"},
    };
    for (const auto& c : cases) {
        UnitConfig config = Unit();
        config.registers = c.registers;
        config.stuckRegisters = c.stuck;
        UnitSimulator unit(config);
        SendSession session(p, catalogue, 7, LinkTransport::Serial, 0, c.mode);
        const CheckedRun run = RunChecked(session, unit);
        EXPECT_EQ(session.outcome(), SendSession::Outcome::Implausible) << c.name;
        // The impossible value must not be listed as a difference as well, or the user would be
        // told that the unit holds something it never said.
        EXPECT_TRUE(session.differences().empty()) << c.name;
        EXPECT_EQ(session.statusText(), QStringLiteral("The unit's answers cannot be right."))
            << c.name;
        ASSERT_FALSE(run.steps.back().messages.isEmpty()) << c.name;
        EXPECT_TRUE(run.steps.back().messages.back().contains(QLatin1String(c.named)))
            << c.name << run.steps.back().messages.back().toStdString();
        // The map is sorted, so its first key is its lowest register. Below 120 it is one of those
        // read at the start, and then no command may be a write. The last case has an empty map,
        // which must not be dereferenced, and its bad value shows only after the writes.
        const bool atStart = c.registers.begin() != c.registers.end() &&
                             c.registers.begin()->first < Reg::kTableFirst;
        for (const QByteArray& command : run.commands)
            EXPECT_TRUE(!atStart || command.startsWith("#l")) << c.name << command.constData();
    }
}

TEST(SendSession, aProjectWithoutAnEngineIsSentOnlyWithValuesOfItsOwn)
{
    const EngineCatalogue catalogue = SprintCatalogue();
    Project p = ProjectFor(1);
    p.motornr = 0;
    p.engine_name = kNoEngine;
    UnitConfig config = Unit();
    // A unit without an engine number takes any engine, so the refusal below can only come from
    // the project having neither an engine nor values of its own.
    config.motorNr = 0;
    for (bool own : {false, true}) {
        p.expert.own_values = own;
        UnitSimulator unit(config);
        SendSession session(p, catalogue, 7, LinkTransport::Serial, 0);
        const CheckedRun run = RunChecked(session, unit);
        if (own) {
            EXPECT_EQ(session.outcome(), SendSession::Outcome::Done);
            // The checks below are those of the refused run, so the run that was sent ends here.
            continue;
        }
        EXPECT_EQ(session.outcome(), SendSession::Outcome::Refused);
        EXPECT_EQ(run.steps.back().messages, QStringList{UnitCheckTextsFor(0).noEngineValues});
        for (const QByteArray& command : run.commands)
            EXPECT_FALSE(command.startsWith("#s")) << command.constData();
    }
}

// A compare writes nothing, yet it goes through the same checks as a send: six curves against a
// unit of two end it after the reads of registers 100 and 101.
TEST(SendSession, aCompareIsRefusedWhereASendWouldBe)
{
    const EngineCatalogue catalogue = SprintCatalogue();
    Project p = ProjectFor(6);
    SendSession session(p, catalogue, 7, LinkTransport::Serial, 0, SendSession::Mode::Compare);
    UnitSimulator unit(Unit(2));
    RunWithSimulator(session, unit);
    EXPECT_EQ(session.outcome(), SendSession::Outcome::Refused);
    EXPECT_EQ(unit.received().size(), 2u);
}

// ---------------------------------------------------------------- shift-delay input

// Register 102 is the number of power jets, plus 10 when the unit has a
// shift-delay input; only such a unit gets the project's shift delay time.
TEST(SendSession, aShiftDelayInputIsARegister102OfTenOrMore)
{
    struct Case
    {
        int reg102;
        bool shiftDelayInput;
        int powerJets;
    };
    // 3 to 9 is no answer a unit gives (a bad line, as any other impossible answer).
    const Case cases[] = {
        {0, false, 0}, {2, false, 2}, {10, true, 0}, {11, true, 1}, {12, true, 2}};
    const EngineCatalogue catalogue = SprintCatalogue();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.reg102);
        Project p = ProjectFor(1);
        // 300 ms is above the 250 ms that a unit not of the extended kind takes, so the values
        // below also rely on Unit() being of the extended kind.
        p.gear_time = 300;
        p.expert.program_variant = 1;
        UnitConfig config = Unit();
        // The raw register is set here instead of the number of jets, so that the session has to
        // take it apart itself: 12 is 10 for the input plus 2 jets.
        config.registers = {{Reg::kPowerJets, c.reg102}};
        SendSession session(p, catalogue, 7, LinkTransport::Serial, 0);
        UnitSimulator unit(config);
        ASSERT_TRUE(RunWithSimulator(session, unit));
        EXPECT_EQ(session.outcome(), SendSession::Outcome::Done);
        EXPECT_EQ(session.unitShiftDelayInput(), c.shiftDelayInput);
        EXPECT_EQ(session.unitPowerJets(), c.powerJets);
        // The program variant is the last digit and the time stands in the tens and above: 1 + 10
        // x 300 = 3001. Without the input the time is left out and only the 1 remains.
        EXPECT_EQ(unit.reg(Reg::kProgram), c.shiftDelayInput ? 1 + 10 * 300 : 1);
    }
}
