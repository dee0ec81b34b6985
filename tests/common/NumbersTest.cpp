/*
 * Pins down how a number is read from the start of a text and how one is written out, mostly with
 * pairs of input and expected result. The Parse functions tell an unreadable number from a real 0
 * by giving no value. The Leading functions give a plain number instead: 0 where none is found,
 * the limit of the type where it is too large.
 */
#include "Numbers.h"

#include <gtest/gtest.h>

TEST(ParseLeadingInt, readsTheLeadingNumberLikeTheFileReaders)
{
    struct Case
    {
        const char* text;
        std::optional<int> expected;
    };
    // Blanks and tabs before the number are skipped, and reading stops at the first character that
    // cannot belong to it: "0x10" gives 0 because the x ends it, and " + 4" gives nothing because
    // a blank parts the sign from the digit.
    const Case cases[] = {
        {"42", 42},
        {"  7", 7},
        {"\t-15;", -15},
        {"+3", 3},
        {"120abc", 120},
        {"2\r", 2},
        {"", std::nullopt},
        {"abc", std::nullopt},
        {"-", std::nullopt},
        {" + 4", std::nullopt},
        {"99999999999", std::nullopt},
        {"0x10", 0},
        // One sign at most: the second one is no part of a number.
        {"+-5", std::nullopt},
        {"-+5", std::nullopt},
        {"--5", std::nullopt},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ParseLeadingInt(c.text), c.expected) << '"' << c.text << '"';
}

TEST(ParseLeadingDouble, readsDecimalRealsButNoSpecialValues)
{
    struct Case
    {
        const char* text;
        std::optional<double> expected;
    };
    // An exponent without digits is left unread, so "1e" is 1. The size of the whole number
    // decides, not its exponent alone: "0.001e999" is 1e996 and still too large, while
    // "12345e-330" is about 1.2e-326, below the smallest double, and so 0.
    const Case cases[] = {
        {"35", 35.0},
        {" 42.5;x", 42.5},
        {"-1.5", -1.5},
        {".5", 0.5},
        {"-.25", -0.25},
        {"2e3", 2000.0},
        {"1e", 1.0},
        {"+0.75", 0.75},
        {"", std::nullopt},
        {".", std::nullopt},
        {"inf", std::nullopt},
        {"nan", std::nullopt},
        {"1e999", std::nullopt},
        {"x1", std::nullopt},
        // One sign at most.
        {"+-1.5", std::nullopt},
        {"-+1.5", std::nullopt},
        // Too small for a double is 0, however it is written; too large stays unreadable.
        {"1e-400", 0.0},
        {"-2.5e-4000;", 0.0},
        {"0.000001e-320", 0.0},
        {"12345e-330", 0.0},
        {"1e-99999999999999999999", 0.0},
        {"0.001e999", std::nullopt},
        {"1e-300", 1e-300},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ParseLeadingDouble(c.text), c.expected) << '"' << c.text << '"';
}

TEST(LeadingNumbers, missingNumberReadsAsZero)
{
    EXPECT_EQ(LeadingInt("none"), 0);
    EXPECT_EQ(LeadingDouble("-"), 0.0);
    EXPECT_EQ(LeadingDouble("nan"), 0.0);
    EXPECT_EQ(LeadingDouble("inf"), 0.0);
}

// Read as 0, a huge value would pass every range check unseen.
TEST(LeadingNumbers, aNumberTooLargeForItsTypeReadsAsTheLargestOfItsSign)
{
    constexpr int kMaxInt = std::numeric_limits<int>::max();
    constexpr double kMaxDouble = std::numeric_limits<double>::max();
    EXPECT_EQ(LeadingInt("99999999999"), kMaxInt);
    EXPECT_EQ(LeadingInt(" -99999999999 rpm"), std::numeric_limits<int>::min());
    EXPECT_EQ(LeadingDouble("1e400"), kMaxDouble);
    EXPECT_EQ(LeadingDouble("+1e400"), kMaxDouble);
    EXPECT_EQ(LeadingDouble("-1e400"), -kMaxDouble);
    EXPECT_EQ(LeadingDouble("1e-400"), 0.0);
    // Reading ends at the blank, so the huge second number has no effect.
    EXPECT_EQ(LeadingDouble("12 1e400"), 12.0);
}

TEST(FormatFixed, roundsCorrectlyWithAPointWhateverTheLocale)
{
    EXPECT_EQ(FormatFixed(35.0, 2, 2), QStringLiteral("35.00"));
    EXPECT_EQ(FormatFixed(1.5, 2, 2), QStringLiteral("1.50"));
    EXPECT_EQ(FormatFixed(0.125, 2), QStringLiteral("0.12")); // exact half: to even
    EXPECT_EQ(FormatFixed(2.675, 2), QStringLiteral("2.67")); // 2.67499999...
    // The third argument is a least width: "-0.50" has five characters and gets two blanks in
    // front to make 7, while "35.00" above is not cut to 2.
    EXPECT_EQ(FormatFixed(-0.5, 2, 7), QStringLiteral("  -0.50"));
}

TEST(FormatGeneral, matchesPrintfG)
{
    EXPECT_EQ(FormatGeneral(35.0), QStringLiteral("35"));
    EXPECT_EQ(FormatGeneral(42.5), QStringLiteral("42.5"));
    EXPECT_EQ(FormatGeneral(-0.75), QStringLiteral("-0.75"));
    EXPECT_EQ(FormatGeneral(1234567.0), QStringLiteral("1.23457e+06"));
}

TEST(RangeSafeConversions, holdOutOfRangeValues)
{
    EXPECT_EQ(TruncToInt(2.9), 2);
    EXPECT_EQ(TruncToInt(-2.9), -2);
    // A plain cast of 1e30 to int is undefined in C++, so the value has to be held at the limit
    // first.
    EXPECT_EQ(TruncToInt(1e30), std::numeric_limits<int>::max());
    EXPECT_EQ(ToFloat(1e300), std::numeric_limits<float>::max());
    EXPECT_EQ(ToFloat(0.1), 0.1f);
}
