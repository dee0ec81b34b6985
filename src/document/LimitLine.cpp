/*
 * Computes the limit line and compares the curves with it. UnclampedLimitAt does the sum for an
 * rpm, LimitAt holds the result to the drawable range, and PointsAboveLimit asks LimitAt at the
 * rpm of each point it checks. LimitAtZero does its own sum, without evaluating the correction
 * curve.
 */
#include "LimitLine.h"

#include "Numbers.h"

#include <algorithm>

namespace {

// Below a hundredth of a degree the unit's timer cannot tell the difference.
constexpr float kTolerance = 0.005f;

float Held(const Project& p, float a)
{
    // The lower bound comes last, so a negative tooth angle gives 0.
    if (a > p.expert.tooth_angle)
        a = p.expert.tooth_angle;
    if (a < 0.0f)
        a = 0.0f;
    return a;
}

bool AboveLimit(const Project& project, const IgnitionCurve& curve)
{
    return std::any_of(curve.points.begin(), curve.points.end(), [&](const CurvePoint& point) {
        // Compared as a float: a NaN or huge rpm must not become an int first.
        const float held = std::clamp(point.rpm, 0.0f, float(kMaxRpm));
        const int rpm = held >= 0.0f ? int(held) : 0;
        // Written as a negated <= so that a NaN advance counts as above the limit.
        return !(point.advance <= LimitAt(project, rpm) + kTolerance);
    });
}

} // namespace

float UnclampedLimitAt(const Project& p, double rpm)
{
    const AngleScale& s = p.angle_scale;
    // The latency share grows with rpm: a factor of 10 at 10000 rpm takes 10 * 10000 * 6 / 100000
    // = 6 degrees. The correction is looked up at the truncated rpm, under the index just past the
    // ignition curves.
    const double a = double(p.expert.tooth_angle) - double(s.limit_margin) +
                     double(p.expert.offset_angle) -
                     double(s.latency_factor) * rpm * 6.0 / 100000.0 -
                     double(p.EvaluateCurve(kCurveCount, TruncToInt(rpm)));
    return ToFloat(a);
}

float LimitAt(const Project& p, int rpm)
{
    return Held(p, UnclampedLimitAt(p, rpm));
}

float LimitAtZero(const Project& p)
{
    // front() on an empty table would be undefined, hence the default point.
    const CurvePoint first =
        p.correction.points.empty() ? CurvePoint{} : p.correction.points.front();
    const AngleScale& s = p.angle_scale;
    const double a =
        double(p.expert.tooth_angle) - double(s.limit_margin) + double(p.expert.offset_angle) -
        double(s.latency_factor) * double(first.rpm) * 6.0 / 100000.0 - double(first.advance);
    return Held(p, ToFloat(a));
}

bool SpecialScaleApplies(const Project& p, int activeCurve)
{
    return p.special_190 && activeCurve == 2;
}

QStringList PointsAboveLimit(const Project& project, const LimitTexts& texts)
{
    QStringList lines;
    // The count may come from a file; clamped, it cannot index past the curves.
    const int curves = std::clamp(project.curve_count, 0, kCurveCount);
    for (int k = 0; k < curves; ++k) {
        if (project.special_190 && k == 2)
            continue;
        if (AboveLimit(project, project.curves[std::size_t(k)]))
            lines << texts.aboveLimit.arg(k + 1);
    }
    return lines;
}
