// The conversion's edge cases, with values worked out by hand from the
// formulas (the full frame sequences are checked against an independent
// reference in the golden frame tests).
#include "Conversion.h"
#include "Numbers.h"
#include "Protocol.h"
#include "SendPlan.h"

#include <gtest/gtest.h>
#include <limits>

namespace {

Project FlatProject(float tooth, float advance)
{
    Project p;
    p.expert.tooth_angle = tooth;
    for (IgnitionCurve& curve : p.curves)
        curve.points = {{0, advance}, {16000, advance}};
    return p;
}

} // namespace

TEST(TableValue, isTheDelayInTimerCountsRoundedAndHeld)
{
    // (5000 - 1000) x 1041.6666666 / 550 = 7575.76 -> 7576
    EXPECT_EQ(TableValue(FlatProject(50, 10), 0, 0), 7576);
    // An advance beyond the tooth angle is a negative delay: held at 0.
    EXPECT_EQ(TableValue(FlatProject(10, 30), 0, 0), 0);
    // A large delay at low rpm: held at 16383.
    EXPECT_EQ(TableValue(FlatProject(62, -30), 0, 0), 16383);
}

TEST(TableValue, addsOffsetAndCorrection)
{
    Project p = FlatProject(50, 10);
    p.expert.offset_angle = 1.5f;
    p.correction.points = {{0, 2}, {16000, 2}};
    // (5000 - 1350) x 1041.6666666 / 550 = 6912.88 -> 6913
    EXPECT_EQ(TableValue(p, 0, 0), 6913);
    // Entry 309 is 16000 rpm: (5000 - 1350) x 0.065104 = 237.6 -> 238
    EXPECT_EQ(TableValue(p, 0, 309), 238);
}

TEST(TableValue, isUndoneByTheDecodingOfAReadBackOrCompare)
{
    Project p = FlatProject(42.5f, 0);
    p.expert.offset_angle = -1.25f;
    p.correction.points = {{0, 0}, {8000, 2}, {16000, 3.5f}};
    for (float advance : {-5.0f, 0.0f, 12.75f, 30.0f}) {
        p.curves[0].points = {{0, advance}, {16000, advance}};
        for (int j : {0, 29, 150, 309}) {
            const int rpm = kTableBaseRpm + 50 * j;
            // One timer count is rpm / 104166.67 degrees; the value was rounded to the nearest.
            const float decoded = AdvanceOfTableValue(TableValue(p, 0, j), rpm, 42.5f, -1.25f,
                                                      p.EvaluateCurve(kCurveCount, rpm));
            EXPECT_NEAR(decoded, advance, rpm / 104166.67 / 2 + 1e-4)
                << advance << " deg at " << rpm << " rpm";
        }
    }
    for (int value : {-9999, -1, 0, 733, 16383})
        EXPECT_FLOAT_EQ(AdvanceOfServoValue(value), float(value) / 50.0f);
}

TEST(AdvanceAt16000, includesOffsetAndCorrectionAndIsNeverNegative)
{
    Project p = FlatProject(50, 10.5f);
    p.expert.offset_angle = 0.7f;
    p.correction.points = {{0, 0}, {16000, 0.5f}};
    EXPECT_EQ(AdvanceAt16000Value(p, 0), 1169); // 1050 + 69.99999 + 50, truncated
    EXPECT_EQ(AdvanceAt16000Value(FlatProject(50, -3), 0), 0);
}

TEST(LimiterCode, readsRpmLabelsAndTheNoLimiterWordOfEveryLanguage)
{
    struct Case
    {
        const char* label;
        int code;
    };
    const Case cases[] = {{"3300", 0},
                          {"3399", 0},
                          {"15900", 126},
                          {"16000", 127},
                          {"none", 127},
                          {"geen", 127},
                          {"Kein", 127},
                          {"Non", 127},
                          {"Nessuno", 127},
                          {"8800", 55},
                          // Labels no control makes are held to the code's range.
                          {"2000", 0},
                          {"", 0},
                          {"25000", 127}};
    for (const Case& c : cases)
        EXPECT_EQ(LimiterCode(QString::fromLatin1(c.label)), c.code) << c.label;

    Project p;
    p.curves[0].limiter = QStringLiteral("3300");
    p.curves[1].limiter = QStringLiteral("geen");
    EXPECT_EQ(LimiterRegisterValue(p, 0), 0 + 128 * 127);
}

TEST(RegisterValues, packTheUnitOptions)
{
    EXPECT_EQ(JetPointValue(540, true), 0);
    EXPECT_EQ(JetPointValue(3025, true), 49);
    EXPECT_EQ(JetPointValue(3000, false), 0);

    Project p;
    p.curve_count = 2;
    p.gearing = 2;
    p.spark = true;
    p.gear_time = 400;
    p.expert.program_variant = 1;
    p.expert.tooth_angle = 27.3f; // 27.2999992 as a float
    EXPECT_EQ(OptionsRegisterValue(p, true), 2 + 20 + 100);
    EXPECT_EQ(OptionsRegisterValue(p, false), 2);
    EXPECT_EQ(ToothRegisterValue(p), 2729);
    EXPECT_EQ(ProgramRegisterValue(p, false), 1);

    LowerShiftDelayTimeFor(p, true);
    EXPECT_EQ(p.gear_time, 400);
    LowerShiftDelayTimeFor(p, false);
    EXPECT_EQ(p.gear_time, 250);
    EXPECT_EQ(ProgramRegisterValue(p, true), 2501);
}

// A unit not of the extended kind takes at most 250 ms; the edge and the
// values just past it, which still fit a register, must come down too.
TEST(ShiftDelayTime, isLoweredOnlyAbove250MsAndOnlyForAUnitNotOfTheExtendedKind)
{
    struct Case
    {
        int gearTime;
        bool extendedKind;
        int sent;
    };
    const Case cases[] = {
        {249, false, 249}, {250, false, 250}, {251, false, 250},
        {255, false, 250}, {251, true, 251},  {255, true, 255},
    };
    for (const Case& c : cases) {
        Project p;
        p.gear_time = c.gearTime;
        LowerShiftDelayTimeFor(p, c.extendedKind);
        EXPECT_EQ(p.gear_time, c.sent) << c.gearTime << (c.extendedKind ? " extended" : "");
    }
}

TEST(ServoTable, isTheThirdCurveTimesFiftyTruncatedTowardZero)
{
    Project p;
    p.curves[2].points = {{0, -0.74675f}, {600, -0.74675f}, {16000, 60}};
    EXPECT_EQ(ServoTableValue(p, 0), -37); // the curve at 550 rpm x 50 = -37.3
    EXPECT_EQ(ServoTableValue(p, 309), 3000);
}

namespace {

// A project holding the same extreme value wherever a number can go.
struct Extreme
{
    const char* name;
    double real;
    int whole;
    const char* label;
};

Project ExtremeProject(const Extreme& e)
{
    Project p;
    p.expert.tooth_angle = ToFloat(e.real);
    p.expert.offset_angle = ToFloat(e.real);
    p.expert.program_variant = e.whole;
    p.curve_count = e.whole;
    p.gearing = e.whole;
    p.gear_time = e.whole;
    p.spark = true;
    p.table_base_rpm = e.whole;
    p.expert.digital_start_rpm = e.whole;
    p.limiter_mode = e.whole;
    p.v = {e.whole, e.whole, e.whole, e.whole};
    for (IgnitionCurve& curve : p.curves) {
        curve.points = {{0, ToFloat(e.real)}, {16000, ToFloat(-e.real)}};
        curve.limiter = QString::fromLatin1(e.label);
    }
    p.correction.points = {{0, ToFloat(e.real)}, {16000, ToFloat(e.real)}};
    return p;
}

} // namespace

// Under UBSan an overflow anywhere in the conversion ends the test; beyond
// that, every value must be one its register holds and make a whole frame.
TEST(RegisterValues, extremeProjectValuesGiveWholeFramesWithinTheRegisterRanges)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const Extreme cases[] = {
        {"largest", 1e30, std::numeric_limits<int>::max(), "99999999999"},
        {"smallest", -1e30, std::numeric_limits<int>::min(), "-2147483648"},
        {"negative", -5, -1, "-100"},
        {"nan", nan, 300000000, "2147483647"},
        {"infinite", std::numeric_limits<double>::infinity(), -300000000, "aus"},
    };
    for (const Extreme& e : cases) {
        SCOPED_TRACE(e.name);
        const Project p = ExtremeProject(e);
        auto expectRegister = [](int value, int low, int high) {
            EXPECT_GE(value, low);
            EXPECT_LE(value, high);
            EXPECT_EQ(WriteCommand(120, value).size(), 12);
        };
        for (int curve = 0; curve < kCurveCount; ++curve) {
            for (int j : {0, 1, 154, 309})
                expectRegister(TableValue(p, curve, j), 0, 16383);
            expectRegister(AdvanceAt16000Value(p, curve), 0, 65535);
        }
        for (int j : {0, 309})
            expectRegister(ServoTableValue(p, j), -9999, 16383);
        for (int pair = 0; pair < 3; ++pair)
            expectRegister(LimiterRegisterValue(p, pair), 0, 16383);
        expectRegister(JetPointValue(e.whole, true), 0, 65535);
        expectRegister(ToothRegisterValue(p), 0, 65535);
        for (bool unitKind : {false, true}) {
            expectRegister(OptionsRegisterValue(p, unitKind), 0, 65535);
            expectRegister(ProgramRegisterValue(p, unitKind), 0, 65535);
        }
        // Every write a send would make, the settings registers included.
        for (const RegisterWrite& write : SendPlan(p, {true, true, 2}, LinkTransport::Serial))
            expectRegister(write.value, 0, 65535);
    }
    // The reported case: a shift delay time of 300000000 ms reached the unit as -1294967295.
    Project p;
    p.gear_time = 300000000;
    EXPECT_EQ(WriteCommand(110, ProgramRegisterValue(p, true)), "#s 11065535;");
}

// A table made whole in one pass is the table made entry by entry: with a
// correction, unordered points and the servo positions of a third curve.
TEST(TableValues, areTheTableValuesOneByOne)
{
    Project p;
    p.expert.tooth_angle = 42.5f;
    p.expert.offset_angle = 1.5f;
    p.correction.points = {{0, -1}, {6000, 2}, {3000, 0.5f}, {16000, 1}};
    p.curves[0].points = {{0, 5}, {4000, 25}, {9000, 32}, {16000, 30}};
    p.curves[1].points = {{8000, 30}, {2000, 10}, {12000, 28}, {16000, 20}};
    p.curves[2].points = {{0, -4}, {10000, 5.3f}};
    for (int curve = 0; curve < 3; ++curve) {
        const std::vector<int> whole = TableValues(p, curve);
        ASSERT_EQ(whole.size(), std::size_t(Reg::kTableLength));
        for (int j = 0; j < Reg::kTableLength; ++j)
            ASSERT_EQ(whole[std::size_t(j)], TableValue(p, curve, j)) << curve << ' ' << j;
    }
    const std::vector<int> servo = TableValues(p, 2, true);
    for (int j = 0; j < Reg::kTableLength; ++j)
        ASSERT_EQ(servo[std::size_t(j)], ServoTableValue(p, j)) << j;
}
