#pragma once

#include "EditCommand.h"
#include "Project.h"

// The rules of the unit options: what the commands of the "CDI options" menu
// and of the power-jet and shift-delay controls do to the project.

// Curves 1 to n in use.
void SetCurveCount(Project& project, int n);
void TogglePowerJet(Project& project);
// Jet 1 or 2 in use or not.
void ToggleJet(Project& project, int jet);
// The power-jet flags as the jets in use and their availability make them.
int ValveControlOfJets(const Project& project);
// A file's or the standard options' power-jet flags: the jets in use follow
// them and their thresholds start unset.
void ApplyValveControl(Project& project, int flags);
// Jet 1 or 2; which 0..3 for its four thresholds; delta > 0 is the up arrow.
void StepJetValue(Project& project, int jet, int which, int delta);
void ResetJet(Project& project, int jet);
void ResetJetWindowB(Project& project, int jet);
// 0 off, 1 make contact, 2 break contact.
void SetShiftDelayMode(Project& project, int mode);
void SetShiftDelaySpark(Project& project, bool retarded);
// One spin step of the shift-delay time, wrapping between 0 and 1000 ms.
void StepGearTime(Project& project, int delta);

// What holds after every change of the options or the engine: without a
// shift-delay input there is no shift-delay time.
void SettleOptions(Project& project);

// The options as commands, each one step.
namespace OptionCommands {
// Also shows curves 1 to n, curve 1 active.
EditCommand setCurveCount(int n);
EditCommand togglePowerJet();
EditCommand toggleJet(int jet);
EditCommand stepJetValue(int jet, int which, int delta);
EditCommand resetJet(int jet);
EditCommand resetJetWindowB(int jet);
EditCommand setShiftDelayMode(int mode);
EditCommand setShiftDelaySpark(bool retarded);
EditCommand stepGearTime(int delta);
// A send lowered the shift delay time to what the unit takes.
EditCommand lowerGearTime(int ms);
// The power-jet flags as the jets in use make them (the standard options take them).
EditCommand settleJetFlags();
} // namespace OptionCommands
