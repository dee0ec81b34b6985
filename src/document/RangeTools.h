#pragma once

#include "CurvePoint.h"
#include "PointRules.h"

#include <vector>

// Tools that change the advance of a run of points at once: the points from
// index `first` to `last` (inclusive, in either order). The rpm of no point
// changes; every advance is rounded to hundredths, as a project file keeps
// it, and held to -kMaxAdvance..kMaxAdvance and to the room's ceiling; the
// points of the room's fixed stretch stay. Each returns false when the
// range holds no point of the curve or nothing changed.
struct PointRange
{
    int first = 0;
    int last = 0;
};

// The points whose rpm lies within from..to (inclusive); first > last when none.
PointRange RangeOfRpm(const std::vector<CurvePoint>& points, float from, float to);

bool AddDegrees(std::vector<CurvePoint>& points, PointRange range, double degrees,
                const EditRoom& room = {});
bool ScaleAdvance(std::vector<CurvePoint>& points, PointRange range, double percent,
                  const EditRoom& room = {});
// The points between the first and the last of the range move onto the
// straight line between those two.
bool StraightenRange(std::vector<CurvePoint>& points, PointRange range, const EditRoom& room = {});
// Every point within the range but its ends takes the mean of itself and its
// two neighbours (as they were before).
bool SmoothRange(std::vector<CurvePoint>& points, PointRange range, const EditRoom& room = {});

// The corners of a typical advance curve: flat at `idleAdvance` up to
// `riseRpm`, rising to `maxAdvance` at `maxRpm`, then flat again or, with a
// retard, falling by `retard` degrees towards 16000 rpm.
struct CurveCorners
{
    double idleAdvance = 0.0;
    int riseRpm = 0;
    double maxAdvance = 0.0;
    int maxRpm = 0;
    double retard = 0.0;
};

// What is wrong with a shape: the rise must start after 0 rpm and before the
// maximum, which lies below 16000 rpm; every advance within the range and no
// corner above the room's ceiling.
PointProblem CheckShape(const CurveCorners& shape, const EditRoom& room = {});
// The shape's points (a point at every corner); empty when it is not valid.
std::vector<CurvePoint> GenerateCurve(const CurveCorners& shape, const EditRoom& room = {});

// The tools as commands on curve k's points.
namespace RangeCommands {
EditCommand addDegrees(int k, PointRange range, double degrees);
EditCommand scaleAdvance(int k, PointRange range, double percent);
EditCommand straighten(int k, PointRange range);
EditCommand smooth(int k, PointRange range);
} // namespace RangeCommands
