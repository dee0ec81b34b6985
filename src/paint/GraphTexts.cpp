/*
 * Turns rpm and advance values into the texts the graph shows, cutting surplus digits off rather
 * than rounding. The functions keep no state. The label list picks the special or the normal scale
 * once, so its step count and step size belong together, then formats step after step.
 */
#include "GraphPainter.h"

#include "Numbers.h"

#include <algorithm>
#include <cmath>

QString ReadoutRpmText(float rpm)
{
    // Each bound above the rpm adds one blank: 850 lies below 1000 and 10000, so two blanks
    // precede its three digits.
    int blanks = 0;
    for (const float bound : {10.0f, 100.0f, 1000.0f, 10000.0f})
        blanks += rpm < bound ? 1 : 0;
    return QString(blanks, QLatin1Char(' ')) + QString::number(TruncToInt(rpm));
}

QString ReadoutAdvanceText(float advance)
{
    // With 0 as the first argument, std::max yields 0 for NaN as well as for negatives.
    const float v = std::max(0.0f, advance);
    const int whole = TruncToInt(v);
    // In single precision like the value itself, so 0.29 reads 0.29, not 0.28.
    const int hundredths = TruncToInt((v - float(whole)) * 100.0f);
    return (whole < 10 ? QStringLiteral(" ") : QString()) + QString::number(whole) +
           QLatin1Char('.') + (hundredths < 10 ? QStringLiteral("0") : QString()) +
           QString::number(hundredths);
}

QString AdvanceLabelText(int j, float step)
{
    const double value = double(float(j) * step);
    const double whole = std::floor(value);
    const int tenths = TruncToInt((value - whole) * 10.0);
    return QString::number(TruncToInt(whole)) +
           (tenths == 5 ? QStringLiteral(".5°") : QStringLiteral(".0°"));
}

QStringList AdvanceLabelTexts(const Project& project, int activeCurve)
{
    const bool special = SpecialScaleApplies(project, activeCurve);
    const int n =
        special ? project.special_scale.special_step_count : project.angle_scale.step_count;
    const float step = special ? project.special_scale.special_step : project.angle_scale.grid_step;
    QStringList labels;
    // A scale without steps (no engine data) has no labels rather than one
    // placed by a division by zero.
    for (int j = 0; n > 0 && j <= n; ++j)
        labels << AdvanceLabelText(j, step);
    return labels;
}
