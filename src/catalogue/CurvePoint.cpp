#include "CurvePoint.h"

#include "Numbers.h"

namespace {

// The first point from `from` on whose rpm lies above c.
std::size_t FirstAbove(std::span<const CurvePoint> points, std::size_t from, float c)
{
    while (from < points.size() && !(points[from].rpm > c))
        ++from;
    return from;
}

// The value at c between the point before `above` and the point `above`
// (past the last point: the last one's).
float ValueBelow(std::span<const CurvePoint> points, std::size_t above, float c)
{
    if (above == points.size())
        return points.back().advance;
    const CurvePoint& p = points[above - 1];
    const CurvePoint& q = points[above];
    if (q.rpm - p.rpm == 0.0f)
        return p.advance;
    // The interpolation runs in double and is rounded once, at the end (held
    // to a float's range: points far apart in advance can exceed it).
    const double value = double(p.advance) + (double(q.advance) - double(p.advance)) *
                                                 (double(c) - double(p.rpm)) /
                                                 (double(q.rpm) - double(p.rpm));
    return ToFloat(value);
}

} // namespace

float EvaluateCurve(std::span<const CurvePoint> points, int rpm)
{
    if (points.empty())
        return 0.0f;
    const auto c = static_cast<float>(rpm);
    if (points.front().rpm > c)
        return points.front().advance;
    return ValueBelow(points, FirstAbove(points, 1, c), c);
}

float CurveWalk::at(int rpm)
{
    if (m_points.empty())
        return 0.0f;
    const auto c = static_cast<float>(rpm);
    if (m_points.front().rpm > c)
        return m_points.front().advance;
    if (rpm < m_lastRpm)
        m_next = 1;
    m_lastRpm = rpm;
    m_next = FirstAbove(m_points, m_next, c);
    return ValueBelow(m_points, m_next, c);
}

CurvePoint ParsePointLine(const QByteArray& line)
{
    const std::string_view text = View(line);
    const double rpm = LeadingDouble(text);
    const std::size_t blank = text.find(' ');
    const double value =
        blank == std::string_view::npos ? rpm : LeadingDouble(text.substr(blank + 1));
    return {ToFloat(rpm), ToFloat(value)};
}

QByteArray FormatPointLine(const CurvePoint& point)
{
    return QByteArray::number(TruncToInt(point.rpm)) + ' ' +
           FormatFixed(point.advance, 2).toLatin1();
}
