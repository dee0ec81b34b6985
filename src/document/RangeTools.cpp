/*
 * Changes the advance of a run of curve points and builds a whole curve from a few corner values.
 * The four range tools differ only in the new advance they work out for an index; one shared
 * routine cuts the range to the curve, rounds, applies the room's limits and writes. Curve
 * generation is separate: it checks the shape first and makes points only from a valid one. The
 * commands at the end hold their arguments by value and run a tool on the points and room handed
 * to them.
 */
#include "RangeTools.h"

#include "CurveRules.h"
#include "Numbers.h"

#include "Project.h"

#include <algorithm>
#include <cmath>

namespace {

// Halves round away from zero: 12.346 becomes 12.35, and -0.125 becomes -0.13.
double Hundredths(double advance)
{
    return std::round(advance * 100.0) / 100.0;
}

// The range ordered and cut to the curve; empty (first > last) when it misses it.
PointRange Within(const std::vector<CurvePoint>& points, PointRange range)
{
    if (range.first > range.last)
        std::swap(range.first, range.last);
    // With five points, -2..9 becomes 0..4, while 7..9 becomes 7..4, which callers read as empty.
    // A curve without points gives a last index of -1, so it is empty too.
    return {std::max(range.first, 0), std::min(range.last, int(points.size()) - 1)};
}

// Gives each point of the range the advance `next` makes of it (its index),
// held to the room; the fixed stretch stays.
template <typename Next>
bool Rewrite(std::vector<CurvePoint>& points, PointRange range, const EditRoom& room, Next next)
{
    range = Within(points, range);
    if (range.first > range.last)
        return false;
    // The new values are gathered here and written only in the second loop. A result that is not
    // finite therefore leaves the whole curve untouched, and `next` may read the same points
    // without meeting a value already changed.
    std::vector<float> advances;
    for (int i = range.first; i <= range.last; ++i) {
        const CurvePoint& point = points[std::size_t(i)];
        const double advance = next(i);
        if (!std::isfinite(advance))
            return false; // a NaN would be sent as 0° and saved as "nan"
        // A point of the fixed stretch keeps its stored advance as it is, neither rounded nor
        // held. Its `next` was still worked out above, so a result there that is not finite
        // refuses the whole range.
        advances.push_back(room.isFixed(point.rpm) ? point.advance
                                                   : room.held(point.rpm, Hundredths(advance)));
    }
    bool changed = false;
    for (int i = range.first; i <= range.last; ++i) {
        float& advance = points[std::size_t(i)].advance;
        // The comparison is with the rounded and held value, so adding 0.004 to 10.00 comes back
        // to 10.00 and counts as no change.
        changed = changed || advance != advances[std::size_t(i - range.first)];
        advance = advances[std::size_t(i - range.first)];
    }
    return changed;
}

} // namespace

PointRange RangeOfRpm(const std::vector<CurvePoint>& points, float from, float to)
{
    if (from > to)
        std::swap(from, to);
    // Starting past the end and at -1 makes the result empty when nothing matches, even for a
    // curve without points (0 > -1).
    PointRange range{int(points.size()), -1};
    for (int i = 0; i < int(points.size()); ++i) {
        if (points[std::size_t(i)].rpm >= from && points[std::size_t(i)].rpm <= to) {
            // The first match fixes the start and each later one moves the end, so the result is
            // one unbroken run of indexes; this fits a curve whose rpm never falls.
            range.first = std::min(range.first, i);
            range.last = i;
        }
    }
    return range;
}

bool AddDegrees(std::vector<CurvePoint>& points, PointRange range, double degrees,
                const EditRoom& room)
{
    if (!std::isfinite(degrees))
        return false;
    return Rewrite(points, range, room,
                   [&](int i) { return double(points[std::size_t(i)].advance) + degrees; });
}

bool ScaleAdvance(std::vector<CurvePoint>& points, PointRange range, double percent,
                  const EditRoom& room)
{
    if (!std::isfinite(percent))
        return false;
    // The percentage is of the present advance, not an amount to add: 80 turns 10° into 8°.
    return Rewrite(points, range, room,
                   [&](int i) { return double(points[std::size_t(i)].advance) * percent / 100.0; });
}

bool StraightenRange(std::vector<CurvePoint>& points, PointRange range, const EditRoom& room)
{
    // The ends are read below, so the range must be cut to the curve before that, not only inside
    // Rewrite. A range reaching past the curve then ends its line at the last real point.
    range = Within(points, range);
    if (range.first >= range.last)
        return false;
    // Both ends are copies, so the line stays the same whatever is written to the points.
    const CurvePoint a = points[std::size_t(range.first)];
    const CurvePoint b = points[std::size_t(range.last)];
    // Ends at the same rpm (a file may hold them) give no line, only 0 / 0.
    if (!(b.rpm > a.rpm))
        return false;
    return Rewrite(points, range, room, [&](int i) {
        // The share runs from 0 at the first end to 1 at the last. Between 2000 rpm at 10° and
        // 6000 rpm at 30°, a point at 3000 rpm has the share 0.25 and gets 15°.
        const double share = (double(points[std::size_t(i)].rpm) - a.rpm) / (double(b.rpm) - a.rpm);
        return a.advance + (double(b.advance) - a.advance) * share;
    });
}

bool SmoothRange(std::vector<CurvePoint>& points, PointRange range, const EditRoom& room)
{
    range = Within(points, range);
    // Fewer than three points leave none between the ends to smooth.
    if (range.last - range.first < 2)
        return false;
    // Each mean is taken from this copy, so a smoothed value never feeds its neighbour's mean.
    // Advances 10, 16 and 13 give the middle point 13.
    const std::vector<CurvePoint> before = points;
    return Rewrite(points, range, room, [&](int i) {
        // An end has a neighbour outside the range, so it gives back its own advance, which
        // Rewrite still rounds and holds.
        if (i == range.first || i == range.last)
            return double(before[std::size_t(i)].advance);
        return (double(before[std::size_t(i - 1)].advance) + before[std::size_t(i)].advance +
                before[std::size_t(i + 1)].advance) /
               3.0;
    });
}

namespace {

// A point at every corner of the shape, as given.
std::vector<std::pair<int, double>> Corners(const CurveCorners& s)
{
    // Idle 10° up to 2000 rpm, 30° at 8000 rpm and a retard of 5° give 10°, 10°, 30° and, at
    // kMaxRpm, 25°.
    return {{0, s.idleAdvance},
            {s.riseRpm, s.idleAdvance},
            {s.maxRpm, s.maxAdvance},
            {kMaxRpm, s.maxAdvance - s.retard}};
}

} // namespace

PointProblem CheckShape(const CurveCorners& s, const EditRoom& room)
{
    // This comes first because comparisons with NaN are false, so a NaN would slip through the
    // range and ceiling checks below.
    for (double advance : {s.idleAdvance, s.maxAdvance, s.retard}) {
        if (!std::isfinite(advance))
            return PointProblem::NotANumber;
    }
    // Together with the next check this keeps the rpm of the four corners strictly rising from 0
    // to kMaxRpm.
    if (s.riseRpm <= 0 || s.maxRpm <= s.riseRpm)
        return PointProblem::RpmNotRising;
    if (s.maxRpm >= kMaxRpm)
        return PointProblem::RpmOutOfRange;
    // The retard has no range of its own: it is judged by the last corner it leads to.
    for (const auto& [rpm, advance] : Corners(s)) {
        if (std::abs(advance) > kMaxAdvance)
            return PointProblem::AdvanceOutOfRange;
    }
    for (const auto& [rpm, advance] : Corners(s)) {
        if (advance > double(room.ceiling(float(rpm))))
            return PointProblem::AboveLimit;
    }
    return PointProblem::None;
}

std::vector<CurvePoint> GenerateCurve(const CurveCorners& s, const EditRoom& room)
{
    if (CheckShape(s, room) != PointProblem::None)
        return {};
    std::vector<CurvePoint> points;
    // Rounding comes after the check and may lift a value slightly, so each corner is held to the
    // room once more.
    for (const auto& [rpm, advance] : Corners(s))
        points.push_back({float(rpm), room.held(float(rpm), Hundredths(advance))});
    return points;
}

namespace RangeCommands {

EditCommand addDegrees(int k, PointRange range, double degrees)
{
    return CurvePointsCommand(
        &UndoTexts::addDegrees, k,
        [=](std::vector<CurvePoint>& points, const EditRoom& room) {
            // The range is cut to the curve on each run, so the command also works on a curve that
            // has fewer points than when it was made.
            AddDegrees(points, range, degrees, room);
        },
        0, FormatFixed(degrees, 2));
}

EditCommand scaleAdvance(int k, PointRange range, double percent)
{
    return CurvePointsCommand(
        &UndoTexts::scaleAdvance, k,
        [=](std::vector<CurvePoint>& points, const EditRoom& room) {
            ScaleAdvance(points, range, percent, room);
        },
        0, FormatGeneral(percent));
}

EditCommand straighten(int k, PointRange range)
{
    return CurvePointsCommand(&UndoTexts::straightLine, k,
                              [=](std::vector<CurvePoint>& points, const EditRoom& room) {
                                  StraightenRange(points, range, room);
                              });
}

EditCommand smooth(int k, PointRange range)
{
    return CurvePointsCommand(&UndoTexts::smooth, k,
                              [=](std::vector<CurvePoint>& points, const EditRoom& room) {
                                  SmoothRange(points, range, room);
                              });
}

} // namespace RangeCommands
