/*
 * Builds two projects that differ in a handful of settings and checks that ProjectDifferences
 * returns one readable line per difference, options first and curves after them, using the given
 * labels to name the side that alone has a point.
 */
#include "ProjectDiff.h"

#include <gtest/gtest.h>

TEST(ProjectDiffTest, namesEachOptionLimiterAndPointThatDiffers)
{
    Project a;
    for (IgnitionCurve& curve : a.curves)
        curve.reset(QStringLiteral("none"));
    EXPECT_TRUE(ProjectDifferences(a, a, QStringLiteral("a"), QStringLiteral("b")).isEmpty());

    Project b = a;
    b.gear_time = 40;
    b.w[3] = 9000;
    // The point at 9000 rpm exists in a alone, so it is reported under a's label instead of as a
    // pair of values.
    b.curves[4].points = {{0, 0}, {7000, 18.25f}, {16000, 0}};
    a.curves[4].points = {{0, 0}, {7000, 15.75f}, {9000, 3}, {16000, 0}};
    b.curves[1].limiter = QStringLiteral("12000");
    b.curves[2].points = {{0, 0.001f}, {16000, 0}}; // the same once written
    EXPECT_EQ(ProjectDifferences(a, b, QStringLiteral("a.tbp"), QStringLiteral("b.tbp")),
              (QStringList{QStringLiteral("shift delay time: 0 -> 40"),
                           QStringLiteral("dorod ora 2 window B off: 0 -> 9000"),
                           QStringLiteral("curve 2 limiter: none -> 12000"),
                           QStringLiteral("curve 5: 7000 rpm: 15.75 -> 18.25"),
                           QStringLiteral("curve 5: 9000 rpm: 3.00 only in a.tbp")}));
}
