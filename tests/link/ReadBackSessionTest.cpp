// The read-back session against a simulated unit: what a sent project reads
// back as, the decoding of every register, the order and form of the reads,
// unsupported units, and the "CDI-unit overview".
#include "ReadBackSession.h"
#include "Conversion.h"
#include "DocumentSetUp.h"
#include "EditorFixture.h"
#include "Protocol.h"
#include "SendSession.h"
#include "SessionTexts.h"
#include "SimulatedRun.h"
#include "TestSupport.h"
#include "UnitDataSteps.h"
#include "UnitOptionRules.h"

#include <gtest/gtest.h>
#include <map>
#include <memory>

namespace {

// One timer count is worth r / 104166.67 degrees at r rpm.
double OneCount(int rpm)
{
    // A table value times this is the angle from the tooth back to the spark. The step grows with
    // rpm, from about 0.0053 degrees at 550 rpm to about 0.154 degrees at 16000 rpm, so a fixed
    // tolerance would be too loose at one end or too tight at the other.
    return rpm / 104166.67;
}

// Curve c of the projects sent here: each curve its own shape, all of them
// well inside what a 35 degree tooth can time.
std::vector<CurvePoint> CurveShape(int c)
{
    // The corners at 2525 and 7010 rpm lie between the 50 rpm steps of a table, so the samples
    // around them test interpolation and not just copied points. The highest angle is 26 degrees,
    // for curve 0; with engine 100's offset of 1.5 and at most 2.5 of correction that makes 30,
    // still below the tooth.
    const auto f = float(c);
    return {
        {0.0f, 4.0f + f}, {2525.0f, 12.0f + 2 * f}, {7010.0f, 26.0f - f}, {16000.0f, 18.0f + f}};
}

// The report ends with CR LF, so the list has one empty string more than the report has lines; the
// size checks below count it.
QStringList Lines(const QString& report)
{
    return report.split(QStringLiteral("\r\n"));
}

QByteArray SerialRead(int reg)
{
    // The width of four pads with spaces on the left: register 100 gives "#l 100;" and register
    // 2000 gives "#l2000;". Both transports therefore send commands of the same length.
    return QString::asprintf("#l%4d;", reg).toLatin1();
}

QByteArray UsbRead(int reg)
{
    return QString::asprintf("#l%04d;", reg).toLatin1();
}

// A unit without an engine number that times from a 30 degree tooth.
UnitConfig UnitWithoutEngine(const std::map<int, int>& registers = {})
{
    // Engine number 0 makes the read fall back on the unit's own tooth angle and on the offset and
    // correction of the open project. Entries in registers set single raw values on top of this
    // configuration.
    UnitConfig unit;
    unit.motorNr = 0;
    unit.toothHundredths = 3000;
    unit.curveCount = 1;
    unit.registers = registers;
    return unit;
}

// Runs a ReadBackSession against a UnitSimulator and keeps what the tests look at afterwards: the
// session, the commands it sent and its steps. The project handed to the session comes from the
// fixture's editor, so changes made through the editor before read() take part in the decoding.
class ReadBack : public EditorFixture
{
protected:
    struct Run
    {
        // Held by pointer so that a Run can be returned by value while its session stays available
        // for result(), outcome() and reportText() after the run.
        std::unique_ptr<ReadBackSession> session;
        std::vector<QByteArray> reads; // the commands of this run only
        std::vector<StepResult> steps;
        // False when the simulated unit stopped answering before the session came to its end; the
        // outcome then remains Running.
        bool answered = false;
    };

    Run read(UnitSimulator& unit, LinkTransport transport, int language = 0, int brandFilter = 7)
    {
        Run run;
        run.session = std::make_unique<ReadBackSession>(editor->project(), catalogue, brandFilter,
                                                        installation.correctionsFolder(), transport,
                                                        language);
        // A unit that was programmed by send() first has those commands in its log already.
        // Remembering the size here lets reads start at the first command of this run, which the
        // exact counts and positions in the tests depend on.
        const std::size_t before = unit.received().size();
        run.answered = RunWithSimulator(*run.session, unit,
                                        [&](const StepResult& s) { run.steps.push_back(s); });
        run.reads.assign(unit.received().begin() + std::ptrdiff_t(before), unit.received().end());
        return run;
    }

    Run read(const UnitConfig& config, LinkTransport transport = LinkTransport::Serial,
             int language = 0, int brandFilter = 7)
    {
        // This simulator lives only for the call, so a test that wants to send first, read twice
        // or look at registers afterwards has to own a UnitSimulator and use the other overload.
        UnitSimulator unit(config);
        return read(unit, transport, language, brandFilter);
    }

    // Programs a simulated unit with the project as it stands.
    void send(UnitSimulator& unit, LinkTransport transport)
    {
        // The function returns void because the ASSERT macros need that. Both checks matter: the
        // exchange must run to its end, and the session must also report Done, or the later read
        // would compare against a half programmed unit.
        SendSession session(editor->project(), catalogue, installation.brandFilter, transport, 0);
        ASSERT_TRUE(RunWithSimulator(session, unit));
        ASSERT_EQ(session.outcome(), SendSession::Outcome::Done);
    }
};

} // namespace

// ---------------------------------------------------------------- a sent project read back

class ReadBackRoundTrip : public ReadBack,
                          public ::testing::WithParamInterface<std::tuple<int, LinkTransport>>
{
};

TEST_P(ReadBackRoundTrip, reproducesEveryTableRpmWithinOneTimerCount)
{
    const auto [curves, transport] = GetParam();
    editor->run(EngineCommands::byNumber(
        editor->engineSource(), 100)); // tooth 35, offset 1.5, correction up to 2.5 degrees
    editor->run(OptionCommands::setCurveCount(curves));
    // Copied after the two commands have run, so the copy carries engine 100 and the curve count.
    // It then replaces the document as a whole; copying earlier would undo both commands.
    Project p = editor->project();
    for (int c = 0; c < kCurveCount; ++c)
        p.curves[std::size_t(c)].points = CurveShape(c);
    p.curves[0].limiter = QStringLiteral("8000");
    p.curves[1].limiter = QStringLiteral("12300");
    p.v = {2000, 4050, 6000, 8000};
    SetUpDocument(*editor, [&](Project& d) { d = p; });

    UnitConfig config;
    config.motorNr = 100;
    UnitSimulator unit(config);
    send(unit, transport);
    const Run run = read(unit, transport);

    ASSERT_TRUE(run.answered);
    ASSERT_EQ(run.session->outcome(), ReadBackSession::Outcome::Done);
    // The step count is 21 + 310 per table: 331 for one, 641 for two and 1881 for six. It is
    // larger than the number of reads below, because some steps send no read.
    const int expectedSteps = curves == 1 ? 331 : curves == 2 ? 641 : 1881;
    EXPECT_EQ(run.session->totalSteps(), expectedSteps);
    // 14 settings reads, 4 for the second power jet, 310 per curve.
    EXPECT_EQ(run.reads.size(), std::size_t(18 + 310 * curves));
    const ReadBackResult& r = run.session->result();
    EXPECT_EQ(r.curvesInUse, curves);
    EXPECT_EQ(r.curvesRead, curves);
    EXPECT_FALSE(r.servoTable);
    EXPECT_EQ(r.engineName, QStringLiteral("A-100"));
    EXPECT_EQ(r.limiterRpm[0], 8000);
    EXPECT_EQ(r.limiterRpm[1], 12300);
    // No limiter was set for the third curve, and it reads back as 16000. The six limiters come
    // from the settings registers, so they are known even when just one table is read.
    EXPECT_EQ(r.limiterRpm[2], 16000);
    EXPECT_EQ(r.jet1Rpm, (std::array<int, 4>{2000, 4050, 6000, 8000}));
    EXPECT_EQ(r.jet2Rpm, (std::array<int, 4>{550, 550, 550, 550})); // power jet 2 is off: zeros
    for (int c = 0; c < curves; ++c) {
        const std::vector<CurvePoint> shape = CurveShape(c);
        for (int i = 0; i < 310; ++i) {
            // Sample i belongs to 550 + 50 * i rpm, the same grid for every table: i = 0 is 550
            // rpm, i = 149 is 8000 rpm and i = 309, the last one, is 16000 rpm.
            const int rpm = 550 + 50 * i;
            // An ASSERT stops at the first wrong sample; with six curves an EXPECT could print up
            // to 1860 failures for a single cause.
            ASSERT_NEAR(r.samples[std::size_t(c)][std::size_t(i)], Along(shape, rpm), OneCount(rpm))
                << "curve " << c + 1 << " at " << rpm << " rpm";
        }
    }
}

INSTANTIATE_TEST_SUITE_P(CurvesAndTransports, ReadBackRoundTrip,
                         ::testing::Combine(::testing::Values(1, 2, 6),
                                            ::testing::Values(LinkTransport::Serial,
                                                              LinkTransport::Usb)),
                         [](const auto& test) {
                             // GoogleTest accepts only letters, digits and underscores in these
                             // names and needs each to be unique, hence the plain joining, as in
                             // "2CurvesUsb".
                             return std::to_string(std::get<0>(test.param)) + "Curves" +
                                    (std::get<1>(test.param) == LinkTransport::Usb ? "Usb"
                                                                                   : "Serial");
                         });

TEST_F(ReadBack, engine190OverUsbReadsItsServoTableAsPositions)
{
    editor->run(EngineCommands::byNumber(editor->engineSource(), 190));
    // The rest of the test depends on this flag, so a catalogue entry without it fails here and
    // not in some sample comparison further down.
    ASSERT_TRUE(editor->project().special_190);
    editor->run(OptionCommands::setCurveCount(2));
    Project p = editor->project();
    p.curves[0].points = {{0.0f, 10.0f}, {16000.0f, 40.0f}};
    p.curves[1].points = {{0.0f, 20.0f}, {8000.0f, 45.0f}, {16000.0f, 30.0f}};
    // With this engine the third curve holds servo positions, although the curve count is 2. Sent
    // over USB, it goes to the third table as a position and not as a timing value.
    p.curves[2].points = {{0.0f, 0.0f}, {5000.0f, 57.3f}, {16000.0f, 12.0f}};
    SetUpDocument(*editor, [&](Project& d) { d = p; });

    UnitConfig config;
    config.motorNr = 190;
    UnitSimulator unit(config);
    send(unit, LinkTransport::Usb);

    const Run usb = read(unit, LinkTransport::Usb);
    ASSERT_EQ(usb.session->outcome(), ReadBackSession::Outcome::Done);
    // Three tables at 310 steps each and the 21 other steps: 21 + 930 = 951. The last register
    // read is 120 + 3 * 310 - 1 = 1049.
    EXPECT_EQ(usb.session->totalSteps(), 951);
    EXPECT_EQ(usb.reads.back(), QByteArray("#l1049;"));
    const ReadBackResult& r = usb.session->result();
    EXPECT_TRUE(r.servoTable);
    EXPECT_EQ(r.curvesInUse, 2);
    EXPECT_EQ(r.curvesRead, 3);
    for (int i = 0; i < 310; ++i) {
        const int rpm = 550 + 50 * i;
        const double position = Along(p.curves[2].points, rpm);
        // The send truncates position x 50; the read-back divides by 50.
        EXPECT_LE(r.samples[2][std::size_t(i)], position + 1e-4) << rpm;
        // Cutting position x 50 to a whole number loses less than 1 / 50 = 0.02 degrees, and only
        // downwards for these positive values. At 550 rpm the position is 6.303, x 50 is 315.15,
        // stored as 315 and read as 6.30. The 1e-4 leaves room for float rounding.
        EXPECT_GT(r.samples[2][std::size_t(i)], position - 0.02 - 1e-4) << rpm;
        EXPECT_NEAR(r.samples[1][std::size_t(i)], Along(p.curves[1].points, rpm), OneCount(rpm))
            << rpm;
    }
    const QString report = usb.session->reportText();
    EXPECT_TRUE(report.contains(QStringLiteral("\r\nCurve servo:\r\n--------\r\n   0: ")));
    EXPECT_LT(report.indexOf(QStringLiteral("Curve 2:")),
              report.indexOf(QStringLiteral("Curve servo:")));
    EXPECT_FALSE(report.contains(QStringLiteral("Curve 3:")));

    // Over the serial line the same unit is two curves, and nothing of the third is used.
    const Run serial = read(unit, LinkTransport::Serial);
    // The registers are unchanged since the USB read, third table included, so the difference
    // comes from the transport alone: 21 + 2 * 310 steps and no servo block.
    EXPECT_EQ(serial.session->totalSteps(), 641);
    EXPECT_FALSE(serial.session->result().servoTable);
    EXPECT_EQ(serial.session->result().curvesRead, 2);
    EXPECT_FALSE(serial.session->reportText().contains(QStringLiteral("servo")));
}

TEST_F(ReadBack, theServoTableFollowsTheUnitsEngineNotTheProjects)
{
    // The project is engine 190, the unit is not: no servo table.
    editor->run(EngineCommands::byNumber(editor->engineSource(), 190));
    UnitConfig other;
    other.motorNr = 100;
    // Register 105 carries the curves in use; 2 here means two tables. Were the project's engine
    // to decide, a third would be read and the step count would be 951.
    other.registers[105] = 2;
    const Run plain = read(other, LinkTransport::Usb);
    EXPECT_EQ(plain.session->totalSteps(), 641);
    EXPECT_FALSE(plain.session->result().servoTable);
    // Reading must not touch the project. The session takes it for decoding, and the engine of the
    // unit shows up in the result and not in the document.
    EXPECT_TRUE(editor->project().special_190);

    // The project is another engine, the unit is 190: three tables over USB.
    editor->run(EngineCommands::byNumber(editor->engineSource(), 100));
    UnitConfig tri;
    tri.motorNr = 190;
    // One curve in use, yet 951 steps: for engine 190 over USB the three tables are read whatever
    // register 105 says about the count.
    tri.registers[105] = 1;
    const Run servo = read(tri, LinkTransport::Usb);
    EXPECT_EQ(servo.session->totalSteps(), 951);
    EXPECT_TRUE(servo.session->result().servoTable);
    EXPECT_FALSE(editor->project().special_190);
}

// A servo position below zero comes back as its 16-bit two's complement.
TEST_F(ReadBack, aNegativeServoPositionReadsBackNegative)
{
    editor->run(EngineCommands::byNumber(editor->engineSource(), 190));
    editor->run(OptionCommands::setCurveCount(2));
    Project p = editor->project();
    // At 550 rpm this line gives -10.9 degrees, x 50 about -545. As 16 bits that is about 65536 -
    // 545 = 64991, which the read has to turn back into a negative number.
    p.curves[2].points = {{0.0f, -12.0f}, {16000.0f, 20.0f}};
    SetUpDocument(*editor, [&](Project& d) { d = p; });
    UnitConfig config;
    config.motorNr = 190;
    UnitSimulator unit(config);
    send(unit, LinkTransport::Usb);
    ASSERT_LT(unit.reg(Reg::kTableFirst + 2 * Reg::kTableLength), 0); // its 16 bits are read

    const Run usb = read(unit, LinkTransport::Usb);
    ASSERT_EQ(usb.session->outcome(), ReadBackSession::Outcome::Done);
    // These three points cover a clearly negative position (-10.9 degrees at 550 rpm), one just
    // below zero (-0.9 at 5550) and a positive one (20 at 16000). The tolerance is two-sided,
    // since cutting off the fraction can raise a negative value.
    for (int i : {0, 100, 309}) {
        const int rpm = 550 + 50 * i;
        EXPECT_NEAR(usb.session->result().samples[2][std::size_t(i)],
                    Along(p.curves[2].points, rpm), 0.02 + 1e-4)
            << rpm;
    }
}

// A unit without an engine number takes an engine-190 project; over USB its
// third table then holds servo positions, and a read reads them as such.
TEST_F(ReadBack, aUnitWithoutAnEngineSentAnEngine190ProjectOverUsbReadsItsServoTable)
{
    editor->run(EngineCommands::byNumber(editor->engineSource(), 190));
    editor->run(OptionCommands::setCurveCount(6));
    Project p = editor->project();
    for (int c = 0; c < kCurveCount; ++c)
        p.curves[std::size_t(c)].points = CurveShape(c);
    p.curves[2].points = {{0.0f, -12.0f}, {6000.0f, 57.0f}, {16000.0f, 3.0f}};
    // A unit without an engine number is decoded with the offset and correction of the project
    // open at the time of the read. Both are zeroed here and again before the read, so that the
    // send and the read use the same values and the timing curves can be compared directly.
    p.expert.offset_angle = 0.0f;
    p.correction.points = {{0.0f, 0.0f}, {16000.0f, 0.0f}};
    SetUpDocument(*editor, [&](Project& d) { d = p; });
    UnitConfig config = UnitWithoutEngine();
    config.curveCount = 6;
    UnitSimulator unit(config);
    send(unit, LinkTransport::Usb);

    // The read decodes a unit without an engine with the project's values.
    editor->run(EngineCommands::byNumber(editor->engineSource(), 100));
    // Choosing engine 100 brought its own offset of 1.5 and its correction into the project, so
    // they have to be cleared after the command and not before it.
    SetUpDocument(*editor, [&](Project& d) { d.expert.offset_angle = 0.0f; });
    SetUpDocument(*editor, [&](Project& d) {
        d.correction.points = {{0.0f, 0.0f}, {16000.0f, 0.0f}};
    });
    const Run usb = read(unit, LinkTransport::Usb);
    ASSERT_EQ(usb.session->outcome(), ReadBackSession::Outcome::Done)
        << usb.session->reportText().toStdString();
    const ReadBackResult& r = usb.session->result();
    EXPECT_TRUE(r.servoTable);
    for (int i = 0; i < 310; ++i) {
        const int rpm = 550 + 50 * i;
        // Both kinds of table are checked in the same run: the third against servo positions with
        // their 0.02 degree step, the second against a timing curve with a tolerance of one timer
        // count. This shows that recognising the servo table leaves its neighbours as timing.
        ASSERT_NEAR(r.samples[2][std::size_t(i)], Along(p.curves[2].points, rpm), 0.02 + 1e-4)
            << rpm;
        ASSERT_NEAR(r.samples[1][std::size_t(i)], Along(CurveShape(1), rpm), OneCount(rpm)) << rpm;
    }
    EXPECT_TRUE(usb.session->reportText().contains(QStringLiteral("Curve servo:")));
}

// Timing values in the third table of a unit without an engine number stay
// timing values; the table is one or the other, never both.
TEST_F(ReadBack, aThirdTableIsServoPositionsOrTimingValuesWhole)
{
    // Six curves in use, so the third table is read. Its registers are not set and read 0, which
    // counts as timing values: a table of zeros is not taken for servo positions.
    std::map<int, int> regs{{105, 6}};
    UnitSimulator timing(UnitWithoutEngine(regs));
    const Run plain = read(timing, LinkTransport::Usb);
    ASSERT_EQ(plain.session->outcome(), ReadBackSession::Outcome::Done);
    EXPECT_FALSE(plain.session->result().servoTable);

    // This is register 120 + 2 * 310 = 740. As a signed 16-bit number 0xfff0 is -16, and -16 / 50
    // is -0.32 degrees; 20000 / 50 would be 400 degrees, at register 1040.
    const int third = Reg::kTableFirst + 2 * Reg::kTableLength;
    regs[third] = 0xfff0;      // a position of -0.32 degrees
    regs[third + 300] = 20000; // neither a timing value nor a position a send writes
    UnitSimulator mixed(UnitWithoutEngine(regs));
    const Run both = read(mixed, LinkTransport::Usb);
    // One position-like value is not enough to make the table a servo table. The message names
    // register 1040, the one that fits neither reading, and not register 740, where the odd value
    // first appears.
    EXPECT_EQ(both.session->outcome(), ReadBackSession::Outcome::Implausible);
    EXPECT_TRUE(both.session->reportText().contains(QStringLiteral("register %1").arg(third + 300)))
        << both.session->reportText().toStdString();
}

// ---------------------------------------------------------------- decoding

TEST_F(ReadBack, register105GivesSparkShiftKindCurvesAndTheTablesRead)
{
    // Above 100 the value means a retarded spark and 100 is taken off. Of the rest, 20 or more is
    // shift kind 2 and 10 or more is kind 1, with 20 or 10 taken off; what remains is the curve
    // count. So 121 becomes 21, then kind 2 with one curve, and 19 is kind 1 with nine.
    const struct
    {
        int value;
        bool spark;
        int shiftKind;
        int curves;
        int totalSteps;
        int tablesRead;
    } cases[] = {
        {121, true, 2, 1, 331, 1},
        {6, false, 0, 6, 1881, 6},
        {12, false, 1, 2, 641, 2},
        {111, true, 1, 1, 331, 1},
        {102, true, 0, 2, 641, 2},
        {100, false, 2, 80, 1881, 6}, // 100 is not above 100: break contact and 80 "curves"
        {120, true, 2, 0, 331, 1},
        {110, true, 1, 0, 331, 1},
        {19, false, 1, 9, 1881, 6},
        {3, false, 0, 3, 1881, 6}, // an odd count reads every table
        {0, false, 0, 0, 331, 1},
    };
    for (const auto& c : cases) {
        const Run run = read(UnitWithoutEngine({{105, c.value}}));
        const ReadBackResult& r = run.session->result();
        EXPECT_EQ(r.sparkRetarded, c.spark) << c.value;
        EXPECT_EQ(r.shiftKind, c.shiftKind) << c.value;
        EXPECT_EQ(r.curvesInUse, c.curves) << c.value;
        EXPECT_EQ(run.session->totalSteps(), c.totalSteps) << c.value;
        // The number of tables read differs from the number of curves in use: 0 or 1 curve reads
        // one table, 2 reads two and anything above reads six. A count of 0 therefore still gives
        // one table of samples.
        EXPECT_EQ(r.curvesRead, c.tablesRead) << c.value;
        EXPECT_EQ(run.reads.size(), std::size_t(18 + 310 * c.tablesRead)) << c.value;
    }
}

TEST_F(ReadBack, settingsRegistersDecode)
{
    // Each register has a value that differs from its neighbours where possible, so that a swapped
    // pair shows. Registers 101 and 102 carry a flag in their size: 16 is the extended kind with
    // 16 - 10 = 6 graphs, and 12 is a shift input with 12 - 10 = 2 power jets.
    const Run run = read(UnitWithoutEngine({{101, 16},
                                            {102, 12},
                                            {103, 2345},
                                            {104, 2730},
                                            {106, 0},
                                            {107, 29},
                                            {108, 30},
                                            {109, 60},
                                            {110, 502},
                                            {111, 16383},
                                            {112, 0},
                                            {113, 5 + 128 * 47},
                                            {2000, 1},
                                            {2001, 2},
                                            {2002, 3},
                                            {2003, 309}}));
    const ReadBackResult& r = run.session->result();
    EXPECT_TRUE(r.extendedKind);
    EXPECT_EQ(r.graphCount, 6);
    EXPECT_TRUE(r.shiftDelayAvailable);
    EXPECT_EQ(r.powerJets, 2);
    EXPECT_EQ(r.minDigitalRpm, 2345);
    EXPECT_FLOAT_EQ(r.unitTooth, 27.3f); // no engine: the unit's own tooth angle stays
    // Jet speeds are stored in steps of 50 rpm from 550: 29 gives 550 + 1450 = 2000 and 60 gives
    // 3550. The highest step, 309, is used for the second jet and gives 16000.
    EXPECT_EQ(r.jet1Rpm, (std::array<int, 4>{550, 2000, 2050, 3550}));
    EXPECT_EQ(r.jet2Rpm, (std::array<int, 4>{600, 650, 700, 16000}));
    EXPECT_EQ(r.unitVariant, 2);
    EXPECT_EQ(r.shiftTimeMs, 50);
    // Each limiter register holds two limiters of seven bits, the lower one first, as 3300 + 100 x
    // value. 16383 is 127 + 128 * 127, so both are 16000; 0 gives 3300 twice; 5 + 128 * 47 gives
    // 3800 and 8000.
    EXPECT_EQ(r.limiterRpm, (std::array<int, 6>{16000, 16000, 3300, 3300, 3800, 8000}));
}

TEST_F(ReadBack, plainUnitKindsAndTheirBoundaries)
{
    // The two limits are not alike. In register 101 the value 10 is still a plain unit with ten
    // graphs and 11 is the first extended one, while in register 102 the value 10 already means a
    // shift input, with no power jets.
    const struct
    {
        int reg101, reg102;
        bool extended;
        int graphs;
        bool shiftInput;
        int jets;
    } cases[] = {
        {10, 9, false, 10, false, 9},
        {11, 10, true, 1, true, 0},
        {2, 1, false, 2, false, 1},
    };
    for (const auto& c : cases) {
        const ReadBackResult r =
            read(UnitWithoutEngine({{101, c.reg101}, {102, c.reg102}})).session->result();
        EXPECT_EQ(r.extendedKind, c.extended) << c.reg101;
        EXPECT_EQ(r.graphCount, c.graphs) << c.reg101;
        EXPECT_EQ(r.shiftDelayAvailable, c.shiftInput) << c.reg102;
        EXPECT_EQ(r.powerJets, c.jets) << c.reg102;
    }
}

TEST_F(ReadBack, register110KeepsVariantAndShiftTime)
{
    // The last decimal digit is the variant and the rest is the time in ms: 2509 is variant 9 and
    // 250 ms, and 7 is variant 7 with no time at all.
    const int cases[][3] = {{502, 2, 50}, {7, 7, 0}, {2509, 9, 250}};
    for (const auto& c : cases) {
        const ReadBackResult r = read(UnitWithoutEngine({{110, c[0]}})).session->result();
        EXPECT_EQ(r.unitVariant, c[1]) << c[0];
        EXPECT_EQ(r.shiftTimeMs, c[2]) << c[0];
    }
}

TEST_F(ReadBack, samplesOfAUnitWithoutEngineUseItsToothAndTheProjectsOffsetAndCorrection)
{
    // (3000 - 4660 / 1041.6666666 x 550) / 100 = 5.3952
    const Run flat = read(UnitWithoutEngine({{120, 4660}, {121, 0}}));
    // An exact comparison on purpose: this pins the float the formula yields, so a change in the
    // order or precision of the calculation shows up here even when it stays far below one timer
    // count.
    EXPECT_EQ(flat.session->result().samples[0][0], 5.39519978f);
    // A table value of 0 means a spark right at the tooth, so the sample equals the tooth angle of
    // 30 less offset and correction, which are both zero in this project.
    EXPECT_FLOAT_EQ(flat.session->result().samples[0][1], 30.0f);

    Project p = editor->project();
    p.expert.offset_angle = 1.25f;
    // The correction is interpolated between its points, so this line gives 2 degrees at 8000 rpm,
    // halfway, and the full 4 at 16000. Offset and correction are both taken off the tooth angle.
    p.correction.points = {{0.0f, 0.0f}, {16000.0f, 4.0f}};
    SetUpDocument(*editor, [&](Project& d) { d = p; });
    const ReadBackResult r = read(UnitWithoutEngine()).session->result();
    EXPECT_FLOAT_EQ(r.samples[0][149], 30.0f - 1.25f - 2.0f); // 8000 rpm
    EXPECT_FLOAT_EQ(r.samples[0][309], 30.0f - 1.25f - 4.0f); // 16000 rpm
}

TEST_F(ReadBack, samplesOfAKnownEngineUseTheCataloguesToothOffsetAndCorrectionFile)
{
    // Engine 100: tooth 35 (the unit's 99.99 is replaced), offset 1.5, correction
    // (0, 0), (8000, 2), (16000, 2.5); every table value 0.
    UnitConfig unit;
    unit.motorNr = 100;
    unit.curveCount = 1;
    // Deliberately far from the catalogue's 35 degrees: if the unit's own angle were used, the
    // samples would be off by about 65 degrees.
    unit.toothHundredths = 9999;
    const ReadBackResult r = read(unit).session->result();
    EXPECT_FLOAT_EQ(r.unitTooth, 35.0f);
    // Between the points (0, 0) and (8000, 2) the correction at 550 rpm is 2 * 550 / 8000 = 0.1375
    // degrees, which leaves 33.3625.
    EXPECT_NEAR(r.samples[0][0], 35.0 - 1.5 - 0.1375, 1e-5);
    EXPECT_FLOAT_EQ(r.samples[0][149], 35.0f - 1.5f - 2.0f);
    EXPECT_FLOAT_EQ(r.samples[0][309], 35.0f - 1.5f - 2.5f);

    // Engine 150: its correction file is missing, so the correction is flat; offset 0.
    unit.motorNr = 150;
    const ReadBackResult missing = read(unit).session->result();
    EXPECT_FLOAT_EQ(missing.samples[0][149], 25.0f);
}

TEST_F(ReadBack, aCorrectionFileWhoseCountDoesNotMatchIsFlat)
{
    // The header announces four points and three follow. The file is then dropped as a whole: the
    // sample at 8000 rpm is 33.5 and not the 31.5 that the three points would give.
    writeCorrection(QStringLiteral("corr-a.cor"), "count = 4\r\n0 0\r\n8000 2\r\n16000 2.5\r\n");
    UnitConfig unit;
    unit.motorNr = 100;
    unit.curveCount = 1;
    const ReadBackResult r = read(unit).session->result();
    EXPECT_FLOAT_EQ(r.samples[0][149], 35.0f - 1.5f); // 8000 rpm, no correction
}

TEST_F(ReadBack, aUnitThatFallsSilentFailsTheRun)
{
    UnitConfig old;
    old.generation = UnitConfig::Generation::Old; // answers no read
    const Run run = read(old);
    EXPECT_FALSE(run.answered);
    // The first read is sent once and nothing comes after it, because each further command waits
    // for the answer to the one before.
    EXPECT_EQ(run.reads, std::vector<QByteArray>{QByteArray("#l 100;")});
    // The session does not set an outcome for a silent unit by itself. The failure is seen from
    // answered being false, and a caller has to treat Running after the end of a run accordingly.
    EXPECT_EQ(run.session->outcome(), ReadBackSession::Outcome::Running);
}

// ---------------------------------------------------------------- the reads

TEST_F(ReadBack, serialReadsAreSpacePaddedAndUsbReadsZeroPadded)
{
    UnitConfig config = UnitWithoutEngine();
    config.curveCount = 1;
    // The expected order: the settings 100 to 113, then the second power jet at 2000 to 2003, then
    // the tables from 120 on. The jet registers come before the tables although their numbers are
    // higher, which puts register 2000 at index 14 and register 120 at index 18.
    std::vector<int> registers;
    for (int reg = 100; reg <= 113; ++reg)
        registers.push_back(reg);
    for (int reg = 2000; reg <= 2003; ++reg)
        registers.push_back(reg);
    for (int reg = 120; reg <= 429; ++reg)
        registers.push_back(reg);

    const Run serial = read(config, LinkTransport::Serial);
    const Run usb = read(config, LinkTransport::Usb);
    ASSERT_EQ(serial.reads.size(), registers.size());
    ASSERT_EQ(usb.reads.size(), registers.size());
    for (std::size_t i = 0; i < registers.size(); ++i) {
        EXPECT_EQ(serial.reads[i], SerialRead(registers[i]));
        EXPECT_EQ(usb.reads[i], UsbRead(registers[i]));
    }
    EXPECT_EQ(serial.reads[0], QByteArray("#l 100;"));
    EXPECT_EQ(serial.reads[14], QByteArray("#l2000;"));
    EXPECT_EQ(serial.reads[18], QByteArray("#l 120;"));
    EXPECT_EQ(usb.reads[0], QByteArray("#l0100;"));
    EXPECT_EQ(usb.reads[18], QByteArray("#l0120;"));
    for (const StepResult& step : usb.steps) {
        // The closing step has no command, and so no reply length to check.
        if (step.command) {
            EXPECT_EQ(step.replyLength, 6);
        }
    }

    // With six tables the register numbers pass from three digits to four in the middle of the
    // run. Register 1000 is read at index 18 + 1000 - 120 = 898, where the space padding ends, and
    // the last register is 120 + 6 * 310 - 1 = 1979.
    config.curveCount = 6;
    const Run six = read(config, LinkTransport::Serial);
    EXPECT_EQ(six.reads[18 + 880], QByteArray("#l1000;"));
    EXPECT_EQ(six.reads.back(), QByteArray("#l1979;"));
}

TEST_F(ReadBack, secondPowerJetIsReadOnlyFromAUnitWithTwo)
{
    // The shift input is varied along with the jets because both share register 102. A unit with
    // one jet and an input reads 11 there, and that must not be taken for two or more jets.
    const struct
    {
        int jets;
        bool shiftInput;
    } units[] = {{0, false}, {1, false}, {1, true}, {2, false}, {2, true}};
    for (LinkTransport transport : {LinkTransport::Serial, LinkTransport::Usb}) {
        for (const auto& u : units) {
            UnitConfig config = UnitWithoutEngine();
            config.powerJets = u.jets;
            config.shiftDelayInput = u.shiftInput;
            const Run run = read(config, transport);
            const auto jet2Reads =
                std::count_if(run.reads.begin(), run.reads.end(), [](const QByteArray& c) {
                    return c == "#l2000;" || c == "#l2001;" || c == "#l2002;" || c == "#l2003;";
                });
            EXPECT_EQ(jet2Reads, u.jets == 2 ? 4 : 0) << u.jets << " jets, input " << u.shiftInput;
            // The four jet reads are left out but still counted, so the total, and with it the
            // range of the progress bar, is the same for every unit in this table.
            EXPECT_EQ(run.session->totalSteps(), 331);
        }
    }
}

TEST_F(ReadBack, statusProgressAndEndOfARun)
{
    UnitConfig config = UnitWithoutEngine();
    for (LinkTransport transport : {LinkTransport::Serial, LinkTransport::Usb}) {
        const bool usb = transport == LinkTransport::Usb;
        // Built directly and not through read(), because the test needs the session before its
        // first step and its state at each single step.
        ReadBackSession session(editor->project(), catalogue, 7, installation.correctionsFolder(),
                                transport, 0);
        EXPECT_EQ(session.reportText(),
                  usb ? QStringLiteral("Ready to get data using a USB interface.")
                      : QStringLiteral("Ready to get data using a serial interface."));
        EXPECT_EQ(session.progressMaximum(), 322);
        UnitSimulator unit(config);
        std::vector<int> progress;
        std::vector<int> maxima;
        QStringList reports;
        StepResult last;
        RunWithSimulator(session, unit, [&](const StepResult& step) {
            progress.push_back(session.progress());
            maxima.push_back(session.progressMaximum());
            reports << session.reportText();
            last = step;
        });
        ASSERT_EQ(progress.size(), 329u); // 328 reads and the end
        // The serial run shows the index of the command it sends, the USB run the next one.
        EXPECT_EQ(progress[0], usb ? 1 : 0);
        // The 328 reads are spread over the command indices 0 to 329, so two of these indices send
        // no read. That is why the progress at step 327 is not 327 for the serial run.
        EXPECT_EQ(progress[327], usb ? 330 : 329); // the read of register 429 is command 329
        EXPECT_EQ(progress.back(), 0);
        EXPECT_EQ(maxima[0], usb ? 322 : 255); // the serial range before the curve count is known
        // Step 5 sends the read of register 105 and step 6 is the first to have its answer, so
        // from here on the range fits the actual number of tables: 21 + 310 = 331.
        EXPECT_EQ(maxima[6], 331);
        // The serial run sets the error text before the first answer has come and replaces it at
        // the next step. As long as the unit stays silent, this text is what the report holds. The
        // 74 spaces are part of the text and are compared exactly.
        EXPECT_EQ(reports[0],
                  usb ? QStringLiteral("Getting Data...")
                      : QStringLiteral("An error occured.") + QString(74, QLatin1Char(' ')) +
                            QStringLiteral(
                                "Check the connection of the serial interface and try again."));
        EXPECT_EQ(reports[1], QStringLiteral("Getting Data..."));
        EXPECT_TRUE(reports.back().startsWith(usb ? QStringLiteral("Overview\r\n")
                                                  : QStringLiteral("CDI-unit overview\r\n")));
        EXPECT_TRUE(last.finished);
        EXPECT_FALSE(last.command);
        // Only the USB run ends with a beep.
        EXPECT_EQ(last.beep, usb);
    }
}

// ---------------------------------------------------------------- unsupported units

TEST_F(ReadBack, unitsWithoutAUsableCatalogueEngineAreUnsupported)
{
    // What decides is the tooth angle left after the catalogue lookup. A unit with an engine
    // number needs a visible catalogue entry with an angle above zero; a unit without one needs an
    // angle of its own, and 0.01 degrees is enough.
    const struct
    {
        int motor;
        int tooth;
        int brandFilter;
        bool unsupported;
    } cases[] = {
        {999, 3500, 7, true}, // not in the catalogue
        {250, 3500, 7, true}, // in the catalogue with tooth angle 0
        {150, 2500, 1, true}, // its brand category is filtered out
        {0, 0, 7, true},      // no engine and no tooth angle
        {0, 1, 7, false},     // no engine, a tooth angle of 0.01 degrees
        {150, 0, 7, false},   // the catalogue's tooth counts, not the unit's
        {100, 3500, 7, false},
    };
    for (const auto& c : cases) {
        UnitConfig config;
        config.motorNr = c.motor;
        config.toothHundredths = c.tooth;
        config.curveCount = 1;
        const Run run = read(config, LinkTransport::Serial, 0, c.brandFilter);
        EXPECT_EQ(run.session->result().unsupported(), c.unsupported) << c.motor;
        EXPECT_EQ(run.session->outcome(), c.unsupported ? ReadBackSession::Outcome::Unsupported
                                                        : ReadBackSession::Outcome::Done)
            << c.motor;
        if (c.unsupported)
            EXPECT_EQ(run.session->reportText(), ReadBackTextsFor(0).unsupported) << c.motor;
        else
            EXPECT_TRUE(run.session->reportText().startsWith(QStringLiteral("CDI-unit overview")))
                << c.motor;
        // The progress goes back to 0 at the end of a run for unsupported units as well as for
        // those read to the end.
        EXPECT_EQ(run.session->progress(), 0);
    }
}

TEST_F(ReadBack, theUnsupportedTextSpeaksTheDialogsLanguage)
{
    UnitConfig config;
    config.motorNr = 999;
    config.curveCount = 1;
    // The last argument is the language; 1 selects the Dutch texts. The line break inside this
    // text is a plain LF, unlike the CR LF of the overview.
    const Run run = read(config, LinkTransport::Usb, 1);
    EXPECT_EQ(run.session->reportText(),
              QStringLiteral(
                  "Dit motornummer wordt niet ondersteund door deze versie van dit programma.\n"
                  "Contacteer uw verdeler voor een update van deze software."));
}

// ---------------------------------------------------------------- the overview

TEST_F(ReadBack, overviewOfAOneCurveUnitLineByLine)
{
    UnitConfig config;
    config.motorNr = 100;
    config.curveCount = 1;
    config.powerJets = 1;
    config.digitalRpm = 1000;
    // These raw values give the expected lines: 11 is shift kind 1 with one curve and no retarded
    // spark, 29 and 69 are 2000 and 4000 rpm, 500 is variant 0 with 50 ms, and 16383 is a limiter
    // of 16000.
    config.registers = {{105, 11}, {106, 29}, {107, 69}, {110, 500}, {111, 16383}};
    const Run serial = read(config, LinkTransport::Serial);
    const QString report = serial.session->reportText();
    const QStringList lines = Lines(report);
    // The order fixes the line numbers the other overview tests rely on: 6 for the shift delay, 15
    // for the limiter note, 16 for the first curve heading and 18 for the first line after its
    // rule. A line added above them shifts all of these.
    const QStringList head = {
        QStringLiteral("CDI-unit overview"),
        QStringLiteral("-----------------"),
        QString(),
        QStringLiteral("Brand: A-100"),
        QStringLiteral("Graph Count: 1"),
        QStringLiteral("Dorod Ora(s) available: 1"),
        QStringLiteral("Active Shift Delay: Make Contact - No Spark-> 50 ms"),
        QStringLiteral("Minimum Digital RPM: 1000"),
        QStringLiteral("Angle: 35.00"),
        QStringLiteral("Graph in Use: 1"),
        QStringLiteral("Dorod Ora 1 on A: 2000"),
        QStringLiteral("Dorod Ora 1 off A: 4000"),
        QStringLiteral("Dorod Ora 1 on B: 550"),
        QStringLiteral("Dorod Ora 1 off B: 550"),
        QStringLiteral("Program Choice: 0"),
        QStringLiteral("Limiter Available"),
        QStringLiteral("Curve 1:"),
        QStringLiteral("--------"),
        QStringLiteral("Limiter: 16000"),
        // 550 rpm, table value 0: 35 - 1.5 - 0.1375
        QStringLiteral("   0: 33.36"),
    };
    ASSERT_EQ(lines.size(), 19 + 310 + 1); // the last CR LF ends the last line
    EXPECT_EQ(lines.mid(0, head.size()), head);
    EXPECT_EQ(lines[19 + 309], QStringLiteral(" 309: 31.00")); // 16000 rpm: 35 - 1.5 - 2.5
    EXPECT_EQ(lines.back(), QString());
    // Equal counts of CR LF, LF and CR mean that no line break stands alone: a single LF or CR
    // anywhere would make one of the three differ.
    EXPECT_EQ(report.count(QStringLiteral("\r\n")), 329);
    EXPECT_EQ(report.count(QLatin1Char('\n')), 329);
    EXPECT_EQ(report.count(QLatin1Char('\r')), 329);

    const QStringList usb = Lines(read(config, LinkTransport::Usb).session->reportText());
    EXPECT_EQ(usb[0], QStringLiteral("Overview"));
    EXPECT_EQ(usb[3], QStringLiteral("Brand: Alpha A-100"));
    // From the graph count on, both transports give the same text. The differences tested are in
    // the title and in the brand line, where USB puts the brand name before the engine name.
    EXPECT_EQ(usb.mid(4), lines.mid(4));
}

TEST(Overview, shiftDelayLine)
{
    // A missing shift input outranks everything else, then a plain unit gets the time alone. Only
    // an extended unit names the contact and the spark, and with kind 0 it says OFF and leaves out
    // the spark even though retarded is set.
    const struct
    {
        bool input;
        bool extended;
        int kind;
        bool retarded;
        int ms;
        const char* line;
    } cases[] = {
        {true, true, 1, false, 50, "Active Shift Delay: Make Contact - No Spark-> 50 ms"},
        {true, true, 2, true, 100, "Active Shift Delay: Break Contact - Retarded-> 100 ms"},
        {true, true, 0, true, 0, "Active Shift Delay: OFF-> 0 ms"},
        {true, false, 2, true, 250, "Active Shift Delay-> 250 ms"},
        {false, true, 2, true, 80, "Shift Delay Disabled"},
    };
    for (const auto& c : cases) {
        ReadBackResult r;
        r.shiftDelayAvailable = c.input;
        r.extendedKind = c.extended;
        r.shiftKind = c.kind;
        r.sparkRetarded = c.retarded;
        r.shiftTimeMs = c.ms;
        EXPECT_EQ(Lines(BuildOverview(r, LinkTransport::Serial, 0))[6],
                  QString::fromLatin1(c.line));
    }
}

TEST(Overview, limitersOnlyForEnginesAboveFour)
{
    // 4 and 5 are the two sides of the limit. Engine number 0, a unit without an engine, falls on
    // the side without limiters.
    for (int motor : {0, 4, 5, 100}) {
        ReadBackResult r;
        r.motorNr = motor;
        r.curvesInUse = 2;
        // With two curves in use the first two values are printed, one in each curve block. The
        // zeros behind them belong to curves that are not shown.
        r.limiterRpm = {3300, 16000, 0, 0, 0, 0};
        const QStringList lines = Lines(BuildOverview(r, LinkTransport::Serial, 0));
        const bool available = motor > 4;
        EXPECT_EQ(lines[15], available ? QStringLiteral("Limiter Available")
                                       : QStringLiteral("Limiter Not Available"))
            << motor;
        EXPECT_EQ(lines.count(QStringLiteral("Limiter: 3300")), available ? 1 : 0) << motor;
        EXPECT_EQ(lines.count(QStringLiteral("Limiter: 16000")), available ? 1 : 0) << motor;
        // The block header is followed directly by the samples when there is no limiter.
        EXPECT_EQ(lines[18],
                  available ? QStringLiteral("Limiter: 3300") : QStringLiteral("   0: 0.00"))
            << motor;
    }
}

TEST(Overview, secondPowerJetLinesOnlyForTwoJets)
{
    for (int jets : {0, 1, 2}) {
        ReadBackResult r;
        r.powerJets = jets;
        r.curvesInUse = 1;
        r.jet2Rpm = {600, 650, 700, 750};
        const QStringList lines = Lines(BuildOverview(r, LinkTransport::Serial, 0));
        EXPECT_EQ(lines.contains(QStringLiteral("Dorod Ora 2 off B: 750")), jets == 2) << jets;
        // 16 lines up to the limiter note, 2 for the curve heading, 310 samples and the empty
        // string after the last CR LF make 329, or 333 with the second jet. The engine number is
        // left at its default, so no limiter line is counted. The lines of jet 1 are there even
        // for a unit with no jets.
        EXPECT_EQ(lines.size(), 16 + 2 + 310 + 1 + (jets == 2 ? 4 : 0)) << jets;
    }
}

TEST(Overview, curveBlocksFollowTheCurvesInUse)
{
    // Without a servo table, any count above 2 shows six blocks. With one over USB, at most two
    // timing curves are shown before the servo block, so six curves in use give "12s".
    const struct
    {
        int curves;
        bool servo;
        LinkTransport transport;
        const char* labels;
    } cases[] = {
        {1, false, LinkTransport::Serial, "1"},      {2, false, LinkTransport::Serial, "12"},
        {3, false, LinkTransport::Serial, "123456"}, {6, false, LinkTransport::Usb, "123456"},
        {2, true, LinkTransport::Usb, "12s"},        {1, true, LinkTransport::Usb, "1s"},
        {2, true, LinkTransport::Serial, "12"}, // the servo block is a USB block only
        {6, true, LinkTransport::Usb, "12s"},   // tables 4 to 6 were not read: not shown
    };
    for (const auto& c : cases) {
        ReadBackResult r;
        r.motorNr = 100;
        r.curvesInUse = c.curves;
        r.servoTable = c.servo;
        // Set as a read would leave it: three tables with a servo table, otherwise six for more
        // than two curves. With one curve and a servo table the second table is read as well but
        // not shown.
        r.curvesRead = c.servo ? 3 : c.curves > 2 ? 6 : c.curves;
        r.samples[2][0] = 1.5f;
        QString labels;
        for (const QString& line : Lines(BuildOverview(r, c.transport, 0))) {
            // The character after "Curve " is the digit of the heading, so the labels come out as
            // one short string in report order, with s for the servo block.
            if (line.startsWith(QStringLiteral("Curve ")))
                labels +=
                    line == QStringLiteral("Curve servo:") ? QStringLiteral("s") : line.mid(6, 1);
        }
        EXPECT_EQ(labels, QString::fromLatin1(c.labels))
            << c.curves << " curves, servo " << c.servo;
    }
    // The servo block has no limiter line and shows the positions as read.
    ReadBackResult r;
    r.motorNr = 190;
    r.curvesInUse = 2;
    r.servoTable = true;
    r.samples[2][0] = 57.3f;
    const QStringList lines = Lines(BuildOverview(r, LinkTransport::Usb, 0));
    // Lines with a limiter would stand at servo + 2; a sample there shows that the servo block has
    // none, although engine 190 is above 4 and the timing curves do have them.
    const auto servo = lines.indexOf(QStringLiteral("Curve servo:"));
    ASSERT_GT(servo, 0);
    EXPECT_EQ(lines[servo + 1], QStringLiteral("--------"));
    EXPECT_EQ(lines[servo + 2], QStringLiteral("   0: 57.30"));
}

// ---------------------------------------------------------------- implausible answers

TEST_F(ReadBack, answersNoUnitGivesAreNamedAndNeverDone)
{
    // Each case spoils a single register of a unit that otherwise reads as Done, so the register
    // named in the message can only come from that value. The first four are settings; 125 lies in
    // the first table, at 550 + 50 * 5 = 800 rpm.
    const struct
    {
        std::map<int, int> registers;
        const char* named;
    } cases[] = {
        {{{101, 300}}, "register 101 (curve count) reads 300"},
        {{{105, 4130}}, "register 105 (curves in use and shift delay) reads 4130"},
        {{{103, 11}}, "register 103 (digital start) reads 11"},
        {{{112, 0xffff}}, "register 112 (rev limiters) reads 65535"},
        {{{125, 20000}}, "register 125 (timing table) reads 20000"},
    };
    for (const auto& c : cases) {
        const Run run = read(UnitWithoutEngine(c.registers));
        EXPECT_EQ(run.session->outcome(), ReadBackSession::Outcome::Implausible) << c.named;
        EXPECT_TRUE(run.session->reportText().contains(QString::fromLatin1(c.named)))
            << run.session->reportText().toStdString();
        EXPECT_TRUE(run.session->reportText().endsWith(
            QStringLiteral("Check the connection and read again.")));
        // The reason reaches the user through the last step as well, as exactly one message with
        // the same text as the report. The size is asserted first because the next line takes
        // element 0.
        ASSERT_EQ(run.steps.back().messages.size(), 1) << c.named;
        EXPECT_EQ(run.steps.back().messages[0], run.session->reportText());
    }
}

TEST_F(ReadBack, aSentProjectReadsBackPlausible)
{
    // A project without an engine is sent only with values of its own.
    editor->run(EditCommand{.name = &UndoTexts::setData, .change = [](Project& p) {
                                // The tooth angle of 30 is the one the simulated unit has. The
                                // curves peak at 26 degrees, so they still lie below it.
                                ApplyUnitEngineSettings(p, 30.0f, 1000, 0);
                                SetCurveCount(p, 6);
                                for (int c = 0; c < 6; ++c)
                                    p.curves[std::size_t(c)].points = CurveShape(c);
                            }});
    UnitConfig config = UnitWithoutEngine();
    config.curveCount = 6;
    UnitSimulator unit(config);
    send(unit, LinkTransport::Serial);
    // The check is on the outcome alone: the limits that reject a broken answer must not be so
    // tight that they reject tables a regular send has written.
    EXPECT_EQ(read(unit, LinkTransport::Serial).session->outcome(), ReadBackSession::Outcome::Done);
}

TEST_F(ReadBack, aTableValueNoCurveCanHoldIsAnImplausibleAnswer)
{
    // 16383 at 3000 rpm with a tooth angle of 30 degrees decodes to some -440 degrees.
    const Run run = read(UnitWithoutEngine({{Reg::kTableFirst + 49, 16383}}));
    // The register is the 50th of the first table, so its speed is 550 + 50 * 49 = 3000 rpm. 16383
    // counts are then about 471.8 degrees, and 30 - 471.8 gives the angle that is refused.
    EXPECT_EQ(run.session->outcome(), ReadBackSession::Outcome::Implausible);
    EXPECT_TRUE(run.session->reportText().contains(QStringLiteral("register 169")));
}

TEST_F(ReadBack, aUnitWithoutEngineReadSavedAndSentBackIsLeftAsItWas)
{
    // The project the unit is read into: none, or an engine with an offset and
    // a correction, with which the unit's tables are decoded and sent again.
    for (int readInto : {0, 100}) {
        // A fresh editor for each pass, so that the engine, offset and correction of one pass
        // cannot reach the next.
        makeEditor();
        editor->files().newProject();
        if (readInto != 0)
            editor->run(EngineCommands::byNumber(editor->engineSource(), readInto));
        UnitConfig config = UnitWithoutEngine();
        config.toothHundredths = 4250;
        config.digitalRpm = 2400;
        config.programVariant = 1;
        config.curveCount = 2;
        config.powerJets = 0;
        config.shiftDelayInput = false;
        UnitSimulator unit(config);
        // Tables as a send of two bent curves made them.
        for (int j = 0; j < Reg::kTableLength; ++j) {
            const int rpm = 550 + 50 * j;
            // The advance is flat at 10 degrees up to 3000 rpm, climbs by 0.004 degrees per rpm to
            // 10 + 0.004 * 5000 = 30 at 8000 rpm, and stays there. The second curve is the same,
            // one degree lower.
            const float advance = rpm < 3000   ? 10.0f
                                  : rpm < 8000 ? 10.0f + 0.004f * float(rpm - 3000)
                                               : 30.0f;
            for (int c = 0; c < 2; ++c)
                unit.setRegister(Reg::kTableFirst + Reg::kTableLength * c + j,
                                 TableValueOfAdvance(advance - float(c), rpm, 42.5f, 0.0f, 0.0f));
        }
        const Run first = read(unit, LinkTransport::Serial);
        ASSERT_EQ(first.session->outcome(), ReadBackSession::Outcome::Done) << readInto;
        // Turns the result of the read into project data. From here on the project has to carry
        // the unit's tooth angle, digital start and program itself, because there is no catalogue
        // engine behind them.
        SetData(*editor, first.session->result());
        const QString path = dir.filePath(QStringLiteral("m0.tbp"));
        ASSERT_TRUE(editor->files().save(path)) << readInto;
        EXPECT_TRUE(
            ReadFile(path).contains("tooth_angle = 42.5\r\ndigital_start = 2400\r\nprogram = 1"))
            << readInto;

        // The file is opened in a new editor, so whatever is sent back to the unit must have come
        // through the file and not from the project still in memory.
        makeEditor();
        editor->files().newProject();
        ASSERT_EQ(editor->files().open(path), OpenResult::Opened) << readInto;
        // Taken before the send, which writes to this same simulated unit; afterwards the old
        // values would be gone. These are the three settings that a project without an engine has
        // to bring along itself.
        const std::map<int, int> before{{Reg::kDigitalStart, unit.reg(Reg::kDigitalStart)},
                                        {Reg::kToothAngle, unit.reg(Reg::kToothAngle)},
                                        {Reg::kProgram, unit.reg(Reg::kProgram)}};
        send(unit, LinkTransport::Serial);
        for (const auto& [reg, value] : before)
            EXPECT_EQ(unit.reg(reg), value) << readInto << " register " << reg;
        const Run second = read(unit, LinkTransport::Serial);
        // The unit's settings read as before; its curves as far as the rebuild
        // of a read-back follows them: within a tolerance, corners on quarter
        // degrees, flat below the digital start.
        const QStringList was = first.session->reportText().split(QStringLiteral("\r\n"));
        const QStringList is = second.session->reportText().split(QStringLiteral("\r\n"));
        // The comparison below goes line by line with one index for both reports, so they must
        // have the same number of lines.
        ASSERT_EQ(is.size(), was.size()) << readInto;
        const qsizetype curves = was.indexOf(QStringLiteral("Curve 1:"));
        ASSERT_GT(curves, 0);
        // Everything above the first curve block must be identical, text for text; a tolerance is
        // given to the samples alone.
        EXPECT_EQ(is.mid(0, curves), was.mid(0, curves)) << readInto;
        for (qsizetype i = curves; i < was.size(); ++i) {
            // Skips the rules under the headings, the empty end and the headings themselves. The
            // number before the colon is the sample index, so the speed is 550 + 50 * index, and
            // index 37, at 2400 rpm, is the first one compared.
            if (!was[i].contains(QLatin1Char(':')) || was[i].startsWith(QLatin1String("Curve")) ||
                550 + 50 * was[i].section(QLatin1Char(':'), 0, 0).toInt() < 2400)
                continue;
            EXPECT_NEAR(is[i].section(QLatin1Char(':'), 1).toDouble(),
                        was[i].section(QLatin1Char(':'), 1).toDouble(), 0.25)
                << readInto << " " << was[i].toStdString();
        }
    }
}
