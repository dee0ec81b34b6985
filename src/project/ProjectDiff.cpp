/*
 * Lists the differences between two projects as lines of text. The options come first, read
 * through a table that pairs each name with a small reading function, and then the curves in
 * order. For each curve the limiter is compared, then the points, which are first brought to the
 * form they have in a file and matched by rpm. Neither project is changed, and equal values add no
 * line.
 */
#include "ProjectDiff.h"

#include "Numbers.h"

#include <map>

namespace {

struct Option
{
    const char* name;
    // A lambda without captures converts to this plain function pointer. Each one returns an int,
    // with flags cast, so a single comparison and a single format serve all options.
    int (*value)(const Project&);
};

// The options in the order a project file writes them.
const Option kOptions[] = {
    {"motor number", [](const Project& p) { return p.motornr; }},
    {"curve count", [](const Project& p) { return p.curve_count; }},
    {"dorod ora available", [](const Project& p) { return int(p.power_jet_available); }},
    {"dorod ora 1", [](const Project& p) { return p.jet1_on; }},
    {"dorod ora 2", [](const Project& p) { return p.jet2_on; }},
    {"shift delay", [](const Project& p) { return p.gearing; }},
    {"shift delay time", [](const Project& p) { return p.gear_time; }},
    {"spark", [](const Project& p) { return int(p.spark); }},
    {"dorod ora 1 window A on", [](const Project& p) { return p.v[0]; }},
    {"dorod ora 1 window A off", [](const Project& p) { return p.v[1]; }},
    {"dorod ora 1 window B on", [](const Project& p) { return p.v[2]; }},
    {"dorod ora 1 window B off", [](const Project& p) { return p.v[3]; }},
    {"dorod ora 2 window A on", [](const Project& p) { return p.w[0]; }},
    {"dorod ora 2 window A off", [](const Project& p) { return p.w[1]; }},
    {"dorod ora 2 window B on", [](const Project& p) { return p.w[2]; }},
    {"dorod ora 2 window B off", [](const Project& p) { return p.w[3]; }},
};

// A curve's points as the file writes them: advance text by whole rpm.
std::map<int, QString> FilePoints(const IgnitionCurve& curve)
{
    std::map<int, QString> points;
    // emplace does not overwrite: when two points fall on the same whole rpm, the first one stands
    // for both.
    for (const CurvePoint& point : curve.points)
        points.emplace(TruncToInt(point.rpm), FormatFixed(point.advance, 2));
    return points;
}

void CompareCurve(int k, const Project& a, const Project& b, const QString& nameA,
                  const QString& nameB, QStringList& lines)
{
    const IgnitionCurve& ca = a.curves[std::size_t(k)];
    const IgnitionCurve& cb = b.curves[std::size_t(k)];
    const QString curve = QStringLiteral("curve %1").arg(k + 1);
    if (ca.limiter != cb.limiter)
        lines << QStringLiteral("%1 limiter: %2 -> %3").arg(curve, ca.limiter, cb.limiter);
    // Advances are compared as text with two decimals, so a difference too small to show in the
    // file is not reported.
    const std::map<int, QString> pa = FilePoints(ca);
    const std::map<int, QString> pb = FilePoints(cb);
    // The rpm values of both curves together. The map drops duplicates and sorts them, so the
    // lines of a curve run upwards in rpm; the bool has no meaning.
    std::map<int, bool> rpms;
    for (const auto& [rpm, advance] : pa)
        rpms[rpm] = true;
    for (const auto& [rpm, advance] : pb)
        rpms[rpm] = true;
    for (const auto& [rpm, unused] : rpms) {
        const auto ia = pa.find(rpm);
        const auto ib = pb.find(rpm);
        const QString at = QStringLiteral("%1: %2 rpm: ").arg(curve).arg(rpm);
        // Each rpm comes from one of the two maps, so both iterators cannot be at the end and the
        // other one may be read.
        if (ib == pb.end())
            lines << at + QStringLiteral("%1 only in %2").arg(ia->second, nameA);
        else if (ia == pa.end())
            lines << at + QStringLiteral("%1 only in %2").arg(ib->second, nameB);
        else if (ia->second != ib->second)
            lines << at + QStringLiteral("%1 -> %2").arg(ia->second, ib->second);
    }
}

} // namespace

QStringList ProjectDifferences(const Project& a, const Project& b, const QString& nameA,
                               const QString& nameB)
{
    QStringList lines;
    for (const Option& option : kOptions) {
        const int va = option.value(a);
        const int vb = option.value(b);
        if (va != vb)
            lines << QStringLiteral("%1: %2 -> %3").arg(QLatin1String(option.name)).arg(va).arg(vb);
    }
    // Curves beyond the count are not in a file, so both read them flat.
    for (int k = 0; k < kCurveCount; ++k)
        CompareCurve(k, a, b, nameA, nameB, lines);
    return lines;
}
