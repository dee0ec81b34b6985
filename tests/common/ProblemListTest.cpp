/*
 * Checks that a list of problems is joined into one short text: of 25 entries ten are named and 15
 * counted, while ten entries get no count.
 */
#include "ProblemList.h"

#include <gtest/gtest.h>

TEST(JoinProblems, namesAtMostTenAndCountsTheRest)
{
    QStringList problems;
    for (int i = 1; i <= 25; ++i)
        problems << QStringLiteral("p%1").arg(i);
    EXPECT_EQ(JoinProblems(problems.mid(0, 1)), QStringLiteral("p1"));
    EXPECT_EQ(JoinProblems(problems.mid(0, 10)),
              QStringLiteral("p1; p2; p3; p4; p5; p6; p7; p8; p9; p10"));
    EXPECT_EQ(JoinProblems(problems),
              QStringLiteral("p1; p2; p3; p4; p5; p6; p7; p8; p9; p10 and 15 more"));
    EXPECT_TRUE(JoinProblems({}).isEmpty());
}
