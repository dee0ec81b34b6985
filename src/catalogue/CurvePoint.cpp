#include "CurvePoint.h"

#include "Numbers.h"

float EvaluateCurve(std::span<const CurvePoint> points, int rpm)
{
    return CurveWalk(points).at(rpm);
}

float CurveWalk::at(int rpm)
{
    const std::span<const CurvePoint> points = m_points;
    if (points.empty())
        return 0.0f;
    const auto c = static_cast<float>(rpm);
    if (points.front().rpm > c)
        return points.front().advance;
    if (rpm < m_lastRpm)
        m_next = 1;
    m_lastRpm = rpm;
    std::size_t& i = m_next;
    while (i < points.size() && !(points[i].rpm > c))
        ++i;
    if (i == points.size())
        return points.back().advance;
    const CurvePoint& p = points[i - 1];
    const CurvePoint& q = points[i];
    if (q.rpm - p.rpm == 0.0f)
        return p.advance;
    // The interpolation runs in double and is rounded once, at the end (held
    // to a float's range: points far apart in advance can exceed it).
    const double value = double(p.advance) + (double(q.advance) - double(p.advance)) *
                                                 (double(c) - double(p.rpm)) /
                                                 (double(q.rpm) - double(p.rpm));
    return ToFloat(value);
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
