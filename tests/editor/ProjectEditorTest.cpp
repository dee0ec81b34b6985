/*
 * Drives an editor through new projects, engine selection, options, curve rows and language
 * switches, then compares the resulting project, menu marks, lists, captions and messages with
 * fixed expectations. Most cases start from newProject(), dirty some state, run one action and
 * read everything back, so a value left behind shows up as a difference. The catalogue, the
 * installation settings, the message sink and the editor come from the fixture and are shared by
 * the steps of a case. Settings that belong to the installation are changed first and makeEditor()
 * is called after them; standard options are picked up by the next newProject().
 */
#include "DocumentSetUp.h"
#include "EditorFixture.h"
#include "EngineRules.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

using Visible = std::array<bool, kCurveCount>;

// The leading blank is part of the name. The same string is the first entry of the engine list and
// the engine_name of a project without an engine, so comparisons must keep it.
const QString kNoEngineName = u" none"_s;

// Adds a project full of edits and a check of the state without an engine. The two are used as a
// pair: dirty the project, take the engine away by some route, then check what is left.
class ProjectEditorTest : public EditorFixture
{
protected:
    // Asks the editor on each call instead of keeping a reference, so an expectation reads the
    // project as it stands at that moment.
    const Project& p() const { return editor->project(); }

    // An engine with power jets and a shift-delay input, edited a little:
    // everything a new project or a new engine has to undo.
    void editAProject()
    {
        // Starting from a new project makes the helper repeatable: it gives the same edits when a
        // loop calls it again after the previous pass has taken the engine away.
        editor->files().newProject();
        editor->lists().offerBrand(u"Alpha"_s);
        // A failing ASSERT returns from this helper only, not from the test that called it. The
        // engine must be chosen before the steps below, because choosing one resets the jet
        // thresholds and sets the shift delay.
        ASSERT_TRUE(editor->SelectEngineByName(u"Twin 120"_s));
        editor->run(OptionCommands::toggleJet(1));
        // Moves thresholds of both jets off their defaults, so that later comparisons of v and w
        // with JetThresholds{} can detect a missing reset.
        editor->run(OptionCommands::stepJetValue(1, 0, 1));
        editor->run(OptionCommands::stepJetValue(2, 1, 1));
        // The time starts at 0 in the new project, so this step leaves gear_time at 40, the number
        // the tests that keep the shift delay look for.
        editor->run(OptionCommands::stepGearTime(40));
        editor->run(OptionCommands::setShiftDelaySpark(true));
        // Must precede the activation of row 4: with the built-in count of 2, a row beyond the
        // count is refused and the active curve would stay 0.
        editor->run(OptionCommands::setCurveCount(6));
        editor->model().choose(ActivateCurve(4));
        editor->model().choose(ToggleVisible(2));
        // Writes into the project directly instead of through an option command. The limiter is
        // the marker that tells losing the engine (kept) from a new project (back to the none
        // word).
        SetUpDocument(*editor, [&](Project& d) { d.curves[3].limiter = u"5000"_s; });
        SetUpDocument(*editor, [&](Project& d) {
            d.curves[3].points.insert(p().curves[3].points.begin() + 1, CurvePoint{8000.0f, 12.5f});
        });
        // A correction constant at 1.0 is planted so that finding FlatPoints() afterwards proves
        // the correction was replaced.
        SetUpDocument(*editor, [&](Project& d) {
            d.correction.points = {{0.0f, 1.0f}, {16000.0f, 1.0f}};
        });
    }

    // What holds without an engine by whichever route it was lost. Gearing and gear_time are left
    // out because the routes differ: a new project sets both to 0, while clearing the engine or
    // asking for an unknown number keeps them, for instance at 1 and 40.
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
        // Goes over all the curves, not just those within the curve count, since a curve beyond
        // the count would bring its old points back when the count is raised.
        for (const IgnitionCurve& curve : p().curves)
            EXPECT_EQ(curve.points, IgnitionCurve::StraightPoints());
        // The list is state of its own beside the project, so it has to be checked separately for
        // having dropped the engine.
        EXPECT_EQ(editor->lists().engines().selectedText(), kNoEngineName);
    }
};

// ---------------------------------------------------------------- new project

TEST_F(ProjectEditorTest, newProjectWithoutStandardOptionsReturnsToTheBuiltInDefaults)
{
    editAProject();
    // Only an increase of this counter is required below, so newProject() may reset the editing
    // state more than once.
    const int resetsBefore = editingResets;

    editor->files().newProject();

    expectNoEngine();
    EXPECT_EQ(p().gearing, 0);
    EXPECT_EQ(p().gear_time, 0);
    EXPECT_EQ(p().curve_count, 2);
    EXPECT_EQ(p().max_rpm, 16000);
    EXPECT_EQ(p().table_base_rpm, 550);
    EXPECT_EQ(p().v, (JetThresholds{}));
    EXPECT_EQ(p().w, (JetThresholds{}));
    // These are built-in values, not the ones UpdateAngleScale() derives. For the same tooth angle
    // of 62 it gives a step of 10 and a top of 70, which is what clearing an engine yields; here 7
    // steps of 5 make 35.
    const AngleScale& scale = p().angle_scale;
    EXPECT_EQ(scale.limit_margin, -2.0f);
    EXPECT_EQ(scale.latency_factor, 4.0f);
    EXPECT_EQ(scale.grid_step, 5.0f);
    EXPECT_EQ(scale.step_count, 7);
    EXPECT_EQ(scale.axis_top, 35.0f);
    for (const IgnitionCurve& curve : p().curves)
        EXPECT_EQ(curve.limiter, u"none"_s);
    // The edits had activated row 4 and toggled row 2, so this shows that the visibility starts
    // over along with the project.
    EXPECT_EQ(visibleCurves(), (Visible{true, false, false, false, false, false}));
    EXPECT_EQ(editor->model().activeCurve(), 0);
    EXPECT_GT(editingResets, resetsBefore);

    // The menu shows the built-in two curves, no power jets and the shift delay "off".
    EXPECT_EQ(MarksOf(editor->project(), editor->state().portChoice()).curveCount,
              (std::array<bool, 3>{false, true, false}));
    EXPECT_FALSE(MarksOf(editor->project(), editor->state().portChoice()).dorodOra);
    EXPECT_TRUE(MarksOf(editor->project(), editor->state().portChoice()).shiftDelayMode[0]);
    EXPECT_FALSE(MarksOf(editor->project(), editor->state().portChoice()).shiftDelayMode[1]);
    EXPECT_FALSE(MarksOf(editor->project(), editor->state().portChoice()).shiftDelayMode[2]);
    // Starting without standard options is a normal case and must not raise a message.
    EXPECT_TRUE(sink.messages.empty());
}

TEST_F(ProjectEditorTest, newProjectAppliesTheStandardOptionsOverTheEngine)
{
    // Engine 120 brings jet 2 and make contact; the later lines override both.
    writeStandardOptions("motornr = 120\r\ncurve_count = 6\r\nvalve_control = 1\r\n"
                         "comm_port = 3\r\ngearing = 2\r\nspark = 1");
    makeEditor();
    editor->files().newProject();

    EXPECT_EQ(p().motornr, 120);
    EXPECT_EQ(p().engine_name, u"Twin 120"_s);
    // The parsed options stay readable after they have been applied, separately from the project
    // they were applied to.
    EXPECT_EQ(editor->files().standardOptions().motorNr, 120);
    EXPECT_EQ(editor->files().standardOptions().curveCount, 6);
    // The port from comm_port is held in the editor's state, not in the project, which is why
    // MarksOf() takes it as a second argument.
    EXPECT_EQ(editor->state().portChoice(), 3);

    EXPECT_EQ(p().curve_count, 6);
    EXPECT_FALSE(MarksOf(editor->project(), editor->state().portChoice()).curveCount[0]);
    EXPECT_FALSE(MarksOf(editor->project(), editor->state().portChoice()).curveCount[1]);
    EXPECT_TRUE(MarksOf(editor->project(), editor->state().portChoice()).curveCount[2]);
    expectRowControlsEnabled(6);
    // A count of 6 enables six rows but shows no more curves: only the first is visible, and the
    // others wait to be activated or toggled.
    EXPECT_EQ(visibleCurves(), (Visible{true, false, false, false, false, false}));
    EXPECT_EQ(editor->model().activeCurve(), 0);

    // Engine 120 alone would give valve control 2, as the selection table further down shows. The
    // standard option wins because it is applied after the engine.
    EXPECT_EQ(p().valve_control, 1);
    EXPECT_TRUE(p().power_jet_available);
    EXPECT_EQ(p().jet1_on, 1);
    EXPECT_EQ(p().jet2_on, 0);
    EXPECT_TRUE(MarksOf(editor->project(), editor->state().portChoice()).dorodOra);
    // With valve control 1 the control of jet 1 is enabled and that of jet 2 is not. Valve control
    // 2 turns this round, with jet 1 disabled.
    EXPECT_EQ(MarksOf(editor->project(), editor->state().portChoice()).jetControls,
              (std::array<bool, 2>{true, false}));

    // The engine brings gearing 1, so the 2 and the mark at index 2 can only come from the
    // options.
    EXPECT_EQ(p().gearing, 2);
    EXPECT_FALSE(MarksOf(editor->project(), editor->state().portChoice()).shiftDelayMode[0]);
    EXPECT_FALSE(MarksOf(editor->project(), editor->state().portChoice()).shiftDelayMode[1]);
    EXPECT_TRUE(MarksOf(editor->project(), editor->state().portChoice()).shiftDelayMode[2]);
    // One option drives two menu marks that exclude each other: with spark set, retarded is marked
    // and noSpark is not.
    EXPECT_TRUE(p().spark);
    EXPECT_TRUE(MarksOf(editor->project(), editor->state().portChoice()).retarded);
    EXPECT_FALSE(MarksOf(editor->project(), editor->state().portChoice()).noSpark);

    EXPECT_EQ(editor->state().fileName(), u"Untitled"_s);
    EXPECT_EQ(editor->state().caption(), u"Quorvel 1.0 - Untitled.tbp"_s);
    EXPECT_EQ(editor->lists().brands().selectedText(), u"Alpha"_s);
    // The entry for no engine comes first and the names follow in string order, which puts "Twin
    // 120" before "Twin 80" because 1 sorts before 8.
    EXPECT_EQ(editor->lists().engines().items,
              (QStringList{kNoEngineName, u"A-100"_s, u"Twin 120"_s, u"Twin 80"_s}));
    EXPECT_EQ(editor->lists().engines().selectedText(), u"Twin 120"_s);
}

TEST_F(ProjectEditorTest, standardOptionsOutsideTheMenuAreHeldToIt)
{
    editor->files().newProject();
    // Count 1 and mode 1 differ from both the values in the options and the results expected
    // below, so neither result can be a leftover of the earlier project.
    editor->run(OptionCommands::setCurveCount(1));
    editor->run(OptionCommands::setShiftDelayMode(1));
    // Written while the editor already exists: the second newProject() must read the options again
    // instead of reusing those of the first.
    writeStandardOptions("curve_count = 4\r\ngearing = 7\r\n");
    editor->files().newProject();

    // No unit takes 4 curves: 6, so that no curve is lost, with its mark.
    EXPECT_EQ(p().curve_count, 6);
    // The corrected count replaces the value that was read in the options too, so the options and
    // the project agree.
    EXPECT_EQ(editor->files().standardOptions().curveCount, 6);
    EXPECT_FALSE(MarksOf(editor->project(), editor->state().portChoice()).curveCount[0]);
    EXPECT_FALSE(MarksOf(editor->project(), editor->state().portChoice()).curveCount[1]);
    EXPECT_TRUE(MarksOf(editor->project(), editor->state().portChoice()).curveCount[2]);
    // Gearing goes the other way from the curve count: 7 lies outside modes 0 to 2 and falls back
    // to 0, the shift delay off.
    EXPECT_EQ(p().gearing, 0);
    EXPECT_TRUE(MarksOf(editor->project(), editor->state().portChoice()).shiftDelayMode[0]);
}

// ---------------------------------------------------------------- selecting an engine

struct EngineCase
{
    // Serves as the search key, the expected engine_name and the trace label of the case.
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
    // Also the index of the one shift-delay mark expected to be set. 0 means that the engine has
    // no such input, and then gear_time is expected to drop to 0.
    int gearing;
    bool powerJets;
    bool special;
};

// Each record is applied over deliberately different settings, so that a field the engine fails to
// write shows the earlier value. The extra record separates the shift-delay input from the power
// jets, since the other engine rows with gearing 1 have both.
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
    shiftOnly.option_flags = 10; // a shift-delay input but no power jets
    shiftOnly.digital_start_rpm = 900;
    // The editor exists already, so finding this engine below also requires that selection sees
    // records inserted later.
    catalogue.Insert(shiftOnly);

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
    // Each pass begins with a new project, so no case can inherit its values from the engine
    // before it.
    for (const EngineCase& c : cases) {
        SCOPED_TRACE(c.name.toStdString());
        editor->files().newProject();
        // State the engine must replace: another shift delay, set thresholds.
        editor->run(OptionCommands::setShiftDelayMode(2));
        // The 30 set here is the number the gear_time check expects back for engines with gearing
        // 1, such as "Twin 120"; for "A-100" it must become 0.
        editor->run(OptionCommands::stepGearTime(30));
        editor->run(OptionCommands::stepJetValue(1, 0, 1));
        editor->run(OptionCommands::stepJetValue(2, 0, 1));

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
        EXPECT_EQ(p().v, (JetThresholds{}));
        EXPECT_EQ(p().w, (JetThresholds{}));
        // The shift-delay time survives only while the engine has the input.
        EXPECT_EQ(p().gear_time, c.gearing != 0 ? 30 : 0);
        // Compares all three marks, so exactly one may be set. Gearing 1 must give false, true,
        // false, and mode 2 chosen above must be gone in each case, as no engine here expects 2.
        for (int mode = 0; mode < 3; ++mode)
            EXPECT_EQ(MarksOf(editor->project(), editor->state().portChoice())
                          .shiftDelayMode[std::size_t(mode)],
                      mode == c.gearing);
        EXPECT_EQ(MarksOf(editor->project(), editor->state().portChoice()).shiftDelay,
                  c.gearing != 0);
        // The jet marks follow the power jets alone: "Shift Only" has a shift delay, yet both must
        // be off.
        EXPECT_EQ(MarksOf(editor->project(), editor->state().portChoice()).dorodOra, c.powerJets);
        EXPECT_EQ(MarksOf(editor->project(), editor->state().portChoice()).jetGroup, c.powerJets);
    }
}

TEST_F(ProjectEditorTest, engineWithAShiftInputEnablesJetTwoOnlyWhenItIsInUse)
{
    for (int jet2InUse : {0, 1}) {
        SCOPED_TRACE(jet2InUse);
        editor->files().newProject();
        // toggleJet() flips the current state, so it runs only when jet 2 is not yet as the case
        // wants it. That way the case does not depend on how a new project starts.
        if (jet2InUse != p().jet2_on)
            editor->run(OptionCommands::toggleJet(2));

        ASSERT_TRUE(editor->SelectEngineByName(u"Twin 120"_s)); // catalogue flags 12

        EXPECT_EQ(p().valve_control, 2);
        EXPECT_EQ(p().gearing, 1);
        EXPECT_TRUE(p().power_jet_available);
        EXPECT_EQ(p().jet2_on, jet2InUse); // kept through the engine change
        EXPECT_TRUE(MarksOf(editor->project(), editor->state().portChoice()).dorodOra);
        EXPECT_TRUE(MarksOf(editor->project(), editor->state().portChoice()).shiftDelayMode[1]);
        // With valve control 2 the control of jet 1 is disabled in both passes, and that of jet 2
        // follows jet2_on. The group as a whole stays enabled either way.
        EXPECT_EQ(MarksOf(editor->project(), editor->state().portChoice()).jetControls,
                  (std::array<bool, 2>{false, jet2InUse == 1}));
        EXPECT_TRUE(MarksOf(editor->project(), editor->state().portChoice()).jetGroup);
    }
}

TEST_F(ProjectEditorTest, aNameWithoutAnAdmittedRecordLeavesTheNoEngineState)
{
    // "a-100" differs from a catalogue name only in case, so it pins an exact match. The list's
    // own entry for no engine must not be taken for a record either.
    const QString names[] = {u"Nonexistent"_s, u"a-100"_s, u"Zero tooth"_s, u""_s, kNoEngineName};
    for (const QString& name : names) {
        SCOPED_TRACE(name.toStdString());
        // Edits afresh for each name, so that there is an engine to lose each time and not just
        // the empty state left by the name before.
        editAProject();
        const Visible visibleBefore = visibleCurves();

        // A false result does not mean that nothing happened: the engine that was there is cleared
        // as well, so a caller cannot count on keeping the old one.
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
    // The editor is built anew after the filter is set, so that this is the filter it works with.
    makeEditor();
    editor->files().newProject();

    EXPECT_FALSE(editor->SelectEngineByName(u"B-150"_s));
    EXPECT_FALSE(editor->SelectEngineByName(u"Same Name"_s));
    // Selection by number obeys the filter too. It gives no result to test, so the refusal is read
    // from the project.
    editor->run(EngineCommands::byNumber(editor->engineSource(), 190));
    EXPECT_EQ(p().engine_name, kNoEngineName);
    EXPECT_FALSE(p().special_190);
    EXPECT_TRUE(editor->SelectEngineByName(u"A-100"_s));
}

TEST_F(ProjectEditorTest, correctionIsLoadedOrFlatAndOnlySelectionByNameComplains)
{
    struct Case
    {
        const char* what;
        // Written for each case, though only engine 100 uses it. Engine 150 names a file that does
        // not exist and engine 120 names none.
        QByteArray correctionFile; // corr-a.cor of engine 100
        bool byName;
        int motorNr;
        // Whether the points come from the file. If not, both the points and the correction name
        // must fall back, so the project never names a curve it does not hold.
        bool loaded;
        // Expected only where a named correction cannot be loaded and the engine was chosen by
        // name. Having no correction at all is no error, as engine 120 shows.
        bool message;
    };
    // The first line gives the number of points and each later line one pair, so "8000 2" becomes
    // the point {8000, 2}.
    const QByteArray valid = "count = 3\r\n0 0\r\n8000 2\r\n16000 2.5\r\n";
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
        // Must come before the selection, which reads the file. The cases alternate between valid
        // and empty contents, so the previous file cannot be left in place.
        writeCorrection(u"corr-a.cor"_s, c.correctionFile);
        editor->files().newProject();
        // Replaces the correction with a line at 1.0, so that a flat result proves the fallback
        // was written and not merely left over.
        SetUpDocument(*editor, [&](Project& d) {
            d.correction.points = {{0.0f, 1.0f}, {16000.0f, 1.0f}};
        });
        // Drops whatever the preparation may have reported, so the count below covers the
        // selection alone.
        sink.clear();

        if (c.byName) {
            // The table holds numbers only and the name is looked up. The pointer is used
            // unchecked, so a number in a by-name case has to exist in the catalogue.
            ASSERT_TRUE(
                editor->SelectEngineByName(catalogue.findByMotorNr(c.motorNr)->engine_name));
        } else {
            editor->run(EngineCommands::byNumber(editor->engineSource(), c.motorNr));
        }

        ASSERT_EQ(p().motornr, c.motorNr);
        if (c.loaded) {
            EXPECT_EQ(p().expert.correction_name, u"corr-a.cor"_s);
            EXPECT_EQ(p().correction.points,
                      (std::vector<CurvePoint>{{0, 0}, {8000, 2}, {16000, 2.5f}}));
        } else {
            EXPECT_EQ(p().expert.correction_name, u"none"_s);
            EXPECT_EQ(p().correction.points, CorrectionCurve::FlatPoints());
        }
        // An ASSERT rather than an EXPECT, because the next check reads messages[0] and needs the
        // entry to exist.
        ASSERT_EQ(sink.messages.size(), c.message ? 1u : 0u);
        if (c.message) {
            EXPECT_EQ(sink.messages[0].icon, MessageIcon::Error);
        }
    }
}

TEST_F(ProjectEditorTest, selectingByNameShowsTheEngineInTheListsAsTheyAre)
{
    editor->files().newProject();
    editor->lists().offerBrand(u"Alpha"_s);
    // A copy taken before the selection. Choosing by name moves only the highlighted entry,
    // whereas choosing by number fills the list again, as the next test shows.
    const QStringList alphaEngines = editor->lists().engines().items;
    ASSERT_EQ(alphaEngines, (QStringList{kNoEngineName, u"A-100"_s, u"Twin 120"_s, u"Twin 80"_s}));

    ASSERT_TRUE(editor->SelectEngineByName(u"Twin 80"_s));
    EXPECT_EQ(editor->lists().brands().selectedText(), u"Alpha"_s);
    EXPECT_EQ(editor->lists().engines().items, alphaEngines);
    EXPECT_EQ(editor->lists().engines().selectedText(), u"Twin 80"_s);
}

TEST_F(ProjectEditorTest, selectingByMotorNrListsEveryEngineOfTheBrand)
{
    CEngine race;
    race.motor_nr = 160;
    race.brand = u"Beta"_s;
    race.engine_name = u"B-160 Race"_s;
    race.tooth_angle = 30.0;
    // A category outside the filter set below keeps this engine out of the offered list, although
    // its brand is listed.
    race.brand_category = 2;
    catalogue.Insert(race);
    installation.brandFilter = 2; // category 1: the Beta engines but not the race one
    makeEditor();
    editor->files().newProject();
    editor->lists().offerBrand(u"Beta"_s);
    ASSERT_FALSE(editor->lists().engines().items.contains(u"B-160 Race"_s));
    sink.clear();

    // The number is what widens the list: it now holds all engines of the brand, including the
    // race one that the filter had kept out a moment ago.
    editor->run(EngineCommands::byNumber(editor->engineSource(), 150));

    EXPECT_EQ(p().engine_name, u"B-150"_s);
    EXPECT_EQ(editor->lists().brands().selectedText(), u"Beta"_s);
    // "Same Name" appears twice because two records carry it; the list does not merge equal names.
    EXPECT_EQ(
        editor->lists().engines().items,
        (QStringList{kNoEngineName, u"B-150"_s, u"B-160 Race"_s, u"Same Name"_s, u"Same Name"_s}));
    EXPECT_EQ(editor->lists().engines().selectedText(), u"B-150"_s);
    EXPECT_TRUE(sink.messages.empty()); // missing.cor falls back silently
}

// Browsing another brand chooses no engine; whatever then chooses one by its
// number (a file, a unit, a number) shows it, even the engine already there.
TEST_F(ProjectEditorTest, anEngineChosenByNumberIsShownAfterBrowsingAnotherBrand)
{
    const QString path = dir.filePath(u"twin.tbp"_s);
    WriteFile(path, "motornr = 120\r\ncurve_count = 1\r\n");
    // Three ways to set engine 120 by its number. They return void because the ASSERT macros
    // return without a value and can only be used in such functions.
    const std::function<void()> choices[] = {
        [&] { ASSERT_EQ(editor->files().open(path), OpenResult::Opened); },
        [&] {
            // Runs a change function of its own instead of a ready-made command. The engine in the
            // project stays 120, so a comparison of old and new engine would find nothing to show;
            // showsEngine is what asks for the lists to follow.
            editor->run(EditCommand{.name = &UndoTexts::engine,
                                    .change =
                                        [&](Project& project) {
                                            SelectEngineByMotorNr(project, editor->engineSource(),
                                                                  120);
                                        },
                                    .showsEngine = true}); // as a unit's data names it
        },
        [&] { editor->run(EngineCommands::byNumber(editor->engineSource(), 120)); },
    };
    for (const auto& choose : choices) {
        editor->files().newProject();
        editor->lists().offerBrand(u"Alpha"_s);
        ASSERT_TRUE(editor->SelectEngineByName(u"Twin 120"_s));
        // Browsing splits the two states on purpose: the project keeps "Twin 120" while the list
        // shows no engine. The choice below must bring them together again.
        editor->lists().offerBrand(u"Gamma"_s);
        ASSERT_EQ(editor->lists().engines().selectedText(), kNoEngineName);

        choose();

        EXPECT_EQ(p().engine_name, u"Twin 120"_s);
        EXPECT_EQ(editor->lists().brands().selectedText(), u"Alpha"_s);
        EXPECT_EQ(editor->lists().engines().selectedText(), u"Twin 120"_s);
    }
}

TEST_F(ProjectEditorTest, anUnknownMotorNrClearsTheEngineButKeepsTheShiftDelay)
{
    editAProject();
    editor->run(EngineCommands::byNumber(editor->engineSource(), 999));

    expectNoEngine();
    EXPECT_EQ(p().v, (JetThresholds{}));
    EXPECT_EQ(p().w, (JetThresholds{}));
    EXPECT_FALSE(MarksOf(editor->project(), editor->state().portChoice()).dorodOra);
    EXPECT_FALSE(MarksOf(editor->project(), editor->state().portChoice()).jetGroup);
    // This differs from choosing a known engine without the input, which sets gearing and
    // gear_time to 0. With no record there is nothing to replace them with, so the edited 1 and 40
    // stay.
    EXPECT_EQ(p().gearing, 1);
    EXPECT_EQ(p().gear_time, 40);
    EXPECT_TRUE(MarksOf(editor->project(), editor->state().portChoice()).shiftDelayMode[1]);
}

TEST_F(ProjectEditorTest, clearingTheEngineKeepsLimitersVisibilityAndShiftDelay)
{
    editAProject();
    // Compared with a snapshot instead of a fixed pattern, so the check says only that clearing
    // leaves the visibility alone, whatever the edits made of it.
    const Visible visibleBefore = visibleCurves();

    editor->run(EngineCommands::clear());

    expectNoEngine();
    EXPECT_EQ(p().curves[3].limiter, u"5000"_s);
    EXPECT_EQ(visibleCurves(), visibleBefore);
    EXPECT_EQ(p().gearing, 1);
    EXPECT_EQ(p().gear_time, 40);
    EXPECT_TRUE(p().spark);
    // Engine 120 ran the accurate program; no engine is the low-latency one at 62 degrees.
    EXPECT_EQ(p().angle_scale.limit_margin, -2.0f);
    EXPECT_EQ(p().angle_scale.latency_factor, 4.0f);
    // Derived from the tooth angle of 62: the step is 10, 62 / 10 rounds up to 7 steps, and 7 * 10
    // gives the top of 70.
    EXPECT_EQ(p().angle_scale.grid_step, 10.0f);
    EXPECT_EQ(p().angle_scale.step_count, 7);
    EXPECT_EQ(p().angle_scale.axis_top, 70.0f);
    EXPECT_TRUE(ProjectInfoText(editor->project(), editor->state().texts())
                    .contains(u"Dorod Ora Disabled"_s));
}

// ---------------------------------------------------------------- advance scale

TEST_F(ProjectEditorTest, angleScaleFollowsTheToothAngle)
{
    struct Case
    {
        float tooth;
        // The step in force before the update. It differs from the expected one up to 100 degrees,
        // so an update that does nothing fails; above 100 it decides the result.
        float previousStep;
        float step;
        int count;
        float top;
    };
    // The step is 1 up to 10 degrees, 2.5 up to 25, 5 up to 50 and 10 up to 100, each limit
    // included. The count is the angle divided by the step, rounded up, and the top is their
    // product: 10.5 / 2.5 = 4.2 gives 5 steps and a top of 12.5, and 25.01 / 5 gives 6 steps and
    // 30.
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
        // The update comes last because it works on the angle and the step written just before it.
        SetUpDocument(*editor, [&](Project& d) {
            d.expert.tooth_angle = c.tooth;
            d.angle_scale.grid_step = c.previousStep;
            UpdateAngleScale(d);
        });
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
        // 7 and 9 match none of the known variants, so finding them afterwards shows that the
        // update left both fields alone.
        SetUpDocument(*editor, [&](Project& d) {
            d.angle_scale.limit_margin = 7.0f;
            d.angle_scale.latency_factor = 9.0f;
            d.expert.program_variant = c.variant;
            UpdateAngleScale(d);
        });
        EXPECT_EQ(p().angle_scale.limit_margin, c.margin);
        EXPECT_EQ(p().angle_scale.latency_factor, c.latency);
    }
}

// ---------------------------------------------------------------- Project Info

TEST_F(ProjectEditorTest, projectInfoSummarisesTheProjectInTheInterfaceLanguage)
{
    struct Case
    {
        // The index passed to ApplyLanguage(): 0 gives the English text, 1 the Dutch and 2 the
        // German one.
        int language;
        // Left empty to select nothing, which checks the summary of a new project without an
        // engine.
        QString engine;
        QString text;
    };
    // The texts are compared exactly, tabs included, and the number of tabs differs between
    // languages. Angles have two decimals, so an offset of 1.5 reads 1.50°. Limiter mode 0 reads
    // "Return To 0°" and mode 1 "Don't Ignite".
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
        // A new editor per case keeps the language of the case before from carrying over.
        makeEditor();
        editor->files().newProject();
        if (!c.engine.isEmpty()) {
            ASSERT_TRUE(editor->SelectEngineByName(c.engine));
        }
        // The switch itself must rebuild the text.
        editor->ApplyLanguage(c.language);
        EXPECT_EQ(ProjectInfoText(editor->project(), editor->state().texts()).toStdString(),
                  c.text.toStdString());
        // The window's columns hold the same words, line by line.
        const QStringList lines = c.text.split(u'\n');
        // The rows are joined with blanks and simplified() reduces each run of white space to one
        // blank, so tabs do not count here. The empty second line still needs a row of its own, or
        // the sizes differ.
        const QList<QStringList> rows = ProjectInfoRows(editor->project(), editor->state().texts());
        ASSERT_EQ(rows.size(), lines.size());
        for (qsizetype i = 0; i < rows.size(); ++i)
            EXPECT_EQ(rows[i].join(u' ').simplified().toStdString(),
                      lines[i].simplified().toStdString());
    }
}

TEST_F(ProjectEditorTest, projectInfoTakesTheCorrectionNameAsPlainText)
{
    editor->files().newProject();
    editor->run(OptionCommands::setCurveCount(6));
    // The name holds sequences that look like placeholders. If the summary were filled in by
    // repeated substitution, a later value could land in the "%1" of the name.
    SetUpDocument(*editor, [&](Project& d) { d.expert.correction_name = u"50%d %1.cor"_s; });
    const QString text = ProjectInfoText(editor->project(), editor->state().texts());
    EXPECT_TRUE(text.startsWith(u"# Curves6\t\t"_s)) << text.toStdString();
    EXPECT_TRUE(text.contains(u"\nCorrection Curve:\t50%d %1.cor\n"_s)) << text.toStdString();
}

TEST_F(ProjectEditorTest, projectInfoCaptionShowsTheMotorNrOnlyInTestMode)
{
    for (bool testMode : {false, true}) {
        SCOPED_TRACE(testMode);
        makeEditor(testMode);
        editor->files().newProject();
        ASSERT_TRUE(editor->SelectEngineByName(u"Bench"_s));
        EXPECT_EQ(ProjectInfoCaption(editor->project(), editor->state().installation().testMode,
                                     editor->state().texts()),
                  testMode ? u"Project Info - Norta - 200"_s : u"Project Info"_s);
        // Only the plain caption follows the language. In test mode the caption with the number
        // must read the same before and after the switch.
        editor->ApplyLanguage(1);
        EXPECT_EQ(ProjectInfoCaption(editor->project(), editor->state().installation().testMode,
                                     editor->state().texts()),
                  testMode ? u"Project Info - Norta - 200"_s : u"Project Informatie"_s);
    }
}

// ---------------------------------------------------------------- curve rows

TEST_F(ProjectEditorTest, choosingTheActiveRowShowsItsCurveWithinTheCurveCount)
{
    editor->files().newProject(); // two curves, only curve 1 shown
    // Rows count from 0, so this is curve 2, the last one within the count. Activating a hidden
    // curve also shows it; it does not hide the one shown before.
    editor->model().choose(ActivateCurve(1));
    EXPECT_EQ(editor->model().activeCurve(), 1);
    EXPECT_EQ(visibleCurves(), (Visible{true, true, false, false, false, false}));

    editor->model().choose(ActivateCurve(0)); // a visible curve is not hidden again
    EXPECT_EQ(editor->model().activeCurve(), 0);
    EXPECT_EQ(visibleCurves(), (Visible{true, true, false, false, false, false}));

    // Row 2 is the third curve while the count is 2. The request is dropped whole: neither the
    // active row nor the visibility changes.
    editor->model().choose(ActivateCurve(2)); // beyond the curve count
    EXPECT_EQ(editor->model().activeCurve(), 0);
    EXPECT_TRUE((editor->model().activeCurve() == 0));
    EXPECT_FALSE((editor->model().activeCurve() == 2));
    EXPECT_EQ(visibleCurves(), (Visible{true, true, false, false, false, false}));
}

TEST_F(ProjectEditorTest, engine190ShowsCurvesOneAndTwoAndOnlyRowsOneToThree)
{
    for (bool byName : {true, false}) {
        SCOPED_TRACE(byName);
        editor->files().newProject();
        // Prepares the opposite of what the engine demands: six rows, an active row outside the
        // first three and a scale of ones, each of which the selection has to overwrite.
        editor->run(OptionCommands::setCurveCount(6));
        editor->model().choose(ActivateCurve(4));
        SetUpDocument(*editor, [&](Project& d) {
            d.special_scale = SpecialScale{1.0f, 1.0f, 1, 1.0f};
        });

        if (byName) {
            ASSERT_TRUE(editor->SelectEngineByName(u"Tri 190"_s));
        } else {
            editor->run(EngineCommands::byNumber(editor->engineSource(), 190));
        }

        EXPECT_TRUE(p().special_190);
        EXPECT_EQ(p().special_scale.special_top, 60.0f);
        EXPECT_EQ(p().special_scale.special_step, 10.0f);
        // The special scale is consistent in itself: 6 steps of 10 reach the top of 60.
        EXPECT_EQ(p().special_scale.special_step_count, 6);
        EXPECT_EQ(p().special_scale.special_axis_top, 60.0f);
        // Row 4 was active but is not available with this engine, so the active row has to move
        // back to one that is.
        EXPECT_EQ(editor->model().activeCurve(), 0);
        EXPECT_EQ(visibleCurves(), (Visible{true, true, false, false, false, false}));
        expectRowControlsEnabled(3);

        // The curve count does not bring rows 4 to 6 back.
        editor->run(OptionCommands::setCurveCount(6));
        EXPECT_EQ(visibleCurves(), (Visible{true, true, false, false, false, false}));
        expectRowControlsEnabled(3);
    }
}

TEST_F(ProjectEditorTest, engine190PairsCurvesOneAndTwoAgainstCurveThree)
{
    editor->files().newProject(); // curve count 2: row 3 is beyond it
    ASSERT_TRUE(editor->SelectEngineByName(u"Tri 190"_s));
    // Makes curve 5 visible before the steps, and it stays true in each expected pattern: the
    // pairing must change the first three curves only.
    editor->model().choose(ToggleVisible(4)); // rows 4 to 6 are not touched

    struct Step
    {
        int row;
        Visible visible;
    };
    // Row 2 shows curve 3 alone, and rows 0 and 1 show curves 1 and 2 together. The order
    // alternates so that each step has to switch the group. Row 2 is accepted although the count
    // is 2, which is refused without this engine.
    const Step steps[] = {
        {2, {false, false, true, false, true, false}},
        {1, {true, true, false, false, true, false}},
        {2, {false, false, true, false, true, false}},
        {0, {true, true, false, false, true, false}},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.row);
        editor->model().choose(ActivateCurve(s.row));
        EXPECT_EQ(editor->model().activeCurve(), s.row);
        EXPECT_EQ(visibleCurves(), s.visible);
    }
}

TEST_F(ProjectEditorTest, engine190BlocksTheVisibleTogglesOfRowsOneToThree)
{
    editor->files().newProject();
    ASSERT_TRUE(editor->SelectEngineByName(u"Tri 190"_s));
    // Were the toggles obeyed, the pattern would turn into false, false, true. Visibility of these
    // rows changes only by activating one of them.
    for (int k : {0, 1, 2})
        editor->model().choose(ToggleVisible(k));
    EXPECT_EQ(visibleCurves(), (Visible{true, true, false, false, false, false}));

    // Another engine ends the rule.
    ASSERT_TRUE(editor->SelectEngineByName(u"A-100"_s));
    EXPECT_FALSE(p().special_190);
    // The same toggle that was ignored above now works: curve 2 was still visible after the engine
    // change and is hidden by it.
    editor->model().choose(ToggleVisible(1));
    EXPECT_EQ(visibleCurves(), (Visible{true, false, false, false, false, false}));
}

TEST_F(ProjectEditorTest, losingTheEngineEndsTheThreeCurveRule)
{
    editor->files().newProject();
    editor->run(OptionCommands::setCurveCount(6));
    ASSERT_TRUE(editor->SelectEngineByName(u"Tri 190"_s));
    expectRowControlsEnabled(3);

    // An engine the catalogue does not have leaves no engine, and no engine 190.
    editor->run(EngineCommands::byNumber(editor->engineSource(), 999));
    EXPECT_FALSE(p().special_190);
    // The curve count stayed 6 under the three-row limit, so all six rows return once the engine
    // is gone.
    expectRowControlsEnabled(6);
    // Reads the state first and expects the opposite, so the check does not depend on whether
    // curve 3 is shown after the engine is lost.
    const bool shown = editor->model().view().isVisible(2);
    editor->model().choose(ToggleVisible(2));
    EXPECT_NE(editor->model().view().isVisible(2), shown);
}

// ---------------------------------------------------------------- engine list, language

TEST_F(ProjectEditorTest, pickingAnEngineInTheListStartsAFreshProjectForIt)
{
    editAProject();
    // Saving gives the project a real file name, without which the difference between caption and
    // file name below would not show.
    ASSERT_TRUE(editor->files().save(dir.filePath(u"bike.tbp"_s)));
    const int resetsBefore = editingResets;

    editor->files().newProjectFor(u"Twin 80"_s);

    EXPECT_EQ(p().motornr, 80);
    EXPECT_EQ(p().engine_name, u"Twin 80"_s);
    EXPECT_EQ(editor->state().caption(), u"Quorvel 1.0 - Untitled.tbp"_s);
    // Here the caption and the stored file name part ways: the caption shows an untitled project
    // while fileName() still holds the name last saved.
    EXPECT_EQ(editor->state().fileName(), u"bike.tbp"_s);
    EXPECT_EQ(p().v, (JetThresholds{}));
    EXPECT_EQ(p().w, (JetThresholds{}));
    for (const IgnitionCurve& curve : p().curves) {
        EXPECT_EQ(curve.points, IgnitionCurve::StraightPoints());
        EXPECT_EQ(curve.limiter, u"none"_s);
    }
    EXPECT_EQ(visibleCurves(), (Visible{true, false, false, false, false, false}));
    EXPECT_EQ(editor->model().activeCurve(), 0);
    EXPECT_GT(editingResets, resetsBefore);

    // The list's own " none" entry selects no engine.
    editor->files().newProjectFor(kNoEngineName);
    EXPECT_EQ(p().motornr, 0);
    EXPECT_EQ(p().engine_name, kNoEngineName);
}

TEST_F(ProjectEditorTest, languageSwitchRenamesNoneLabelsAndAnUntitledProject)
{
    // With a count of 6, row 3 can be activated below, and curve 6 is in use when its label is
    // checked.
    writeStandardOptions("curve_count = 6\r\n");
    makeEditor();
    editor->files().newProject();
    SetUpDocument(*editor, [&](Project& d) { d.curves[1].limiter = u"5000"_s; });
    SetUpDocument(*editor, [&](Project& d) {
        d.curves[2].limiter = u"Kein"_s;
    }); // another language's word is left as it is
    editor->model().choose(ActivateCurve(3));
    ASSERT_EQ(editor->state().fileName(), u"Untitled"_s);

    // Only limiters equal to the none word of the language being left are renamed. Curves 1 and 6
    // go from "none" to "geen", while a number and a word of a third language stay, as they do not
    // match.
    editor->ApplyLanguage(1);
    EXPECT_EQ(p().curves[0].limiter, u"geen"_s);
    EXPECT_EQ(p().curves[1].limiter, u"5000"_s);
    EXPECT_EQ(p().curves[2].limiter, u"Kein"_s);
    EXPECT_EQ(p().curves[5].limiter, u"geen"_s);
    EXPECT_EQ(editor->state().noneWord(), u"geen"_s);
    EXPECT_EQ(editor->state().fileName(), u"Nieuw Project"_s);
    EXPECT_EQ(editor->state().caption(), u"Quorvel 1.0 - Nieuw Project.tbp"_s);
    // The switch keeps what the curve rows and the menu show.
    EXPECT_EQ(visibleCurves(), (Visible{true, false, false, true, false, false}));
    EXPECT_EQ(editor->model().activeCurve(), 3);
    EXPECT_TRUE(MarksOf(editor->project(), editor->state().portChoice()).curveCount[2]);

    // An unknown language index shows English.
    editor->ApplyLanguage(7);
    EXPECT_EQ(p().curves[0].limiter, u"none"_s);
    EXPECT_EQ(editor->state().fileName(), u"Untitled"_s);
    EXPECT_EQ(editor->state().caption(), u"Quorvel 1.0 - Untitled.tbp"_s);
}

TEST_F(ProjectEditorTest, languageSwitchKeepsTheNameOfASavedProject)
{
    editor->files().newProject();
    ASSERT_TRUE(editor->files().save(dir.filePath(u"bike.tbp"_s)));
    const QString caption = editor->state().caption();
    ASSERT_EQ(caption, u"Quorvel 1.0 - bike.tbp"_s);
    // The limiter label changes with the language here as well. Only the name and the caption
    // stay, because they come from the saved file and not from the word for an untitled project.
    editor->ApplyLanguage(3);
    EXPECT_EQ(editor->state().fileName(), u"bike.tbp"_s);
    EXPECT_EQ(editor->state().caption(), caption);
    EXPECT_EQ(p().curves[0].limiter, u"Non"_s);
}

} // namespace
