/*
 * Checks the options of the ignition unit: curve count, power jets, shift delay and the jet
 * thresholds. A test starts from a new project, runs option commands through the editor and
 * compares three things that have to agree: the project's fields, the marks and enabled controls
 * computed from the project, and the texts shown to the user. Values that serve as a starting
 * point are put straight into the document by SetUpDocument. Within a table of cases the project
 * carries over from one case to the next unless the loop starts a new one, so each loop first
 * brings the settings it depends on into a known state.
 */
#include "DocumentSetUp.h"
#include "EditorFixture.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

using Visible = std::array<bool, kCurveCount>;

// What the window shows of the power jets.
struct JetView
{
    // 1 for jet 1, 2 for jet 2, 3 for both. It is 0 while the power jet option is off, even with a
    // jet switched on.
    int valveControl;
    bool dorodOra;
    bool group; // group box and the two jet check boxes
    bool jet1;  // reset buttons and spins of jet 1
    bool jet2;
    friend bool operator==(const JetView&, const JetView&) = default;
};

// Lets GoogleTest print readable values when a comparison fails. It has to stand in the same
// namespace as JetView, or the lookup by argument type would not find it.
std::ostream& operator<<(std::ostream& out, const JetView& v)
{
    return out << "valve " << v.valveControl << " dorod " << v.dorodOra << " group " << v.group
               << " jet1 " << v.jet1 << " jet2 " << v.jet2;
}

class UnitOptionsTest : public EditorFixture
{
protected:
    void SetUp() override
    {
        EditorFixture::SetUp();
        editor->files().newProject(); // no engine, no power jets, shift delay off, two curves
    }

    const Project& p() const { return editor->project(); }

    // Puts the stored flags and the marks derived from them into one value, so that one comparison
    // shows whether the two still fit together.
    JetView jetView() const
    {
        const WindowMarks marks = MarksOf(editor->project(), editor->state().portChoice());
        return {editor->project().valve_control, marks.dorodOra, marks.jetGroup,
                marks.jetControls[0], marks.jetControls[1]};
    }
};

// ---------------------------------------------------------------- curve count

TEST_F(UnitOptionsTest, curveCountShowsAndEnablesExactlyTheFirstCurves)
{
    const std::pair<int, Visible> cases[] = {
        {1, {true, false, false, false, false, false}},
        {2, {true, true, false, false, false, false}},
        {6, {true, true, true, true, true, true}},
    };
    for (const auto& [n, visible] : cases) {
        SCOPED_TRACE(n);
        // A mixed start: every curve count, curve 1 hidden, another active.
        editor->run(OptionCommands::setCurveCount(6));
        // Curves are counted from 0 here, so this activates the fifth curve. The two toggles after
        // it hide the first and the third, which the count of 6 has just made visible.
        editor->model().choose(ActivateCurve(4));
        editor->model().choose(ToggleVisible(0));
        editor->model().choose(ToggleVisible(2));

        // For a count of 6 this changes nothing in the project, but the view must still be reset:
        // the hidden curves come back and the first curve becomes active. With 1 or 2 the active
        // fifth curve would otherwise no longer exist.
        editor->run(OptionCommands::setCurveCount(n));

        EXPECT_EQ(p().curve_count, n);
        EXPECT_EQ(visibleCurves(), visible);
        for (int k = 0; k < kCurveCount; ++k)
            EXPECT_EQ(editor->model().view().isVisible(k), visible[std::size_t(k)]) << k;
        EXPECT_EQ(editor->model().activeCurve(), 0);
        EXPECT_TRUE((editor->model().activeCurve() == 0));
        EXPECT_FALSE((editor->model().activeCurve() == 4));
        expectRowControlsEnabled(n);
        // The three marks stand for 1, 2 and 6 curves, and exactly one of them is set after each
        // command.
        EXPECT_EQ(MarksOf(editor->project(), editor->state().portChoice()).curveCount[0], n == 1);
        EXPECT_EQ(MarksOf(editor->project(), editor->state().portChoice()).curveCount[1], n == 2);
        EXPECT_EQ(MarksOf(editor->project(), editor->state().portChoice()).curveCount[2], n == 6);
        EXPECT_TRUE(ProjectInfoText(editor->project(), editor->state().texts())
                        .startsWith(u"# Curves%1\t\t"_s.arg(n)));
    }
}

// ---------------------------------------------------------------- power jets

TEST_F(UnitOptionsTest, powerJetOptionToggledTwiceRestoresFlagsAndControls)
{
    // The jet is switched on before the option is. The choice is kept while the option is off and
    // takes effect when it comes on, which gives valve 1 below.
    editor->run(OptionCommands::toggleJet(1));
    editor->run(OptionCommands::togglePowerJet());
    // From an empty window the first step sets both ends, 50 rpm apart: 550 and 600. The next line
    // steps the upper end of jet 2 and arrives at the same pair, although that jet is not in use.
    editor->run(OptionCommands::stepJetValue(1, 0, 1));
    editor->run(OptionCommands::stepJetValue(2, 1, 1));
    const JetView on = jetView();
    EXPECT_EQ(on, (JetView{1, true, true, true, false}));
    EXPECT_TRUE(ProjectInfoText(editor->project(), editor->state().texts())
                    .contains(u"Dorod Ora Enabled"_s));

    editor->run(OptionCommands::togglePowerJet());
    EXPECT_EQ(jetView(), (JetView{0, false, false, false, false}));
    EXPECT_TRUE(ProjectInfoText(editor->project(), editor->state().texts())
                    .contains(u"Dorod Ora Disabled"_s));

    editor->run(OptionCommands::togglePowerJet());
    // Switching the option off had set the flags to 0, but which jet was chosen is still known, so
    // jet 1 returns and jet 2 stays off.
    EXPECT_EQ(jetView(), on);
    // The thresholds are never touched by the option.
    EXPECT_EQ(p().v, (JetThresholds{550, 600, 0, 0}));
    EXPECT_EQ(p().w, (JetThresholds{550, 600, 0, 0}));
}

TEST_F(UnitOptionsTest, jetCheckBoxesSetTheFlagsAndEnableTheirControls)
{
    struct Case
    {
        bool powerJets;
        int jet1;
        int jet2;
        JetView view;
    };
    const Case cases[] = {
        {false, 1, 0, {0, false, false, false, false}},
        {false, 1, 1, {0, false, false, false, false}},
        {true, 0, 0, {0, true, true, false, false}},
        {true, 1, 0, {1, true, true, true, false}},
        {true, 0, 1, {2, true, true, false, true}},
        {true, 1, 1, {3, true, true, true, true}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.powerJets << c.jet1 << c.jet2);
        editor->files().newProject();
        // The commands toggle and do not set, so each one is run only where the new project
        // differs from what the case wants.
        if (p().power_jet_available != c.powerJets)
            editor->run(OptionCommands::togglePowerJet());
        if (p().jet1_on != c.jet1)
            editor->run(OptionCommands::toggleJet(1));
        if (p().jet2_on != c.jet2)
            editor->run(OptionCommands::toggleJet(2));
        EXPECT_EQ(jetView(), c.view);
    }
}

// Switching jet 1 on and off again takes the flags from 2 to 3 and back to 2, so jet 2 must not be
// touched by it.
TEST_F(UnitOptionsTest, jetCheckBoxToggledTwiceRestoresTheFlags)
{
    editor->run(OptionCommands::togglePowerJet());
    editor->run(OptionCommands::toggleJet(2));
    ASSERT_EQ(p().valve_control, 2);
    editor->run(OptionCommands::toggleJet(1));
    EXPECT_EQ(jetView(), (JetView{3, true, true, true, true}));
    editor->run(OptionCommands::toggleJet(1));
    EXPECT_EQ(p().jet1_on, 0);
    EXPECT_EQ(jetView(), (JetView{2, true, true, false, true}));
}

// ---------------------------------------------------------------- shift delay

TEST_F(UnitOptionsTest, shiftDelayModeAndSparkSetMarksTextAndControls)
{
    struct Case
    {
        int mode;
        bool retarded;
        const char* text;
    };
    // With the shift delay off the text is "OFF" for either spark setting, though the setting
    // itself is still kept and marked.
    const Case cases[] = {
        {1, false, "make-no spark"}, {1, true, "make-retarded"}, {2, false, "break-no spark"},
        {2, true, "break-retarded"}, {0, false, "OFF"},          {0, true, "OFF"},
    };
    for (const Case& c : cases) {
        // Both orders must give the same result, so neither command may overwrite what the other
        // has set.
        for (bool sparkFirst : {false, true}) {
            SCOPED_TRACE(testing::Message() << c.mode << c.retarded << sparkFirst);
            // A running shift delay with a time, to see what the command keeps.
            editor->run(OptionCommands::setShiftDelayMode(1));
            // The opposite spark setting is set first, so that the command under test really has
            // something to change.
            editor->run(OptionCommands::setShiftDelaySpark(!c.retarded));
            SetUpDocument(*editor, [&](Project& d) { d.gear_time = 250; });

            if (sparkFirst) {
                editor->run(OptionCommands::setShiftDelaySpark(c.retarded));
                editor->run(OptionCommands::setShiftDelayMode(c.mode));
            } else {
                editor->run(OptionCommands::setShiftDelayMode(c.mode));
                editor->run(OptionCommands::setShiftDelaySpark(c.retarded));
            }

            EXPECT_EQ(p().gearing, c.mode);
            EXPECT_EQ(p().spark, c.retarded);
            // Switching the shift delay off also clears its time. Going from mode 1 to 2, or
            // choosing 1 again, keeps the 250.
            EXPECT_EQ(p().gear_time, c.mode == 0 ? 0 : 250);
            EXPECT_EQ(ShiftDelayText(editor->project(), editor->state().texts()),
                      QString::fromLatin1(c.text));
            for (int mode = 0; mode < 3; ++mode)
                EXPECT_EQ(MarksOf(editor->project(), editor->state().portChoice())
                              .shiftDelayMode[std::size_t(mode)],
                          mode == c.mode);
            EXPECT_EQ(MarksOf(editor->project(), editor->state().portChoice()).retarded,
                      c.retarded);
            EXPECT_EQ(MarksOf(editor->project(), editor->state().portChoice()).noSpark,
                      !c.retarded);
            EXPECT_EQ(MarksOf(editor->project(), editor->state().portChoice()).shiftDelay,
                      c.mode != 0);
            EXPECT_TRUE(
                ProjectInfoText(editor->project(), editor->state().texts())
                    .endsWith(c.mode != 0 ? u"Shift Delay Enabled"_s : u"Shift Delay Disabled"_s));
        }
    }
}

TEST_F(UnitOptionsTest, shiftDelayTextFollowsTheLanguage)
{
    editor->run(OptionCommands::setShiftDelayMode(2));
    editor->run(OptionCommands::setShiftDelaySpark(true));
    editor->ApplyLanguage(1);
    EXPECT_EQ(ShiftDelayText(editor->project(), editor->state().texts()), u"breek-vertr"_s);
    editor->run(OptionCommands::setShiftDelayMode(0));
    EXPECT_EQ(ShiftDelayText(editor->project(), editor->state().texts()), u"UIT"_s);
}

TEST_F(UnitOptionsTest, gearTimeStepsWrapAroundBetweenZeroAndThousand)
{
    struct Case
    {
        int start;
        int delta;
        int expected;
    };
    // A step past either end lands on the opposite end and not as far beyond it as the step was
    // long: 995 + 10 gives 0 and not 5, and 3 - 10 gives 1000. A stored -5 stepped up by 1 is
    // still below 0 and also becomes 1000.
    const Case cases[] = {
        {500, 1, 501},
        {500, -1, 499},
        {999, 1, 1000},
        {1, -1, 0},
        {1000, 1, 0},
        {0, -1, 1000},
        {995, 10, 0},
        {3, -10, 1000},
        {1500, 1, 1000}, // a stored value out of
                         // range comes back in
                         // either direction
        {1500, -1, 1000},
        {-5, 1, 1000},
    };
    // Mode 1 is chosen before any time is set, because a switch to mode 0 would put the time back
    // to 0.
    editor->run(OptionCommands::setShiftDelayMode(1));
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.start << " " << c.delta);
        SetUpDocument(*editor, [&](Project& d) { d.gear_time = c.start; });
        editor->run(OptionCommands::stepGearTime(c.delta));
        EXPECT_EQ(p().gear_time, c.expected);
    }
}

// ---------------------------------------------------------------- thresholds

TEST_F(UnitOptionsTest, jetStepsMoveOnlyTheThresholdsOfTheirJet)
{
    SetUpDocument(*editor, [&](Project& d) { d.v = {550, 1000, 2000, 3000}; });
    SetUpDocument(*editor, [&](Project& d) { d.w = {600, 1100, 2100, 3100}; });
    // The arguments are the jet, the threshold counted from 0 and the direction. Jet 1 is kept in
    // v and jet 2 in w, and one step is 50 rpm, so the last threshold of w goes from 3100 to 3150.
    editor->run(OptionCommands::stepJetValue(2, 3, 1));
    EXPECT_EQ(p().w, (JetThresholds{600, 1100, 2100, 3150}));
    EXPECT_EQ(p().v, (JetThresholds{550, 1000, 2000, 3000}));

    editor->run(OptionCommands::stepJetValue(1, 2, -1));
    EXPECT_EQ(p().v, (JetThresholds{550, 1000, 1950, 3000}));
    EXPECT_EQ(p().w, (JetThresholds{600, 1100, 2100, 3150}));

    // The chain ends at the project's top rpm.
    SetUpDocument(*editor, [&](Project& d) { d.max_rpm = 12000; });
    SetUpDocument(*editor, [&](Project& d) { d.v = {11900, 11950, 0, 0}; });
    // The first threshold goes to 11950, where the second one stands, and pushes it on to 12000,
    // which is just the top rpm. The unused window behind them stays at 0 and is not pushed along.
    editor->run(OptionCommands::stepJetValue(1, 0, 1));
    EXPECT_EQ(p().v, (JetThresholds{11950, 12000, 0, 0}));
}

TEST_F(UnitOptionsTest, resetButtonsClearOneJetOrItsWindowB)
{
    const JetThresholds v = {550, 1000, 2000, 3000};
    const JetThresholds w = {600, 1100, 2100, 3100};
    SetUpDocument(*editor, [&](Project& d) { d.v = v; });
    SetUpDocument(*editor, [&](Project& d) { d.w = w; });

    // Window B is the last two thresholds of a jet. Clearing it leaves the first two, and the
    // other jet, as they are.
    editor->run(OptionCommands::resetJetWindowB(1));
    EXPECT_EQ(p().v, (JetThresholds{550, 1000, 0, 0}));
    EXPECT_EQ(p().w, w);

    editor->run(OptionCommands::resetJetWindowB(2));
    EXPECT_EQ(p().w, (JetThresholds{600, 1100, 0, 0}));

    // Both jets are filled again, because the window resets above have emptied half of each. The
    // full reset can then be seen to clear all four values of one jet while the other keeps its
    // own.
    SetUpDocument(*editor, [&](Project& d) { d.v = v; });
    SetUpDocument(*editor, [&](Project& d) { d.w = w; });
    editor->run(OptionCommands::resetJet(2));
    EXPECT_EQ(p().w, (JetThresholds{}));
    EXPECT_EQ(p().v, v);
    editor->run(OptionCommands::resetJet(1));
    EXPECT_EQ(p().v, (JetThresholds{}));
}

} // namespace
