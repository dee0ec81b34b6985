// Every change of the project is one step of the editor's undo stack, with a
// readable name; view choices are none.
#include "DocumentSetUp.h"
#include "EditorFixture.h"
#include "LimitLine.h"
#include "PointsText.h"
#include "UnitOptionRules.h"

#include <cmath>

namespace {

// Starts each test with a new project of six curves and an empty undo stack, so that the step
// counts in the tests can be read from zero.
class UndoStepsTest : public EditorFixture
{
protected:
    void SetUp() override
    {
        EditorFixture::SetUp();
        editor->files().newProject();
        editor->run(OptionCommands::setCurveCount(6));
        // Must come last: choosing six curves is itself a step and would otherwise add one to
        // every count.
        editor->model().clearHistory();
    }
    const QUndoStack& undo() { return editor->model().undoStack(); }
    // Looks up the active curve anew at each call, so the result follows edits, undo and redo. The
    // reference should not be kept across a command, which may replace the points.
    const std::vector<CurvePoint>& active() const
    {
        return editor->project().curves[std::size_t(editor->model().activeCurve())].points;
    }
};

// A command and what to call it.
struct Case
{
    const char* text;
    std::function<void(ProjectEditor&)> command;
};

} // namespace

TEST_F(UndoStepsTest, aNewProjectStartsWithoutHistoryAndUnmodified)
{
    // One step down from "none" gives the first curve a real limiter. It makes both a step and the
    // modified mark, so New Project has something to clear.
    editor->run(CurveCommands::stepLimiter(0, -1, editor->state().noneWord()));
    ASSERT_TRUE(editor->model().isModified());
    editor->files().newProject();
    EXPECT_EQ(undo().count(), 0);
    EXPECT_FALSE(editor->model().isModified());
}

TEST_F(UndoStepsTest, eachCommandIsOneNamedStepThatUndoesAndRedoes)
{
    // The cases build on each other. Before each one the first curve's points are set again, but
    // the rest of the project stays as the previous case's redo left it, such as two curves or
    // shift delay mode 1. A case moved to another place therefore starts from other settings.
    const Case cases[] = {
        {"Rev limiter",
         [](ProjectEditor& e) { e.run(CurveCommands::stepLimiter(1, -1, e.state().noneWord())); }},
        {"Number of curves", [](ProjectEditor& e) { e.run(OptionCommands::setCurveCount(2)); }},
        {"Adjust curve",
         [](ProjectEditor& e) {
             e.run(CurveCommands::adjust(e.model().activeCurve(), (+1) * (2.5)));
         }},
        {"Reset curve",
         [](ProjectEditor& e) { e.run(CurveCommands::reset(0, e.state().noneWord())); }},
        {"Shift delay", [](ProjectEditor& e) { e.run(OptionCommands::setShiftDelayMode(1)); }},
        {"Dorod Ora", [](ProjectEditor& e) { e.run(OptionCommands::togglePowerJet()); }},
        {"Delete point",
         [](ProjectEditor& e) { e.run(CurveCommands::deletePoint(e.model().activeCurve(), 1)); }},
        {"Shift delay lowered for the unit",
         [](ProjectEditor& e) { e.run(OptionCommands::lowerGearTime(5)); }},
        {"Move point",
         [](ProjectEditor& e) {
             e.run(PointCommands::nudge(e.model().activeCurve(), 1, 50, 0, -1));
         }},
        {"Insert point", [](ProjectEditor& e) { InsertHalfwayInActive(e, 0); }},
        {"Edit point",
         [](ProjectEditor& e) {
             SetActivePoint(e, 1, {6000, 21});
         }},
        {"Add 2.00\u00b0",
         [](ProjectEditor& e) {
             // The step name carries the amount with two decimals, so a 2 is shown as "2.00".
             e.run(RangeCommands::addDegrees(e.model().activeCurve(), {0, 2}, 2));
         }},
        {"Scale by 110%",
         [](ProjectEditor& e) {
             e.run(RangeCommands::scaleAdvance(e.model().activeCurve(), {0, 2}, 110));
         }},
        {"Straight line",
         [](ProjectEditor& e) {
             e.run(RangeCommands::straighten(e.model().activeCurve(), {0, 2}));
         }},
        {"Smooth",
         [](ProjectEditor& e) {
             e.run(RangeCommands::smooth(e.model().activeCurve(), {0, 2}));
         }},
        {"Generate curve",
         [](ProjectEditor& e) {
             // The name is handed over as a pointer to a member of UndoTexts, not as text. The
             // words are looked up when the name is asked for, which lets a step be named in
             // whatever language is then in use.
             e.run(CurveCommands::replacePoints(&UndoTexts::generateCurve, e.model().activeCurve(),
                                                {{0, 0}, {16000, 30}}));
         }},
    };
    for (const Case& c : cases) {
        SetUpDocument(*editor, [&](Project& d) {
            d.curves[0].points = {{0, 1}, {5000, 20}, {16000, 25}};
        });
        // Setting up the points comes before the clearing, so that the count of 1 below can only
        // be the command's own step.
        editor->model().clearHistory();
        const Project before = editor->project();
        c.command(*editor);
        ASSERT_EQ(undo().count(), 1) << c.text;
        EXPECT_EQ(editor->model().undoName(editor->state().texts().steps),
                  QString::fromUtf8(c.text));
        const Project after = editor->project();
        // Guards the undo check that follows: a command that changed nothing would pass it without
        // undoing anything.
        EXPECT_NE(after, before) << c.text;
        // The document comes back; which curve is active stays the user's choice.
        editor->model().undo();
        EXPECT_EQ(editor->project(), before) << c.text;
        editor->model().redo();
        EXPECT_EQ(editor->project(), after) << c.text;
    }
}

TEST_F(UndoStepsTest, commandsThatChangeNothingAndViewChoicesAreNoSteps)
{
    // Up from "none" has nowhere to go, while down from it is a change, as the first test uses. A
    // command whose result equals the project it started from leaves no step.
    editor->run(CurveCommands::stepLimiter(0, +1, editor->state().noneWord())); // none stays none
    editor->run(OptionCommands::resetJet(1));                                   // nothing to reset
    // View choices go through choose() and not run(). They are kept out of the undo stack and do
    // not mark the project modified.
    editor->model().choose(ActivateCurve(3));
    editor->model().choose(ToggleVisible(4));
    editor->lists().offerBrand(QStringLiteral("Alpha"));
    EXPECT_EQ(undo().count(), 0);
    EXPECT_FALSE(editor->model().isModified());
}

TEST_F(UndoStepsTest, theEditsOfOneGestureAreOneStep)
{
    // The last argument is the number of the gesture. Edits that follow each other with the same
    // number, here 7, join the step that is already on top.
    editor->run(CurveCommands::insertPoint(editor->model().activeCurve(), 1, {5000, 10}, 7));
    editor->run(CurveCommands::movePoint(editor->model().activeCurve(), 1, 12, 7));
    editor->run(CurveCommands::movePoint(editor->model().activeCurve(), 1, 14, 7));
    // Passing through 0 on the way does not end or drop the step: the curve still has its inserted
    // point, and the next move to 15 joins as before.
    editor->run(CurveCommands::movePoint(editor->model().activeCurve(), 1, 0, 7));
    editor->run(CurveCommands::movePoint(editor->model().activeCurve(), 1, 15, 7));
    ASSERT_EQ(undo().count(), 1);
    // A joined step keeps the name of its first edit, so the moves after the insertion do not
    // rename it.
    EXPECT_EQ(editor->model().undoName(editor->state().texts().steps),
              QStringLiteral("Insert point"));
    EXPECT_EQ(active(), (std::vector<CurvePoint>{{0, 0}, {5000, 15}, {16000, 0}}));

    // Number 8 differs from 7, so this move starts a second step, although it moves the same
    // point.
    editor->run(
        CurveCommands::movePoint(editor->model().activeCurve(), 1, 20, 8)); // the next press
    ASSERT_EQ(undo().count(), 2);
    EXPECT_EQ(editor->model().undoName(editor->state().texts().steps),
              QStringLiteral("Move point"));
    editor->model().undo();
    EXPECT_EQ(active()[1].advance, 15.0f);
    // One undo takes back the insertion and the four moves together, from 15 degrees straight to
    // the curve with its two end points.
    editor->model().undo();
    EXPECT_EQ(active(), IgnitionCurve::StraightPoints());
}

TEST_F(UndoStepsTest, aHeldKeyIsOneStepAndEachPressAnother)
{
    SetUpDocument(*editor, [&](Project& d) {
        d.curves[0].points = {{0, 0}, {5000, 10}, {16000, 0}};
    });
    // The four repeats share the number -1 and add up in one step: 4 times 0.25 raises the advance
    // from 10 to 11. The nudge after the loop has the number -2 and becomes a step of its own,
    // from 5000 to 5050 rpm.
    for (int repeat = 0; repeat < 4; ++repeat)
        editor->run(PointCommands::nudge(editor->model().activeCurve(), 1, 0, 0.25f, -1));
    editor->run(PointCommands::nudge(editor->model().activeCurve(), 1, 50, 0, -2));
    ASSERT_EQ(undo().count(), 2);
    EXPECT_EQ(active()[1], (CurvePoint{5050, 11}));
    editor->model().undo();
    EXPECT_EQ(active()[1], (CurvePoint{5000, 11}));
    editor->model().undo();
    EXPECT_EQ(active()[1], (CurvePoint{5000, 10}));
}

TEST_F(UndoStepsTest, aRefusedCellEditIsNoStep)
{
    SetUpDocument(*editor, [&](Project& d) {
        d.curves[0].points = {{0, 0}, {5000, 10}, {16000, 0}};
    });
    // The rpm lies beyond the curve's end at 16000. The edit gives the reason back and leaves both
    // the point and the stack as they were.
    EXPECT_EQ(SetActivePoint(*editor, 1, {17000, 10}), PointProblem::RpmOutOfRange);
    EXPECT_EQ(undo().count(), 0);
    EXPECT_EQ(active()[1], (CurvePoint{5000, 10}));
}

TEST_F(UndoStepsTest, pointEditsKeepTheCurvesShape)
{
    // The end points stay, and a full curve takes no further point.
    editor->run(CurveCommands::deletePoint(editor->model().activeCurve(), 0));
    // The new curve has just two points, so index 1 is its last one. Both deletions meet an end
    // point and are ignored.
    editor->run(CurveCommands::deletePoint(editor->model().activeCurve(), 1));
    EXPECT_EQ(active().size(), 2u);
    std::vector<CurvePoint> full;
    // The points rise in steps of 32 rpm: 0, 32, 64 and so on.
    for (int i = 0; i < kMaxCurvePoints; ++i)
        full.push_back({float(i * 32), 0});
    SetUpDocument(*editor, [&](Project& d) { d.curves[0].points = full; });
    // The point at 1 rpm would fit in order between 0 and 32, so it is the full curve that keeps
    // it out and not its place.
    editor->run(CurveCommands::insertPoint(editor->model().activeCurve(), 1, {1, 1}, 1));
    EXPECT_EQ(active().size(), std::size_t(kMaxCurvePoints));
    EXPECT_EQ(undo().count(), 0);
}

TEST_F(UndoStepsTest, commandsRunAsOneStepAreOneStep)
{
    // The whole function is one command, however many fields it sets. One undo gives back the six
    // curves, the limiter "none" and the gear time 0 together.
    editor->run(EditCommand{.name = &UndoTexts::setData, .change = [](Project& p) {
                                SetCurveCount(p, 1);
                                p.curves[0].limiter = QStringLiteral("9000");
                                p.gearing = 1;
                                p.gear_time = 120;
                            }});
    ASSERT_EQ(undo().count(), 1);
    EXPECT_EQ(editor->model().undoName(editor->state().texts().steps), QStringLiteral("Set Data"));
    editor->model().undo();
    EXPECT_EQ(editor->project().curve_count, 6);
    EXPECT_EQ(editor->project().curves[0].limiter, QStringLiteral("none"));
    EXPECT_EQ(editor->project().gear_time, 0);
}

TEST_F(UndoStepsTest, savingMarksTheProjectUnmodifiedUntilTheNextStep)
{
    editor->run(CurveCommands::stepLimiter(0, -1, editor->state().noneWord()));
    ASSERT_TRUE(editor->files().save(dir.filePath(QStringLiteral("p.tbp"))));
    EXPECT_FALSE(editor->model().isModified());
    // The saved state is a place in the undo history. Going back from it makes the project differ
    // from the file, and redo returns to the same place, so the project counts as unmodified again
    // without another save.
    editor->model().undo();
    EXPECT_TRUE(editor->model().isModified());
    editor->model().redo();
    EXPECT_FALSE(editor->model().isModified());
}

TEST_F(UndoStepsTest, stepsTakenBeforeALanguageSwitchAreNamedInTheNewLanguage)
{
    editor->run(OptionCommands::togglePowerJet());
    editor->run(OptionCommands::setCurveCount(2));
    editor->ApplyLanguage(4);
    // Both steps were made before the switch, yet their names are now read from the texts of
    // language 4. After the undo the curve count is the step to redo, and the power jet step below
    // it is the next to undo.
    EXPECT_EQ(editor->model().undoName(editor->state().texts().steps),
              SnippetsFor(4).steps.curveCount);
    editor->model().undo();
    EXPECT_EQ(editor->model().redoName(editor->state().texts().steps),
              SnippetsFor(4).steps.curveCount);
    EXPECT_EQ(editor->model().undoName(editor->state().texts().steps),
              SnippetsFor(4).steps.dorodOra);
}

TEST_F(UndoStepsTest, noEditLeavesANegativeZeroThatANoChangeStepWouldTurn)
{
    // -0 reads as 0 but is saved as "-0.00"; an edit that made it 0 was then
    // taken for no change, and undo no longer gave the saved file back.
    const std::vector<CurvePoint> negative = {{0, -2}, {5000, -10}, {16000, -4}};
    // Each case reaches zero by another way. In floating point -10 times 0 is -0, so the scaling
    // would make the sign by itself, while the cell, the generator and the pasted text are handed
    // a negative zero directly.
    const Case cases[] = {
        {"scale by 0%",
         [](ProjectEditor& e) {
             e.run(RangeCommands::scaleAdvance(e.model().activeCurve(), {0, 2}, 0));
         }},
        {"a cell",
         [](ProjectEditor& e) {
             SetActivePoint(e, 1, {5000, -0.0f});
         }},
        {"generated",
         [](ProjectEditor& e) {
             e.run(CurveCommands::replacePoints(&UndoTexts::generateCurve, e.model().activeCurve(),
                                                GenerateCurve({-0.0, 1500, 0, 7000, 0})));
         }},
        {"pasted",
         [](ProjectEditor& e) {
             e.run(CurveCommands::replacePoints(&UndoTexts::pastePoints, e.model().activeCurve(),
                                                ReadPointsText("0 -0\n16000 -0.0\n").points));
         }},
    };
    for (const Case& c : cases) {
        SetUpDocument(*editor, [&](Project& d) { d.curves[0].points = negative; });
        editor->model().clearHistory();
        c.command(*editor);
        for (const CurvePoint& point : active()) {
            // An rpm may carry no minus sign at all, but an advance may really be negative: after
            // the cell edit the neighbours are still -2 and -4. For the advance just a zero with a
            // sign is wrong, and since -0 == 0 holds, the sign bit has to be asked for separately.
            EXPECT_FALSE(std::signbit(point.rpm)) << c.text;
            EXPECT_FALSE(point.advance == 0 && std::signbit(point.advance))
                << c.text << " at " << point.rpm;
        }
    }

    SetUpDocument(*editor, [&](Project& d) { d.curves[0].points = negative; });
    editor->run(RangeCommands::scaleAdvance(editor->model().activeCurve(), {0, 2}, 0));
    const QString saved = dir.filePath(QStringLiteral("saved.tbp"));
    ASSERT_TRUE(editor->files().save(saved));
    EXPECT_FALSE(ReadFile(saved).contains("-0.00"));
    // If a negative zero had been saved, an edit that turns it into 0 would compare as no change,
    // and the second file would differ from the first while the project still counted as
    // unmodified.
    editor->run(PointCommands::nudge(editor->model().activeCurve(), 0, 50, 0,
                                     -1)); // the first point's rpm stays: nothing moves
    EXPECT_FALSE(editor->model().isModified());
    const QString again = dir.filePath(QStringLiteral("again.tbp"));
    ASSERT_TRUE(editor->files().save(again));
    EXPECT_EQ(ReadFile(again), ReadFile(saved));
}

TEST_F(UndoStepsTest, keysCellsAndToolsStayUnderTheLimitLineAsTheMouseDoes)
{
    // The no-engine project: the line lies at most at the tooth angle, 62°.
    const Case cases[] = {
        {"40 times Shift+Up",
         [](ProjectEditor& e) {
             // Each press has a number of its own, from -1 down to -40, so these are 40 separate
             // steps. Starting at 40 degrees they would reach 80, well above the line.
             for (int press = 0; press < 40; ++press)
                 e.run(PointCommands::nudge(e.model().activeCurve(), 1, 0, 1, -1 - press));
         }},
        {"scale by 1000%",
         [](ProjectEditor& e) {
             e.run(RangeCommands::scaleAdvance(e.model().activeCurve(), {0, 2}, 1000));
         }},
        {"add 90",
         [](ProjectEditor& e) {
             e.run(RangeCommands::addDegrees(e.model().activeCurve(), {0, 2}, 90));
         }},
        {"a cell",
         [](ProjectEditor& e) {
             SetActivePoint(e, 1, {5000, 80});
         }},
    };
    for (const Case& c : cases) {
        SetUpDocument(*editor, [&](Project& d) {
            d.curves[0].points = {{0, 1}, {5000, 40}, {16000, 25}};
        });
        c.command(*editor);
        EXPECT_TRUE(PointsAboveLimit(editor->project()).isEmpty()) << c.text;
        // Scaling or adding would have taken this point from 1 to 10 or 91. It has to keep its
        // value, since the tools leave points in that range alone.
        EXPECT_EQ(active()[0].advance, 1.0f) << c.text; // below the digital start
    }
    // A single cell edit also tells its caller why the value was not taken as typed.
    EXPECT_EQ(SetActivePoint(*editor, 1, {5000, 80}), PointProblem::AboveLimit);
}
