#include "SendWarning.h"

#include "GraphGeometry.h"

#include <algorithm>

namespace {

// Below a hundredth of a degree the unit's timer cannot tell the difference.
constexpr float kTolerance = 0.005f;

bool AboveLimit(const Project& project, const IgnitionCurve& curve)
{
    return std::any_of(curve.points.begin(), curve.points.end(), [&](const CurvePoint& point) {
        const int rpm = std::clamp(int(point.rpm), 0, kMaxRpm);
        return !(point.advance <= LimitAt(project, rpm) + kTolerance);
    });
}

} // namespace

QStringList PointsAboveLimit(const Project& project)
{
    QStringList lines;
    const int curves = std::clamp(project.curve_count, 0, kCurveCount);
    for (int k = 0; k < curves; ++k) {
        if (project.special_190 && k == 2)
            continue;
        if (AboveLimit(project, project.curves[std::size_t(k)]))
            lines << QStringLiteral("curve %1 has points above the limit line: the unit gets the "
                                    "limit there")
                         .arg(k + 1);
    }
    return lines;
}

bool AcceptPointsAboveLimit(const Project& project, MessageSink& sink)
{
    const QStringList lines = PointsAboveLimit(project);
    if (lines.isEmpty())
        return true;
    return sink.askYesNo(
        {lines.join(QLatin1Char('\n')) + QStringLiteral("\n\nSend anyway?"), MessageIcon::Warning});
}
