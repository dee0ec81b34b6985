// The commands of the "CDI options" menu and of the power-jet and
// shift-delay controls.
#include "ControlIds.h"
#include "ProjectEditor.h"

// Sets the number of curves as one recorded step and brings the menu marks, the visible curves and
// the row controls into line with it.
void ProjectEditor::SetCurveCount(int n)
{
    record(tr("Number of curves"), [&] {
        Project& p = m_project;
        // Curve 0 exists under every count, so the selection cannot stay on a curve that a smaller
        // count drops.
        p.active_curve = 0;
        p.curve_count = n;
        setChecked(Cmd::kCurveCount1, n == 1);
        setChecked(Cmd::kCurveCount2, n == 2);
        setChecked(Cmd::kCurveCount6, n == 6);
        SelectActiveCurve(0);
        // Each flag starts opposite to the wanted state so that the row's own
        // toggle brings it there (and leaves it while engine 190 blocks toggles).
        for (int k = 1; k < kCurveCount; ++k)
            p.curves[std::size_t(k)].visible = !(k < n);
        // With n = 2, curve 1 is preset to hidden and toggled to shown, while the later curves are
        // preset to shown and toggled to hidden. Curve 0 is never touched.
        for (int k = 1; k < kCurveCount; ++k)
            ToggleCurveVisible(k);
        setCurveRowControls(n);
        UpdateProjectInfo();
        repaint();
    });
}

// The jets' own flags stay as they are, so switching the power jet off and on again restores the
// earlier valve control.
void ProjectEditor::TogglePowerJet()
{
    record(tr("Dorod Ora"), [&] {
        Project& p = m_project;
        p.power_jet_available = !p.power_jet_available;
        // Must follow the flip above, because valveControlOfJets reads power_jet_available.
        p.valve_control = valveControlOfJets();
        applyPowerJetMarks();
        UpdateProjectInfo();
        refresh();
    });
}

void ProjectEditor::ToggleJet1()
{
    toggleJet(m_project.jet1_on);
}

void ProjectEditor::ToggleJet2()
{
    toggleJet(m_project.jet2_on);
}

// inUse has to be a flag inside m_project: valve_control is recomputed from the project right
// after the flip and would otherwise miss the change.
void ProjectEditor::toggleJet(int& inUse)
{
    record(tr("Dorod Ora"), [&] {
        inUse = !inUse;
        m_project.valve_control = valveControlOfJets();
        applyPowerJetMarks();
        refresh();
    });
}

// Jet 1 counts 1 and jet 2 counts 2, so both together give 3 and jet 2 alone gives 2. Without the
// power jet the result is 0 whatever the flags say.
int ProjectEditor::valveControlOfJets() const
{
    const Project& p = m_project;
    return p.power_jet_available ? p.jet1_on + 2 * p.jet2_on : 0;
}

// Modes 0 to 2 each have a menu mark, and exactly the chosen one is set. Mode 0 also drops the
// delay time and disables the delay's controls, so going back to another mode starts from 0.
void ProjectEditor::SetShiftDelayMode(int mode)
{
    record(tr("Shift delay"), [&] {
        Project& p = m_project;
        p.gearing = mode;
        for (int m = 0; m < 3; ++m)
            setChecked(Cmd::kShiftDelayMode[std::size_t(m)], m == mode);
        if (mode == 0)
            p.gear_time = 0;
        setEnabled(Ctl::kShiftDelayText, p.gearing != 0);
        setEnabled(Ctl::kShiftDelayControls, p.gearing != 0);
        UpdateProjectInfo();
        refresh();
    });
}

// The two spark marks exclude each other. Whether the delay controls are enabled still depends on
// gearing alone, not on the spark.
void ProjectEditor::SetShiftDelaySpark(bool retarded)
{
    record(tr("Spark"), [&] {
        Project& p = m_project;
        p.spark = retarded;
        setChecked(Cmd::kRetarded, retarded);
        setChecked(Cmd::kNoSpark, !retarded);
        setEnabled(Ctl::kShiftDelayText, p.gearing != 0);
        setEnabled(Ctl::kShiftDelayControls, p.gearing != 0);
        UpdateProjectInfo();
        refresh();
    });
}

// The step itself is left to StepJetThreshold, which gets the project's max_rpm along with the
// change. Any jet number other than 1 works on w.
void ProjectEditor::StepJetValue(int jet, int which, int delta)
{
    record(tr("Dorod Ora"), [&] {
        StepJetThreshold(jet == 1 ? m_project.v : m_project.w, which, delta, m_project.max_rpm);
        refresh();
    });
}

void ProjectEditor::ResetJet(int jet)
{
    record(tr("Reset Dorod Ora"), [&] {
        (jet == 1 ? m_project.v : m_project.w) = {};
        refresh();
    });
}

// Clears only entries 2 and 3; entries 0 and 1 keep their values, unlike ResetJet, which clears
// the whole set.
void ProjectEditor::ResetJetWindowB(int jet)
{
    record(tr("Reset Dorod Ora"), [&] {
        JetThresholds& t = jet == 1 ? m_project.v : m_project.w;
        t[2] = 0;
        t[3] = 0;
        refresh();
    });
}

// Steps the time around a ring from 0 to 1000. From 990 a step of 20 gives 1010 and so 0; from 0 a
// step of -10 gives 1000. A stored time above 1000 becomes 1000 first, whichever way the step
// goes.
void ProjectEditor::StepGearTime(int delta)
{
    record(tr("Shift delay"), [&] {
        int& time = m_project.gear_time;
        const int t = time + delta;
        if (time > 1000 || t < 0)
            time = 1000;
        else if (t > 1000)
            time = 0;
        else
            time = t;
        refresh();
    });
}

// Stores valve_control as passed instead of deriving it from the flags, so the caller decides how
// the three values fit together.
void ProjectEditor::SetJetFlags(int jet1On, int jet2On, int valveControl)
{
    record(tr("Dorod Ora"), [&] {
        m_project.jet1_on = jet1On;
        m_project.jet2_on = jet2On;
        m_project.valve_control = valveControl;
        refresh();
    });
}

// Replaces both threshold sets within one recorded step, so they change together.
void ProjectEditor::SetJetThresholds(const JetThresholds& jet1, const JetThresholds& jet2)
{
    record(tr("Dorod Ora"), [&] {
        m_project.v = jet1;
        m_project.w = jet2;
        refresh();
    });
}

// Takes the time as given; the wrapping at 0 and 1000 belongs to StepGearTime.
void ProjectEditor::SetShiftDelayTime(int ms)
{
    record(tr("Shift delay"), [&] {
        m_project.gear_time = ms;
        refresh();
    });
}

void ProjectEditor::SetShiftDelayInput(int gearing)
{
    record(tr("Shift delay"), [&] {
        m_project.gearing = gearing;
        refresh();
    });
}

// Stores the time just as SetShiftDelayTime does, but under its own step name, so the change can
// be told from one the user made.
void ProjectEditor::ApplySentShiftDelayTime(int ms)
{
    record(tr("Shift delay lowered for the unit"), [&] {
        m_project.gear_time = ms;
        refresh();
    });
}
