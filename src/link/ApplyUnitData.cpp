/*
 * Carries what a unit reported over into a project, and measures how far the result is from the
 * unit. WithReadBack and WithSettings work on their own copy of the project and return it; the two
 * command functions wrap them as edits, or give none for an unsupported unit. In both, the engine
 * is applied before the power jets and the curves, because those steps read flags of the project
 * as it then stands. DistanceFromUnit goes the other way: it encodes the project again and
 * compares register values.
 */
#include "ApplyUnitData.h"

#include "Conversion.h"
#include "JetThresholds.h"
#include "Numbers.h"
#include "Protocol.h"
#include "RegisterDifference.h"
#include "UnitOptionRules.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr int kSamples = 310;

// The abscissa the tolerance test uses for sample i (the sample's rpm + 50).
double Abscissa(int i)
{
    return 600.0 + 50.0 * i;
}

// Whether the straight line from the anchor to sample e stays close to each sample strictly
// between them. The tolerance grows from about 0.006 degrees at sample 0 to about 0.143 near the
// end. With nothing in between, as for e = anchor + 1, the answer is true, so RebuildCurve moves
// on by at least one sample after each new anchor.
bool WithinTolerance(const std::array<float, 310>& v, int anchor, double anchorX,
                     double anchorValue, int e)
{
    for (int d = anchor + 1; d < e; ++d) {
        const float interp =
            ToFloat(anchorValue + (double(v[std::size_t(e)]) - anchorValue) *
                                      (Abscissa(d) - anchorX) / (Abscissa(e) - anchorX));
        const float tolerance = ToFloat(double(d + 1) / 310.0 * 0.137 + 0.006);
        if (std::fabs(double(interp) - double(v[std::size_t(d)])) > double(tolerance))
            return false;
    }
    return true;
}

// Gives each point below the digital start the curve's value there. That value is taken first,
// since the loop overwrites the points it comes from. With a start of 1000 and points at 0, 800
// and 2000 rpm, the first two are levelled and a point at 1000 is inserted, so that the slope
// begins there and not at 800.
void FlattenBelowDigitalStart(std::vector<CurvePoint>& points, int minDigitalRpm)
{
    const auto d = float(minDigitalRpm);
    const float w = EvaluateCurve(points, minDigitalRpm);
    std::size_t k = 0;
    if (d > points.front().rpm) {
        k = 1;
        while (k < points.size() && points[k].rpm < d)
            ++k;
    }
    // A digital start above the curve's end: the whole curve is the fixed point.
    for (std::size_t i = 0; i < k; ++i)
        points[i].advance = w;
    if (k < points.size() && points[k].rpm != d)
        points.insert(points.begin() + std::ptrdiff_t(k), CurvePoint{d, w});
}

float QuarterDegree(float advance)
{
    // Adds just under an eighth and cuts to whole quarters: 10.13 gives 41.02, so 41 quarters or
    // 10.25, while an exact 10.125 stays just below 41 and becomes 10.0.
    return ToFloat(TruncToInt((double(advance) + 0.1249999999999) * 4.0) * 0.25);
}

void SetJetFlags(Project& p, int jet1On, int jet2On, int valveControl)
{
    p.jet1_on = jet1On;
    p.jet2_on = jet2On;
    p.valve_control = valveControl;
}

void ApplyJetFlags(Project& p, const ReadBackResult& r)
{
    // 550 rpm is what a register value 0 decodes to: a window that is not set.
    const int jet1 = r.jet1Rpm[1] != 550 ? 1 : 0;
    const int jet2 = r.jet2Rpm[1] != 550 ? 1 : 0;
    switch (r.powerJets) {
    case 0:
        SetJetFlags(p, 0, 0, 0);
        break;
    case 1:
        SetJetFlags(p, jet1, 0, jet1);
        break;
    case 2:
        // One bit for each jet: 1 for the first, 2 for the second, 3 for both.
        SetJetFlags(p, jet1, jet2, jet1 + 2 * jet2);
        break;
    default:
        break;
    }
}

JetThresholds ThresholdsOf(const std::array<int, 4>& rpm, bool set)
{
    if (!set)
        return {};
    // The second window counts only if its last value lies above 700 rpm; otherwise both its
    // values are 0.
    const bool windowB = rpm[3] > 700;
    return {rpm[0], rpm[1], windowB ? rpm[2] : 0, windowB ? rpm[3] : 0};
}

// The engine of the unit, or the values of a unit without an engine number.
template <typename Result>
void ApplyUnitEngine(Project& p, const EngineSource& source, const Result& r)
{
    if (r.motorNr != 0)
        SelectEngineByMotorNr(p, source, r.motorNr);
    else
        ApplyUnitEngineSettings(p, r.unitTooth, r.minDigitalRpm, r.unitVariant);
}

void ApplyShiftDelay(Project& p, const ReadBackResult& r)
{
    // Without a shift-delay input the mode and the time become 0, but the spark setting is still
    // taken from the unit.
    int gearing = r.shiftDelayAvailable ? r.shiftKind : 0;
    bool spark = r.sparkRetarded;
    p.gear_time = r.shiftDelayAvailable ? r.shiftTimeMs : 0;
    if (r.shiftDelayAvailable && !r.extendedKind) {
        // Such a unit always breaks the contact and retards the spark.
        gearing = 2;
        spark = true;
    }
    SetShiftDelayMode(p, gearing);
    SetShiftDelaySpark(p, spark);
}

void ApplyCurves(Project& p, const ReadBackResult& r, const QString& noneWord)
{
    for (int k = 0; k < kCurveCount; ++k) {
        const int rpm = r.limiterRpm[std::size_t(k)];
        p.curves[std::size_t(k)].limiter = rpm < 16000 ? QString::number(rpm) : noneWord;
    }
    // Only tables that were read are rebuilt: never a curve from samples the
    // unit was not asked for.
    const int wanted = p.special_190 ? 3 : r.curvesInUse;
    // Limiters are set for every curve above, but curves beyond this count keep the points they
    // had.
    const int curves = qBound(0, qMin(wanted, r.curvesRead), kCurveCount);
    for (int c = 0; c < curves; ++c)
        p.curves[std::size_t(c)].points = RebuildCurve(r.samples[std::size_t(c)], r.minDigitalRpm);
}

} // namespace

std::vector<CurvePoint> RebuildCurve(const std::array<float, 310>& v, int minDigitalRpm)
{
    std::vector<CurvePoint> points{{0.0f, 0.0f}};
    int anchor = -1; // the origin
    double anchorX = 0.0;
    double anchorValue = 0.0;
    // Stretches the line from the anchor until it fails at sample e, then makes e - 1 a point and
    // the new anchor. e stays where it is and is tested again from there. A failure needs a sample
    // in between, so e is at least 1 and e - 1 is a valid index.
    for (int e = 0;;) {
        const bool passes = WithinTolerance(v, anchor, anchorX, anchorValue, e);
        // Reached at e = 308 (600 + 50 * 308), which keeps e inside the table. Multiples of 50 are
        // exact in a double, so the comparison is reliable.
        if (Abscissa(e) == 16000.0) {
            points.push_back({16000.0f, v[kSamples - 1]});
            break;
        }
        if (passes) {
            ++e;
            continue;
        }
        const int last = e - 1;
        points.push_back({float(550 + 50 * last), v[std::size_t(last)]});
        anchor = last;
        anchorX = Abscissa(last);
        anchorValue = double(v[std::size_t(last)]);
    }
    // Flattening comes before rounding, so the level is read from the unrounded curve and the
    // inserted point is rounded with the rest.
    FlattenBelowDigitalStart(points, minDigitalRpm);
    for (CurvePoint& point : points)
        point.advance = QuarterDegree(point.advance);
    return points;
}

Project WithReadBack(Project p, const EngineSource& source, const ReadBackResult& r,
                     const QString& noneWord)
{
    if (r.curvesInUse == 1 || r.curvesInUse == 2 || r.curvesInUse == 6)
        SetCurveCount(p, r.curvesInUse);
    ApplyUnitEngine(p, source, r);
    ApplyJetFlags(p, r);
    // A toggle can only flip the setting, so it is made just when unit and project disagree.
    if ((r.powerJets != 0) != p.power_jet_available)
        TogglePowerJet(p);
    ApplyShiftDelay(p, r);
    p.v = ThresholdsOf(r.jet1Rpm, r.jet1Rpm[1] != 550);
    p.w = ThresholdsOf(r.jet2Rpm, r.jet2Rpm[1] != 550 && r.powerJets == 2);
    ApplyCurves(p, r, noneWord);
    return p;
}

Project WithSettings(Project p, const EngineSource& source, const SettingsResult& r)
{
    if (r.graphCount != p.curve_count &&
        (r.graphCount == 1 || r.graphCount == 2 || r.graphCount == 6))
        SetCurveCount(p, r.graphCount);
    ApplyUnitEngine(p, source, r);
    // A unit's outputs are in use as it has them.
    if (r.powerJets == 0 || r.powerJets == 1 || r.powerJets == 2)
        SetJetFlags(p, r.powerJets >= 1, r.powerJets == 2, r.powerJets == 2 ? 3 : r.powerJets);
    if ((r.powerJets > 0) != p.power_jet_available)
        TogglePowerJet(p);
    p.gearing = r.shiftDelayAvailable ? 1 : 0;
    SettleOptions(p);
    return p;
}

std::optional<EditCommand> SetDataCommand(const EngineSource& source, const ReadBackResult& r,
                                          const QString& noneWord)
{
    if (r.unsupported())
        return std::nullopt;
    // The change captures its own copies, so it does not depend on the caller's result or word
    // still existing when it runs.
    return EditCommand{
        .name = &UndoTexts::setData,
        .change = [source, r, noneWord](Project& p) { p = WithReadBack(p, source, r, noneWord); },
        .showsEngine = true};
}

std::optional<EditCommand> SetSettingsCommand(const EngineSource& source, const SettingsResult& r)
{
    if (r.unsupported())
        return std::nullopt;
    return EditCommand{.name = &UndoTexts::setSettings,
                       .change = [source, r](Project& p) { p = WithSettings(p, source, r); },
                       .showsEngine = true};
}

SetDataDistance DistanceFromUnit(const Project& project, const ReadBackResult& result)
{
    SetDataDistance distance;
    const int curves = std::min(result.curvesRead, std::clamp(project.curve_count, 0, kCurveCount));
    for (int k = 0; k < curves; ++k) {
        // The servo table holds positions, not advances: the rebuild does not simplify it.
        if (result.servoTable && k == 2)
            continue;
        for (int j = 0; j < Reg::kTableLength; ++j) {
            const auto at = [&](const auto& table) {
                return table[std::size_t(k)][std::size_t(j)];
            };
            // Compared as register values, the way a send would see them; degrees are worked out
            // only for entries that differ, so the maximum stays 0 when the unit holds them all.
            if (UnitHolds(TableValue(project, k, j), at(result.tableValues)))
                continue;
            ++distance.tableValues;
            const float degrees =
                std::abs(project.EvaluateCurve(k, kTableBaseRpm + 50 * j) - at(result.samples));
            distance.maxDegrees = std::max(distance.maxDegrees, degrees);
        }
    }
    return distance;
}
