// The rules of editing points without the mouse: keys, cells, range tools,
// the curve generator and points read from text.
#include "DataGrid.h"
#include "PointRules.h"
#include "PointsText.h"
#include "RangeTools.h"
#include "TextSnippets.h"

#include <gtest/gtest.h>
#include <limits>

namespace {

using Points = std::vector<CurvePoint>;

// Points 1 and 2 are only 50 rpm apart, so a small change of rpm already breaks the rising order.
const Points kCurve = {{0, 0}, {2000, 10}, {2050, 12}, {6000, 30}, {16000, 30}};
// Ordered comparisons with NaN are false, so a limit written as "too large or too small" lets it
// through; it needs a check of its own.
constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
constexpr float kInfinity = std::numeric_limits<float>::infinity();

} // namespace

// NudgePoint adds the steps to one point, keeps its rpm at least 1 away from both neighbours and
// its advance within -90 to 90, and returns whether the point changed in the end. From 15800 a
// step of 500 would give 16300, so the point stops at 15999; at 2001 with a neighbour at 2000
// there is no room to the left and the result is false.
TEST(PointRulesTest, keysMoveAPointWithinItsRoomAndTheRanges)
{
    struct Case
    {
        const char* what;
        int index;
        float rpmStep;
        float advanceStep;
        Points start;
        CurvePoint expected;
        bool moved;
    };
    const Points mid = {{0, 0}, {5000, 20}, {16000, 0}};
    const Case cases[] = {
        {"right", 1, 50, 0, mid, {5050, 20}, true},
        {"left", 1, -50, 0, mid, {4950, 20}, true},
        {"up", 1, 0, 0.25f, mid, {5000, 20.25f}, true},
        {"down", 1, 0, -0.25f, mid, {5000, 19.75f}, true},
        {"shift right", 1, 500, 0, mid, {5500, 20}, true},
        {"shift left", 1, -500, 0, mid, {4500, 20}, true},
        {"shift up", 1, 0, 1, mid, {5000, 21}, true},
        {"shift down", 1, 0, -1, mid, {5000, 19}, true},
        {"stops one rpm short of the next point",
         1,
         500,
         0,
         {{0, 0}, {15800, 5}, {16000, 0}},
         {15999, 5},
         true},
        {"stops one rpm short of the point before",
         1,
         -500,
         0,
         {{0, 0}, {200, 5}, {16000, 0}},
         {1, 5},
         true},
        {"next to its neighbour it stays",
         2,
         -50,
         0,
         {{0, 0}, {2000, 10}, {2001, 12}, {16000, 0}},
         {2001, 12},
         false},
        {"the top of the advance", 1, 0, 1, {{0, 0}, {5000, 89.5f}, {16000, 0}}, {5000, 90}, true},
        {"the bottom of the advance",
         1,
         0,
         -1,
         {{0, 0}, {5000, -90}, {16000, 0}},
         {5000, -90},
         false},
        {"the first point keeps its rpm", 0, 50, 0, mid, {0, 0}, false},
        {"the last point keeps its rpm", 2, -500, 0.25f, mid, {16000, 0.25f}, true},
    };
    // An end point ignores the rpm step but still takes the advance step: the last case gets only
    // its 0.25 degrees and counts as moved.
    for (const Case& c : cases) {
        Points points = c.start;
        EXPECT_EQ(NudgePoint(points, c.index, c.rpmStep, c.advanceStep), c.moved) << c.what;
        EXPECT_EQ(points[std::size_t(c.index)], c.expected) << c.what;
    }
}

TEST(PointRulesTest, aStepOrAValueThatIsNoNumberChangesNothing)
{
    const std::function<bool(Points&)> edits[] = {
        [](Points& p) { return NudgePoint(p, 1, 0, kNaN); },
        [](Points& p) { return NudgePoint(p, 1, kNaN, 0); },
        [](Points& p) { return NudgePoint(p, 1, 0, kInfinity); },
        [](Points& p) {
            return AddDegrees(p, {0, 4}, double(kNaN));
        },
        [](Points& p) {
            return AddDegrees(p, {0, 4}, double(kInfinity));
        },
        [](Points& p) {
            return ScaleAdvance(p, {0, 4}, double(kNaN));
        },
        [](Points& p) {
            return ScaleAdvance(p, {0, 4}, double(kInfinity));
        },
    };
    for (std::size_t i = 0; i < std::size(edits); ++i) {
        Points points = kCurve;
        EXPECT_FALSE(edits[i](points)) << i;
        EXPECT_EQ(points, kCurve) << i;
    }
    // The bad value stands in each of the three advance fields in turn. GenerateCurve answers a
    // refused shape with an empty curve.
    for (double advance : {double(kNaN), double(kInfinity)}) {
        EXPECT_EQ(CheckShape({advance, 1500, 32, 7000, 0}), PointProblem::NotANumber);
        EXPECT_EQ(CheckShape({8, 1500, advance, 7000, 0}), PointProblem::NotANumber);
        EXPECT_EQ(CheckShape({8, 1500, 32, 7000, advance}), PointProblem::NotANumber);
        EXPECT_TRUE(GenerateCurve({8, 1500, 32, 7000, advance}).empty());
    }
}

TEST(PointRulesTest, insertGoesHalfwayOnTheLineAndDeleteLeavesTheEnds)
{
    Points points = {{0, 0}, {4000, 20}, {16000, 20}};
    EXPECT_EQ(InsertHalfway(points, 0), 1);
    EXPECT_EQ(points[1], (CurvePoint{2000, 10}));
    EXPECT_EQ(InsertHalfway(points, 3), 3); // the last point: halfway to the one before
    EXPECT_EQ(points[3], (CurvePoint{10000, 20}));
    // Between 0 and 1 rpm there is no whole rpm left, so nothing is inserted and -1 comes back.
    Points tight = {{0, 0}, {1, 0}, {16000, 0}};
    EXPECT_EQ(InsertHalfway(tight, 0), -1);

    // The indices count before the deletion: of the five points, 0 and 4 are the ends and are
    // passed over, while 1 and 3 go, which undoes both insertions. With only ends chosen the
    // result is false.
    EXPECT_TRUE(DeletePoints(points, {0, 1, 3, 4}));
    EXPECT_EQ(points, (Points{{0, 0}, {4000, 20}, {16000, 20}}));
    EXPECT_FALSE(DeletePoints(points, {0, 2}));
}

TEST(PointRulesTest, aCellEditIsTakenOnlyWhenTheCurveStaysWhole)
{
    struct Case
    {
        int index;
        CurvePoint point;
        PointProblem problem;
    };
    // Where a point breaks several rules, the order of the checks decides the reason: -5 also
    // breaks the rising order but counts as out of range, and NaN at the last point counts as no
    // number, not as a moved end. An rpm equal to the neighbour's is refused too.
    const Case cases[] = {
        {1, {1500, 11}, PointProblem::None},
        {1, {2050, 11}, PointProblem::RpmNotRising},
        {2, {2000, 11}, PointProblem::RpmNotRising},
        {3, {-5, 11}, PointProblem::RpmOutOfRange},
        {3, {16500, 11}, PointProblem::RpmOutOfRange},
        {3, {6000, 90.5f}, PointProblem::AdvanceOutOfRange},
        {3, {6000, -91}, PointProblem::AdvanceOutOfRange},
        {0, {100, 0}, PointProblem::EndPointRpm},
        {3, {6000, kNaN}, PointProblem::NotANumber},
        {3, {kNaN, 11}, PointProblem::NotANumber},
        {4, {kNaN, 11}, PointProblem::NotANumber},
        {3, {6000, kInfinity}, PointProblem::NotANumber},
        // Moved off 16000, the last point would end the curve early.
        {4, {15000, 30}, PointProblem::EndPointRpm},
        {4, {16000, -3}, PointProblem::None},
    };
    for (const Case& c : cases) {
        Points points = kCurve;
        EXPECT_EQ(SetPoint(points, c.index, c.point), c.problem) << c.index;
        const CurvePoint expected =
            c.problem == PointProblem::None ? c.point : kCurve[std::size_t(c.index)];
        EXPECT_EQ(points[std::size_t(c.index)], expected) << c.index;
    }
    EXPECT_EQ(PointProblemText(PointProblem::RpmNotRising, PointTextsFor(2)),
              QStringLiteral("die Drehzahl muss von Punkt zu Punkt steigen"));
}

TEST(PointRulesTest, everyReasonHasItsOwnWordsInEveryLanguage)
{
    // A new PointProblem has to be added here by hand, or its missing text goes unnoticed. None is
    // left out.
    const PointProblem problems[] = {
        PointProblem::NotANumber,    PointProblem::MissingAdvance,    PointProblem::RpmNotRising,
        PointProblem::RpmOutOfRange, PointProblem::AdvanceOutOfRange, PointProblem::TooManyPoints,
        PointProblem::TooFewPoints,  PointProblem::EndPointRpm,       PointProblem::RpmGrouped,
        PointProblem::RpmEndsLow,    PointProblem::AboveLimit,        PointProblem::FixedIgnition,
    };
    for (int language = 0; language < 5; ++language) {
        QStringList reasons;
        for (PointProblem problem : problems)
            reasons << PointProblemText(problem, PointTextsFor(language));
        // removeDuplicates returns how many entries it took out, so 0 means that all the texts
        // differ.
        EXPECT_FALSE(reasons.contains(QString())) << language;
        EXPECT_EQ(reasons.removeDuplicates(), 0) << language;
    }
}

namespace {

// An engine whose limit line falls from 35° at 0 rpm by 0.6° a 1000 rpm
// (no margin or correction), with the digital start at 1000 rpm.
Project SlopedLimit()
{
    // The limit is 35 - 0.6 * rpm / 1000: 34.28 at 1200 rpm, 32 at 5000, 29.6 at 9000, 29 at 10000
    // and 25.4 at 16000. The expected values in the tests below come from these figures.
    Project p;
    p.expert.tooth_angle = 35;
    p.expert.digital_start_rpm = 1000;
    p.angle_scale.limit_margin = 0;
    p.angle_scale.latency_factor = 10;
    return p;
}

// Below 1000 rpm the fixed stretch; 10000 rpm lies above the line (29°).
const Points kRoomCurve = {{0, 5}, {500, 6}, {1200, 10}, {5000, 30}, {10000, 40}, {16000, 20}};

} // namespace

// Keys and range tools pull a point down to the limit instead of failing. Points below the digital
// start stay as they are, and no other point gets in there: 1200 - 500 = 700 stops at 1000. The
// point at 10000 rpm starts above the line and drops onto it even when a key asks for only a
// quarter of a degree.
TEST(EditRoomTest, keysAndToolsHoldEveryPointUnderTheLimitLineAndOffTheFixedStretch)
{
    const Project sloped = SlopedLimit();
    // On this project's curve 3 the top of 60 replaces the sloping line: 30 + 40 = 70 stops at 60,
    // far above the line's 32 at 5000 rpm.
    Project servo = SlopedLimit();
    servo.special_190 = true;
    // Curve 3 is the servo curve: its own top of 60°.
    struct Case
    {
        const char* what;
        // A reference, because the loop tells the servo project by its address; both projects have
        // to outlive the table.
        const Project& project;
        std::function<void(Points&, const EditRoom&)> edit;
        Points expected;
    };
    const auto with = [](std::initializer_list<std::pair<std::size_t, CurvePoint>> changes) {
        Points points = kRoomCurve;
        for (const auto& [index, point] : changes)
            points[index] = point;
        return points;
    };
    // Straightening from (5000, 30) to (16000, 20) gives 30 - 10 * 5000 / 11000 = 25.45 at 10000
    // rpm, which is under the line. Smoothing takes the mean of 30, 40 and 20, which is 30, and
    // the line cuts it to 29.
    const Case cases[] = {
        {"a key stops at the line", sloped,
         [](Points& p, const EditRoom& r) { NudgePoint(p, 3, 0, 5, r); }, with({{3, {5000, 32}}})},
        {"a key brings a point above the line onto it", sloped,
         [](Points& p, const EditRoom& r) { NudgePoint(p, 4, 0, -0.25f, r); },
         with({{4, {10000, 29}}})},
        {"moved where the line is lower", sloped,
         [](Points& p, const EditRoom& r) { NudgePoint(p, 3, 4000, 0, r); },
         with({{3, {9000, 29.6f}}})},
        {"the fixed stretch stays as it is", sloped,
         [](Points& p, const EditRoom& r) { NudgePoint(p, 1, 50, 1, r); }, kRoomCurve},
        {"a key stops at the digital start", sloped,
         [](Points& p, const EditRoom& r) { NudgePoint(p, 2, -500, 0, r); },
         with({{2, {1000, 10}}})},
        {"the servo curve's top", servo,
         [](Points& p, const EditRoom& r) { NudgePoint(p, 3, 0, 40, r); }, with({{3, {5000, 60}}})},
        {"no point is inserted in the fixed stretch", sloped,
         [](Points& p, const EditRoom& r) { EXPECT_EQ(InsertHalfway(p, 0, r), -1); }, kRoomCurve},
        {"an inserted point stays under the line", sloped,
         [](Points& p, const EditRoom& r) {
             // Taken out again so that the case can expect the unchanged curve; the point's values
             // are checked after the loop.
             EXPECT_EQ(InsertHalfway(p, 3, r), 4);
             p.erase(p.begin() + 4);
         },
         kRoomCurve},
        {"add",
         sloped,
         [](Points& p, const EditRoom& r) {
             // 30 + 3 and 40 + 3 are cut to 32 and 29, while the last point's 23 stays under its
             // 25.4. The first two points lie in the fixed stretch and are passed over.
             AddDegrees(p, {0, 5}, 3, r);
         },
         {{0, 5}, {500, 6}, {1200, 13}, {5000, 32}, {10000, 29}, {16000, 23}}},
        {"scale by 1000%",
         sloped,
         [](Points& p, const EditRoom& r) {
             ScaleAdvance(p, {0, 5}, 1000, r);
         },
         {{0, 5}, {500, 6}, {1200, 34.28f}, {5000, 32}, {10000, 29}, {16000, 25.4f}}},
        {"straight line", sloped,
         [](Points& p, const EditRoom& r) {
             StraightenRange(p, {3, 5}, r);
         },
         with({{4, {10000, 25.45f}}})},
        {"smooth", sloped,
         [](Points& p, const EditRoom& r) {
             SmoothRange(p, {3, 5}, r);
         },
         with({{4, {10000, 29}}})},
    };
    for (const Case& c : cases) {
        Points points = kRoomCurve;
        c.edit(points, EditRoom(c.project, &c.project == &servo ? 2 : 0));
        EXPECT_EQ(points, c.expected) << c.what;
    }
    Points points = kRoomCurve;
    InsertHalfway(points, 3, EditRoom(sloped, 0));
    EXPECT_EQ(points[4], (CurvePoint{7500, 30.5f})); // the line gives 35
}

// Unlike a key, a typed value is refused with its reason and not pulled to the limit; exactly on
// the limit it is taken. The point at 10000 rpm stands at 40, but lowering it to 35 is still
// refused, as the line is at 29.
TEST(EditRoomTest, aCellOrAShapeAboveTheLimitOrInTheFixedStretchIsRefused)
{
    const Project sloped = SlopedLimit();
    const EditRoom room(sloped, 0);
    struct Case
    {
        int index;
        CurvePoint point;
        PointProblem problem;
    };
    // The fixed stretch is closed both ways: the point at 500 rpm may not leave it for 1100, and
    // the one at 1200 may not enter it at 900.
    const Case cases[] = {
        {3, {5000, 32.5f}, PointProblem::AboveLimit},
        {3, {5000, 32}, PointProblem::None},
        {4, {10000, 35}, PointProblem::AboveLimit},
        {3, {9000, 30}, PointProblem::AboveLimit}, // the line is lower there
        {1, {500, 7}, PointProblem::FixedIgnition},
        {1, {1100, 6}, PointProblem::FixedIgnition},
        {2, {900, 10}, PointProblem::FixedIgnition},
    };
    for (const Case& c : cases) {
        Points points = kRoomCurve;
        EXPECT_EQ(SetPoint(points, c.index, c.point, room), c.problem) << c.index;
        EXPECT_EQ(points[std::size_t(c.index)],
                  c.problem == PointProblem::None ? c.point : kRoomCurve[std::size_t(c.index)]);
    }
    // The limit is 30.8 at 7000 rpm and 25.4 at 16000: 60 fails at the first, 30 without a fall
    // only at the second, and a fall of 5 ends at 25 and passes.
    EXPECT_EQ(CheckShape({8, 1500, 60, 7000, 5}, room), PointProblem::AboveLimit);
    EXPECT_EQ(CheckShape({8, 1500, 30, 7000, 0}, room), PointProblem::AboveLimit); // at 16000
    EXPECT_EQ(CheckShape({8, 1500, 30, 7000, 5}, room), PointProblem::None);
    EXPECT_TRUE(GenerateCurve({8, 1500, 60, 7000, 5}, room).empty());
}

TEST(RangeToolsTest, eachToolGivesItsKnownResult)
{
    const Points small = {{0, 0}, {1000, 10}, {2000, 4}, {3000, 16}, {16000, 20}};
    struct Case
    {
        const char* what;
        std::function<bool(Points&)> tool;
        std::vector<float> advances;
    };
    // Smoothing averages an inner point with its two neighbours, using the old values, and rounds
    // to hundredths: (0 + 10 + 4) / 3 = 4.67, then (10 + 4 + 16) / 3 = 10. With the new 4.67 in
    // the second mean it would be 8.22.
    const Case cases[] = {
        {"add",
         [](Points& p) {
             return AddDegrees(p, {1, 3}, 2);
         },
         {0, 12, 6, 18, 20}},
        {"add held to 90",
         [](Points& p) {
             return AddDegrees(p, {4, 4}, 80);
         },
         {0, 10, 4, 16, 90}},
        {"scale",
         [](Points& p) {
             // A range given backwards means the same points as 1 to 3.
             return ScaleAdvance(p, {3, 1}, 150);
         },
         {0, 15, 6, 24, 20}},
        {"straight",
         [](Points& p) {
             return StraightenRange(p, {1, 3});
         },
         {0, 10, 13, 16, 20}},
        {"smooth keeps the ends",
         [](Points& p) {
             return SmoothRange(p, {0, 3});
         },
         {0, 4.67f, 10, 16, 20}},
        {"smooth a part",
         [](Points& p) {
             return SmoothRange(p, {1, 3});
         },
         {0, 10, 10, 16, 20}},
    };
    for (const Case& c : cases) {
        Points points = small;
        EXPECT_TRUE(c.tool(points)) << c.what;
        for (std::size_t i = 0; i < points.size(); ++i) {
            EXPECT_EQ(points[i].rpm, small[i].rpm) << c.what;
            EXPECT_FLOAT_EQ(points[i].advance, c.advances[i]) << c.what << " point " << i;
        }
    }
    Points points = small;
    EXPECT_FALSE(SmoothRange(points, {1, 2})); // no inner point
    EXPECT_FALSE(AddDegrees(points, {7, 9}, 1));
    // The rpm limits may come in either order: 900 to 2500 holds the points at 1000 and 2000.
    const PointRange range = RangeOfRpm(small, 2500, 900);
    EXPECT_EQ(range.first, 1);
    EXPECT_EQ(range.last, 2);
}

TEST(RangeToolsTest, aStraightLineWithoutRpmBetweenItsEndsChangesNothing)
{
    // A file may hold points at the same rpm; the line between them has no slope.
    const Points same = {{0, 0}, {5000, 10}, {5000, 15.5f}, {5000, 20}, {16000, 0}};
    // Both ranges start and end at 5000 rpm, so a slope would divide by 0; the result has to be
    // false with each point as it was.
    for (const PointRange& range : {RangeOfRpm(same, 5000, 5000), PointRange{1, 2}}) {
        Points points = same;
        EXPECT_FALSE(StraightenRange(points, range));
        EXPECT_EQ(points, same);
    }
}

// The shape gives the advance up to the first corner, that corner's rpm, the second corner's
// advance and rpm, and the degrees lost from there to 16000 rpm: 32 - 4.5 = 27.5.
TEST(RangeToolsTest, theGeneratorPutsAPointAtEveryCorner)
{
    EXPECT_EQ(GenerateCurve({8, 1500, 32, 7000, 0}),
              (Points{{0, 8}, {1500, 8}, {7000, 32}, {16000, 32}}));
    EXPECT_EQ(GenerateCurve({8, 1500, 32, 7000, 4.5}),
              (Points{{0, 8}, {1500, 8}, {7000, 32}, {16000, 27.5f}}));
    struct Case
    {
        CurveCorners shape;
        PointProblem problem;
    };
    // The first corner has to lie above 0 and below the second, and the second below 16000, or two
    // points would share an rpm. A fall of 130 from 32 would end at -98, under the -90 allowed.
    const Case refused[] = {
        {{8, 0, 32, 7000, 0}, PointProblem::RpmNotRising},
        {{8, 7000, 32, 7000, 0}, PointProblem::RpmNotRising},
        {{8, 1500, 32, 16000, 0}, PointProblem::RpmOutOfRange},
        {{-91, 1500, 32, 7000, 0}, PointProblem::AdvanceOutOfRange},
        {{8, 1500, 32, 7000, 130}, PointProblem::AdvanceOutOfRange},
    };
    for (const Case& c : refused) {
        EXPECT_EQ(CheckShape(c.shape), c.problem);
        EXPECT_TRUE(GenerateCurve(c.shape).empty());
    }
}

TEST(PointsTextTest, everySeparatorAndAHeadingAreRead)
{
    const Points expected = {{0, 5}, {7000, 18.25f}, {16000, 20}};
    // A comma beside tabs or semicolons belongs to the number; in the other texts it parts the
    // columns. Blank lines and a third column are passed over. "7000,0" is read as 7000 because a
    // single digit after the comma is no digit grouping.
    const char* texts[] = {
        "0\t5\n7000\t18.25\n16000\t20\n",
        "rpm,advance\r\n0,5\r\n7000,18.25\r\n16000,20\r\n",
        "RPM;Advance\n0;5\n7000;18,25\n\n16000;20",
        "  0   5\n7000 18.25   \n16000 20 12\n",
        "0\t5\t1\n7000\t18,25\n16000\t20\n",
        // A byte-order mark, as Notepad and a spreadsheet's "CSV UTF-8" write it.
        "\xEF\xBB\xBF"
        "0,5\r\n7000,18.25\r\n16000,20\r\n",
        "\xEF\xBB\xBF"
        "Drehzahl;Fr\xC3\xBChz\xC3\xBCndung (\xC2\xB0)\n0;5\n7000;18,25\n16000;20\n",
        "0;5\n7000,0;18,25\n16000;20\n",
    };
    for (const char* text : texts) {
        const PointsReading reading = ReadPointsText(text);
        EXPECT_EQ(reading.problem, PointProblem::None) << text;
        EXPECT_EQ(reading.points, expected) << text;
    }
}

TEST(PointsTextTest, theDataGridsCopyIsReadAsItsSamples)
{
    // A sample's rpm is its column head plus its row head, so the 5.00 under 1000 in row 0 becomes
    // the last point. Empty cells give no point, and the samples come out by rising rpm, not row
    // by row.
    const QByteArray copy = "RPM\t0\t1000\n0\t1.00\t5.00\n50\t1.50\t\n950\t4.75\t\n";
    const PointsReading reading = ReadPointsText(copy);
    ASSERT_EQ(reading.problem, PointProblem::None);
    EXPECT_EQ(reading.points, (Points{{0, 1}, {50, 1.5f}, {950, 4.75f}, {1000, 5}}));
}

TEST(PointsTextTest, whatCannotBeReadIsRefusedWithItsLine)
{
    // One line more than a curve may hold, so the last line is the one reported.
    QByteArray many;
    for (int i = 0; i <= kMaxCurvePoints; ++i)
        many += QByteArray::number(i * 10) + " 1\n";
    struct Case
    {
        QByteArray text;
        PointProblem problem;
        // Counted from 1, with headings and blank lines included; 0 when there are too few points,
        // as no single line is at fault.
        int line;
    };
    // Three digits after a point or comma in an rpm are refused as grouping, while "1,5" passes as
    // a decimal: that text gets as far as the check of the last rpm, where 16 is too low an end.
    const Case cases[] = {
        {"0 1\n7000 x\n", PointProblem::NotANumber, 2},
        {"rpm adv\n0 1\nabc 2\n", PointProblem::NotANumber, 3},
        {"0 1\n\n7000\n", PointProblem::MissingAdvance, 3},
        {"0 1\n7000 2\n6000 3\n", PointProblem::RpmNotRising, 3},
        {"0 1\n7000 2\n7000 3\n", PointProblem::RpmNotRising, 3},
        {"0 1\n17000 2\n", PointProblem::RpmOutOfRange, 2},
        {"-50 1\n7000 2\n", PointProblem::RpmOutOfRange, 1},
        {"0 1\n7000 90.01\n", PointProblem::AdvanceOutOfRange, 2},
        {"0 1\n7000 nan\n", PointProblem::NotANumber, 2},
        {many, PointProblem::TooManyPoints, kMaxCurvePoints + 1},
        {"0 1\n", PointProblem::TooFewPoints, 0},
        {"", PointProblem::TooFewPoints, 0},
        {"RPM\t0\n0\t1\n50\tx\n", PointProblem::NotANumber, 3},
        // Only a line of words is a heading: a typo's point is not dropped.
        {"0a,5\n7000,2\n16000,3\n", PointProblem::NotANumber, 1},
        {"\xEF\xBB\xBF"
         "0a;5\n16000;3\n",
         PointProblem::NotANumber, 1},
        // Digit grouping is no decimal point: 1.500 may be 1500 or 1.5.
        {"0;5\n1.500;10\n16.000;20\n", PointProblem::RpmGrouped, 2},
        {"0\t5\n1,500\t10\n16000\t20\n", PointProblem::RpmGrouped, 2},
        {"0 5\n7000 10\n16.000 20\n", PointProblem::RpmGrouped, 3},
        // Rpm in thousands: the unit would get the last advance from 16 rpm up.
        {"0;5\n1;10\n16;20\n", PointProblem::RpmEndsLow, 3},
        {"0;5\n1,5;10\n16;20\n", PointProblem::RpmEndsLow, 3},
    };
    for (const Case& c : cases) {
        const PointsReading reading = ReadPointsText(c.text);
        EXPECT_EQ(reading.problem, c.problem) << c.text.constData();
        EXPECT_EQ(reading.line, c.line) << c.text.constData();
        // A refusal hands out no points, not even those read before the bad line.
        EXPECT_TRUE(reading.points.empty());
    }
    EXPECT_EQ(ReadingProblemText(ReadPointsText("0 1\n7000 2\n6000 3\n"), PointTextsFor(0)),
              QStringLiteral("line 3: the rpm must rise from point to point"));
}

TEST(PointsTextTest, theDataGridsOwnCopyReadsBackAsItsCells)
{
    Project p;
    p.curves[0].points = {{0, 2}, {3000, 14.5f}, {16000, 30}};
    const DataGrid grid = MakeDataGrid(p, 0);
    // The cells are listed by rising rpm, the order in which the reader returns points, so equal
    // indices belong together. Cells that were not chosen must not come back as points.
    const QList<GridCell> chosen = {{1, 1}, {2, 1}, {7, 4}, {20, 16}};
    const PointsReading reading = ReadPointsText(GridCopyText(grid, chosen).toUtf8());
    ASSERT_EQ(reading.problem, PointProblem::None);
    ASSERT_EQ(reading.points.size(), std::size_t(chosen.size()));
    for (qsizetype i = 0; i < chosen.size(); ++i) {
        const CurvePoint& point = reading.points[std::size_t(i)];
        EXPECT_EQ(point.rpm, float(GridCellRpm(chosen[i].row, chosen[i].column)));
        // The copied text is the only source of the reading, so the advance is compared in the
        // grid's own form with two decimals.
        EXPECT_EQ(QString::number(point.advance, 'f', 2),
                  grid.cell(chosen[i].row, chosen[i].column));
    }
}
