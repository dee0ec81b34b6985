/*
 * Brings values into their allowed ranges and notes each one that had to change, so that message
 * can report them together for one file. Values already in range pass without a note.
 */
#include "HeldValues.h"

#include "Numbers.h"
#include "ProblemList.h"
#include "Project.h"

#include <algorithm>
#include <cmath>

int HeldValues::hold(const QString& key, int value, int low, int high)
{
    const int used = std::clamp(value, low, high);
    if (used != value)
        note(key, QString::number(value), QString::number(used));
    return used;
}

float HeldValues::hold(const QString& key, float value, float low, float high)
{
    // Not a number is below every range.
    const float used = std::isnan(value) ? low : std::clamp(value, low, high);
    // Not a number differs from everything, itself included, so it is noted too.
    if (used != value)
        note(key, FormatGeneral(double(value)), FormatGeneral(double(used)));
    return used;
}

int HeldValues::holdCurveCount(int count)
{
    // Only 1, 2 and 6 are kept: 0 becomes 1, and 3 becomes 6.
    const int used = count <= 1 ? 1 : count == 2 ? 2 : 6;
    if (used != count)
        note(QStringLiteral("curve_count"), QString::number(count), QString::number(used));
    return used;
}

CurvePoint HeldValues::holdPoint(std::optional<int> curve, CurvePoint point)
{
    // Curve 0 is named as 1. A point with both values out of range leaves two notes under this
    // key.
    const QString key = curve ? m_texts->curvePointKey.arg(*curve + 1) : m_texts->pointKey;
    point.rpm = hold(key, point.rpm, 0.0f, float(kMaxRpm));
    point.advance = hold(key, point.advance, -kMaxAdvance, kMaxAdvance);
    return point;
}

void HeldValues::note(const QString& key, const QString& read, const QString& used)
{
    m_changes.add(QStringLiteral("%1 %2 -> %3").arg(key, read, used));
}

QString HeldValues::message(const QString& fileName) const
{
    return m_texts->valuesHeld.arg(fileName, m_changes.joined(m_texts->andMore));
}
