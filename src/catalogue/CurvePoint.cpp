#include "CurvePoint.h"

#include "Numbers.h"

#include <algorithm>
#include <bit>
#if defined(__SSE2__)
#include <immintrin.h>
#endif

namespace {

#if defined(__SSE2__)
// Bit k set where point `at` + k lies above c, for four points: their rpms
// gathered from two loads, compared as "above" is (false for NaN).
int FourAbove(const float* at, __m128 c)
{
    const __m128 rpms =
        _mm_shuffle_ps(_mm_loadu_ps(at), _mm_loadu_ps(at + 4), _MM_SHUFFLE(2, 0, 2, 0));
    return _mm_movemask_ps(_mm_cmpgt_ps(rpms, c));
}
#endif

// The first point from `from` on whose rpm lies above c. A lookup is mostly
// this search, so on x86-64 eight points are compared a round with one
// branch. A walk's next neighbour is mostly one of the next few points, so
// those go one by one first, as do the last few.
std::size_t FirstAbove(std::span<const CurvePoint> points, std::size_t from, float c)
{
    static_assert(sizeof(CurvePoint) == 2 * sizeof(float));
    for (const std::size_t near = std::min(from + 4, points.size()); from < near; ++from) {
        if (points[from].rpm > c)
            return from;
    }
#if defined(__SSE2__)
    const __m128 limit = _mm_set1_ps(c);
    const auto* const rpms = reinterpret_cast<const float*>(points.data());
    while (from + 8 <= points.size()) {
        const int above =
            FourAbove(rpms + 2 * from, limit) | (FourAbove(rpms + 2 * from + 8, limit) << 4);
        if (above != 0)
            return from + std::size_t(std::countr_zero(unsigned(above)));
        from += 8;
    }
#endif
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
