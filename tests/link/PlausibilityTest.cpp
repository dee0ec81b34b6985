// What a unit of this kind can hold, register by register: the edges of each
// range, and the servo table that is not checked.
#include "Plausibility.h"

#include <gtest/gtest.h>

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

TEST(Plausibility, theServoTableIsNotATimerTable)
{
    EXPECT_FALSE(ImplausibleAnswer(740, 0xfff6, true));
    EXPECT_TRUE(ImplausibleAnswer(740, 0xfff6, false));
}

TEST(Plausibility, theMessageNamesTheValuesAndAsksForAnotherRead)
{
    EXPECT_EQ(ImplausibleAnswerText({QStringLiteral("register 101 (curve count) reads 300")}),
              QStringLiteral("The unit's answers cannot be right:\nregister 101 (curve count) "
                             "reads 300\nCheck the connection and read again."));
}
