#pragma once

#include "Project.h"

// The advance axis follows the engine: its grid step and top from the tooth
// angle, the limit line's margin and latency from the program variant.

// Program 0 (low latency) keeps `lowLatencyMargin`: -2 degrees for a
// catalogue engine, +1 for the values a unit brought. Other variants keep
// the scale as it is.
void ApplyProgramMargins(AngleScale& scale, int programVariant, float lowLatencyMargin);

// Grid steps of 1, 2.5, 5 or 10 degrees for tooth angles up to 10, 25, 50 and
// 100 degrees, and as many steps as reach the tooth angle.
void ApplyToothScale(AngleScale& scale, float toothAngle);
