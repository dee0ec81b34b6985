// The rules are functions on a project: what the window shows of it, how the
// view's choices fit a document brought back by undo, and the curve rows'
// limits, without an editor.
#include "CurveRules.h"
#include "DocumentView.h"
#include "PortChoice.h"
#include "UnitOptionRules.h"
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

TEST(DocumentViewTest, theViewsChoicesFitTheDocumentBroughtBack)
{
    Project shown = SixCurves();
    SelectActiveCurve(shown, 4);
    ToggleCurveVisible(shown, 2);
    shown.brand_name = QStringLiteral("Browsed");
    shown.project_file_name = QStringLiteral("kept.tbp");

    // The same curves: the user's choices stay, the file name too.
    Project document = SixCurves();
    document.project_file_name = QStringLiteral("old.tbp");
    document.brand_name = QStringLiteral("Alpha");
    Project fitted = WithViewOf(document, shown);
    EXPECT_EQ(fitted.active_curve, 4);
    EXPECT_FALSE(fitted.curves[2].visible);
    EXPECT_EQ(fitted.brand_name, QStringLiteral("Browsed"));
    EXPECT_EQ(fitted.project_file_name, QStringLiteral("kept.tbp"));
    Project kept = document;
    kept.project_file_name = shown.project_file_name;
    EXPECT_TRUE(SameDocument(fitted, kept));

    // Another curve count: its curves in use, curve 1 active; another engine brings its brand.
    SetCurveCount(document, 2);
    document.engine_name = QStringLiteral("A-100");
    fitted = WithViewOf(document, shown);
    EXPECT_EQ(fitted.active_curve, 0);
    for (int k = 0; k < kCurveCount; ++k)
        EXPECT_EQ(fitted.curves[std::size_t(k)].visible, k < 2) << k;
    EXPECT_EQ(fitted.brand_name, QStringLiteral("Alpha"));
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
        EXPECT_EQ(p.active_curve, 3); // the row's command makes its curve active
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
