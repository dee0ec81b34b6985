// The commands of the "CDI options" menu and of the power-jet and
// shift-delay controls.
#include "ControlIds.h"
#include "ProjectEditor.h"

void ProjectEditor::SetCurveCount(int n)
{
    Project& p = m_project;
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
    for (int k = 1; k < kCurveCount; ++k)
        ToggleCurveVisible(k);
    setCurveRowControls(n);
    UpdateProjectInfo();
    repaint();
}

void ProjectEditor::TogglePowerJet()
{
    Project& p = m_project;
    p.power_jet_available = !p.power_jet_available;
    p.valve_control = valveControlOfJets();
    applyPowerJetMarks();
    UpdateProjectInfo();
    refresh();
}

void ProjectEditor::ToggleJet1()
{
    toggleJet(m_project.jet1_on);
}

void ProjectEditor::ToggleJet2()
{
    toggleJet(m_project.jet2_on);
}

void ProjectEditor::toggleJet(int& inUse)
{
    inUse = !inUse;
    m_project.valve_control = valveControlOfJets();
    applyPowerJetMarks();
    refresh();
}

int ProjectEditor::valveControlOfJets() const
{
    const Project& p = m_project;
    return p.power_jet_available ? p.jet1_on + 2 * p.jet2_on : 0;
}

void ProjectEditor::SetShiftDelayMode(int mode)
{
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
}

void ProjectEditor::SetShiftDelaySpark(bool retarded)
{
    Project& p = m_project;
    p.spark = retarded;
    setChecked(Cmd::kRetarded, retarded);
    setChecked(Cmd::kNoSpark, !retarded);
    setEnabled(Ctl::kShiftDelayText, p.gearing != 0);
    setEnabled(Ctl::kShiftDelayControls, p.gearing != 0);
    UpdateProjectInfo();
    refresh();
}

void ProjectEditor::StepJetValue(int jet, int which, int delta)
{
    StepJetThreshold(jet == 1 ? m_project.v : m_project.w, which, delta, m_project.max_rpm);
    refresh();
}

void ProjectEditor::ResetJet(int jet)
{
    (jet == 1 ? m_project.v : m_project.w) = {};
    refresh();
}

void ProjectEditor::ResetJetWindowB(int jet)
{
    JetThresholds& t = jet == 1 ? m_project.v : m_project.w;
    t[2] = 0;
    t[3] = 0;
    refresh();
}

void ProjectEditor::StepGearTime(int delta)
{
    int& time = m_project.gear_time;
    const int t = time + delta;
    if (time > 1000 || t < 0)
        time = 1000;
    else if (t > 1000)
        time = 0;
    else
        time = t;
    refresh();
}
