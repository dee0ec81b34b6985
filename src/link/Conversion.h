#pragma once

#include "Project.h"

#include <vector>

// The register values a project becomes in the unit. The unit receives them
// bit for bit, so each formula keeps its precision: doubles throughout, with
// a rounding to float only where the unit's tables were made with one.
// Whatever the project holds, no computation overflows and every value is
// held to its register's range (0 to 65535 unless said otherwise), so a
// write frame always has its twelve characters.

// Timing value of curve (0..5) at table entry j (0..309, rpm 550 + 50 j): the
// delay from the trigger tooth to the spark in units of 1.6 us, 0..16383.
int TableValue(const Project& project, int curve, int j);

// The same for one advance at rpm, for a unit with this tooth angle, offset
// and correction (at that rpm).
int TableValueOfAdvance(float advance, int rpm, float tooth, float offset, float correction);

// The third table of the three-curve engine 190 over USB: servo positions,
// the curve's value x 50, without tooth angle, offset or correction; held
// to kMinServoValue..kMaxServoValue (a frame's five columns take down to
// -9999; a table register holds up to 16383).
inline constexpr int kMinServoValue = -9999;
inline constexpr int kMaxServoValue = 16383;
int ServoTableValue(const Project& project, int j);

// A whole table, entry j what TableValue (or, for `servo`, ServoTableValue)
// gives for it, at the cost of one pass over the curve's points.
std::vector<int> TableValues(const Project& project, int curve, bool servo = false);

// TableValue undone: the advance a timing value stands for at rpm, for a unit
// with this tooth angle, offset and correction (at that rpm). A read-back and
// a compare decode the unit's tables with it.
float AdvanceOfTableValue(int value, int rpm, float tooth, float offset, float correction);
// ServoTableValue undone: the curve value of a servo position.
float AdvanceOfServoValue(int value);
// A register's 16 bits as the signed value a send wrote: the servo table's
// negative positions come back as their two's complement.
int SignedRegisterValue(int reply);

// Registers 114..119: advance of curve (0..5) at 16000 rpm in hundredths of a
// degree, offset and correction included, never below 0.
int AdvanceAt16000Value(const Project& project, int curve);

// The 7-bit limiter code of a label: 127 for no limiter (the no-limiter word
// of any interface language, or 16000 rpm and up), else (rpm - 3300) / 100,
// held to 0..127 so that a stray label never reaches the unit as a negative.
int LimiterCode(const QString& label);
// Registers 111..113 for pair 0..2: curves 2p+1 and 2p+2.
int LimiterRegisterValue(const Project& project, int pair);

// Registers 106..109 and 2000..2003: (rpm - 550) / 50, 0 when the jet is off
// or the rpm lies below the table.
int JetPointValue(int rpm, bool jetOn);

// Register 103: the digital start rpm.
int DigitalStartRegisterValue(const Project& project);
// Register 98: the limiter mode.
int LimiterModeRegisterValue(const Project& project);

// Register 104: tooth angle in hundredths of a degree.
int ToothRegisterValue(const Project& project);
// Register 105: curve count, for a unit of the extended kind with the
// shift-delay mode and spark.
int OptionsRegisterValue(const Project& project, bool extendedKind);
// Register 110: program variant, with the shift delay time for a unit that
// has a shift-delay input.
int ProgramRegisterValue(const Project& project, bool shiftDelayInput);
// A unit that is not of the extended kind takes at most 250 ms; the project
// keeps the lowered value.
void LowerShiftDelayTimeFor(Project& project, bool extendedKind);
