// The expert settings as the project takes them back from the expert dialog.
#include "DocumentSetUp.h"
#include "EditorFixture.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// Each test prepares a project through the editor, runs EngineCommands::expertValues with the
// dialog's values and a flag for OK (true) or Cancel (false), and then reads the project back.
class ExpertSettingsTest : public EditorFixture
{
protected:
    // This is the live project and shows later changes, so a test that compares with an earlier
    // state has to copy it first.
    const Project& p() const { return editor->project(); }

    // The last check reads the engine list itself, so brand and name must both have taken effect.
    // A failed ASSERT leaves only this helper; the calling test goes on.
    void selectEngine(const QString& brand, const QString& name)
    {
        editor->lists().offerBrand(brand);
        ASSERT_TRUE(editor->SelectEngineByName(name));
        ASSERT_EQ(editor->lists().engines().selectedText(), name);
    }

    // Values the dialog could return: none of them equal to A-100's.
    static ExpertValues Entered()
    {
        // No correction is set here, which on OK means that the project keeps the one it has; a
        // test that wants another adds points and path itself.
        ExpertValues values;
        values.offset = -10.0f;
        values.tooth = 45.0f;
        values.digitalStart = 2500;
        values.alternativeProgram = true;
        return values;
    }

    // Rises from 1 at 0 rpm to 3 at 8000, so the value at 4000 is 2, while corr-a.cor gives 1
    // there.
    static const inline std::vector<CurvePoint> kChosenPoints = {
        {0.0f, 1.0f}, {8000.0f, 3.0f}, {16000.0f, 3.0f}};
};

// Cancel takes nothing back: the project keeps every value, even the
// program variant 2 the dialog's check box cannot show, gets no undo step and
// no changed mark, and a project without an engine gets no values of its own
// (a unit that takes any engine would be programmed with values nobody chose).
TEST_F(ExpertSettingsTest, cancelLeavesTheProjectAsItWas)
{
    const struct
    {
        QString brand;
        QString engine;
    } cases[] = {
        {u"Alpha"_s, u"A-100"_s},
        {u"Alpha"_s, u"Twin 120"_s},
        {u"Alpha"_s, u"Twin 80"_s}, // program variant 2
        {QString(), QString()},     // no engine
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.engine.toStdString());
        editor->files().newProject();
        if (!c.engine.isEmpty())
            selectEngine(c.brand, c.engine);
        // Selecting an engine may itself leave an undo step and a changed mark; clearing both here
        // makes anything found below the work of the cancelled commands.
        editor->model().clearHistory();
        editor->model().markSaved();
        const Project before = p();
        const QString listed = editor->lists().engines().selectedText();

        // Correction and path stand for a file chosen in the dialog, so they start empty even for
        // A-100, which has a correction.
        const ExpertValues opening = ExpertValuesOf(editor->project());
        EXPECT_FALSE(opening.correction);
        EXPECT_TRUE(opening.correctionPath.isEmpty());
        // Cancel is tried twice: with the values as opened, where a lossy round trip would show,
        // and then with changed ones.
        editor->run(EngineCommands::expertValues(opening, false));
        ExpertValues entered = Entered();
        entered.correction = kChosenPoints;
        entered.correctionPath = u"/elsewhere/c.cor"_s;
        editor->run(EngineCommands::expertValues(entered, false));

        EXPECT_TRUE(p().expert == before.expert);
        EXPECT_FALSE(p().expert.own_values);
        EXPECT_EQ(p().angle_scale.limit_margin, before.angle_scale.limit_margin);
        EXPECT_EQ(p().angle_scale.latency_factor, before.angle_scale.latency_factor);
        EXPECT_EQ(p().engine_name, before.engine_name);
        EXPECT_EQ(p().motornr, before.motornr);
        EXPECT_EQ(editor->lists().engines().selectedText(), listed);
        EXPECT_EQ(p().correction.points, before.correction.points);
        EXPECT_EQ(editor->model().undoStack().count(), 0);
        EXPECT_FALSE(editor->model().isModified());
    }
}

TEST_F(ExpertSettingsTest, okDetachesTheProjectFromItsEngineAndKeepsItsCorrection)
{
    selectEngine(u"Alpha"_s, u"A-100"_s);
    const auto enginePoints = p().correction.points;
    ASSERT_EQ(enginePoints.size(), 3u); // corr-a.cor
    // Selecting the engine may have counted already, so only the increase is checked.
    const int refreshesBefore = refreshes;
    const int repaintsBefore = repaints;

    editor->run(EngineCommands::expertValues(Entered(), true));

    EXPECT_EQ(p().expert.offset_angle, -10.0f);
    EXPECT_EQ(p().expert.tooth_angle, 45.0f);
    EXPECT_EQ(p().expert.digital_start_rpm, 2500);
    EXPECT_EQ(p().expert.program_variant, 1);
    // Detached: "none" without the blank of "no engine", the motor number stays.
    EXPECT_EQ(p().engine_name, u"none"_s);
    EXPECT_EQ(p().motornr, 100);
    // Row 0 is the list's entry with the leading blank; the project's own name is stored without
    // it, so the two texts differ on purpose.
    EXPECT_EQ(editor->lists().engines().selected, 0);
    EXPECT_EQ(editor->lists().engines().selectedText(), u" none"_s);
    EXPECT_EQ(p().expert.correction_name, u"corr-a.cor"_s);
    EXPECT_EQ(p().correction.points, enginePoints);

    const QString info = ProjectInfoText(editor->project(), editor->state().texts());
    EXPECT_TRUE(info.contains(u"Tooth:  45.00\u00b0"_s)) << info.toStdString();
    EXPECT_TRUE(info.contains(u"Start Digital 2500 RPM"_s)) << info.toStdString();
    EXPECT_TRUE(info.contains(u"Offset Value: -10.00\u00b0"_s)) << info.toStdString();
    EXPECT_TRUE(info.contains(u"Accurate Program"_s)) << info.toStdString();
    EXPECT_GT(refreshes, refreshesBefore);
    EXPECT_GT(repaints, repaintsBefore);
}

TEST_F(ExpertSettingsTest, aChosenCorrectionFileBecomesTheProjectsOnlyOnOk)
{
    // The test never writes this file: points and path travel together in the values.
    const QString path = installation.correctionsFolder() + u"chosen.cor"_s;
    for (const bool accepted : {true, false}) {
        SCOPED_TRACE(accepted ? "OK" : "Cancel");
        editor->files().newProject();
        selectEngine(u"Alpha"_s, u"A-100"_s);
        const auto enginePoints = p().correction.points;
        ExpertValues values = Entered();
        values.correction = kChosenPoints;
        values.correctionPath = path;

        editor->run(EngineCommands::expertValues(values, accepted));

        // A chosen file is kept with its full path, an engine's own correction with its bare file
        // name.
        EXPECT_EQ(p().expert.correction_name, accepted ? path : u"corr-a.cor"_s);
        EXPECT_EQ(p().correction.points, accepted ? kChosenPoints : enginePoints);
        EXPECT_EQ(ProjectInfoText(editor->project(), editor->state().texts())
                      .contains(u"Correction Curve:\t"_s + path),
                  accepted);
        // The conversion and the graph look the correction up through the project.
        EXPECT_EQ(p().EvaluateCurve(kCurveCount, 4000), accepted ? 2.0f : 1.0f);
    }
}

// Step times count gives the axis top. Margin and latency factor go with the program: -2 and 4
// without the alternative program, -1 and 15 with it.
struct ScaleCase
{
    float tooth;
    bool alternative;
    float gridStep;
    int stepCount;
    float axisTop;
    float limitMargin;
    float latencyFactor;
};

TEST_F(ExpertSettingsTest, theAngleScaleFollowsTheNewToothAngleAndProgram)
{
    // 25 still fits ten steps of 2.5; 25.01 needs the next step, 5, and six of them to reach 30.
    const ScaleCase cases[] = {
        {10.0f, false, 1.0f, 10, 10.0f, -2.0f, 4.0f},
        {25.0f, true, 2.5f, 10, 25.0f, -1.0f, 15.0f},
        {25.01f, false, 5.0f, 6, 30.0f, -2.0f, 4.0f},
        {80.0f, true, 10.0f, 8, 80.0f, -1.0f, 15.0f},
    };
    for (const ScaleCase& c : cases) {
        SCOPED_TRACE(testing::Message() << "tooth " << c.tooth);
        editor->files().newProject();
        selectEngine(u"Alpha"_s, u"Twin 120"_s); // tooth 62: step 10, top 70
        // Only tooth angle and program are changed. No expected top equals the 70 of Twin 120, so
        // a scale left as it was would fail in each case.
        ExpertValues values = ExpertValuesOf(editor->project());
        values.tooth = c.tooth;
        values.alternativeProgram = c.alternative;

        editor->run(EngineCommands::expertValues(values, true));

        const AngleScale& scale = p().angle_scale;
        EXPECT_EQ(scale.grid_step, c.gridStep);
        EXPECT_EQ(scale.step_count, c.stepCount);
        EXPECT_EQ(scale.axis_top, c.axisTop);
        EXPECT_EQ(scale.limit_margin, c.limitMargin);
        EXPECT_EQ(scale.latency_factor, c.latencyFactor);
    }
}

} // namespace
