/*
 * Brings values read from a file into the ranges the program accepts and keeps a note of what it
 * had to change. HoldFileLine picks the range by the line's key and passes the value to hold,
 * holdCurveCount or holdPoint, which return the value to use and report a difference through note.
 * Lines with other keys pass through unchanged. message then joins the notes with the file name
 * into one text.
 */
#include "HeldValues.h"

#include "ExpertValues.h"
#include "ProjectFile.h"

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
    // A NaN differs from every number, so it is always noted here along with the low end that
    // replaces it.
    if (used != value)
        note(key, FormatGeneral(double(value)), FormatGeneral(double(used)));
    return used;
}

int HeldValues::holdCurveCount(int count)
{
    // Only 1, 2 and 6 come out as counts: 0 becomes 1, 3 becomes 6.
    const int used = count <= 1 ? 1 : count == 2 ? 2 : 6;
    if (used != count)
        note(QStringLiteral("curve_count"), QString::number(count), QString::number(used));
    return used;
}

CurvePoint HeldValues::holdPoint(std::optional<int> curve, CurvePoint point, bool servo)
{
    // Curves count from 0 in the code and from 1 in the message.
    const QString key = curve ? m_texts->curvePointKey.arg(*curve + 1) : m_texts->pointKey;
    // rpm and advance are held one after the other under the same key, so one point can give two
    // notes.
    point.rpm = hold(key, point.rpm, 0.0f, float(kMaxRpm));
    point.advance = servo ? hold(key, point.advance, kMinServoPosition, kMaxServoPosition)
                          : hold(key, point.advance, -kMaxAdvance, kMaxAdvance);
    return point;
}

void HeldValues::note(const QString& key, const QString& read, const QString& used)
{
    // A gear_time of 1200 is noted as "gear_time 1200 -> 1000".
    m_changes.add(QStringLiteral("%1 %2 -> %3").arg(key, read, used));
}

QString HeldValues::message(const QString& fileName) const
{
    return m_texts->valuesHeld.arg(fileName, m_changes.joined(m_texts->andMore));
}

namespace {

constexpr int kMaxShiftDelayMs = 1000;
// Bit 1 is power jet 1, bit 2 power jet 2; a unit has no third output.
constexpr int kAllJets = 3;
// 0 the low-latency program, 1 or 2 the accurate one: the unit knows no other.
constexpr int kLastProgramVariant = 2;

} // namespace

void HoldFileLine(FileLine& line, std::optional<int> curve, HeldValues& held, bool servo)
{
    switch (line.key) {
    case FileLine::Key::ValveControl:
        line.value = held.hold(QStringLiteral("valve_control"), line.value, 0, kAllJets);
        break;
    case FileLine::Key::CurveCount:
        line.value = held.holdCurveCount(line.value);
        break;
    case FileLine::Key::Threshold:
        // Indexes 0 to 3 are v1 to v4 and the next four w1 to w4: index 5 gives w and 5 % 4 + 1 =
        // 2.
        line.value = held.hold(QStringLiteral("%1%2")
                                   .arg(QLatin1Char(line.index < 4 ? 'v' : 'w'))
                                   .arg(line.index % 4 + 1),
                               line.value, 0, kMaxRpm);
        break;
    case FileLine::Key::GearTime:
        line.value = held.hold(QStringLiteral("gear_time"), line.value, 0, kMaxShiftDelayMs);
        break;
    case FileLine::Key::ToothAngle:
        // A unit without an engine may hold a small angle the dialog would not take.
        line.real = held.hold(QStringLiteral("tooth_angle"), ToFloat(line.real), 0.01f,
                              kExpertToothRange.high);
        break;
    case FileLine::Key::DigitalStart:
        line.value = held.hold(QStringLiteral("digital_start"), line.value,
                               kExpertDigitalStartRange.low, kExpertDigitalStartRange.high);
        break;
    case FileLine::Key::Program:
        line.value = held.hold(QStringLiteral("program"), line.value, 0, kLastProgramVariant);
        break;
    case FileLine::Key::OffsetAngle:
        line.real = held.hold(QStringLiteral("offset_angle"), ToFloat(line.real),
                              kExpertOffsetRange.low, kExpertOffsetRange.high);
        break;
    case FileLine::Key::Point:
        // Without a curve the point stays as read.
        if (curve)
            line.point = held.holdPoint(*curve, line.point, servo);
        break;
    default:
        break;
    }
}

void HoldStandardOptionLine(FileLine& line, HeldValues& held)
{
    // Here a curve count of 0 is left as it is; holdCurveCount would make it 1.
    if (line.key == FileLine::Key::CurveCount && line.value == 0)
        return;
    HoldFileLine(line, std::nullopt, held);
}
