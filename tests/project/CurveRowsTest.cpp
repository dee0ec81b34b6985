/*
 * Tests the editor's commands on whole curves: copying, resetting, stepping the limiter, shifting
 * all points and undoing. Each test starts from the initial project with six curves in use, puts
 * the values it needs into the document through SetUpDocument, runs the command on the editor and
 * reads the result back from the editor's project.
 */
#include "DocumentSetUp.h"
#include "EditorFixture.h"

namespace {

class CurveRowsTest : public EditorFixture
{
protected:
    // The base has to run first, since the editor is used right after it. The count is set last,
    // on top of the initial project.
    void SetUp() override
    {
        EditorFixture::SetUp();
        editor->InitialProject();
        editor->SetCurveCount(6);
    }
    const IgnitionCurve& curve(int k) const { return editor->project().curves[std::size_t(k)]; }
};

} // namespace

TEST_F(CurveRowsTest, copyMakesAnExactActiveCopyAndNeverCopiesOntoItself)
{
    SetUpDocument(*editor, [&](Project& d) {
        d.curves[std::size_t(0)].points = {{0, 1}, {5000, 20}, {16000, 25}};
    });
    SetUpDocument(*editor,
                  [&](Project& d) { d.curves[std::size_t(0)].limiter = QStringLiteral("9900"); });
    // Copying onto itself must leave the active curve as it is; the copy to index 3 then depends
    // on curve 0 still being active.
    editor->CopyActiveCurveTo(0);
    EXPECT_EQ(editor->activeCurve(), 0);
    editor->CopyActiveCurveTo(3);
    EXPECT_EQ(curve(3).points, curve(0).points);
    EXPECT_EQ(curve(3).limiter, QStringLiteral("9900"));
    EXPECT_EQ(editor->activeCurve(), 3);
    EXPECT_TRUE(editor->projectView().isVisible(3));
}

TEST_F(CurveRowsTest, resetGivesAFlatCurveWithoutLimiterAndSelectsTheRow)
{
    SetUpDocument(*editor, [&](Project& d) {
        d.curves[std::size_t(2)].points = {{0, 1}, {5000, 20}, {16000, 25}};
    });
    SetUpDocument(*editor,
                  [&](Project& d) { d.curves[std::size_t(2)].limiter = QStringLiteral("5000"); });
    editor->ResetCurve(2);
    EXPECT_EQ(curve(2).points, IgnitionCurve::StraightPoints());
    EXPECT_EQ(curve(2).limiter, QStringLiteral("none"));
    EXPECT_EQ(editor->activeCurve(), 2);
}

TEST_F(CurveRowsTest, theLimiterStepsBetween3300AndNone)
{
    struct Case
    {
        const char* label;
        int delta;
        const char* result;
    };
    // A step is 100, and no limiter counts as 16000: one down from "none" gives 15900, one up from
    // 15900 gives "none". 3300 is the floor, and a label that is no number lands there too.
    const Case cases[] = {
        {"none", -1, "15900"},
        {"15900", 1, "none"},
        {"3300", -1, "3300"},
        {"abc", 1, "3300"},
        {"geen", -1, "15900"}, // the none word of another language is no
                               // limiter too
        {"8000", 3, "8300"},
        {"16000", -1, "15900"},
    };
    for (const Case& c : cases) {
        // Sets the label anew for each case, so no case depends on the result of the one before.
        SetUpDocument(*editor, [&](Project& d) {
            d.curves[std::size_t(1)].limiter = QString::fromLatin1(c.label);
        });
        editor->StepLimiter(1, c.delta);
        EXPECT_EQ(curve(1).limiter, QString::fromLatin1(c.result)) << c.label << " " << c.delta;
    }
}

TEST_F(CurveRowsTest, adjustMovesEveryPointOfTheActiveCurveWithinPlusMinusNinety)
{
    SetUpDocument(*editor, [&](Project& d) {
        d.curves[std::size_t(0)].points = {{0, 1}, {16000, 34}};
    });
    editor->AdjustActiveCurve(+1, 2.5);
    EXPECT_EQ(curve(0).points, (std::vector<CurvePoint>{{0, 3.5f}, {16000, 36.5f}}));
    editor->AdjustActiveCurve(-1, 5);
    EXPECT_EQ(curve(0).points, (std::vector<CurvePoint>{{0, -1.5f}, {16000, 31.5f}}));
    EXPECT_EQ(curve(1).points, IgnitionCurve::StraightPoints());
    // Held as a file's points are: what is saved opens unchanged.
    editor->AdjustActiveCurve(+1, 80);
    // Each point is held by itself: 31.5 + 80 = 111.5 stops at 90 while -1.5 + 80 = 78.5 passes,
    // so the curve gets flatter. The huge step below then puts both points on -90.
    EXPECT_EQ(curve(0).points, (std::vector<CurvePoint>{{0, 78.5f}, {16000, 90}}));
    editor->AdjustActiveCurve(-1, 1e30);
    EXPECT_EQ(curve(0).points, (std::vector<CurvePoint>{{0, -90}, {16000, -90}}));
}

TEST_F(CurveRowsTest, undoBringsBackOptionsAndCurvesButNotTheFileName)
{
    ASSERT_TRUE(editor->SaveProject(dir.filePath(QStringLiteral("kept.tbp"))));
    // Three edits, matched by the three undo steps below; one more undo would reach back beyond
    // this test's own edits.
    editor->SetCurveCount(1);
    editor->TogglePowerJet();
    editor->MovePoint(1, 5.0f, 0);
    // Makes sure the point really moved, as the comparison with a straight curve after the undo
    // would otherwise prove nothing.
    ASSERT_EQ(curve(0).points.back().advance, 5.0f);
    for (int step = 0; step < 3; ++step)
        editor->undoStack().undo();
    EXPECT_EQ(editor->project().curve_count, 6);
    // The mark of the chosen count has to follow the undo as well, not only the project's value.
    EXPECT_TRUE(editor->marks().curveCount[2]);
    EXPECT_FALSE(editor->project().power_jet_available);
    EXPECT_EQ(curve(0).points, IgnitionCurve::StraightPoints());
    EXPECT_EQ(editor->fileName(), QStringLiteral("kept.tbp"));
}
