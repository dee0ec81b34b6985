#pragma once

#include <QByteArray>
#include <span>

// One point of an advance curve or of a correction table: engine speed and
// degrees, both held as 32-bit floats like everything the unit is sent from.
struct CurvePoint
{
    float rpm = 0.0f;
    float advance = 0.0f;

    friend bool operator==(const CurvePoint&, const CurvePoint&) = default;
};

// A curve or correction table holds at most this many points.
inline constexpr int kMaxCurvePoints = 500;
// A curve's advance lies within this many degrees either way: far beyond
// any tooth angle, but finite, so no conversion or drawing starts from 1e30.
inline constexpr float kMaxAdvance = 90.0f;
// The third curve of engine 190 holds its servo's positions instead: a table
// register's -9999..16383 over 50.
inline constexpr float kMinServoPosition = -199.98f;
inline constexpr float kMaxServoPosition = 327.66f;

// The value of a curve at an engine speed by linear interpolation between the
// neighbouring points. The search is linear on purpose: tables are taken as
// written, so one with falling rpm still gives the first point above `rpm`.
// Below the first point the first point's value is returned, at or above the
// last point the last one's; an empty table gives 0.
float EvaluateCurve(std::span<const CurvePoint> points, int rpm);

// The same values at rising engine speeds, each found from where the last
// one was: the first point above an rpm can only lie further on for a higher
// rpm, also in a table with falling rpm, so a whole unit table costs one pass
// over the points instead of one a value. A lower rpm than the last starts
// the search again. The points must outlive the walk.
class CurveWalk
{
public:
    explicit CurveWalk(std::span<const CurvePoint> points) : m_points(points) {}
    float at(int rpm);

private:
    std::span<const CurvePoint> m_points;
    std::size_t m_next = 1;
    int m_lastRpm = 0;
};

// A point line of the program's text files: the number at the start is the
// rpm, the number after the first blank the value (a line without a blank
// gives the same number twice); a number that cannot be read counts 0.
CurvePoint ParsePointLine(const QByteArray& line);

// The point line as the files hold it: rpm truncated to an integer, the
// value with two decimals ("%d %.2f").
QByteArray FormatPointLine(const CurvePoint& point);
