/*
 * Runs the commands behind the rows of curves (copy, reset, limiter steps, moving all points) on a
 * new project with six curves, and checks the project and the view afterwards. Tests put a curve
 * in a known state with SetUpDocument, run a command through the editor and read the result back
 * from the project. Some commands also choose the active curve, and later commands take their
 * curve from there. The last test undoes a row of commands one by one.
 */
#include "DocumentSetUp.h"
#include "EditorFixture.h"

namespace {

class CurveRowsTest : public EditorFixture
{
protected:
    void SetUp() override
    {
        EditorFixture::SetUp();
        editor->files().newProject();
        editor->run(OptionCommands::setCurveCount(6));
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
    // Source and target are both curve 0 here, which must leave it active; the next copy, to curve
    // 3, makes that one active and visible.
    editor->run(CurveCommands::copy(editor->model().activeCurve(), 0));
    EXPECT_EQ(editor->model().activeCurve(), 0);
    editor->run(CurveCommands::copy(editor->model().activeCurve(), 3));
    EXPECT_EQ(curve(3).points, curve(0).points);
    EXPECT_EQ(curve(3).limiter, QStringLiteral("9900"));
    EXPECT_EQ(editor->model().activeCurve(), 3);
    EXPECT_TRUE(editor->model().view().isVisible(3));
}

TEST_F(CurveRowsTest, resetGivesAFlatCurveWithoutLimiterAndSelectsTheRow)
{
    SetUpDocument(*editor, [&](Project& d) {
        d.curves[std::size_t(2)].points = {{0, 1}, {5000, 20}, {16000, 25}};
    });
    SetUpDocument(*editor,
                  [&](Project& d) { d.curves[std::size_t(2)].limiter = QStringLiteral("5000"); });
    editor->run(CurveCommands::reset(2, editor->state().noneWord()));
    EXPECT_EQ(curve(2).points, IgnitionCurve::StraightPoints());
    EXPECT_EQ(curve(2).limiter, QStringLiteral("none"));
    EXPECT_EQ(editor->model().activeCurve(), 2);
}

TEST_F(CurveRowsTest, theLimiterStepsBetween3300AndNone)
{
    struct Case
    {
        const char* label;
        int delta;
        const char* result;
    };
    // A step is 100 rpm, so 8000 with 3 gives 8300. None counts as 16000: one step down gives
    // 15900, and a step up from there gives the word again, not a number. The low end holds at
    // 3300, which is also where a label that is no number ends up.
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
        // The limiter is set anew for every case, so no case builds on the result of the one
        // before.
        SetUpDocument(*editor, [&](Project& d) {
            d.curves[std::size_t(1)].limiter = QString::fromLatin1(c.label);
        });
        editor->run(CurveCommands::stepLimiter(1, c.delta, editor->state().noneWord()));
        EXPECT_EQ(curve(1).limiter, QString::fromLatin1(c.result)) << c.label << " " << c.delta;
    }
}

TEST_F(CurveRowsTest, adjustMovesEveryPointOfTheActiveCurveWithinPlusMinusNinety)
{
    SetUpDocument(*editor, [&](Project& d) {
        d.curves[std::size_t(0)].points = {{0, 1}, {16000, 34}};
    });
    editor->run(CurveCommands::adjust(editor->model().activeCurve(), (+1) * (2.5)));
    EXPECT_EQ(curve(0).points, (std::vector<CurvePoint>{{0, 3.5f}, {16000, 36.5f}}));
    editor->run(CurveCommands::adjust(editor->model().activeCurve(), (-1) * (5)));
    EXPECT_EQ(curve(0).points, (std::vector<CurvePoint>{{0, -1.5f}, {16000, 31.5f}}));
    // Only the active curve moves; its neighbour is still straight.
    EXPECT_EQ(curve(1).points, IgnitionCurve::StraightPoints());
    // Held as a file's points are: what is saved opens unchanged.
    editor->run(CurveCommands::adjust(editor->model().activeCurve(), (+1) * (80)));
    EXPECT_EQ(curve(0).points, (std::vector<CurvePoint>{{0, 78.5f}, {16000, 90}}));
    // The moves add up on the same curve. The earlier +80 took 31.5 to 111.5, held at 90, so the
    // distance between the points shrank from 33 to 11.5; this one flattens both at the lower
    // limit.
    editor->run(CurveCommands::adjust(editor->model().activeCurve(), (-1) * (1e30)));
    EXPECT_EQ(curve(0).points, (std::vector<CurvePoint>{{0, -90}, {16000, -90}}));
}

TEST_F(CurveRowsTest, undoBringsBackOptionsAndCurvesButNotTheFileName)
{
    // Saving gives the project its file name before the commands that are undone, so the name
    // checked at the end must outlive the undo steps.
    ASSERT_TRUE(editor->files().save(dir.filePath(QStringLiteral("kept.tbp"))));
    editor->run(OptionCommands::setCurveCount(1));
    editor->run(OptionCommands::togglePowerJet());
    editor->run(CurveCommands::movePoint(editor->model().activeCurve(), 1, 5.0f, 0));
    // Without proof that the point moved, finding it straight after the undo would show nothing.
    ASSERT_EQ(curve(0).points.back().advance, 5.0f);
    for (int step = 0; step < 3; ++step)
        editor->model().undo();
    // Three undos for three commands end at the count of six made in SetUp, which is not undone
    // itself.
    EXPECT_EQ(editor->project().curve_count, 6);
    EXPECT_TRUE(MarksOf(editor->project(), editor->state().portChoice()).curveCount[2]);
    EXPECT_FALSE(editor->project().power_jet_available);
    EXPECT_EQ(curve(0).points, IgnitionCurve::StraightPoints());
    EXPECT_EQ(editor->state().fileName(), QStringLiteral("kept.tbp"));
}
