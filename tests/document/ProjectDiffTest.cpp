/*
 * Checks the lines of text that tell two projects apart, and that a project compared with itself
 * gives none. Each test sets two projects apart in known places and compares the whole list, so
 * wording, order and number formats all count. Curves are numbered from 0 in the code and from 1
 * in the text: curves[4] is told as curve 5.
 */
#include "ProjectDiff.h"

#include <gtest/gtest.h>

TEST(ProjectDiffTest, namesEachOptionLimiterAndPointThatDiffers)
{
    Project a;
    // Gives every curve the limiter none, which the expected line for curve 2 shows as the old
    // value.
    for (IgnitionCurve& curve : a.curves)
        curve.reset(QStringLiteral("none"));
    EXPECT_TRUE(ProjectDifferences(a, a, QStringLiteral("a"), QStringLiteral("b")).isEmpty());

    Project b = a;
    b.gear_time = 40;
    b.w[3] = 9000;
    // With both lists rising in rpm, points are matched by rpm and not by place: 16000 is third
    // here and fourth in a but yields no line, 7000 yields a change, and 9000 is told as held by
    // one side only.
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

// Projects that diff calls the same must give any unit the same frames.
TEST(ProjectDiffTest, everythingASendWritesIsCompared)
{
    Project a;
    for (IgnitionCurve& curve : a.curves)
        curve.reset(QStringLiteral("none"));
    a.curves[1].points = {{0, 0}, {7000, 15.75f}, {16000, 0}};
    // Every change is made to a fresh copy of a, so each expected list holds that change alone.
    const auto differences = [&](auto change) {
        Project b = a;
        change(b);
        return ProjectDifferences(a, b, QStringLiteral("a"), QStringLiteral("b"));
    };
    // A project without an engine carries the engine's values itself.
    EXPECT_EQ(differences([](Project& b) { b.expert.tooth_angle = 42.5f; }),
              QStringList{QStringLiteral("tooth angle: 62 -> 42.5")});
    EXPECT_EQ(differences([](Project& b) { b.expert.digital_start_rpm = 2400; }),
              QStringList{QStringLiteral("digital start: 1000 -> 2400")});
    EXPECT_EQ(differences([](Project& b) { b.expert.program_variant = 1; }),
              QStringList{QStringLiteral("program: 0 -> 1")});
    EXPECT_EQ(differences([](Project& b) { b.expert.offset_angle = 0.3f; }),
              QStringList{QStringLiteral("offset angle: 0 -> 0.3")});
    EXPECT_EQ(differences([](Project& b) { b.expert.correction_name = QStringLiteral("c.cor"); }),
              QStringList{QStringLiteral("correction: none -> c.cor")});
    // Points are the curve in their order: a second point at one rpm, or
    // points out of order, are points of their own.
    EXPECT_EQ(differences([](Project& b) {
                  b.curves[1].points = {{0, 0}, {7000, 15.75f}, {7000, 30}, {16000, 0}};
              }),
              (QStringList{QStringLiteral("curve 2: point 3: 16000 rpm 0.00 -> 7000 rpm 30.00"),
                           QStringLiteral("curve 2: point 4: 16000 rpm 0.00 only in b")}));
    // Both lists hold the same three points, so matching by rpm would find no difference; the
    // exchange shows only when they are compared place by place.
    EXPECT_EQ(differences([](Project& b) {
                  b.curves[1].points = {{0, 0}, {16000, 0}, {7000, 15.75f}};
              }),
              (QStringList{QStringLiteral("curve 2: point 2: 7000 rpm 15.75 -> 16000 rpm 0.00"),
                           QStringLiteral("curve 2: point 3: 16000 rpm 0.00 -> 7000 rpm 15.75")}));
}
