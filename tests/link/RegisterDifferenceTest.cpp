// What a register of a send means to a tuner, and the lines of verify and compare.
#include "RegisterDifference.h"

#include <gtest/gtest.h>

// Pins down the texts a tuner reads when registers differ, and the rules for when two register
// values count as different. The meaning of a register is looked up by its number and put in
// brackets at the end of a compare line, while a verify line goes without it. A long list of
// differences is cut off and counted.
TEST(RegisterDifference, meaningsOfTheSendsRegisters)
{
    const struct
    {
        // Tables start at 120 and hold 310 entries, 50 rpm apart from 550 rpm. So 510 is 120 + 310
        // + 80, curve 2 at 550 + 80 x 50 = 4550 rpm, and 1980 lies just past curve 6 and has no
        // meaning.
        int reg;
        const char* meaning;
    } cases[] = {
        {98, "rev limiter mode"},
        {103, "digital start"},
        {104, "tooth angle"},
        {105, "curves in use, shift delay and spark"},
        {106, "power jet 1 on point"},
        {109, "power jet 1 second off point"},
        {110, "program and shift delay time"},
        {111, "rev limiters of curves 1 and 2"},
        {113, "rev limiters of curves 5 and 6"},
        {114, "curve 1 at 16000 rpm"},
        {119, "curve 6 at 16000 rpm"},
        {120, "curve 1 at 550 rpm"},
        {429, "curve 1 at 16000 rpm"},
        {510, "curve 2 at 4550 rpm"},
        {1979, "curve 6 at 16000 rpm"},
        {2002, "power jet 2 second on point"},
        {1980, ""},
        {100, ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(RegisterMeaning(c.reg), QString::fromLatin1(c.meaning)) << c.reg;
}

TEST(RegisterDifference, linesOfVerifyAndCompare)
{
    EXPECT_EQ(VerifyLine({500, 1234, 1233}),
              QStringLiteral("register 500: wrote 1234, unit holds 1233"));
    EXPECT_EQ(CompareLine({510, 1234, 1233}),
              QStringLiteral("register 510: project 1234, unit 1233 (curve 2 at 4550 rpm)"));
    // Register 100 has no meaning, so the line ends without brackets.
    EXPECT_EQ(CompareLine({100, 1, 2}), QStringLiteral("register 100: project 1, unit 2"));
}

TEST(RegisterDifference, aVerifyMessageNamesTenRegistersAndCountsTheRest)
{
    std::vector<RegisterDifference> many;
    // The registers are 120 to 131. Ten are named, 120 to 129, which leaves 130 and 131 as the "2
    // more".
    for (int i = 0; i < 12; ++i)
        many.push_back({120 + i, 1, 0});
    const QString text = VerifyFailureText(many);
    EXPECT_TRUE(text.contains(QStringLiteral("register 129: wrote 1, unit holds 0")));
    EXPECT_FALSE(text.contains(QStringLiteral("register 130")));
    EXPECT_TRUE(text.contains(QStringLiteral("and 2 more")));
}

TEST(RegisterDifference, theUnitKeepsSixteenBits)
{
    EXPECT_TRUE(UnitHolds(1234, 1234));
    EXPECT_FALSE(UnitHolds(1234, 1233));
    EXPECT_TRUE(UnitHolds(-10, 0xfff6)); // a servo position
}

// What an image kept holds and the unit read now does not: only the kept
// registers count, and one the read lacks differs too.
TEST(RegisterDifference, theRegistersAUnitHoldsOtherwiseThanAKeptImage)
{
    const std::map<int, int> kept = {{100, 215}, {120, 300}, {121, 301}, {122, 302}};
    const std::map<int, int> now = {{100, 215}, {120, 300}, {121, 999}, {500, 7}};
    // The 0 for register 122 stands for a register the read lacks. Register 500 is only in the
    // read, so it is not listed.
    const std::vector<RegisterDifference> expected = {{121, 301, 999}, {122, 302, 0}};
    EXPECT_EQ(RegistersHeldOtherwise(kept, now), expected);
    EXPECT_TRUE(RegistersHeldOtherwise(kept, kept).empty());
}
