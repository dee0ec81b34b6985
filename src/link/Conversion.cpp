#include "Conversion.h"

#include "LimiterLabel.h"
#include "Numbers.h"
#include "Protocol.h"

#include <algorithm>
#include <cstdint>
#include <limits>

namespace {

constexpr double kTimerPerRpm = 1041.6666666;
constexpr int kMaxTableValue = 16383;
constexpr int kNoLimiterCode = 127;
// What a register holds: a reply has four hex digits. The servo table of
// engine 190 is the one place with signed values; a frame's five columns
// take down to -9999.
constexpr int kMaxRegisterValue = 0xffff;
// A project's servo curve holds what such a table can: no position is cut on the way.
static_assert(kMinServoValue == int(kMinServoPosition * 50.0f - 0.5f) &&
              kMaxServoValue == int(kMaxServoPosition * 50.0f + 0.5f));

// Every value is worked out in 64 bits (no project value can overflow it)
// or in double, and held to the register's range before it is formatted: a
// frame always has its twelve characters.
int Hold(std::int64_t value, int low = 0, int high = kMaxRegisterValue)
{
    return int(std::clamp<std::int64_t>(value, low, high));
}

int Hold(double value, int low = 0, int high = kMaxRegisterValue)
{
    return std::clamp(TruncToInt(value), low, high);
}

// The rpm of table entry j; never 0 or negative, since it divides.
int TableRpm(const Project& p, int j)
{
    return Hold(std::int64_t(p.table_base_rpm) + 50 * std::int64_t(j), 1,
                std::numeric_limits<int>::max());
}

} // namespace

int TableValueOfAdvance(float advance, int rpm, float tooth, float offset, float correction)
{
    const int r = std::max(rpm, 1);
    const double a = double(tooth) * 100.0;
    const double b = double(advance) + double(offset);
    const double c = double(correction);
    const float x = ToFloat((a - (c + b) * 100.0) * (kTimerPerRpm / double(r)));
    const float y = ToFloat(double(x) + double(0.4999999f));
    return TruncToInt(std::clamp(double(y), 0.0, double(kMaxTableValue)));
}

int TableValue(const Project& p, int curve, int j)
{
    const int r = TableRpm(p, j);
    return TableValueOfAdvance(p.EvaluateCurve(curve, r), r, p.expert.tooth_angle,
                               p.expert.offset_angle, p.EvaluateCurve(kCurveCount, r));
}

int ServoTableValue(const Project& p, int j)
{
    const int r = TableRpm(p, j);
    return Hold(double(p.EvaluateCurve(2, r)) * 50.0, kMinServoValue, kMaxServoValue);
}

std::vector<int> TableValues(const Project& p, int curve, bool servo)
{
    CurveWalk advance(p.curves.at(std::size_t(curve)).points);
    CurveWalk correction(p.correction.points);
    std::vector<int> values;
    values.reserve(std::size_t(Reg::kTableLength));
    for (int j = 0; j < Reg::kTableLength; ++j) {
        const int r = TableRpm(p, j);
        values.push_back(servo ? Hold(double(advance.at(r)) * 50.0, kMinServoValue, kMaxServoValue)
                               : TableValueOfAdvance(advance.at(r), r, p.expert.tooth_angle,
                                                     p.expert.offset_angle, correction.at(r)));
    }
    return values;
}

float AdvanceOfTableValue(int value, int rpm, float tooth, float offset, float correction)
{
    const double advance =
        (double(tooth) * 100.0 - double(value) / kTimerPerRpm * double(rpm)) / 100.0 -
        double(offset) - double(correction);
    return ToFloat(advance);
}

float AdvanceOfServoValue(int value)
{
    return float(double(value) / 50.0);
}

int SignedRegisterValue(int reply)
{
    return reply > 0x7fff ? reply - 0x10000 : reply;
}

int AdvanceAt16000Value(const Project& p, int curve)
{
    return Hold(double(p.EvaluateCurve(curve, kMaxRpm)) * 100.0 +
                double(p.expert.offset_angle) * 100.0 +
                double(p.EvaluateCurve(kCurveCount, kMaxRpm)) * 100.0);
}

int LimiterCode(const QString& label)
{
    return Hold((std::int64_t(LimiterRpm(label)) - 3300) / 100, 0, kNoLimiterCode);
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
    return Hold((std::int64_t(rpm) - kTableBaseRpm) / 50);
}

int ToothRegisterValue(const Project& p)
{
    return Hold(double(p.expert.tooth_angle) * 100.0);
}

int OptionsRegisterValue(const Project& p, bool extendedKind)
{
    if (!extendedKind)
        return Hold(std::int64_t(p.curve_count));
    return Hold(std::int64_t(p.curve_count) + 10 * std::int64_t(p.gearing) +
                100 * std::int64_t(p.spark ? 1 : 0));
}

int ProgramRegisterValue(const Project& p, bool shiftDelayInput)
{
    if (!shiftDelayInput)
        return Hold(std::int64_t(p.expert.program_variant));
    return Hold(std::int64_t(p.expert.program_variant) + 10 * std::int64_t(p.gear_time));
}

void LowerShiftDelayTimeFor(Project& p, bool extendedKind)
{
    if (!extendedKind && p.gear_time > 250)
        p.gear_time = 250;
}

int DigitalStartRegisterValue(const Project& p)
{
    return Hold(std::int64_t(p.expert.digital_start_rpm));
}

int LimiterModeRegisterValue(const Project& p)
{
    return Hold(std::int64_t(p.limiter_mode));
}
