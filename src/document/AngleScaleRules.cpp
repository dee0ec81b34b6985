/*
 * Derives the advance axis from the tooth angle and sets limit margin and latency from the program
 * variant.
 */
#include "AngleScaleRules.h"

#include "Numbers.h"

#include <cmath>

void ApplyProgramMargins(AngleScale& scale, int programVariant, float lowLatencyMargin)
{
    switch (programVariant) {
    case 0:
        scale.limit_margin = lowLatencyMargin;
        scale.latency_factor = 4.0f;
        break;
    case 1:
        scale.limit_margin = -1.0f;
        scale.latency_factor = 15.0f;
        break;
    case 2:
        scale.limit_margin = 0.0f;
        scale.latency_factor = 0.0f;
        break;
    default:
        break;
    }
}

void ApplyToothScale(AngleScale& scale, float tooth)
{
    if (tooth <= 10.0f)
        scale.grid_step = 1.0f;
    else if (tooth <= 25.0f)
        scale.grid_step = 2.5f;
    else if (tooth <= 50.0f)
        scale.grid_step = 5.0f;
    else if (tooth <= 100.0f)
        scale.grid_step = 10.0f;
    // Rounding up makes the axis reach the tooth angle: 62 takes the step 10, ceil(6.2) gives 7
    // steps and the top is 70.
    scale.step_count = TruncToInt(std::ceil(tooth / scale.grid_step));
    scale.axis_top = float(scale.step_count) * scale.grid_step;
}
