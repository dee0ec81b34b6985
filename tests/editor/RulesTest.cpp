// The rules are functions on a project: what the window shows of it, how the
// view's choices fit a document brought back by undo, and the curve rows'
// limits, without an editor.
#include "CurveRules.h"
#include "PortChoice.h"
#include "UnitOptionRules.h"
#include "ViewRules.h"
#include "WindowMarks.h"

#include <gtest/gtest.h>

namespace {

Project SixCurves()
{
    Project p;
    SetCurveCount(p, 6);
    return p;
}

} // namespace

TEST(WindowMarksTest, followTheOptionsAndThePortAlone)
{
    Project p;
    p.curve_count = 6;
    p.power_jet_available = true;
    p.jet2_on = 1;
    p.gearing = 2;
    p.spark = true;
    const WindowMarks m = MarksOf(p, kPortUsb);
    EXPECT_EQ(m.curveCount, (std::array<bool, 3>{false, false, true}));
    EXPECT_TRUE(m.dorodOra);
    EXPECT_EQ(m.shiftDelayMode, (std::array<bool, 3>{false, false, true}));
    EXPECT_TRUE(m.retarded);
    EXPECT_FALSE(m.noSpark);
    EXPECT_TRUE(m.usbPort);
    EXPECT_EQ(m.comPort, (std::array<bool, 4>{}));
    EXPECT_EQ(m.usableCurveRows, 6);
    EXPECT_TRUE(m.jetGroup);
    EXPECT_EQ(m.jetControls, (std::array<bool, 2>{false, true}));
    EXPECT_TRUE(m.shiftDelay);

    // A count the menu does not offer checks none; the three-curve engine uses three rows.
    p.curve_count = 4;
    p.special_190 = true;
    p.power_jet_available = false;
    EXPECT_EQ(MarksOf(p, 3).curveCount, (std::array<bool, 3>{}));
    EXPECT_EQ(MarksOf(p, 3).usableCurveRows, 3);
    EXPECT_EQ(MarksOf(p, 3).comPort, (std::array<bool, 4>{false, false, true, false}));
    EXPECT_EQ(MarksOf(p, 3).jetControls, (std::array<bool, 2>{}));
}

TEST(ViewRulesTest, theViewFollowsTheDocumentItShows)
{
    const Project six = SixCurves();
    ProjectView shown = ViewOfCurvesInUse(six);
    SelectActiveCurve(shown, six, 4);
    ToggleCurveVisible(shown, six, 2);

    // The same curves in use: the user's choices stay.
    Project document = six;
    document.curves[1].points = {{0, 3}, {16000, 3}};
    EXPECT_EQ(FittedView(shown, six, document), shown);

    // Another curve count: its curves in use, curve 1 active.
    SetCurveCount(document, 2);
    const ProjectView fitted = FittedView(shown, six, document);
    EXPECT_EQ(fitted.active_curve, 0);
    for (int k = 0; k < kCurveCount; ++k)
        EXPECT_EQ(fitted.isVisible(k), k < 2) << k;

    // The three-curve engine shows curves 1 and 2 as a pair, or curve 3 alone.
    Project special = six;
    special.special_190 = true;
    special.curve_count = 3;
    ProjectView pair = FittedView(shown, six, special);
    EXPECT_EQ(pair.visible,
              (std::array<bool, kCurveCount>{true, true, false, false, false, false}));
    SelectActiveCurve(pair, special, 2);
    EXPECT_EQ(pair.visible,
              (std::array<bool, kCurveCount>{false, false, true, false, false, false}));
    ToggleCurveVisible(pair, special, 0); // its first curves follow the active row only
    EXPECT_FALSE(pair.isVisible(0));
}

TEST(CurveRulesTest, pointEditsAndLimitersKeepTheirBounds)
{
    std::vector<CurvePoint> points = IgnitionCurve::StraightPoints();
    EXPECT_FALSE(DeletePoint(points, 0)); // the ends stay
    EXPECT_FALSE(DeletePoint(points, 1));
    EXPECT_FALSE(InsertPoint(points, 3, {5000, 1}));
    EXPECT_TRUE(InsertPoint(points, 1, {5000, 1}));
    EXPECT_TRUE(DeletePoint(points, 1));
    EXPECT_FALSE(MovePoint(points, 2, 1.0f));

    const struct
    {
        const char* label;
        int delta;
        const char* stepped;
    } cases[] = {
        {"none", 1, "none"},  {"none", -1, "15900"}, {"3300", -1, "3300"},
        {"15900", 1, "none"}, {"7000", 1, "7100"},
    };
    for (const auto& c : cases) {
        Project p = SixCurves();
        p.curves[3].limiter = QString::fromLatin1(c.label);
        StepLimiter(p, 3, c.delta, QStringLiteral("none"));
        EXPECT_EQ(p.curves[3].limiter, QString::fromLatin1(c.stepped)) << c.label << c.delta;
    }
}

TEST(UnitOptionRulesTest, withoutAShiftDelayInputThereIsNoShiftDelayTime)
{
    Project p;
    SetShiftDelayMode(p, 1);
    StepGearTime(p, 30);
    EXPECT_EQ(p.gear_time, 30);
    SetShiftDelayMode(p, 0);
    EXPECT_EQ(p.gear_time, 0);
    StepGearTime(p, -1); // wraps to the top
    EXPECT_EQ(p.gear_time, 1000);
    SettleOptions(p);
    EXPECT_EQ(p.gear_time, 0);
}
