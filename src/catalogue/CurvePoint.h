#pragma once

#include <span>

// One point of an advance curve or of a correction table: engine speed and
// degrees, both held as 32-bit floats like everything the unit is sent from.
struct CurvePoint
{
    float rpm = 0.0f;
    float advance = 0.0f;

    friend bool operator==(const CurvePoint&, const CurvePoint&) = default;
};

// A curve or correction table holds at most this many points.
inline constexpr int kMaxCurvePoints = 500;

// The value of a curve at an engine speed by linear interpolation between the
// neighbouring points. The search is linear on purpose: tables are taken as
// written, so one with falling rpm still gives the first point above `rpm`.
// Below the first point the first point's value is returned, at or above the
// last point the last one's; an empty table gives 0.
float EvaluateCurve(std::span<const CurvePoint> points, int rpm);
