#include "MouseEditing.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <gtest/gtest.h>
#include <random>
#include <set>
#include <utility>
#include <vector>

// ---- The arithmetic

TEST(MouseEditingMaths, snapsRpmDownToFiftyTruncatingTowardZero)
{
    struct Case
    {
        int px;
        int plotWidth;
        int expected;
    };
    // clang-format off
    const Case cases[] = {
        {0, 920, 0},
        {1049, 16000, 1000},  // 1049 rpm steps down, not to the nearest 1050
        {1050, 16000, 1050},
        {60, 920, 1000},      // 1043.5 rpm
        {61, 920, 1050},      // 1060.9 rpm
        {920, 920, 16000},    // the end of the axis
        {-2, 920, 0},         // -34.8 rpm: toward zero, not down to -50
        {-3, 920, -50},       // -52.2 rpm
        {100, 0, 0},          // nothing painted yet
    };
    // clang-format on
    for (const Case& c : cases)
        EXPECT_EQ(SnapRpm(kMaxRpm, c.px, c.plotWidth), c.expected) << c.px << " of " << c.plotWidth;
}

TEST(MouseEditingMaths, roundsToQuarterDegreesHalfUpAndNegativesTowardZero)
{
    struct Case
    {
        double degrees;
        float expected;
    };
    // clang-format off
    const Case cases[] = {
        {12.6, 12.5f}, {12.63, 12.75f}, {12.625, 12.75f}, {12.624, 12.5f}, {0.0, 0.0f}, {35.0, 35.0f},
        {-0.3, 0.0f},   // trunc(-0.7)
        {-1.0, -0.75f}, // trunc(-3.5): a floor would give -1.0
    };
    // clang-format on
    for (const Case& c : cases)
        EXPECT_EQ(RoundToQuarter(c.degrees), c.expected) << c.degrees;
}

TEST(MouseEditingMaths, findsTheFirstPointWithinTheRadiusOrAtTheExactRpm)
{
    const std::vector<CurvePoint> points = {{1000, 5}, {1100, 5}, {3000, 10}, {16000, 10}};
    struct Case
    {
        float rpm;
        float advance;
        int expected;
    };
    // clang-format off
    const Case cases[] = {
        {1000, 5, 0},
        {1050, 5, 0},         // both first points are near: the first wins
        {1074, 5, 0},         // 74 rpm away
        {1075, 5, 1},         // 75 rpm is outside the radius
        {3000, 30, 2},        // exact rpm, 20 degrees away
        {3000.5f, 10.74f, 2}, // 0.74 degrees above
        {3001, 10.75f, 4},    // just beyond 0.75 degrees: none
        {2000, 0, 4},
    };
    // clang-format on
    for (const Case& c : cases)
        EXPECT_EQ(FindHoverPoint(points, c.rpm, c.advance), c.expected)
            << c.rpm << " rpm, " << c.advance;
    EXPECT_EQ(FindHoverPoint({}, 0, 0), 0);
}

TEST(MouseEditingMaths, insertsBeforeTheFirstPointAtOrAboveTheRpm)
{
    const std::vector<CurvePoint> points = {{0, 0}, {1000, 1}, {2000, 2}, {16000, 3}};
    struct Case
    {
        float rpm;
        int expected;
    };
    const Case cases[] = {{0, 0}, {500, 1}, {1000, 1}, {1001, 2}, {16000, 3}, {17000, 4}};
    for (const Case& c : cases)
        EXPECT_EQ(InsertionIndex(points, c.rpm), c.expected) << c.rpm;
    EXPECT_EQ(InsertionIndex({}, 500), 0);
    const std::vector<CurvePoint> unsorted = {{0, 0}, {5000, 0}, {3000, 0}};
    EXPECT_EQ(InsertionIndex(unsorted, 4000), 1); // the points as they stand
}

// ---- The handlers

namespace {

// A 1000 x 700 client, worked out by hand from the graph layout: the graph
// frame runs from (0, 175) to (995, 700), so the plot is 995 - 75 = 920 by
// 525 - 55 = 470 pixels; the plot area runs from (60, 190) to (980, 660) and
// the extended area from x 40 to 1000 and y 170 to 680, edges included.
// 0 rpm and 0 degrees lie at client pixel (60, 660).
constexpr int kOriginX = 60;
constexpr int kOriginY = 660;
constexpr int kPlotWidth = 920;
constexpr int kPlotHeight = 470;
constexpr double kTop = 35.0;

// The first column that reads `rpm` (a multiple of 50): ceil(rpm * 920 / 16000).
int ColumnFor(int rpm)
{
    return kOriginX + (rpm * kPlotWidth + kMaxRpm - 1) / kMaxRpm;
}

// The row nearest to `degrees`; a row is 0.074 degrees, well inside a quarter.
int RowFor(double degrees, double top = kTop)
{
    return kOriginY - static_cast<int>(std::lround(degrees * kPlotHeight / top));
}

QPoint At(int rpm, double degrees)
{
    return {ColumnFor(rpm), RowFor(degrees)};
}

// Tooth angle 30, margin 2, latency 4, no offset or correction:
// the limit is 28 - 0.00024 * rpm degrees.
float Limit(double toothAngle, double margin, double offset, double rpm)
{
    return static_cast<float>(toothAngle - margin + offset - 4.0 * rpm * 6.0 / 100000.0);
}

std::vector<float> Rpms(const std::vector<CurvePoint>& points)
{
    std::vector<float> rpms;
    for (const CurvePoint& p : points)
        rpms.push_back(p.rpm);
    return rpms;
}

} // namespace

// Applies the mouse's edits straight to a bare project, as the editor would
// (without its undo steps), and notes the gestures they came in and whether
// any came at all.
class DirectPointEdits : public PointEdits
{
public:
    DirectPointEdits(Project& project, const ProjectView& shown)
        : m_project(project), m_shown(shown)
    {
    }

    void InsertPoint(int index, CurvePoint point, int gesture) override
    {
        points().insert(points().begin() + index, point);
        gestures.insert(gesture);
        m_received = true;
    }
    void MovePoint(int index, float advance, int gesture) override
    {
        points().at(std::size_t(index)).advance = advance;
        gestures.insert(gesture);
        m_received = true;
    }
    void DeletePoint(int index) override
    {
        points().erase(points().begin() + index);
        m_received = true;
    }

    // Whether an edit came since the last call: each would be an undo step.
    bool takeReceived() { return std::exchange(m_received, false); }

    std::set<int> gestures;

private:
    std::vector<CurvePoint>& points()
    {
        return m_project.curves.at(std::size_t(m_shown.active_curve)).points;
    }

    Project& m_project;
    const ProjectView& m_shown;
    bool m_received = false;
};

class MouseEditorTest : public testing::Test
{
protected:
    void SetUp() override
    {
        project.expert.tooth_angle = 30.0f;
        project.expert.offset_angle = 0.0f;
        project.expert.digital_start_rpm = 1000;
        project.angle_scale.limit_margin = 2.0f;
        project.angle_scale.latency_factor = 4.0f;
        project.angle_scale.axis_top = float(kTop);
        for (IgnitionCurve& curve : project.curves)
            curve.points = IgnitionCurve::StraightPoints();
        state.showLogo = false;

        const GraphLayout layout = GraphLayout::FromClient(QRect(0, 0, 1000, 700));
        ASSERT_EQ(layout.plotArea, QRect(60, 190, 920, 470))
            << "the hand-worked numbers above no longer hold";
        editor.setLayout(layout);
    }

    MouseEditResult move(QPoint p) { return editor.mouseMove(p, p); }
    std::vector<CurvePoint>& active()
    {
        return project.curves.at(std::size_t(shown.active_curve)).points;
    }

    Project project;
    ProjectView shown;
    GraphViewState state;
    DirectPointEdits edits{project, shown};
    MouseEditor editor{project, shown, state, edits};
};

TEST_F(MouseEditorTest, firstMoveIntoTheAreaEndsTheLogoOnly)
{
    state.showLogo = true;
    move({500, 100}); // above the extended area
    EXPECT_TRUE(state.showLogo);

    const MouseEditResult entered = move({500, 400});
    EXPECT_TRUE(entered.repaint);
    EXPECT_FALSE(entered.crossCursor);
    EXPECT_FALSE(state.showLogo);
    EXPECT_FALSE(state.pointerInPlot); // the pointer is taken up by the next move

    const MouseEditResult next = move({500, 400});
    EXPECT_TRUE(next.repaint);
    EXPECT_TRUE(state.pointerInPlot);
    EXPECT_TRUE(next.crossCursor);
}

TEST_F(MouseEditorTest, extendedAreaReachesTwentyPixelsAroundThePlotEdgesIncluded)
{
    struct Case
    {
        QPoint pos;
        bool inside;
    };
    // clang-format off
    const Case cases[] = {
        {{40, 400}, true},  {{39, 400}, false}, {{1000, 400}, true}, {{1001, 400}, false},
        {{500, 170}, true}, {{500, 169}, false}, {{500, 680}, true}, {{500, 681}, false},
    };
    // clang-format on
    for (const Case& c : cases) {
        move({500, 400});
        const MouseEditResult result = move(c.pos);
        EXPECT_EQ(state.pointerInPlot, c.inside) << c.pos.x() << ", " << c.pos.y();
        EXPECT_EQ(result.crossCursor, c.inside) << c.pos.x() << ", " << c.pos.y();
        EXPECT_TRUE(result.repaint) << "within, the read-out follows; leaving clears it";
        EXPECT_EQ(move(c.pos).repaint, c.inside) << "outside, only leaving repaints";
    }
}

TEST_F(MouseEditorTest, aMoveWithinThePlotRepaintsWithoutEditing)
{
    active() = {{0, 0}, {8000, 10}, {16000, 0}};
    move({500, 400});                      // enters
    EXPECT_TRUE(move({500, 400}).repaint); // the read-out and the tooltip follow

    const MouseEditResult hover = move(At(8000, 10));
    EXPECT_TRUE(state.hovering);
    EXPECT_TRUE(hover.repaint);
    EXPECT_FALSE(edits.takeReceived());
}

TEST_F(MouseEditorTest, movingAcrossThePlotShowsEveryFiftyRpmInOrder)
{
    std::vector<float> readouts;
    for (int x = kOriginX; x <= kOriginX + kPlotWidth; ++x) {
        move({x, RowFor(20)}); // far above the flat curve: nothing to hover but its ends
        readouts.push_back(state.pointerRpm);
    }
    EXPECT_TRUE(std::is_sorted(readouts.begin(), readouts.end()));
    std::set<float> expected;
    for (int rpm = 0; rpm <= kMaxRpm; rpm += 50)
        expected.insert(float(rpm));
    EXPECT_EQ(std::set<float>(readouts.begin(), readouts.end()), expected);

    move({kOriginX + 60, RowFor(20)}); // 1043.5 rpm; leaves the last point's hover
    move({kOriginX + 60, RowFor(20)});
    EXPECT_EQ(state.pointerRpm, 1000.0f);
}

TEST_F(MouseEditorTest, pointerAdvanceIsRoundedToQuarterDegrees)
{
    struct Case
    {
        int py;
        float expected;
    };
    // clang-format off
    const Case cases[] = {
        {1, 0.0f},     // 0.074 degrees
        {2, 0.25f},    // 0.149
        {169, 12.5f},  // 12.585
        {170, 12.75f}, // 12.660
    };
    // clang-format on
    for (const Case& c : cases) {
        move({ColumnFor(2000), kOriginY - c.py});
        EXPECT_EQ(state.pointerAdvance, c.expected) << c.py;
    }
}

TEST_F(MouseEditorTest, aboveTheLimitTheAdvanceIsCutToTheLimitAsItIs)
{
    struct Case
    {
        const char* what;
        float toothAngle;
        float margin;
        float offset;
        int rpm;
        int py;
        float expected;
    };
    // clang-format off
    const Case cases[] = {
        {"not rounded", 30, 2, 0, 10050, 470, Limit(30, 2, 0, 10050)}, // 25.588
        {"below the limit", 30, 2, 0, 10050, 169, 12.5f},
        {"not held to the tooth angle", 30, 2, 10, 50, 470, 35.0f}, // the limit is 37.99
        {"not held to 0", 1, 4, 0, 2000, 100, Limit(1, 4, 0, 2000)}, // -3.48
    };
    // clang-format on
    for (const Case& c : cases) {
        project.expert.tooth_angle = c.toothAngle;
        project.angle_scale.limit_margin = c.margin;
        project.expert.offset_angle = c.offset;
        move({ColumnFor(c.rpm), kOriginY - c.py});
        EXPECT_FLOAT_EQ(state.pointerAdvance, c.expected) << c.what;
    }
}

TEST_F(MouseEditorTest, aDraggedPointStopsAtTheLimitOfItsOwnRpm)
{
    move(At(10050, 5));
    editor.leftButtonDown(At(10050, 5));
    // To the top of the plot, 35 degrees, and sideways: the pointer keeps the
    // point's rpm while dragging, so the limit is the point's own.
    move({ColumnFor(2000), 190});
    EXPECT_EQ(state.pointerRpm, 10050.0f);
    ASSERT_EQ(active().size(), 3u);
    EXPECT_EQ(active()[1].rpm, 10050.0f);
    EXPECT_FLOAT_EQ(active()[1].advance, Limit(30, 2, 0, 10050));
}

TEST_F(MouseEditorTest, rightOfThePlotReads16000AndLeftKeepsTheLastRpm)
{
    move(At(3000, 20));
    EXPECT_EQ(state.pointerRpm, 3000.0f);
    move({990, RowFor(20)}); // also hovers the last point
    EXPECT_EQ(state.pointerRpm, 16000.0f);
    // The message decides the side; the live cursor would have read 3000.
    editor.mouseMove({981, RowFor(20)}, At(3000, 20));
    EXPECT_EQ(state.pointerRpm, 16000.0f);

    move(At(3000, 20)); // still shows the rpm of the point hovered before
    move(At(3000, 20));
    move({50, RowFor(20)});
    EXPECT_EQ(state.pointerRpm, 3000.0f);
    EXPECT_EQ(state.pointerAdvance, 20.0f); // the height still counts
}

TEST_F(MouseEditorTest, aboveAndBelowThePlotTheAdvanceKeepsItsValue)
{
    move(At(3000, 20));
    move({ColumnFor(4000), 180});
    EXPECT_EQ(state.pointerRpm, 4000.0f);
    EXPECT_EQ(state.pointerAdvance, 20.0f);
    move({ColumnFor(5000), 670});
    EXPECT_EQ(state.pointerRpm, 5000.0f);
    EXPECT_EQ(state.pointerAdvance, 20.0f);
}

TEST_F(MouseEditorTest, hoveringShowsThePointsOwnValues)
{
    active() = {{0, 0}, {3000, 10}, {16000, 10}};
    move(At(3050, 10.5)); // 50 rpm and 0.5 degrees off: within the radius
    EXPECT_TRUE(state.hovering);
    EXPECT_EQ(state.hoverIndex, 1);
    move(At(3050, 10.5));
    EXPECT_EQ(state.pointerRpm, 3000.0f);
    EXPECT_EQ(state.pointerAdvance, 10.0f);
    move(At(5000, 10));
    EXPECT_FALSE(state.hovering);
    EXPECT_EQ(state.hoverIndex, 3); // no point: the point count
}

TEST_F(MouseEditorTest, clickBetweenPointsInsertsAndDrags)
{
    active() = {{0, 0}, {2000, 10}, {8000, 20}, {16000, 20}};
    move(At(5000, 15));
    const MouseEditResult down = editor.leftButtonDown(At(5000, 15));
    EXPECT_TRUE(edits.takeReceived());
    EXPECT_TRUE(down.repaint);
    EXPECT_TRUE(down.crossCursor);
    EXPECT_TRUE(state.dragging);
    EXPECT_EQ(state.dragIndex, 2);
    EXPECT_EQ(active(),
              (std::vector<CurvePoint>{{0, 0}, {2000, 10}, {5000, 15}, {8000, 20}, {16000, 20}}));

    EXPECT_TRUE(move(At(6000, 18)).repaint);
    EXPECT_TRUE(edits.takeReceived());
    EXPECT_EQ(active()[2], (CurvePoint{5000, 18})); // the rpm stays
    move(At(6000, 18));
    EXPECT_FALSE(edits.takeReceived()) << "no step for an advance the point already has";

    EXPECT_TRUE(editor.leftButtonUp(At(6000, 18)).repaint);
    EXPECT_FALSE(state.dragging);
    move(At(5000, 5));
    EXPECT_FALSE(edits.takeReceived());
    EXPECT_EQ(active()[2], (CurvePoint{5000, 18}));
}

TEST_F(MouseEditorTest, clickAtTheRpmOfANonHoveredPointOverwritesIt)
{
    move(At(5000, 15));
    editor.leftButtonDown(At(5000, 15)); // inserts (5000, 15)
    editor.rightButtonUp(At(5000, 15));  // drops it to 0
    editor.leftButtonUp(At(5000, 15));
    ASSERT_EQ(active()[1], (CurvePoint{5000, 0}));
    ASSERT_FALSE(state.hovering);

    edits.takeReceived();
    editor.leftButtonDown(At(5000, 15));
    EXPECT_TRUE(edits.takeReceived());
    EXPECT_EQ(active(),
              (std::vector<CurvePoint>{{0, 0}, {5000, 15}, {16000, 0}})); // no second point at 5000
    EXPECT_EQ(state.dragIndex, 1);
}

TEST_F(MouseEditorTest, clickBelowTheDigitalStartDoesNothing)
{
    struct Case
    {
        int rpm;
        bool edits;
    };
    const Case cases[] = {{950, false}, {1000, true}};
    for (const Case& c : cases) {
        active() = IgnitionCurve::StraightPoints();
        state.dragging = false;
        move(At(c.rpm, 15));
        const MouseEditResult down = editor.leftButtonDown(At(c.rpm, 15));
        EXPECT_EQ(edits.takeReceived(), c.edits) << c.rpm;
        EXPECT_EQ(down.repaint, c.edits) << c.rpm;
        EXPECT_EQ(state.dragging, c.edits) << c.rpm;
        EXPECT_EQ(active().size(), c.edits ? 3u : 2u) << c.rpm;
    }
}

TEST_F(MouseEditorTest, clickOutsideTheGraphFrameDoesNothing)
{
    move(At(5000, 15));
    const MouseEditResult down = editor.leftButtonDown({500, 150});
    EXPECT_FALSE(down.crossCursor);
    EXPECT_FALSE(down.repaint);
    EXPECT_FALSE(state.dragging);
    EXPECT_EQ(active().size(), 2u);
}

TEST_F(MouseEditorTest, clickOnAHoveredPointMovesItToThePointer)
{
    active() = {{0, 0}, {3000, 10}, {16000, 10}};
    move(At(3050, 10.5));
    ASSERT_TRUE(state.hovering);
    editor.leftButtonDown(At(3050, 10.5));
    EXPECT_TRUE(edits.takeReceived());
    EXPECT_EQ(state.dragIndex, 1);
    EXPECT_EQ(active(), (std::vector<CurvePoint>{{0, 0}, {3000, 10.5f}, {16000, 10}}));
}

TEST_F(MouseEditorTest, rightClickDeletesOnlyMiddlePoints)
{
    struct Case
    {
        const char* what;
        QPoint pos;
        std::size_t remaining;
    };
    // clang-format off
    const Case cases[] = {
        {"first", At(0, 0), 4},
        {"last", {990, RowFor(20)}, 4},
        {"middle", At(3000, 10), 3},
    };
    // clang-format on
    for (const Case& c : cases) {
        active() = {{0, 0}, {3000, 10}, {8000, 20}, {16000, 20}};
        move(c.pos);
        ASSERT_TRUE(state.hovering) << c.what;
        const MouseEditResult up = editor.rightButtonUp(c.pos);
        EXPECT_EQ(active().size(), c.remaining) << c.what;
        EXPECT_EQ(edits.takeReceived(), c.remaining == 3) << c.what;
        EXPECT_EQ(up.repaint, c.remaining == 3) << c.what;
    }
    EXPECT_EQ(Rpms(active()), (std::vector<float>{0, 8000, 16000}));
}

// What the read-out and the tooltip show comes from the hover state: after a
// delete it is the pointer's own values, not the deleted point's, and the
// point that took the deleted one's index is not hovered.
TEST_F(MouseEditorTest, aRightClickDeleteShowsThePointerAtOnceNotTheDeletedPoint)
{
    active() = {{0, 0}, {3000, 10}, {8000, 20}, {16000, 20}};
    move(At(3050, 10.5));
    move(At(3050, 10.5));
    ASSERT_TRUE(state.hovering);
    ASSERT_EQ(state.pointerRpm, 3000.0f); // the hovered point's own values
    editor.rightButtonUp(At(3050, 10.5));
    ASSERT_EQ(Rpms(active()), (std::vector<float>{0, 8000, 16000}));
    EXPECT_FALSE(state.hovering);
    EXPECT_EQ(state.hoverIndex, 3); // no point: the point count
    EXPECT_EQ(state.pointerRpm, 3050.0f);
    EXPECT_EQ(state.pointerAdvance, 10.5f);
}

TEST_F(MouseEditorTest, rightClickWhileDraggingZeroesThePointUntilTheNextMove)
{
    active() = {{0, 0}, {3000, 10}, {16000, 10}};
    move(At(3000, 12));
    editor.leftButtonDown(At(3000, 12)); // drags the hovered middle point
    ASSERT_TRUE(state.dragging);

    edits.takeReceived();
    const MouseEditResult up = editor.rightButtonUp(At(3000, 12));
    EXPECT_TRUE(edits.takeReceived());
    EXPECT_TRUE(up.repaint);
    EXPECT_TRUE(state.dragging);
    EXPECT_EQ(active(),
              (std::vector<CurvePoint>{{0, 0}, {3000, 0}, {16000, 10}})); // zeroed, not deleted

    move(At(3000, 7));
    EXPECT_EQ(active()[1], (CurvePoint{3000, 7}));
}

TEST_F(MouseEditorTest, leavingTheExtendedAreaEndsTheDrag)
{
    move(At(5000, 15));
    editor.leftButtonDown(At(5000, 15));
    move(At(5000, 12));
    move({ColumnFor(5000), 100});
    EXPECT_FALSE(state.dragging);
    EXPECT_FALSE(state.pointerInPlot);

    edits.takeReceived();
    move(At(5000, 5));
    EXPECT_FALSE(edits.takeReceived());
    EXPECT_EQ(active()[1], (CurvePoint{5000, 12}));
}

TEST_F(MouseEditorTest, engine190Curve3UsesItsOwnScaleAndNeverExceeds60)
{
    project.special_190 = true;
    struct Case
    {
        int activeCurve;
        int cursorY;
        float expected;
    };
    // clang-format off
    const Case cases[] = {
        {2, 175, 60.0f},            // 62 on the 60 degree scale, above the plot
        {2, kOriginY - 470, 60.0f},
        {2, kOriginY - 235, 30.0f}, // above the ordinary limit of 27.5: not cut to it
        {1, kOriginY - 235, 17.5f}, // curve 2 keeps the ordinary scale
    };
    // clang-format on
    for (const Case& c : cases) {
        shown.active_curve = c.activeCurve;
        // The message lies on the plot's top edge; the cursor has moved on.
        editor.mouseMove({ColumnFor(2000), 190}, {ColumnFor(2000), c.cursorY});
        EXPECT_EQ(state.pointerAdvance, c.expected) << c.activeCurve << ", " << c.cursorY;
    }

    shown.active_curve = 2;
    editor.mouseMove({ColumnFor(2000), 190}, {ColumnFor(2000), kOriginY - 235});
    editor.leftButtonDown({ColumnFor(2000), 190});
    EXPECT_EQ(project.curves[2].points[1], (CurvePoint{2000, 30}));
    editor.mouseMove({ColumnFor(2000), 190}, {ColumnFor(2000), 175});
    EXPECT_EQ(project.curves[2].points[1], (CurvePoint{2000, 60}));
}

TEST_F(MouseEditorTest, aFullCurveRefusesAnInsertButStillDragsAPoint)
{
    // 500 points, from a file: 0, 32, 64 ... 15968 rpm.
    std::vector<CurvePoint> full;
    for (int i = 0; i < kMaxCurvePoints; ++i)
        full.push_back({float(i * 32), 5.0f});
    active() = full;

    move(At(1050, 20)); // between 1024 and 1056
    ASSERT_FALSE(state.hovering);
    const MouseEditResult refused = editor.leftButtonDown(At(1050, 20));
    EXPECT_FALSE(edits.takeReceived());
    EXPECT_FALSE(refused.repaint);
    EXPECT_FALSE(state.dragging);
    EXPECT_EQ(active(), full);

    move(At(1600, 20)); // the exact rpm of point 50
    ASSERT_TRUE(state.hovering);
    editor.leftButtonDown(At(1600, 20));
    EXPECT_TRUE(edits.takeReceived());
    EXPECT_TRUE(state.dragging);
    EXPECT_EQ(active().size(), std::size_t(kMaxCurvePoints));
    EXPECT_EQ(active()[50], (CurvePoint{1600, 20}));
}

TEST_F(MouseEditorTest, randomEditingKeepsEveryPointsRpmAndTheOtherCurves)
{
    shown.active_curve = 1;
    active() = {{0, 0}, {3000, 10}, {8000, 20}, {16000, 20}};
    project.curves[0].points = {{0, 1}, {5000, 2}, {16000, 3}};
    const auto untouched = project.curves;

    std::mt19937 random(20240611u);
    std::uniform_int_distribution<int> x(30, 1010), y(160, 690), jitter(-3, 3), kind(0, 9);
    int inserts = 0;
    int deletes = 0;
    for (int step = 0; step < 4000; ++step) {
        SCOPED_TRACE(step);
        const std::vector<float> before = Rpms(active());
        const QPoint pos(x(random), y(random));
        const int k = kind(random);
        if (k < 6)
            editor.mouseMove(pos, pos + QPoint(jitter(random), jitter(random)));
        else if (k == 6)
            editor.leftButtonDown(pos);
        else if (k == 7)
            editor.leftButtonUp(pos);
        else
            editor.rightButtonUp(pos);

        const std::vector<float> after = Rpms(active());
        ASSERT_TRUE(std::adjacent_find(after.begin(), after.end(), std::greater_equal<float>()) ==
                    after.end())
            << "the rpm order broke";
        for (int c = 0; c < kCurveCount; ++c) {
            if (c != shown.active_curve) {
                ASSERT_EQ(project.curves[std::size_t(c)].points, untouched[std::size_t(c)].points)
                    << c;
            }
        }
        if (after == before)
            continue;
        if (k == 6 && after.size() == before.size() + 1 &&
            std::includes(after.begin(), after.end(), before.begin(), before.end())) {
            ++inserts;
            continue;
        }
        if (k > 7 && after.size() + 1 == before.size() &&
            std::includes(before.begin(), before.end(), after.begin(), after.end()) &&
            after.front() == before.front() && after.back() == before.back()) {
            ++deletes;
            continue;
        }
        FAIL() << "the rpm of a point changed";
    }
    EXPECT_GT(inserts, 0);
    EXPECT_GT(deletes, 0);
}
