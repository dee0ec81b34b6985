#pragma once

#include "CurvePoint.h"

#include <vector>

// A curve of the project as a unit holds it: what a compare shows beside the
// project's own curve of that index.
struct UnitCurve
{
    int curve = 0; // 0 to 5
    std::vector<CurvePoint> points;

    friend bool operator==(const UnitCurve&, const UnitCurve&) = default;
};
