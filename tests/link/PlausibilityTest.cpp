// What a unit of this kind can hold, register by register: the edges of each
// range, and the servo table that is not checked.
#include "Plausibility.h"
#include "Conversion.h"

#include <gtest/gtest.h>
#include <map>

TEST(Plausibility, eachBoundedRegisterAtItsEdges)
{
    const struct
    {
        int reg;
        int value;
        bool plausible;
    } cases[] = {
        {100, 0xffff, true}, // any engine number
        {101, 1, true},      {101, 2, true},       {101, 6, true},     {101, 16, true},
        {101, 0, false},     {101, 3, false},      {101, 10, false},   {101, 300, false},
        {102, 0, true},      {102, 12, true},      {102, 3, false},    {102, 13, false},
        {103, 550, true},    {103, 6900, true},    {103, 549, false},  {103, 6901, false},
        {104, 0, true},      {104, 8000, true},    {104, 8001, false}, {105, 121, true},
        {105, 6, true},      {105, 102, true},     {105, 3, false},    {105, 100, false},
        {105, 131, false},   {105, 201, false},    {106, 309, true},   {109, 310, false},
        {2003, 309, true},   {2000, 310, false},   {110, 10009, true}, {110, 10010, false},
        {111, 16383, true},  {113, 16384, false},  {120, 16383, true}, {1979, 16384, false},
        {1979, 0, true},     {1980, 0xffff, true}, // past the sixth table: nothing known
    };
    for (const auto& c : cases) {
        const auto what = ImplausibleAnswer(c.reg, c.value);
        EXPECT_EQ(!what.has_value(), c.plausible) << c.reg << " " << c.value;
        if (what) {
            EXPECT_TRUE(what->startsWith(QStringLiteral("register %1 (").arg(c.reg)))
                << what->toStdString();
        }
    }
}

TEST(Plausibility, aTimingValueMustDecodeToAnAdvanceACurveCanHold)
{
    // The edges are what this program writes for -90 and 90 degrees at the
    // entry's rpm, with the unit's tooth angle, the offset and the correction.
    const std::vector<CurvePoint> correction{{0.0f, 0.0f}, {16000.0f, 2.0f}};
    const TableDecoding decoding{42.5f, 1.5f, &correction};
    const struct
    {
        int j; // table entry: 550 + 50 j rpm
    } entries[] = {{0}, {49}, {149}, {309}};
    for (const auto& e : entries) {
        const int rpm = 550 + 50 * e.j;
        const float corr = EvaluateCurve(correction, rpm);
        const int lowest = TableValueOfAdvance(90.0f, rpm, 42.5f, 1.5f, corr);
        const int highest = TableValueOfAdvance(-90.0f, rpm, 42.5f, 1.5f, corr);
        const int reg = 120 + 310 + e.j; // curve 2
        EXPECT_FALSE(ImplausibleAnswer(reg, lowest, false, UnitCheckTextsFor(0), decoding)) << rpm;
        EXPECT_FALSE(ImplausibleAnswer(reg, highest, false, UnitCheckTextsFor(0), decoding)) << rpm;
        if (lowest > 0) {
            EXPECT_TRUE(ImplausibleAnswer(reg, lowest - 1, false, UnitCheckTextsFor(0), decoding))
                << rpm;
        }
        if (highest < 16383) {
            EXPECT_TRUE(ImplausibleAnswer(reg, highest + 1, false, UnitCheckTextsFor(0), decoding))
                << rpm;
        }
    }
    // What the read-back once saved as "3000 -429.75".
    const TableDecoding plain{42.5f, 0.0f, nullptr};
    EXPECT_TRUE(ImplausibleAnswer(120 + 49, 16383, false, UnitCheckTextsFor(0), plain));
    EXPECT_FALSE(ImplausibleAnswer(120 + 49, 16383)); // without the decoding: the register's range
}

TEST(Plausibility, theServoTableIsNotATimerTable)
{
    EXPECT_FALSE(ImplausibleAnswer(740, 0xfff6, true));
    EXPECT_TRUE(ImplausibleAnswer(740, 0xfff6, false));
}

// A send writes a servo curve's value (-199.98 to 327.66) x 50, negative ones as their 16 bits.
TEST(Plausibility, aServoPositionIsACurveValueTimesFifty)
{
    const struct
    {
        int value;
        bool plausible;
    } cases[] = {
        {0, true},     {6950, true}, {16383, true}, {16384, false}, {0x10000 - 9999, true},
        {0x10000 - 10000, false}, {0xffff, true}};
    for (const auto& c : cases)
        EXPECT_EQ(!ImplausibleAnswer(740, c.value, true), c.plausible) << c.value;
}

// A table that may hold servo positions holds them whole or not at all.
TEST(Plausibility, aTableIsServoPositionsOrTimingValuesWhole)
{
    const TableDecoding decoding{35.0f, 0.0f, nullptr};
    const int third = 120 + 2 * 310;
    const struct
    {
        std::map<int, int> table;
        bool servo;
        int implausible;
    } cases[] = {
        {{{third, 200}, {third + 309, 30}}, false, 0},            // timing values
        {{{third, 0xfff0}, {third + 309, 6950}}, true, 0},        // positions, one below zero
        {{{third, 0xfff0}, {third + 309, 20000}}, true, 1},       // 20000 is no position
        {{{third - 1, 0xfff0}, {third + 310, 0xfff0}}, false, 0}, // other tables' entries
    };
    for (const auto& c : cases) {
        const TableReading reading = ReadServoOrTimingTable(c.table, 2, decoding);
        EXPECT_EQ(reading.servo, c.servo);
        EXPECT_EQ(reading.implausible.size(), c.implausible);
    }
    EXPECT_TRUE(MayHoldServoPositions(190, 2));
    EXPECT_TRUE(MayHoldServoPositions(0, 2));
    EXPECT_FALSE(MayHoldServoPositions(310, 2));
    EXPECT_FALSE(MayHoldServoPositions(190, 1));
}

TEST(Plausibility, theMessageNamesTheValuesAndAsksForAnotherRead)
{
    EXPECT_EQ(ImplausibleAnswerText({QStringLiteral("register 101 (curve count) reads 300")}),
              QStringLiteral("The unit's answers cannot be right:\nregister 101 (curve count) "
                             "reads 300\nCheck the connection and read again."));
}
