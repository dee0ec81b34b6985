/*
 * Changes the option fields of a Project in place, with no undo step or redraw, and keeps the
 * fields that depend on each other in step. The toggles recompute valve_control from the jet
 * flags, while ApplyValveControl goes the other way and takes the flags from a given value.
 * SettleOptions clears gear_time unless gearing is 1 or 2, so it runs after the new gearing is
 * stored.
 */
#include "UnitOptionRules.h"

#include "JetThresholds.h"

namespace {

JetThresholds& Thresholds(Project& p, int jet)
{
    return jet == 1 ? p.v : p.w;
}

} // namespace

void SettleOptions(Project& p)
{
    if (p.gearing != 1 && p.gearing != 2)
        p.gear_time = 0;
}

void SetCurveCount(Project& p, int n)
{
    p.curve_count = n;
    SettleOptions(p);
}

// The jet flags survive while the power jet is off, so switching it on again brings the same value
// back.
int ValveControlOfJets(const Project& p)
{
    return p.power_jet_available ? p.jet1_on + 2 * p.jet2_on : 0;
}

void TogglePowerJet(Project& p)
{
    p.power_jet_available = !p.power_jet_available;
    p.valve_control = ValveControlOfJets(p);
    SettleOptions(p);
}

void ToggleJet(Project& p, int jet)
{
    int& inUse = jet == 1 ? p.jet1_on : p.jet2_on;
    inUse = !inUse;
    p.valve_control = ValveControlOfJets(p);
}

// Flags of 2 give jet 1 off and jet 2 on; both threshold sets are cleared with every call.
void ApplyValveControl(Project& p, int flags)
{
    p.valve_control = flags;
    p.power_jet_available = flags != 0;
    p.jet1_on = flags & 1;
    p.jet2_on = (flags >> 1) & 1;
    p.v = {};
    p.w = {};
}

void StepJetValue(Project& p, int jet, int which, int delta)
{
    StepJetThreshold(Thresholds(p, jet), which, delta, p.max_rpm);
}

void ResetJet(Project& p, int jet)
{
    Thresholds(p, jet) = {};
}

void ResetJetWindowB(Project& p, int jet)
{
    JetThresholds& t = Thresholds(p, jet);
    t[2] = 0;
    t[3] = 0;
}

void SetShiftDelayMode(Project& p, int mode)
{
    p.gearing = mode;
    if (mode == 0)
        p.gear_time = 0;
    SettleOptions(p);
}

void SetShiftDelaySpark(Project& p, bool retarded)
{
    p.spark = retarded;
    SettleOptions(p);
}

void StepGearTime(Project& p, int delta)
{
    int& time = p.gear_time;
    const int t = time + delta;
    if (time > 1000 || t < 0)
        time = 1000;
    else if (t > 1000)
        time = 0;
    else
        time = t;
}
