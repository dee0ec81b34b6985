/*
 * Drives a ProjectEditor through its public commands and checks the project, the menu marks, the
 * brand and engine lists, the texts and the messages that result. The fixture supplies the editor,
 * an engine catalogue, the installation settings and a message sink, and a test that changes the
 * installation or the catalogue does so before makeEditor() or the selection that must see it.
 * Most tests begin with InitialProject(), apply an engine by name or by number, and then compare
 * what was replaced with what was kept. A few write to the project directly, or call functions
 * such as UpdateAngleScale on it, to reach states that the commands do not produce.
 */
#include "EditorFixture.h"
#include "EditorTestAccess.h"
#include "EngineRules.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

using Visible = std::array<bool, kCurveCount>;

// The leading space belongs to the name: the engine name and the list entry carry it, while
// limiters and the correction name use the plain word "none".
const QString kNoEngineName = u" none"_s;

class ProjectEditorTest : public EditorFixture
{
protected:
    // Asks the current editor for its project at each call, so a test that calls makeEditor()
    // again never works on a reference taken from the earlier editor.
    Project& p() { return SetUpProject(*editor); }

    // An engine with power jets and a shift-delay input, edited a little:
    // everything a new project or a new engine has to undo.
    void editAProject()
    {
        // Repeated calls need a fresh start: visibility goes back to curve 1 alone, so
        // ToggleCurveVisible(2) below turns curve 3 on each time and does not hide it on the
        // second call.
        editor->InitialProject();
        editor->SelectBrand(u"Alpha"_s);
        ASSERT_TRUE(editor->SelectEngineByName(u"Twin 120"_s));
        editor->ToggleJet1();
        editor->StepJetValue(1, 0, 1);
        editor->StepJetValue(2, 1, 1);
        // The fresh project has a shift-delay time of 0, so this step gives the 40 that later
        // tests expect to find again.
        editor->StepGearTime(40);
        editor->SetShiftDelaySpark(true);
        // Must come before SelectActiveCurve(4), because a row beyond the curve count is refused
        // and the active curve would stay at 0.
        editor->SetCurveCount(6);
        editor->SelectActiveCurve(4);
        editor->ToggleCurveVisible(2);
        // Curve 4 gets both a limiter and an extra point because clearing the engine treats them
        // differently: the points go back to the straight line and the limiter stays.
        p().curves[3].limiter = u"5000"_s;
        p().curves[3].points.insert(p().curves[3].points.begin() + 1, CurvePoint{8000.0f, 12.5f});
        p().correction.points = {{0.0f, 1.0f}, {16000.0f, 1.0f}};
    }

    // Checks just the values that an engine record brings, plus the curve points and the list
    // entry. Limiters, visibility, shift delay and the angle scale are left to the callers, since
    // a new project resets them while clearing the engine keeps the first three and recalculates
    // the scale.
    void expectNoEngine()
    {
        EXPECT_EQ(p().motornr, 0);
        EXPECT_EQ(p().engine_name, kNoEngineName);
        EXPECT_EQ(p().expert.correction_name, u"none"_s);
        EXPECT_EQ(p().expert.offset_angle, 0.0f);
        EXPECT_EQ(p().expert.program_variant, 0);
        EXPECT_EQ(p().expert.tooth_angle, 62.0f);
        EXPECT_EQ(p().expert.digital_start_rpm, 1000);
        EXPECT_EQ(p().limiter_mode, 0);
        EXPECT_FALSE(p().power_jet_available);
        EXPECT_EQ(p().valve_control, 0);
        EXPECT_EQ(p().correction.points, CorrectionCurve::FlatPoints());
        for (const IgnitionCurve& curve : p().curves)
            EXPECT_EQ(curve.points, IgnitionCurve::StraightPoints());
        // The list has to follow the project, so its own " none" entry must be selected and not
        // the engine shown before.
        EXPECT_EQ(editor->engineList().selectedText(), kNoEngineName);
    }
};

// ---------------------------------------------------------------- new project

TEST_F(ProjectEditorTest, newProjectWithoutStandardOptionsReturnsToTheBuiltInDefaults)
{
    editAProject();
    // Read after the edits, so only resets caused by the call below count. The check asks for
    // growth and not for an exact number.
    const int resetsBefore = editingResets;

    editor->InitialProject();

    expectNoEngine();
    EXPECT_EQ(p().gearing, 0);
    EXPECT_EQ(p().gear_time, 0);
    EXPECT_EQ(p().curve_count, 2);
    EXPECT_EQ(p().max_rpm, 16000);
    EXPECT_EQ(p().table_base_rpm, 550);
    EXPECT_EQ(p().v, (JetThresholds{}));
    EXPECT_EQ(p().w, (JetThresholds{}));
    // The fresh scale is not the one UpdateAngleScale() derives from the 62 degree tooth, which
    // would be 7 steps of 10 up to 70. Here 7 steps of 5 give the top of 35.
    const AngleScale& scale = p().angle_scale;
    EXPECT_EQ(scale.limit_margin, -2.0f);
    EXPECT_EQ(scale.latency_factor, 4.0f);
    EXPECT_EQ(scale.grid_step, 5.0f);
    EXPECT_EQ(scale.step_count, 7);
    EXPECT_EQ(scale.axis_top, 35.0f);
    for (const IgnitionCurve& curve : p().curves)
        EXPECT_EQ(curve.limiter, u"none"_s);
    EXPECT_EQ(visibleCurves(), (Visible{true, false, false, false, false, false}));
    EXPECT_EQ(p().active_curve, 0);
    EXPECT_GT(editingResets, resetsBefore);

    // The menu shows the built-in two curves, no power jets and the shift delay "off".
    EXPECT_EQ(editor->marks().curveCount, (std::array<bool, 3>{false, true, false}));
    EXPECT_FALSE(editor->marks().dorodOra);
    EXPECT_TRUE(editor->marks().shiftDelayMode[0]);
    EXPECT_FALSE(editor->marks().shiftDelayMode[1]);
    EXPECT_FALSE(editor->marks().shiftDelayMode[2]);
    // Having no standard options is an ordinary start, so it must not produce a message.
    EXPECT_TRUE(sink.messages.empty());
}

TEST_F(ProjectEditorTest, newProjectAppliesTheStandardOptionsOverTheEngine)
{
    // Engine 120 brings jet 2 and make contact; the later lines override both.
    writeStandardOptions("motornr = 120\r\ncurve_count = 6\r\nvalve_control = 1\r\n"
                         "comm_port = 3\r\ngearing = 2\r\nspark = 1");
    makeEditor();
    editor->InitialProject();

    EXPECT_EQ(p().motornr, 120);
    EXPECT_EQ(p().engine_name, u"Twin 120"_s);
    EXPECT_EQ(editor->standardMotorNr(), 120);
    EXPECT_EQ(editor->standardCurveCount(), 6);
    EXPECT_EQ(editor->portChoice(), 3);

    EXPECT_EQ(p().curve_count, 6);
    EXPECT_FALSE(editor->marks().curveCount[0]);
    EXPECT_FALSE(editor->marks().curveCount[1]);
    // The marks have one slot per menu entry, not one per curve: slot 1 means two curves and slot
    // 2 means six.
    EXPECT_TRUE(editor->marks().curveCount[2]);
    expectRowControlsEnabled(6);
    // Raising the curve count enables more rows but shows no further curve.
    EXPECT_EQ(visibleCurves(), (Visible{true, false, false, false, false, false}));
    EXPECT_EQ(p().active_curve, 0);

    // Engine 120 alone would give valve control 2. The option line makes it 1, which moves the use
    // and the enabled controls from jet 2 to jet 1.
    EXPECT_EQ(p().valve_control, 1);
    EXPECT_TRUE(p().power_jet_available);
    EXPECT_EQ(p().jet1_on, 1);
    EXPECT_EQ(p().jet2_on, 0);
    EXPECT_TRUE(editor->marks().dorodOra);
    EXPECT_EQ(editor->marks().jetControls, (std::array<bool, 2>{true, false}));

    // The engine's shift-delay input would set mode 1, so a 2 here shows that the option line was
    // applied after the engine.
    EXPECT_EQ(p().gearing, 2);
    EXPECT_FALSE(editor->marks().shiftDelayMode[0]);
    EXPECT_FALSE(editor->marks().shiftDelayMode[1]);
    EXPECT_TRUE(editor->marks().shiftDelayMode[2]);
    EXPECT_TRUE(p().spark);
    // The two marks are alternatives: with spark set, the retarded entry is marked and the
    // no-spark entry is not.
    EXPECT_TRUE(editor->marks().retarded);
    EXPECT_FALSE(editor->marks().noSpark);

    EXPECT_EQ(p().project_file_name, u"Untitled"_s);
    EXPECT_EQ(editor->caption(), u"Quorvel 1.0 - Untitled.tbp"_s);
    EXPECT_EQ(editor->brandList().selectedText(), u"Alpha"_s);
    // Names are ordered as text, so "Twin 120" comes before "Twin 80", and the " none" entry leads
    // the list.
    EXPECT_EQ(editor->engineList().items,
              (QStringList{kNoEngineName, u"A-100"_s, u"Twin 120"_s, u"Twin 80"_s}));
    EXPECT_EQ(editor->engineList().selectedText(), u"Twin 120"_s);
}

TEST_F(ProjectEditorTest, standardOptionsOutsideTheMenuAreHeldToIt)
{
    editor->InitialProject();
    // Values other than the expected ones are set first, so the 6 curves and mode 0 below cannot
    // be leftovers from before the options were read.
    editor->SetCurveCount(1);
    editor->SetShiftDelayMode(1);
    writeStandardOptions("curve_count = 4\r\ngearing = 7\r\n");
    // The editor is not rebuilt here: InitialProject() reads the standard options again each time,
    // so a file written in between takes effect.
    editor->InitialProject();

    // No unit takes 4 curves: 6, so that no curve is lost, with its mark.
    EXPECT_EQ(p().curve_count, 6);
    EXPECT_EQ(editor->standardCurveCount(), 6);
    EXPECT_FALSE(editor->marks().curveCount[0]);
    EXPECT_FALSE(editor->marks().curveCount[1]);
    EXPECT_TRUE(editor->marks().curveCount[2]);
    // Unlike the curve count, which is raised to the nearest choice that loses nothing, an unknown
    // shift-delay mode falls back to 0, which is "off".
    EXPECT_EQ(p().gearing, 0);
    EXPECT_TRUE(editor->marks().shiftDelayMode[0]);
}

// ---------------------------------------------------------------- selecting an engine

struct EngineCase
{
    // The name is what gets looked up. The other fields are what the project must hold afterwards,
    // which can differ from the raw catalogue record.
    QString name;
    int motornr;
    QString brand;
    QString correction;
    float offset;
    float tooth;
    int variant;
    int digitalStart;
    int valveControl;
    int limiterMode;
    int gearing;
    bool powerJets;
    bool special;
};

TEST_F(ProjectEditorTest, selectingByNameAppliesTheRecordOfThatName)
{
    CEngine shiftOnly;
    shiftOnly.motor_nr = 410;
    shiftOnly.brand = u"Delta"_s;
    shiftOnly.engine_name = u"Shift Only"_s;
    shiftOnly.tooth_angle = 50.0;
    shiftOnly.correction_name = u"none"_s;
    shiftOnly.program_variant = 2.7; // truncated, not rounded
    shiftOnly.offset_angle = 0.25;
    // Together with the truncated program variant, this record covers a combination that the other
    // rows lack: shift-delay mode 1 with valve control 0 and no power jets.
    shiftOnly.option_flags = 10; // a shift-delay input but no power jets
    shiftOnly.digital_start_rpm = 900;
    catalogue.Insert(shiftOnly);

    // The expected correction is the one in force after loading. B-150 names missing.cor, which
    // cannot be loaded, so its row expects "none".
    const EngineCase cases[] = {
        {u"A-100"_s, 100, u"Alpha"_s, u"corr-a.cor"_s, 1.5f, 35.0f, 0, 1200, 1, 0, 0, true, false},
        {u"Twin 80"_s, 80, u"Alpha"_s, u"none"_s, -2.0f, 10.0f, 2, 800, 0, 0, 0, false, false},
        {u"Twin 120"_s, 120, u"Alpha"_s, u"none"_s, 0.0f, 62.0f, 1, 3000, 2, 1, 1, true, false},
        {u"B-150"_s, 150, u"Beta"_s, u"none"_s, 0.0f, 25.0f, 0, 2000, 3, 1, 0, true, false},
        {u"Tri 190"_s, 190, u"Gamma"_s, u"none"_s, 0.0f, 62.0f, 1, 3200, 3, 1, 1, true, true},
        // Two records with this name: the later one (310) stays applied.
        {u"Same Name"_s, 310, u"Beta"_s, u"none"_s, 1.0f, 42.5f, 1, 1500, 2, 1, 0, true, false},
        {u"Shift Only"_s, 410, u"Delta"_s, u"none"_s, 0.25f, 50.0f, 2, 900, 0, 0, 1, false, false},
    };
    for (const EngineCase& c : cases) {
        SCOPED_TRACE(c.name.toStdString());
        // Each round starts from a new project so that one engine's settings cannot satisfy the
        // checks meant for the next.
        editor->InitialProject();
        // State the engine must replace: another shift delay, set thresholds.
        editor->SetShiftDelayMode(2);
        editor->StepGearTime(30);
        editor->StepJetValue(1, 0, 1);
        editor->StepJetValue(2, 0, 1);

        EXPECT_TRUE(editor->SelectEngineByName(c.name));

        EXPECT_EQ(p().motornr, c.motornr);
        EXPECT_EQ(p().engine_name, c.name);
        EXPECT_EQ(p().brand_name, c.brand);
        EXPECT_EQ(p().expert.correction_name, c.correction);
        EXPECT_EQ(p().expert.offset_angle, c.offset);
        EXPECT_EQ(p().expert.tooth_angle, c.tooth);
        EXPECT_EQ(p().expert.program_variant, c.variant);
        EXPECT_EQ(p().expert.digital_start_rpm, c.digitalStart);
        EXPECT_EQ(p().valve_control, c.valveControl);
        EXPECT_EQ(p().limiter_mode, c.limiterMode);
        EXPECT_EQ(p().gearing, c.gearing);
        EXPECT_EQ(p().power_jet_available, c.powerJets);
        EXPECT_EQ(p().special_190, c.special);
        // Thresholds go back to their defaults even for engines that have power jets, because
        // values set for one engine must not carry over to another.
        EXPECT_EQ(p().v, (JetThresholds{}));
        EXPECT_EQ(p().w, (JetThresholds{}));
        // The shift-delay time survives only while the engine has the input.
        EXPECT_EQ(p().gear_time, c.gearing != 0 ? 30 : 0);
        // Exactly one of the three modes may be marked, the one whose index equals gearing. For
        // gearing 1 the marks are off, on, off.
        for (int mode = 0; mode < 3; ++mode)
            EXPECT_EQ(editor->marks().shiftDelayMode[std::size_t(mode)], mode == c.gearing);
        EXPECT_EQ(editor->marks().shiftDelay, c.gearing != 0);
        EXPECT_EQ(editor->marks().dorodOra, c.powerJets);
        EXPECT_EQ(editor->marks().jetGroup, c.powerJets);
    }
}

TEST_F(ProjectEditorTest, engineWithAShiftInputEnablesJetTwoOnlyWhenItIsInUse)
{
    for (int jet2InUse : {0, 1}) {
        SCOPED_TRACE(jet2InUse);
        editor->InitialProject();
        // The starting state of jet 2 is not taken for granted: the toggle is used only when the
        // state differs from the one this round needs.
        if (jet2InUse != p().jet2_on)
            editor->ToggleJet2();

        ASSERT_TRUE(editor->SelectEngineByName(u"Twin 120"_s)); // catalogue flags 12

        EXPECT_EQ(p().valve_control, 2);
        EXPECT_EQ(p().gearing, 1);
        EXPECT_TRUE(p().power_jet_available);
        EXPECT_EQ(p().jet2_on, jet2InUse); // kept through the engine change
        EXPECT_TRUE(editor->marks().dorodOra);
        EXPECT_TRUE(editor->marks().shiftDelayMode[1]);
        // The jet 2 controls follow jet2_on, while those of jet 1 stay disabled with this engine
        // in both rounds. The surrounding group is enabled either way, because the engine has
        // power jets.
        EXPECT_EQ(editor->marks().jetControls, (std::array<bool, 2>{false, jet2InUse == 1}));
        EXPECT_TRUE(editor->marks().jetGroup);
    }
}

TEST_F(ProjectEditorTest, aNameWithoutAnAdmittedRecordLeavesTheNoEngineState)
{
    // "a-100" fails although "A-100" exists, so names are matched with their case. The empty name
    // and the list's own " none" entry are no engines either.
    const QString names[] = {u"Nonexistent"_s, u"a-100"_s, u"Zero tooth"_s, u""_s, kNoEngineName};
    for (const QString& name : names) {
        SCOPED_TRACE(name.toStdString());
        // An engine with many edits is put back before each name, so a failed lookup has to clear
        // real values and cannot pass by leaving a blank project alone.
        editAProject();
        const Visible visibleBefore = visibleCurves();

        EXPECT_FALSE(editor->SelectEngineByName(name));

        expectNoEngine();
        // The curves lose their points but keep their limiters and visibility.
        EXPECT_EQ(p().curves[3].limiter, u"5000"_s);
        EXPECT_EQ(visibleCurves(), visibleBefore);
    }
}

TEST_F(ProjectEditorTest, theBrandFilterKeepsEnginesOfOtherCategoriesOut)
{
    installation.brandFilter = 1; // category 0 only
    // The filter is changed before the editor is built, so the new editor works with it from the
    // start.
    makeEditor();
    editor->InitialProject();

    EXPECT_FALSE(editor->SelectEngineByName(u"B-150"_s));
    EXPECT_FALSE(editor->SelectEngineByName(u"Same Name"_s));
    // The filter holds for lookup by number too. Because the record is refused, the three-curve
    // rule of engine 190 must not be switched on either.
    editor->SelectEngineByMotorNr(190);
    EXPECT_EQ(p().engine_name, kNoEngineName);
    EXPECT_FALSE(p().special_190);
    EXPECT_TRUE(editor->SelectEngineByName(u"A-100"_s));
}

TEST_F(ProjectEditorTest, correctionIsLoadedOrFlatAndOnlySelectionByNameComplains)
{
    struct Case
    {
        const char* what;
        QByteArray correctionFile; // corr-a.cor of engine 100
        bool byName;
        int motorNr;
        // True when the points must come from the file. Otherwise both the name and the points
        // must fall back to "none" and the flat line.
        bool loaded;
        bool message;
    };
    const QByteArray valid = "count = 3\r\n0 0\r\n8000 2\r\n16000 2.5\r\n";
    // Engine 150 names a file that does not exist, so the valid file written for engine 100 does
    // not help it. A file with a count of 0 is treated like a missing one. Engine 120 has no
    // correction at all, so there is nothing to complain about even when it is selected by name.
    const Case cases[] = {
        {"valid file by name", valid, true, 100, true, false},
        {"valid file by motor number", valid, false, 100, true, false},
        {"missing file by name", valid, true, 150, false, true},
        {"missing file by motor number", valid, false, 150, false, false},
        {"file without points by name", "count = 0\r\n", true, 100, false, true},
        {"file without points by motor number", "count = 0\r\n", false, 100, false, false},
        {"engine without correction by name", valid, true, 120, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        writeCorrection(u"corr-a.cor"_s, c.correctionFile);
        editor->InitialProject();
        // Starts from a level line at 1, which is neither the file's curve nor the flat default,
        // so each outcome shows that the selection replaced the points.
        p().correction.points = {{0.0f, 1.0f}, {16000.0f, 1.0f}};
        // Cleared after the project is set up, so the count below covers messages from the
        // selection alone.
        sink.clear();

        if (c.byName) {
            // The case gives a motor number for both paths, so the name is looked up in the
            // catalogue, and both paths aim at the same record.
            ASSERT_TRUE(
                editor->SelectEngineByName(catalogue.findByMotorNr(c.motorNr)->engine_name));
        } else {
            editor->SelectEngineByMotorNr(c.motorNr);
        }

        ASSERT_EQ(p().motornr, c.motorNr);
        if (c.loaded) {
            EXPECT_EQ(p().expert.correction_name, u"corr-a.cor"_s);
            EXPECT_EQ(p().correction.points,
                      (std::vector<CurvePoint>{{0, 0}, {8000, 2}, {16000, 2.5f}}));
        } else {
            // After a failed load the name is reset along with the points, so the project does not
            // name a correction that it does not contain.
            EXPECT_EQ(p().expert.correction_name, u"none"_s);
            EXPECT_EQ(p().correction.points, CorrectionCurve::FlatPoints());
        }
        // Has to be a fatal check, because the icon test below reads the first message and would
        // go past the end of an empty list.
        ASSERT_EQ(sink.messages.size(), c.message ? 1u : 0u);
        if (c.message) {
            EXPECT_EQ(sink.messages[0].icon, MessageIcon::Error);
        }
    }
}

TEST_F(ProjectEditorTest, selectingByNameShowsTheEngineInTheListsAsTheyAre)
{
    editor->InitialProject();
    editor->SelectBrand(u"Alpha"_s);
    const QStringList alphaEngines = editor->engineList().items;
    ASSERT_EQ(alphaEngines, (QStringList{kNoEngineName, u"A-100"_s, u"Twin 120"_s, u"Twin 80"_s}));

    ASSERT_TRUE(editor->SelectEngineByName(u"Twin 80"_s));
    EXPECT_EQ(editor->brandList().selectedText(), u"Alpha"_s);
    // The engine belongs to the brand already shown, so only the selected entry changes and the
    // items stay as they were.
    EXPECT_EQ(editor->engineList().items, alphaEngines);
    EXPECT_EQ(editor->engineList().selectedText(), u"Twin 80"_s);
}

TEST_F(ProjectEditorTest, selectingByMotorNrListsEveryEngineOfTheBrand)
{
    CEngine race;
    race.motor_nr = 160;
    race.brand = u"Beta"_s;
    race.engine_name = u"B-160 Race"_s;
    race.tooth_angle = 30.0;
    // This category lies outside the filter set below, so browsing the brand must leave the engine
    // out although its brand is Beta.
    race.brand_category = 2;
    catalogue.Insert(race);
    installation.brandFilter = 2; // category 1: the Beta engines but not the race one
    makeEditor();
    editor->InitialProject();
    editor->SelectBrand(u"Beta"_s);
    ASSERT_FALSE(editor->engineList().items.contains(u"B-160 Race"_s));
    sink.clear();

    editor->SelectEngineByMotorNr(150);

    EXPECT_EQ(p().engine_name, u"B-150"_s);
    EXPECT_EQ(editor->brandList().selectedText(), u"Beta"_s);
    // Choosing by number refills the list with the whole brand, so the race engine appears despite
    // the filter. The two records called "Same Name" keep an entry each.
    EXPECT_EQ(editor->engineList().items, (QStringList{kNoEngineName, u"B-150"_s, u"B-160 Race"_s,
                                                       u"Same Name"_s, u"Same Name"_s}));
    EXPECT_EQ(editor->engineList().selectedText(), u"B-150"_s);
    EXPECT_TRUE(sink.messages.empty()); // missing.cor falls back silently
}

// Browsing another brand chooses no engine; whatever then chooses one by its
// number (a file, a unit, a number) shows it, even the engine already there.
TEST_F(ProjectEditorTest, anEngineChosenByNumberIsShownAfterBrowsingAnotherBrand)
{
    const QString path = dir.filePath(u"twin.tbp"_s);
    WriteFile(path, "motornr = 120\r\ncurve_count = 1\r\n");
    // The three ways to choose by number: opening a file, applying data from a unit, and calling
    // the editor directly. In the second, the callback changes only the project it is handed, so
    // bringing the lists up to date is the work of ApplyUnitData().
    const std::function<void()> choices[] = {
        [&] { ASSERT_EQ(editor->OpenProject(path), ProjectEditor::OpenResult::Opened); },
        [&] {
            editor->ApplyUnitData(&UndoTexts::engine, [&](Project& project) {
                SelectEngineByMotorNr(project, editor->engineSource(), 120);
            });
        },
        [&] { editor->SelectEngineByMotorNr(120); },
    };
    for (const auto& choose : choices) {
        editor->InitialProject();
        editor->SelectBrand(u"Alpha"_s);
        ASSERT_TRUE(editor->SelectEngineByName(u"Twin 120"_s));
        // Browsing Gamma moves the lists away while the project still holds Twin 120. The choice
        // that follows therefore selects the same engine again, and an update made only when the
        // number changes would leave the lists on Gamma.
        editor->SelectBrand(u"Gamma"_s);
        ASSERT_EQ(editor->engineList().selectedText(), kNoEngineName);

        choose();

        EXPECT_EQ(p().engine_name, u"Twin 120"_s);
        EXPECT_EQ(editor->brandList().selectedText(), u"Alpha"_s);
        EXPECT_EQ(editor->engineList().selectedText(), u"Twin 120"_s);
    }
}

TEST_F(ProjectEditorTest, anUnknownMotorNrClearsTheEngineButKeepsTheShiftDelay)
{
    editAProject();
    editor->SelectEngineByMotorNr(999);

    expectNoEngine();
    // The jet thresholds belong to the engine and are cleared with it, in contrast to the shift
    // delay checked below.
    EXPECT_EQ(p().v, (JetThresholds{}));
    EXPECT_EQ(p().w, (JetThresholds{}));
    EXPECT_FALSE(editor->marks().dorodOra);
    EXPECT_FALSE(editor->marks().jetGroup);
    // Mode 1 came from engine 120 and the time from editAProject(). An unknown number takes
    // neither away, whereas selecting a known engine without a shift-delay input sets both to 0.
    EXPECT_EQ(p().gearing, 1);
    EXPECT_EQ(p().gear_time, 40);
    EXPECT_TRUE(editor->marks().shiftDelayMode[1]);
}

TEST_F(ProjectEditorTest, clearingTheEngineKeepsLimitersVisibilityAndShiftDelay)
{
    editAProject();
    const Visible visibleBefore = visibleCurves();

    // ClearEngine() works on the bare project. Running it through ApplyUnitData() also lets the
    // editor refresh the engine list and the info text, which are checked below.
    editor->ApplyUnitData(&UndoTexts::engine, [](Project& project) { ClearEngine(project); });

    expectNoEngine();
    EXPECT_EQ(p().curves[3].limiter, u"5000"_s);
    EXPECT_EQ(visibleCurves(), visibleBefore);
    EXPECT_EQ(p().gearing, 1);
    EXPECT_EQ(p().gear_time, 40);
    EXPECT_TRUE(p().spark);
    // Engine 120 ran the accurate program; no engine is the low-latency one at 62 degrees.
    EXPECT_EQ(p().angle_scale.limit_margin, -2.0f);
    EXPECT_EQ(p().angle_scale.latency_factor, 4.0f);
    // 62 degrees lies above 50, so the grid step is 10. It takes 7 such steps to cover 62, which
    // puts the top of the axis at 70.
    EXPECT_EQ(p().angle_scale.grid_step, 10.0f);
    EXPECT_EQ(p().angle_scale.step_count, 7);
    EXPECT_EQ(p().angle_scale.axis_top, 70.0f);
    EXPECT_TRUE(editor->projectInfoText().contains(u"Dorod Ora Disabled"_s));
}

// ---------------------------------------------------------------- advance scale

TEST_F(ProjectEditorTest, angleScaleFollowsTheToothAngle)
{
    struct Case
    {
        float tooth;
        // The grid step in place before the call. It matters only above 100 degrees, where the
        // function keeps it. Elsewhere it differs from the expected step in nearly every case, to
        // show that it was replaced.
        float previousStep;
        float step;
        int count;
        float top;
    };
    // The grid step is 1 up to 10 degrees, 2.5 up to 25, 5 up to 50 and 10 up to 100, with each
    // limit included. The count is the tooth angle divided by the step, rounded up, and the top is
    // count times step: 10.5 / 2.5 = 4.2 gives 5 steps and a top of 12.5, while 25.01 / 5 just
    // passes 5 and gives 6 steps and a top of 30.
    const Case cases[] = {
        {9.5f, 5.0f, 1.0f, 10, 10.0f},
        {10.0f, 5.0f, 1.0f, 10, 10.0f},
        {10.5f, 5.0f, 2.5f, 5, 12.5f},
        {25.0f, 5.0f, 2.5f, 10, 25.0f},
        {25.01f, 2.5f, 5.0f, 6, 30.0f},
        {35.0f, 10.0f, 5.0f, 7, 35.0f},
        {50.0f, 10.0f, 5.0f, 10, 50.0f},
        {62.0f, 5.0f, 10.0f, 7, 70.0f},
        {100.0f, 5.0f, 10.0f, 10, 100.0f},
        // Above 100 degrees the grid step stays what it was.
        {120.0f, 10.0f, 10.0f, 12, 120.0f},
        {120.0f, 2.5f, 2.5f, 48, 120.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.tooth << " after step " << c.previousStep);
        p().expert.tooth_angle = c.tooth;
        p().angle_scale.grid_step = c.previousStep;
        UpdateAngleScale(p());
        EXPECT_EQ(p().angle_scale.grid_step, c.step);
        EXPECT_EQ(p().angle_scale.step_count, c.count);
        EXPECT_EQ(p().angle_scale.axis_top, c.top);
    }
}

TEST_F(ProjectEditorTest, angleScaleMarginsFollowTheProgramVariant)
{
    struct Case
    {
        int variant;
        float margin;
        float latency;
    };
    const Case cases[] = {
        {0, -2.0f, 4.0f}, {1, -1.0f, 15.0f},
        {2, 0.0f, 0.0f},  {3, 7.0f, 9.0f}, // unknown programs keep the previous values
        {-1, 7.0f, 9.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.variant);
        // 7 and 9 are values that no known variant sets, so finding them again afterwards proves
        // that an unknown variant left both fields alone.
        p().angle_scale.limit_margin = 7.0f;
        p().angle_scale.latency_factor = 9.0f;
        p().expert.program_variant = c.variant;
        UpdateAngleScale(p());
        EXPECT_EQ(p().angle_scale.limit_margin, c.margin);
        EXPECT_EQ(p().angle_scale.latency_factor, c.latency);
    }
}

// ---------------------------------------------------------------- Project Info

TEST_F(ProjectEditorTest, projectInfoSummarisesTheProjectInTheInterfaceLanguage)
{
    struct Case
    {
        int language;
        // Left empty for the case that keeps the fresh project without an engine.
        QString engine;
        QString text;
    };
    // The texts are compared exactly, including the tabs, whose number varies with the length of
    // the words in each language. Variant 0 reads as the low latency program, while variant 1 of
    // Twin 120 and variant 2 of Twin 80 both read as the accurate one. Limiter mode 1 gives the
    // "Don't Ignite" wording.
    const Case cases[] = {
        {0, QString(),
         u"# Curves2\t\tDorod Ora Disabled\n\nTooth:  62.00°\t\tStart Digital 1000 RPM\n"
         u"Offset Value: 0.00°\tLimiter: Return To 0°\nCorrection Curve:\tnone\n"
         u"Low Latency Program\tShift Delay Disabled"_s},
        {0, u"A-100"_s,
         u"# Curves2\t\tDorod Ora Enabled\n\nTooth:  35.00°\t\tStart Digital 1200 RPM\n"
         u"Offset Value: 1.50°\tLimiter: Return To 0°\nCorrection Curve:\tcorr-a.cor\n"
         u"Low Latency Program\tShift Delay Disabled"_s},
        {0, u"Twin 120"_s,
         u"# Curves2\t\tDorod Ora Enabled\n\nTooth:  62.00°\t\tStart Digital 3000 RPM\n"
         u"Offset Value: 0.00°\tLimiter: Don't Ignite\nCorrection Curve:\tnone\n"
         u"Accurate Program\tShift Delay Enabled"_s},
        {1, u"Twin 80"_s,
         u"# Curves: 2\t\tDorod Ora Uit\n\nNok:  10.00°\t\tDigitaal Start: 800 TPM\n"
         u"Offset Waarde: -2.00°\tBegrenzing: Terug naar 0°\nCorrectie Curve: \t\tnone\n"
         u"Nauwkeurig Programma\tSchakelonderbreking Uit"_s},
        {2, u"Twin 120"_s,
         u"# Curves: 2\t\tDorod Ora Ermöglicht\n\nZahn:  62.00°\t\tDigitaler Anfang: 3000 U/min\n"
         u"Offsetwert: 0.00°\t\tBegrenzer: Stop Anzünden\nKorrektur Curve: \tnone\n"
         u"Accurate Program\tSchalter Unterbr Ermöglicht"_s},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.engine.toStdString());
        // A new editor starts in English again, so a round does not begin in the language that the
        // previous one switched to.
        makeEditor();
        editor->InitialProject();
        if (!c.engine.isEmpty()) {
            ASSERT_TRUE(editor->SelectEngineByName(c.engine));
        }
        // The switch itself must rebuild the text.
        editor->ApplyLanguage(c.language);
        // Compared as std::string so that a failure prints the text in readable form.
        EXPECT_EQ(editor->projectInfoText().toStdString(), c.text.toStdString());
        // The window's columns hold the same words, line by line.
        const QStringList lines = c.text.split(u'\n');
        const QList<QStringList> rows = editor->projectInfoRows();
        // The empty line after the first one counts as a row as well, which keeps both lists
        // level. The check is fatal because the loop uses one index for both.
        ASSERT_EQ(rows.size(), lines.size());
        // Collapsing white space on both sides leaves only the words to compare, since the rows
        // have cells where the text has tabs.
        for (qsizetype i = 0; i < rows.size(); ++i)
            EXPECT_EQ(rows[i].join(u' ').simplified().toStdString(),
                      lines[i].simplified().toStdString());
    }
}

TEST_F(ProjectEditorTest, projectInfoTakesTheCorrectionNameAsPlainText)
{
    editor->InitialProject();
    editor->SetCurveCount(6);
    // Holds a printf mark and a QString::arg placeholder. If the text were built by formatting
    // again after the name is inserted, one of them would be replaced or would shift the values
    // that follow.
    p().expert.correction_name = u"50%d %1.cor"_s;
    const QString text = editor->projectInfoText();
    EXPECT_TRUE(text.startsWith(u"# Curves6\t\t"_s)) << text.toStdString();
    EXPECT_TRUE(text.contains(u"\nCorrection Curve:\t50%d %1.cor\n"_s)) << text.toStdString();
}

TEST_F(ProjectEditorTest, projectInfoCaptionShowsTheMotorNrOnlyInTestMode)
{
    for (bool testMode : {false, true}) {
        SCOPED_TRACE(testMode);
        makeEditor(testMode);
        editor->InitialProject();
        ASSERT_TRUE(editor->SelectEngineByName(u"Bench"_s));
        // In test mode the caption adds "Norta" and the motor number, 200 for this engine.
        EXPECT_EQ(editor->projectInfoCaption(),
                  testMode ? u"Project Info - Norta - 200"_s : u"Project Info"_s);
        editor->ApplyLanguage(1);
        // The test mode caption stays the same after the switch to Dutch; only the ordinary one is
        // translated.
        EXPECT_EQ(editor->projectInfoCaption(),
                  testMode ? u"Project Info - Norta - 200"_s : u"Project Informatie"_s);
    }
}

// ---------------------------------------------------------------- curve rows

TEST_F(ProjectEditorTest, choosingTheActiveRowShowsItsCurveWithinTheCurveCount)
{
    editor->InitialProject(); // two curves, only curve 1 shown
    editor->SelectActiveCurve(1);
    EXPECT_EQ(p().active_curve, 1);
    EXPECT_EQ(visibleCurves(), (Visible{true, true, false, false, false, false}));

    editor->SelectActiveCurve(0); // a visible curve is not hidden again
    EXPECT_EQ(p().active_curve, 0);
    EXPECT_EQ(visibleCurves(), (Visible{true, true, false, false, false, false}));

    editor->SelectActiveCurve(2); // beyond the curve count
    EXPECT_EQ(p().active_curve, 0);
    // A refused row must also lose its mark in the row controls, so that they keep agreeing with
    // the project's active curve.
    EXPECT_TRUE(editor->activeMark(0));
    EXPECT_FALSE(editor->activeMark(2));
    EXPECT_EQ(visibleCurves(), (Visible{true, true, false, false, false, false}));
}

TEST_F(ProjectEditorTest, engine190ShowsCurvesOneAndTwoAndOnlyRowsOneToThree)
{
    for (bool byName : {true, false}) {
        SCOPED_TRACE(byName);
        editor->InitialProject();
        editor->SetCurveCount(6);
        editor->SelectActiveCurve(4);
        // Filled with ones beforehand, so the 60, 10, 6 and 60 expected below must have been
        // written by the selection. They fit together as 6 steps of 10 up to 60.
        p().special_scale = SpecialScale{1.0f, 1.0f, 1, 1.0f};

        if (byName) {
            ASSERT_TRUE(editor->SelectEngineByName(u"Tri 190"_s));
        } else {
            editor->SelectEngineByMotorNr(190);
        }

        EXPECT_TRUE(p().special_190);
        EXPECT_EQ(p().special_scale.special_top, 60.0f);
        EXPECT_EQ(p().special_scale.special_step, 10.0f);
        EXPECT_EQ(p().special_scale.special_step_count, 6);
        EXPECT_EQ(p().special_scale.special_axis_top, 60.0f);
        // The active curve was row 5, which this engine does not offer, so the selection has to
        // move it back to the first row.
        EXPECT_EQ(p().active_curve, 0);
        EXPECT_EQ(visibleCurves(), (Visible{true, true, false, false, false, false}));
        expectRowControlsEnabled(3);

        // The curve count does not bring rows 4 to 6 back.
        editor->SetCurveCount(6);
        EXPECT_EQ(visibleCurves(), (Visible{true, true, false, false, false, false}));
        expectRowControlsEnabled(3);
    }
}

TEST_F(ProjectEditorTest, engine190PairsCurvesOneAndTwoAgainstCurveThree)
{
    editor->InitialProject(); // curve count 2: row 3 is beyond it
    ASSERT_TRUE(editor->SelectEngineByName(u"Tri 190"_s));
    // Set directly in the project as a witness: curve 5 must stay visible through each step below
    // while the first three change.
    p().curves[4].visible = true; // rows 4 to 6 are not touched

    struct Step
    {
        int row;
        Visible visible;
    };
    // Rows 1 and 2 act as a pair: choosing either shows both and hides curve 3, and choosing row 3
    // does the reverse. Row 3 can be chosen although the curve count is 2, which an ordinary
    // engine would refuse. The order enters the pair once through each of its rows.
    const Step steps[] = {
        {2, {false, false, true, false, true, false}},
        {1, {true, true, false, false, true, false}},
        {2, {false, false, true, false, true, false}},
        {0, {true, true, false, false, true, false}},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.row);
        editor->SelectActiveCurve(s.row);
        EXPECT_EQ(p().active_curve, s.row);
        EXPECT_EQ(visibleCurves(), s.visible);
    }
}

TEST_F(ProjectEditorTest, engine190BlocksTheVisibleTogglesOfRowsOneToThree)
{
    editor->InitialProject();
    ASSERT_TRUE(editor->SelectEngineByName(u"Tri 190"_s));
    // With an ordinary engine these toggles would hide curves 1 and 2 and show curve 3, so
    // unchanged visibility means that none of the three got through.
    for (int k : {0, 1, 2})
        editor->ToggleCurveVisible(k);
    EXPECT_EQ(visibleCurves(), (Visible{true, true, false, false, false, false}));

    // Another engine ends the rule.
    ASSERT_TRUE(editor->SelectEngineByName(u"A-100"_s));
    EXPECT_FALSE(p().special_190);
    // The toggle hides curve 2, so the curve was still visible after the engine change: leaving
    // engine 190 lifts the block without resetting visibility.
    editor->ToggleCurveVisible(1);
    EXPECT_EQ(visibleCurves(), (Visible{true, false, false, false, false, false}));
}

TEST_F(ProjectEditorTest, losingTheEngineEndsTheThreeCurveRule)
{
    editor->InitialProject();
    editor->SetCurveCount(6);
    ASSERT_TRUE(editor->SelectEngineByName(u"Tri 190"_s));
    expectRowControlsEnabled(3);

    // An engine the catalogue does not have leaves no engine, and no engine 190.
    editor->SelectEngineByMotorNr(999);
    EXPECT_FALSE(p().special_190);
    // The count of 6 chosen earlier was kept while engine 190 limited the rows to three, so all
    // six are enabled again without setting it anew.
    expectRowControlsEnabled(6);
    editor->ToggleCurveVisible(2);
    EXPECT_TRUE(p().curves[2].visible);
}

// ---------------------------------------------------------------- engine list, language

TEST_F(ProjectEditorTest, pickingAnEngineInTheListStartsAFreshProjectForIt)
{
    editAProject();
    // A name other than the untitled one, so the checks below can tell the caption and the stored
    // name apart.
    p().project_file_name = u"bike.tbp"_s;
    const int resetsBefore = editingResets;

    // Goes further than SelectEngineByName(), which keeps limiters and visibility: a choice from
    // the list also resets those, the active curve and the editing state.
    editor->OnEngineListSelection(u"Twin 80"_s);

    EXPECT_EQ(p().motornr, 80);
    EXPECT_EQ(p().engine_name, u"Twin 80"_s);
    EXPECT_EQ(editor->caption(), u"Quorvel 1.0 - Untitled.tbp"_s);
    // Only the caption turns to the untitled name. The stored file name is left as it was.
    EXPECT_EQ(p().project_file_name, u"bike.tbp"_s);
    EXPECT_EQ(p().v, (JetThresholds{}));
    EXPECT_EQ(p().w, (JetThresholds{}));
    for (const IgnitionCurve& curve : p().curves) {
        EXPECT_EQ(curve.points, IgnitionCurve::StraightPoints());
        EXPECT_EQ(curve.limiter, u"none"_s);
    }
    EXPECT_EQ(visibleCurves(), (Visible{true, false, false, false, false, false}));
    EXPECT_EQ(p().active_curve, 0);
    EXPECT_GT(editingResets, resetsBefore);

    // The list's own " none" entry selects no engine.
    editor->OnEngineListSelection(kNoEngineName);
    EXPECT_EQ(p().motornr, 0);
    EXPECT_EQ(p().engine_name, kNoEngineName);
}

TEST_F(ProjectEditorTest, languageSwitchRenamesNoneLabelsAndAnUntitledProject)
{
    writeStandardOptions("curve_count = 6\r\n");
    makeEditor();
    editor->InitialProject();
    // A limiter that is an rpm value is data and not a label, so no language switch may change it.
    p().curves[1].limiter = u"5000"_s;
    p().curves[2].limiter = u"Kein"_s; // another language's word is left as it is
    // Needs the six curves from the options above. It makes row 4 active and visible, a state the
    // switch could lose if it rebuilt the rows from defaults.
    editor->SelectActiveCurve(3);
    ASSERT_EQ(p().project_file_name, u"Untitled"_s);

    editor->ApplyLanguage(1);
    // Only a limiter equal to the current word for "none" is exchanged for the new one, which is
    // why curves 1 and 6 change.
    EXPECT_EQ(p().curves[0].limiter, u"geen"_s);
    EXPECT_EQ(p().curves[1].limiter, u"5000"_s);
    EXPECT_EQ(p().curves[2].limiter, u"Kein"_s);
    EXPECT_EQ(p().curves[5].limiter, u"geen"_s);
    EXPECT_EQ(editor->noneWord(), u"geen"_s);
    // The untitled name is a label as well and follows the language, and the caption is rebuilt
    // from it.
    EXPECT_EQ(p().project_file_name, u"Nieuw Project"_s);
    EXPECT_EQ(editor->caption(), u"Quorvel 1.0 - Nieuw Project.tbp"_s);
    // The switch keeps what the curve rows and the menu show.
    EXPECT_EQ(visibleCurves(), (Visible{true, false, false, true, false, false}));
    EXPECT_EQ(p().active_curve, 3);
    EXPECT_TRUE(editor->marks().curveCount[2]);

    // An unknown language index shows English.
    editor->ApplyLanguage(7);
    // The labels are Dutch at this point, so getting "none" back shows that the fallback
    // translates from the current language and does not merely skip the switch.
    EXPECT_EQ(p().curves[0].limiter, u"none"_s);
    EXPECT_EQ(p().project_file_name, u"Untitled"_s);
    EXPECT_EQ(editor->caption(), u"Quorvel 1.0 - Untitled.tbp"_s);
}

TEST_F(ProjectEditorTest, languageSwitchKeepsTheNameOfASavedProject)
{
    editor->InitialProject();
    // Saving gives the project a real file name, which the language switch must then treat as data
    // and not as a label.
    ASSERT_TRUE(editor->SaveProject(dir.filePath(u"bike.tbp"_s)));
    const QString caption = editor->caption();
    ASSERT_EQ(caption, u"Quorvel 1.0 - bike.tbp"_s);
    editor->ApplyLanguage(3);
    EXPECT_EQ(p().project_file_name, u"bike.tbp"_s);
    EXPECT_EQ(editor->caption(), caption);
    // The limiter does change, which proves that the switch took place and that the name was kept
    // on purpose.
    EXPECT_EQ(p().curves[0].limiter, u"Non"_s);
}

} // namespace
