/*
 * Pins the exact bytes of the commands sent to a unit and the way its replies are turned back into
 * numbers. Command builders are compared first with literal frames, then with snprintf over many
 * numbers. On the reply side, CompleteReply picks a finished frame out of the received text and
 * DecodeReplyValue turns its digits into a value; the last check runs both in that order.
 */
#include "Protocol.h"

#include <array>
#include <cstdio>
#include <gtest/gtest.h>
#include <limits>

TEST(CommandFrames, haveTheirFixedLayout)
{
    struct Case
    {
        QByteArray frame;
        const char* expected;
    };
    // Registers are right-aligned in four characters and values in five, so -4257 fills its field
    // and leaves no space after 111.
    const Case cases[] = {
        {ResyncFrame(), "#;"},
        {ReadCommand(100), "#l 100;"},
        {ReadCommand(2000), "#l2000;"},
        {ReadCommand(97), "#l  97;"},
        {ReadCommandZeroPadded(100), "#l0100;"},
        {ReadCommandZeroPadded(1979), "#l1979;"},
        {WriteCommand(98, 0), "#s  98    0;"},
        {WriteCommand(103, 2000), "#s 103 2000;"},
        {WriteCommand(2000, 50), "#s2000   50;"},
        {WriteCommand(111, -4257), "#s 111-4257;"},
        {WriteCommand(110, 123456), "#s 110123456;"}, // a wider value widens its field
        {OldReadCommand(97), "#r  97;"},
        {OldWriteCommand(97, 0), "#w  97    0;"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.frame, QByteArray(c.expected));
}

// Frames are what printf made of them, for every number down to the ints'
// extremes: a negative register zero-padded keeps its sign in front.
TEST(CommandFrames, areWhatPrintfMakesOfAnyNumber)
{
    // The longest frame has two 11-character numbers and three other characters, 25 in all, so 64
    // bytes never truncate it. snprintf's result leaves out the terminating zero, which must not
    // enter the comparison.
    const auto printed = [](const char* format, auto... numbers) {
        std::array<char, 64> text{};
        const int length = std::snprintf(text.data(), text.size(), format, numbers...);
        return QByteArray(text.data(), length);
    };
    constexpr int kLeast = std::numeric_limits<int>::min();
    constexpr int kMost = std::numeric_limits<int>::max();
    // The numbers straddle the field widths: 9999 and -999 just fill four characters, 10000 and
    // -1000 need a fifth.
    const int numbers[] = {0,     5,    -5,    99,    -99,    100,   16383,  999,   -999,  1000,
                           -1000, 9999, -9999, 10000, -12345, 65535, 123456, kMost, kLeast};
    for (const int reg : numbers) {
        EXPECT_EQ(ReadCommand(reg), printed("#l%4d;", reg));
        EXPECT_EQ(ReadCommandZeroPadded(reg), printed("#l%04d;", reg));
        EXPECT_EQ(OldReadCommand(reg), printed("#r%4d;", reg));
        for (const int value : numbers) {
            EXPECT_EQ(WriteCommand(reg, value), printed("#s%4d%5d;", reg, value));
            EXPECT_EQ(OldWriteCommand(reg, value), printed("#w%4d%5d;", reg, value));
        }
    }
}

TEST(DecodeReplyValue, readsFourHexDigitsAndCountsAnythingElseAsZero)
{
    struct Case
    {
        const char* reply;
        int value;
    };
    // A bad or missing digit counts as zero but keeps its place: 0g1z reads as 0010, which is 16.
    const Case cases[] = {
        {"#00a1;", 161},   {"#00A1;", 161},  // upper-case digits count like lower-case ones
        {"#ffff;", 65535}, {"#12;", 0x1200}, // a short frame's two digits come out x 256
        {"#1", 0x1000},    {"", 0},          {"#0g1z;", 0x0010},
    };
    for (const Case& c : cases)
        EXPECT_EQ(DecodeReplyValue(c.reply), c.value) << c.reply;
}

TEST(CompleteReply, isTheWholeFrameThatEndsTheText)
{
    struct Case
    {
        const char* text;
        // Empty when the text does not end in a whole frame; "#;" has both ends but no digits, so
        // it counts as none.
        std::optional<QByteArray> frame;
    };
    const Case cases[] = {
        {"#00a1;", QByteArray("#00a1;")},
        {"#00;", QByteArray("#00;")},
        {"xx#0123;", QByteArray("#0123;")}, // stray bytes before the frame do not shift the digits
        {"#01", std::nullopt},              // a frame split over two reads
        {"#0123", std::nullopt},
        {";", std::nullopt},
        {"#;", std::nullopt},
        {"", std::nullopt},
    };
    for (const Case& c : cases)
        EXPECT_EQ(CompleteReply(c.text), c.frame) << c.text;
    EXPECT_EQ(DecodeReplyValue(*CompleteReply("z#0123;")), 0x0123);
}
