// The unit settings session: the serial overview, the USB probes of register
// 97 for each unit generation and lock state, the decoding of the registers
// and unsupported units.
#include "SettingsSession.h"
#include "EditorFixture.h"
#include "SessionTexts.h"
#include "SimulatedRun.h"

#include <gtest/gtest.h>
#include <map>
#include <memory>

namespace {

// Runs a SettingsSession against a UnitSimulator and checks what it sends, how it decodes the
// replies and what overview text it builds. Most tests describe a unit in a UnitConfig, pass it to
// query() and compare the returned Run: commands in order, reply lengths, outcome, result and
// text. Over serial the session goes straight to the register reads, while over USB it first
// probes register 97, and the probe that is answered decides whether registers are read at all.
// Two tests leave the simulator out and feed silence and replies by hand, so there start() has to
// come first.
const QByteArray kProbeA = "#l  97;";
const QByteArray kProbeB = "#s  97    0;";
const QByteArray kProbeC = "#r  97;";
const QByteArray kProbeD = "#w  97    0;";
// Opening of the overview text in both transports. The serial text goes on with an empty line
// before the brand, the USB text follows directly.
const QString kHead = QStringLiteral("Overview\n-----------------------------\n");

// The unit of the example: two curves, one power jet, a shift-delay input, 2000 rpm.
UnitConfig ExampleUnit(int motor = 100)
{
    // The values come back in the tests as decoded results: 3500 hundredths become a tooth angle
    // of 35.0 degrees, and programVariant 1 becomes unitVariant 1.
    UnitConfig unit;
    unit.motorNr = motor;
    unit.curveCount = 2;
    unit.extendedKind = true;
    unit.powerJets = 1;
    unit.shiftDelayInput = true;
    unit.digitalRpm = 2000;
    unit.toothHundredths = 3500;
    unit.programVariant = 1;
    return unit;
}

// Builds sessions on the fixture's catalogue and program name, and records complete runs so that a
// test can judge them afterwards.
class Settings : public EditorFixture
{
protected:
    // Owns the session, so its text, result and outcome can still be read after the run, when the
    // simulator is already gone.
    struct Run
    {
        std::unique_ptr<SettingsSession> session;
        std::vector<StepResult> steps;
        std::vector<QByteArray> commands;
        // What RunWithSimulator returned. query() asserts nothing itself, so a test that needs an
        // answered run must check this.
        bool answered = false;
    };

    std::unique_ptr<SettingsSession> session(LinkTransport transport, int language = 0) const
    {
        return std::make_unique<SettingsSession>(catalogue, transport, language, programName());
    }

    // Plays one whole run with a fresh session and a fresh simulator, so no state passes from one
    // case to the next.
    Run query(const UnitConfig& config, LinkTransport transport, int language = 0) const
    {
        Run run;
        run.session = session(transport, language);
        UnitSimulator unit(config);
        run.answered = RunWithSimulator(*run.session, unit, [&](const StepResult& s) {
            run.steps.push_back(s);
            // A step need not carry a command, so commands can be shorter than steps. The tests
            // that use one index for both rely on the steps with commands coming first.
            if (s.command)
                run.commands.push_back(*s.command);
        });
        return run;
    }

    QString programName() const
    {
        return installation.applicationName + installation.applicationVersion;
    }
};

std::vector<QByteArray> Reads()
{
    // The complete read sequence in the order the session must keep; registers 105 to 109 are not
    // asked for.
    return {"#l 100;", "#l 101;", "#l 102;", "#l 103;", "#l 104;", "#l 110;"};
}

} // namespace

// ---------------------------------------------------------------- serial

TEST_F(Settings, serialOverviewOfTheExampleUnitIsNineLines)
{
    const auto s = session(LinkTransport::Serial);
    // Checked before start(): a session that has sent nothing already has a text. The run below
    // uses a session of its own.
    EXPECT_EQ(s->overviewText(), QStringLiteral("Ready to get data using a serial interface."));
    const Run run = query(ExampleUnit(), LinkTransport::Serial);
    ASSERT_TRUE(run.answered);
    EXPECT_EQ(run.session->outcome(), SettingsSession::Outcome::Completed);
    EXPECT_EQ(run.commands, Reads());
    const QString expected = QStringLiteral("Overview\n"
                                            "-----------------------------\n"
                                            "\n"
                                            "Brand: A-100\n"
                                            "\n"
                                            "Graph Count: 2\n"
                                            "1 Dorod Ora Available\n"
                                            "Minimum Digital RPM: 2000\n"
                                            "Active Shift Delay");
    EXPECT_EQ(run.session->overviewText(), expected);
    EXPECT_EQ(run.session->overviewText().split(QLatin1Char('\n')).size(), 9);
    EXPECT_TRUE(run.steps.back().finished);
    EXPECT_TRUE(run.steps.back().beep);

    const SettingsResult& r = run.session->result();
    EXPECT_EQ(r.motorNr, 100);
    EXPECT_FALSE(r.motorNotFound);
    // The catalogue's angle and the unit's own, from register 104, are kept apart in the result;
    // here both happen to be 35.
    EXPECT_FLOAT_EQ(r.catalogueTooth, 35.0f);
    EXPECT_EQ(r.graphCount, 2);
    EXPECT_EQ(r.powerJets, 1);
    EXPECT_TRUE(r.shiftDelayAvailable);
    EXPECT_EQ(r.minDigitalRpm, 2000);
    EXPECT_FLOAT_EQ(r.unitTooth, 35.0f);
    EXPECT_EQ(r.unitVariant, 1);
}

TEST_F(Settings, registerDecoding)
{
    // A value can carry an extra ten. In register 101, 12 gives 2 curves and 11 gives 1, but 10
    // stays 10. In register 102, 12 gives 2 jets and 10 gives 0, while 9 stays 9. The shift-delay
    // input is present in the two rows where both registers carry the ten.
    const struct
    {
        std::map<int, int> registers;
        int graphs;
        int jets;
        bool shiftInput;
        const char* jetLine; // nullptr: no power-jet line at all
        const char* shiftLine;
    } cases[] = {
        {{{101, 12}, {102, 12}}, 2, 2, true, "2 Dorod Oras Available", "Active Shift Delay"},
        {{{101, 10}, {102, 9}}, 10, 9, false, nullptr, "Shift Delay Disabled"},
        {{{101, 11}, {102, 10}}, 1, 0, true, "Dorod Ora Not Available", "Active Shift Delay"},
        {{{101, 6}, {102, 1}}, 6, 1, false, "1 Dorod Ora Available", "Shift Delay Disabled"},
    };
    for (const auto& c : cases) {
        UnitConfig config = ExampleUnit();
        // Sets the raw replies of these two registers directly; the rest of the unit stays as in
        // the example.
        config.registers = c.registers;
        const Run run = query(config, LinkTransport::Serial);
        const SettingsResult& r = run.session->result();
        EXPECT_EQ(r.graphCount, c.graphs) << c.graphs;
        EXPECT_EQ(r.powerJets, c.jets) << c.graphs;
        EXPECT_EQ(r.shiftDelayAvailable, c.shiftInput) << c.graphs;
        const QStringList lines = run.session->overviewText().split(QLatin1Char('\n'));
        // Must hold before the lines are indexed, and stops the test otherwise.
        ASSERT_EQ(lines.size(), 9) << c.graphs;
        EXPECT_EQ(lines[5], QStringLiteral("Graph Count: %1").arg(c.graphs));
        // With no power-jet wording the line stays in place but empty, so the shift-delay line
        // keeps index 8.
        EXPECT_EQ(lines[6], c.jetLine ? QString::fromLatin1(c.jetLine) : QString()) << c.graphs;
        EXPECT_EQ(lines[8], QString::fromLatin1(c.shiftLine)) << c.graphs;
    }
}

TEST_F(Settings, toothAndProgramRegisters)
{
    UnitConfig config = ExampleUnit();
    // 2730 hundredths decode to 27.3 degrees. Register 110 holds the program together with the
    // shift delay time, so 502 must still yield variant 2.
    config.registers = {{104, 2730}, {110, 502}};
    // The result is copied, because the Run and the session it owns are destroyed at the end of
    // this statement.
    const SettingsResult r = query(config, LinkTransport::Serial).session->result();
    EXPECT_FLOAT_EQ(r.unitTooth, 27.3f);
    EXPECT_EQ(r.unitVariant, 2);
}

// ---------------------------------------------------------------- USB probes

TEST_F(Settings, usbProbesTellGenerationAndLockState)
{
    const QString compatible = QStringLiteral("This unit is compatible with");
    const QString unlock = QStringLiteral("Contact your dealer to unlock this unit.");
    // The probes go out in a fixed order until one is answered, so the length of the list
    // identifies the unit: two for a current locked one, three for an old open one, four for an
    // old locked one.
    const struct
    {
        UnitConfig::Generation generation;
        bool locked;
        std::vector<QByteArray> probes;
        QString text; // after the title and the hyphens
    } cases[] = {
        {UnitConfig::Generation::Current,
         true,
         {kProbeA, kProbeB},
         compatible + QStringLiteral("Quorvel 1.0.\n\nBut is Locked.\n\n") + unlock},
        {UnitConfig::Generation::Old,
         false,
         {kProbeA, kProbeB, kProbeC},
         compatible +
             QStringLiteral(
                 "Quorvel v2003\n\n       Contact your dealer to obtain this software.") +
             unlock},
        {UnitConfig::Generation::Old,
         true,
         {kProbeA, kProbeB, kProbeC, kProbeD},
         QStringLiteral("      ") + compatible +
             QStringLiteral("Quorvel v2003.\n\n\t\t  But is Locked.\n\n") + unlock},
    };
    for (const auto& c : cases) {
        UnitConfig config = ExampleUnit();
        config.generation = c.generation;
        config.locked = c.locked;
        const Run run = query(config, LinkTransport::Usb);
        EXPECT_TRUE(run.answered);
        EXPECT_EQ(run.session->outcome(), SettingsSession::Outcome::Probed) << c.probes.size();
        // The registers are not read.
        EXPECT_EQ(run.commands, c.probes);
        // The whole text is compared, so leading blanks, tabs and empty lines count too.
        EXPECT_EQ(run.session->overviewText(), kHead + c.text);
        for (std::size_t i = 0; i < c.probes.size(); ++i)
            EXPECT_EQ(run.steps[i].replyLength, 4) << i;
        EXPECT_TRUE(run.steps.back().finished);
        EXPECT_TRUE(run.steps.back().beep);
        // Once the unit is identified the run is over, and further silence is no longer a valid
        // answer.
        EXPECT_FALSE(run.session->acceptsSilence());
    }
}

TEST_F(Settings, usbUnitOpenForProgrammingIsProbedOnceMoreThenRead)
{
    const Run run = query(ExampleUnit(), LinkTransport::Usb);
    ASSERT_TRUE(run.answered);
    EXPECT_EQ(run.session->outcome(), SettingsSession::Outcome::Completed);
    // An answer to the very first probe means the unit can be read. The same probe is then sent
    // again before register 100, which makes eight commands.
    std::vector<QByteArray> expected = {kProbeA, kProbeA};
    for (const QByteArray& read : Reads())
        expected.push_back(read);
    EXPECT_EQ(run.commands, expected);
    // The probe takes 4 bytes, its repetition and registers 100 to 103 six, 104 and 110 four.
    const int lengths[] = {4, 6, 6, 6, 6, 6, 4, 4};
    // Guards the indexing below, which would otherwise run past the end of a shorter run.
    ASSERT_GE(run.steps.size(), 8u);
    for (std::size_t i = 0; i < 8; ++i)
        EXPECT_EQ(run.steps[i].replyLength, lengths[i]) << i;
    // The first probe takes only 4 bytes, while a full reply such as "#0064;" has 6. Purging
    // before the repetition keeps a leftover from being taken for the start of the next reply.
    EXPECT_TRUE(run.steps[1].purgeFirst);
    EXPECT_EQ(run.session->overviewText(),
              kHead + QStringLiteral("This unit is compatible withQuorvel 1.0.\n"
                                     "And is Programmable\n\n"
                                     "Brand: Alpha A-100\n\n"
                                     "   Graph Count: 2\n"
                                     "1 Dorod Ora Available\n"
                                     "Minimum Digital RPM: 2000\n"
                                     "Active Shift Delay"));
    EXPECT_EQ(run.session->result().unitVariant, 1);
}

TEST_F(Settings, usbUnitAnsweringNoProbeFailsTheRun)
{
    // A silent unit: no probe is answered, nor the repeated last one.
    const auto s = session(LinkTransport::Usb);
    // Drives the session without a simulator: every command is met with silence until the session
    // stops accepting it.
    std::vector<StepResult> steps{s->start()};
    while (steps.back().command && s->acceptsSilence())
        steps.push_back(s->onSilence());
    ASSERT_EQ(steps.size(), 5u);
    const QByteArray expected[] = {kProbeA, kProbeB, kProbeC, kProbeD, kProbeD};
    for (std::size_t i = 0; i < 5; ++i) {
        ASSERT_TRUE(steps[i].command) << i;
        EXPECT_EQ(*steps[i].command, expected[i]) << i;
        // The fifth command repeats the last probe but asks for 6 bytes instead of 4.
        EXPECT_EQ(steps[i].replyLength, i < 4 ? 4 : 6) << i;
    }
    // Silence now is a failure of the line: the run has no more to say.
    EXPECT_FALSE(s->acceptsSilence());
    // Nothing was learned about the unit, so only the heading has been written.
    EXPECT_EQ(s->overviewText(), kHead);
    EXPECT_NE(s->outcome(), SettingsSession::Outcome::Completed);
    EXPECT_NE(s->outcome(), SettingsSession::Outcome::Probed);
}

TEST_F(Settings, usbUnitAnsweringOnlyTheRepeatedLastProbeIsRead)
{
    const auto s = session(LinkTransport::Usb);
    s->start();
    // Four silences use up probes A to D and leave the session waiting for the repeated last
    // probe.
    for (int i = 0; i < 4; ++i)
        s->onSilence();
    // An answer at this point leads straight to the register reads, without another repetition.
    const StepResult first = s->onReply("#0000;");
    ASSERT_TRUE(first.command);
    EXPECT_EQ(*first.command, QByteArray("#l 100;"));
    EXPECT_EQ(first.replyLength, 6);
    // Replies are hexadecimal: 0064 is 6 * 16 + 4 = 100.
    EXPECT_EQ(s->onReply("#0064;").command, QByteArray("#l 101;")); // motor 100
    EXPECT_EQ(s->result().motorNr, 100);
    // The text grows with the replies. After register 100 it ends in the graph count label, whose
    // number comes with register 101. No compatibility sentence appears on this path.
    EXPECT_EQ(s->overviewText(), kHead + QStringLiteral("Brand: Alpha A-100\n\n   Graph Count: "));
}

// ---------------------------------------------------------------- unsupported units

TEST_F(Settings, unsupportedUnitsShowTheUnsupportedText)
{
    const QString usbText =
        QStringLiteral("This motorbrand isn't supported yet in this version of the program.");
    // A catalogued engine is judged by the catalogue's tooth angle alone: 250 fails although the
    // unit reports 35 degrees, and 150 passes although it reports 0. Only with motor 0 does the
    // unit's own angle decide.
    const struct
    {
        int motor;
        int tooth;
        LinkTransport transport;
        int language;
        bool unsupported;
    } cases[] = {
        {999, 3500, LinkTransport::Serial, 0, true}, // not in the catalogue
        {250, 3500, LinkTransport::Serial, 0, true}, // in the catalogue with tooth angle 0
        {0, 0, LinkTransport::Serial, 0, true},      // no engine and no tooth angle
        {999, 3500, LinkTransport::Serial, 1, true},
        {999, 3500, LinkTransport::Usb, 1, true}, // USB: this English sentence in every language
        {250, 3500, LinkTransport::Usb, 0, true},
        {0, 3500, LinkTransport::Serial, 0, false}, // no engine, its own tooth angle
        {150, 0, LinkTransport::Serial, 0, false},  // the catalogue's tooth angle counts
    };
    for (const auto& c : cases) {
        UnitConfig config = ExampleUnit(c.motor);
        config.toothHundredths = c.tooth;
        const Run run = query(config, c.transport, c.language);
        EXPECT_EQ(run.session->result().unsupported(), c.unsupported) << c.motor;
        EXPECT_EQ(run.session->outcome(), c.unsupported ? SettingsSession::Outcome::Unsupported
                                                        : SettingsSession::Outcome::Completed)
            << c.motor;
        const QString text =
            c.transport == LinkTransport::Usb ? usbText : SettingsTextsFor(c.language).unsupported;
        // The unsupported sentence replaces the whole overview, heading included. Comparing the
        // equality with the flag also proves that supported units do not show it.
        EXPECT_EQ(run.session->overviewText() == text, c.unsupported) << c.motor;
    }
}

TEST_F(Settings, aUnitWithoutEngineNamesNone)
{
    // The brand line stays empty, but the unit's other values are still listed.
    const Run run = query(ExampleUnit(0), LinkTransport::Serial);
    EXPECT_TRUE(run.session->overviewText().startsWith(
        kHead + QStringLiteral("\nBrand: \n\nGraph Count: 2\n")));
    // Not finding an engine is not the same as being unsupported: motor 0 with a tooth angle of
    // its own still completes.
    EXPECT_TRUE(run.session->result().motorNotFound);
}

// ---------------------------------------------------------------- implausible answers

TEST_F(Settings, answersNoUnitGivesAreNamedAndNeverCompleted)
{
    // Each row spoils one register of an otherwise valid unit. The message gives the value in
    // decimal, so 0x4130 must appear as 16688 and 0xffff as 65535.
    const struct
    {
        std::map<int, int> registers;
        const char* named;
    } cases[] = {
        {{{101, 300}}, "register 101 (curve count) reads 300"},
        {{{102, 0x4130}}, "register 102 (power jets) reads 16688"},
        {{{104, 0xffff}}, "register 104 (tooth angle) reads 65535"},
        {{{110, 20000}}, "register 110 (program and shift delay time) reads 20000"},
    };
    // The check on the values must work alike on both transports, although USB probes the unit
    // before reading.
    for (const LinkTransport transport : {LinkTransport::Serial, LinkTransport::Usb}) {
        for (const auto& c : cases) {
            UnitConfig config = ExampleUnit();
            config.registers = c.registers;
            const Run run = query(config, transport);
            EXPECT_EQ(run.session->outcome(), SettingsSession::Outcome::Implausible) << c.named;
            // Exactly one message is expected, and it must exist before messages[0] is read.
            ASSERT_EQ(run.steps.back().messages.size(), 1) << c.named;
            EXPECT_TRUE(run.steps.back().messages[0].contains(QString::fromLatin1(c.named)))
                << run.steps.back().messages[0].toStdString();
        }
    }
}
