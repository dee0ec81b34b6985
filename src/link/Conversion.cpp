#include "Conversion.h"

#include "Numbers.h"
#include "TextSnippets.h"

#include <algorithm>

namespace {

constexpr double kTimerPerRpm = 1041.6666666;
constexpr int kMaxTableValue = 16383;
constexpr int kNoLimiterCode = 127;

} // namespace

int TableValue(const Project& p, int curve, int j)
{
    const int r = p.table_base_rpm + 50 * j;
    const double a = double(p.expert.tooth_angle) * 100.0;
    const double b = double(p.EvaluateCurve(curve, r)) + double(p.expert.offset_angle);
    const double c = double(p.EvaluateCurve(kCurveCount, r));
    const float x = ToFloat((a - (c + b) * 100.0) * (kTimerPerRpm / double(r)));
    const float y = ToFloat(double(x) + double(0.4999999f));
    return TruncToInt(std::clamp(double(y), 0.0, double(kMaxTableValue)));
}

int ServoTableValue(const Project& p, int j)
{
    const int r = p.table_base_rpm + 50 * j;
    return TruncToInt(double(p.EvaluateCurve(2, r)) * 50.0);
}

int AdvanceAt16000Value(const Project& p, int curve)
{
    const int value = TruncToInt(double(p.EvaluateCurve(curve, kMaxRpm)) * 100.0 +
                                 double(p.expert.offset_angle) * 100.0 +
                                 double(p.EvaluateCurve(kCurveCount, kMaxRpm)) * 100.0);
    return std::max(value, 0);
}

int LimiterCode(const QString& label)
{
    return std::clamp((LimiterRpm(label) - 3300) / 100, 0, kNoLimiterCode);
}

int LimiterRegisterValue(const Project& p, int pair)
{
    const auto first = std::size_t(2 * pair);
    return LimiterCode(p.curves.at(first).limiter) +
           128 * LimiterCode(p.curves.at(first + 1).limiter);
}

int JetPointValue(int rpm, bool jetOn)
{
    if (!jetOn)
        return 0;
    return std::max((rpm - kTableBaseRpm) / 50, 0);
}

int ToothRegisterValue(const Project& p)
{
    return TruncToInt(double(p.expert.tooth_angle) * 100.0);
}

int OptionsRegisterValue(const Project& p, bool extendedKind)
{
    if (!extendedKind)
        return p.curve_count;
    return p.curve_count + 10 * p.gearing + 100 * (p.spark ? 1 : 0);
}

int ProgramRegisterValue(const Project& p, bool shiftDelayInput)
{
    if (!shiftDelayInput)
        return p.expert.program_variant;
    return p.expert.program_variant + 10 * p.gear_time;
}

void LowerShiftDelayTimeFor(Project& p, bool extendedKind)
{
    if (!extendedKind && p.gear_time > 250)
        p.gear_time = 250;
}
