/*
 * Carries out the unit option changes on a project and wraps each as an edit command. The
 * power-jet functions keep the flags in step with the two jets and their availability, and the
 * shift-delay functions drop the delay time when the gearing mode has no use for it. The commands
 * capture their arguments by value and touch the project only when their change is run.
 */
#include "UnitOptionRules.h"

#include "JetThresholds.h"

namespace {

// Any number but 1 means the second jet.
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

int ValveControlOfJets(const Project& p)
{
    // Jet 1 is worth 1 and jet 2 is worth 2, so both in use make 3. The sum relies on both fields
    // being 0 or 1.
    return p.power_jet_available ? p.jet1_on + 2 * p.jet2_on : 0;
}

void TogglePowerJet(Project& p)
{
    // The jets' own fields stay as they are, so switching off and on again brings the flags back:
    // with both in use, 3 becomes 0 and then 3.
    p.power_jet_available = !p.power_jet_available;
    p.valve_control = ValveControlOfJets(p);
    SettleOptions(p);
}

void ToggleJet(Project& p, int jet)
{
    int& inUse = jet == 1 ? p.jet1_on : p.jet2_on;
    // Negation leaves exactly 0 or 1, as the sum of the flags needs.
    inUse = !inUse;
    p.valve_control = ValveControlOfJets(p);
}

void ApplyValveControl(Project& p, int flags)
{
    p.valve_control = flags;
    p.power_jet_available = flags != 0;
    // Flags of 2 make the power jet available with jet 1 off and jet 2 on.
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
    // Window B is the second pair of thresholds; entries 0 and 1 keep their values.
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
    // Steps of 10 take 1000 to 0 and 0 to 1000, and 995 also goes to 0 rather than stopping at the
    // limit. A stored time above 1000 comes to 1000 whichever way it is stepped.
    if (time > 1000 || t < 0)
        time = 1000;
    else if (t > 1000)
        time = 0;
    else
        time = t;
}

namespace OptionCommands {

namespace {

EditCommand Option(EditCommand::Name name, std::function<void(Project&)> change)
{
    return {.name = name, .change = std::move(change)};
}

} // namespace

EditCommand setCurveCount(int n)
{
    EditCommand command = Option(&UndoTexts::curveCount, [n](Project& p) { SetCurveCount(p, n); });
    command.showsCurvesInUse = true;
    return command;
}

EditCommand togglePowerJet()
{
    return Option(&UndoTexts::dorodOra, [](Project& p) { TogglePowerJet(p); });
}

EditCommand toggleJet(int jet)
{
    return Option(&UndoTexts::dorodOra, [jet](Project& p) { ToggleJet(p, jet); });
}

EditCommand stepJetValue(int jet, int which, int delta)
{
    return Option(&UndoTexts::dorodOra, [=](Project& p) { StepJetValue(p, jet, which, delta); });
}

EditCommand resetJet(int jet)
{
    return Option(&UndoTexts::resetDorodOra, [jet](Project& p) { ResetJet(p, jet); });
}

EditCommand resetJetWindowB(int jet)
{
    return Option(&UndoTexts::resetDorodOra, [jet](Project& p) { ResetJetWindowB(p, jet); });
}

EditCommand setShiftDelayMode(int mode)
{
    return Option(&UndoTexts::shiftDelay, [mode](Project& p) { SetShiftDelayMode(p, mode); });
}

EditCommand setShiftDelaySpark(bool retarded)
{
    return Option(&UndoTexts::spark, [retarded](Project& p) { SetShiftDelaySpark(p, retarded); });
}

EditCommand stepGearTime(int delta)
{
    return Option(&UndoTexts::shiftDelay, [delta](Project& p) { StepGearTime(p, delta); });
}

EditCommand lowerGearTime(int ms)
{
    // The time is set as given, without the wrapping of a spin step.
    return Option(&UndoTexts::shiftDelayLowered, [ms](Project& p) { p.gear_time = ms; });
}

EditCommand settleJetFlags()
{
    // The flags are worked out from the jets as they stand when the command runs, not when it is
    // made.
    return Option(&UndoTexts::dorodOra,
                  [](Project& p) { p.valve_control = ValveControlOfJets(p); });
}

} // namespace OptionCommands
