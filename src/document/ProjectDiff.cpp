/*
 * Turns two projects into lines of text that say where they differ. Options run through a table of
 * names and getters, curves through a limiter check followed by a point comparison, and everything
 * lands in one list: options first, then curve 1 upwards. Values are compared as the texts that
 * get printed, so no line shows the same value on both sides. Points are matched by whole rpm when
 * the rpm rise in both curves, and by position otherwise, because a repeated rpm cannot serve as a
 * key.
 */
#include "ProjectDiff.h"

#include "Numbers.h"

#include <algorithm>
#include <map>

namespace {

// The getter is a plain function pointer, which the lambdas in the table convert to because they
// capture nothing. A getter that needs state of its own would not compile here.
struct Option
{
    const char* name;
    // The value as the file writes it: two values differ when their texts do.
    QString (*value)(const Project&);
};

QString Int(int value)
{
    return QString::number(value);
}

QString Real(float value)
{
    return QString::fromLatin1(ShortestText(value));
}

// The options in the order a project file writes them, then the values a
// project without an engine carries itself (an engine's are the same for
// the same engine).
const Option kOptions[] = {
    {"motor number", [](const Project& p) { return Int(p.motornr); }},
    {"curve count", [](const Project& p) { return Int(p.curve_count); }},
    {"dorod ora available", [](const Project& p) { return Int(p.power_jet_available); }},
    {"dorod ora 1", [](const Project& p) { return Int(p.jet1_on); }},
    {"dorod ora 2", [](const Project& p) { return Int(p.jet2_on); }},
    {"shift delay", [](const Project& p) { return Int(p.gearing); }},
    {"shift delay time", [](const Project& p) { return Int(p.gear_time); }},
    {"spark", [](const Project& p) { return Int(p.spark); }},
    {"dorod ora 1 window A on", [](const Project& p) { return Int(p.v[0]); }},
    {"dorod ora 1 window A off", [](const Project& p) { return Int(p.v[1]); }},
    {"dorod ora 1 window B on", [](const Project& p) { return Int(p.v[2]); }},
    {"dorod ora 1 window B off", [](const Project& p) { return Int(p.v[3]); }},
    {"dorod ora 2 window A on", [](const Project& p) { return Int(p.w[0]); }},
    {"dorod ora 2 window A off", [](const Project& p) { return Int(p.w[1]); }},
    {"dorod ora 2 window B on", [](const Project& p) { return Int(p.w[2]); }},
    {"dorod ora 2 window B off", [](const Project& p) { return Int(p.w[3]); }},
    {"tooth angle", [](const Project& p) { return Real(p.expert.tooth_angle); }},
    {"digital start", [](const Project& p) { return Int(p.expert.digital_start_rpm); }},
    {"program", [](const Project& p) { return Int(p.expert.program_variant); }},
    {"offset angle", [](const Project& p) { return Real(p.expert.offset_angle); }},
    {"correction", [](const Project& p) { return p.expert.correction_name; }},
};

// A curve's points as the file writes them: advance text by whole rpm.
std::map<int, QString> FilePoints(const IgnitionCurve& curve)
{
    std::map<int, QString> points;
    // emplace keeps the first point of an rpm and drops a later one with the same key.
    // CompareCurve therefore calls this only after RpmRises has accepted the curve, when no key
    // can repeat.
    for (const CurvePoint& point : curve.points)
        points.emplace(TruncToInt(point.rpm), FormatFixed(point.advance, 2));
    return points;
}

// Whether the file's rpm of the points rise from point to point: only then
// does an rpm name one point.
bool RpmRises(const IgnitionCurve& curve)
{
    // Starting at 1 makes an empty curve or a single point count as rising, and the index i - 1
    // stays valid.
    for (std::size_t i = 1; i < curve.points.size(); ++i) {
        // Compares after truncation, as FilePoints builds its keys: 3000.2 and 3000.8 rise as
        // floats but both become 3000, so the curve has to be compared by position.
        if (TruncToInt(curve.points[i].rpm) <= TruncToInt(curve.points[i - 1].rpm))
            return false;
    }
    return true;
}

QString PointText(const CurvePoint& point)
{
    return QStringLiteral("%1 rpm %2")
        .arg(TruncToInt(point.rpm))
        .arg(FormatFixed(point.advance, 2));
}

// Point by point in their order: a curve whose rpm repeat or fall.
void ComparePointsInOrder(const QString& curve, const IgnitionCurve& ca, const IgnitionCurve& cb,
                          const QString& nameA, const QString& nameB, QStringList& lines)
{
    // Runs to the end of the longer curve, so that its surplus points are reported too.
    const std::size_t count = std::max(ca.points.size(), cb.points.size());
    for (std::size_t i = 0; i < count; ++i) {
        const QString at = QStringLiteral("%1: point %2: ").arg(curve).arg(i + 1);
        // The two length checks come first because the last comparison reads index i in both
        // curves. Being a comparison of texts, it ignores what hundredths cannot show: 15.751 and
        // 15.752 both read 15.75.
        if (i >= cb.points.size())
            lines << at + QStringLiteral("%1 only in %2").arg(PointText(ca.points[i]), nameA);
        else if (i >= ca.points.size())
            lines << at + QStringLiteral("%1 only in %2").arg(PointText(cb.points[i]), nameB);
        else if (PointText(ca.points[i]) != PointText(cb.points[i]))
            lines << at + QStringLiteral("%1 -> %2")
                              .arg(PointText(ca.points[i]), PointText(cb.points[i]));
    }
}

// Takes k from 0 and prints it from 1, so k = 4 appears as "curve 5". The limiter is compared on
// its own and does not depend on how the points are matched.
void CompareCurve(int k, const Project& a, const Project& b, const QString& nameA,
                  const QString& nameB, QStringList& lines)
{
    const IgnitionCurve& ca = a.curves[std::size_t(k)];
    const IgnitionCurve& cb = b.curves[std::size_t(k)];
    const QString curve = QStringLiteral("curve %1").arg(k + 1);
    if (ca.limiter != cb.limiter)
        lines << QStringLiteral("%1 limiter: %2 -> %3").arg(curve, ca.limiter, cb.limiter);
    // One curve with a repeated or falling rpm is enough to send both to the comparison by
    // position, since matching needs unique keys on both sides.
    if (!RpmRises(ca) || !RpmRises(cb)) {
        ComparePointsInOrder(curve, ca, cb, nameA, nameB, lines);
        return;
    }
    const std::map<int, QString> pa = FilePoints(ca);
    const std::map<int, QString> pb = FilePoints(cb);
    // Serves as a sorted set of the rpm found in either curve; the bool carries nothing. With
    // points at 0, 7000 and 16000 against 0, 8000 and 16000 it holds 0, 7000, 8000 and 16000, so
    // 7000 is reported for the first project only and 8000 for the second only.
    std::map<int, bool> rpms;
    for (const auto& [rpm, advance] : pa)
        rpms[rpm] = true;
    for (const auto& [rpm, advance] : pb)
        rpms[rpm] = true;
    for (const auto& [rpm, unused] : rpms) {
        const auto ia = pa.find(rpm);
        const auto ib = pb.find(rpm);
        const QString at = QStringLiteral("%1: %2 rpm: ").arg(curve).arg(rpm);
        // Each rpm came from at least one of the maps, so when one lookup fails the other iterator
        // can be dereferenced.
        if (ib == pb.end())
            lines << at + QStringLiteral("%1 only in %2").arg(ia->second, nameA);
        else if (ia == pa.end())
            lines << at + QStringLiteral("%1 only in %2").arg(ib->second, nameB);
        else if (ia->second != ib->second)
            lines << at + QStringLiteral("%1 -> %2").arg(ia->second, ib->second);
    }
}

} // namespace

// Fields that are neither in the option table nor part of a curve's limiter or points, such as
// max_rpm or the scales, add no line. An option that is to show up here needs an entry in
// kOptions.
QStringList ProjectDifferences(const Project& a, const Project& b, const QString& nameA,
                               const QString& nameB)
{
    QStringList lines;
    for (const Option& option : kOptions) {
        const QString va = option.value(a);
        const QString vb = option.value(b);
        // The name and both values go into a single arg call, which fills the placeholders in one
        // pass. Chained calls would take a "%2" inside a correction name for a placeholder.
        if (va != vb)
            lines << QStringLiteral("%1: %2 -> %3").arg(QLatin1String(option.name), va, vb);
    }
    // Curves beyond the count are not in a file, so both read them flat.
    for (int k = 0; k < kCurveCount; ++k)
        CompareCurve(k, a, b, nameA, nameB, lines);
    return lines;
}
