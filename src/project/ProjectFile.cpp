/*
 * Turns a project or one ignition curve into lines of text and reads a single-curve text back.
 * ProjectFileText writes the settings first and then one CurveBlock per curve in use; the same
 * block on its own is what ParseCurveFile takes apart. A limiter of 16000 is written as the none
 * word, and a count line without a label is read back as that word.
 */
#include "ProjectFile.h"

#include "JetThresholds.h"
#include "Numbers.h"
#include "TextLines.h"

namespace {

const QByteArray kCountKey = QByteArrayLiteral("count = ");

QByteArray Line(const char* key, int value)
{
    return QByteArray(key) + QByteArray::number(value);
}

} // namespace

QString SavedLimiterLabel(const QString& label, const QString& noneWord)
{
    return label == QLatin1String("16000") ? noneWord : label;
}

QString LimiterLabelOfCountLine(const QByteArray& line, const QString& noneWord)
{
    // The search starts behind the key and so finds the blank after the number: in "count = 12
    // 9500" that is index 10, and the label is "9500". No blank, or one at index 8 where the
    // number should begin, means no label.
    const qsizetype blank = line.indexOf(' ', kCountKey.size());
    if (blank <= kCountKey.size())
        return noneWord;
    QByteArray label = line.mid(blank + 1);
    label.replace('\n', QByteArray());
    return QString::fromLatin1(label);
}

QByteArray CurveBlock(const IgnitionCurve& curve, const QString& noneWord)
{
    QByteArray text = kCountKey + QByteArray::number(curve.point_count()) + ' ' +
                      SavedLimiterLabel(curve.limiter, noneWord).toLatin1() + '\n';
    for (const CurvePoint& point : curve.points)
        text += FormatPointLine(point) + '\n';
    return text;
}

QByteArray ProjectFileText(const Project& p, const QString& noneWord)
{
    // Power jets available but no jet in use still reads back as jet 1 in use.
    const int savedValve = p.valve_control | (p.power_jet_available ? 1 : 0);
    const JetThresholds noJet{};
    // Tests the project's own flags, not savedValve, so a jet bit added only for saving is written
    // with default thresholds.
    const JetThresholds& v = (p.valve_control & 1) ? p.v : noJet;

    QByteArray text;
    text += Line("motornr = ", p.motornr) + '\n';
    text += Line("curve_count = ", p.curve_count) + '\n';
    text += Line("valve_control = ", savedValve) + '\n';
    text += Line("gearing = ", p.gearing) + '\n';
    text += Line("gear_time = ", p.gear_time) + '\n';
    text += Line("spark = ", p.spark ? 1 : 0) + '\n';
    text += Line("v1 = ", v[0]) + '\n' + Line("v2 = ", v[1]) + '\n' + Line("v3 = ", v[2]) + '\n' +
            Line("v4 = ", v[3]);
    if (p.valve_control & 2) {
        text += '\n' + Line("w1 = ", p.w[0]) + '\n' + Line("w2 = ", p.w[1]) + '\n' +
                Line("w3 = ", p.w[2]) + '\n' + Line("w4 = ", p.w[3]);
    }
    text += "\n\n";
    const int curves = qBound(0, p.curve_count, kCurveCount);
    for (int k = 0; k < curves; ++k) {
        text += Line("active = curve", k + 1) + '\n';
        text += CurveBlock(p.curves[std::size_t(k)], noneWord);
        text += '\n';
    }
    return text;
}

CurveFileContent ParseCurveFile(const QByteArray& fileBytes, const QString& noneWord)
{
    CurveFileContent content;
    std::vector<CurvePoint> points;
    TextLineReader reader(fileBytes, kMaxFileLineRead);
    QByteArray line;
    while (reader.next(line)) {
        // The line feed counts too, so "ab" with its line feed is skipped as too short.
        const qsizetype length = line.size() + (reader.hadLineFeed() ? 1 : 0);
        if (length <= 3 || line.startsWith(' '))
            continue;
        if (content.headerCount < 0 && line.startsWith(kCountKey)) {
            content.headerCount =
                qMax(0, LeadingInt(View(line).substr(std::size_t(kCountKey.size()))));
            content.label = LimiterLabelOfCountLine(line, noneWord);
            continue;
        }
        ++content.pointLines;
        if (points.size() < std::size_t(kMaxCurvePoints))
            points.push_back(ParsePointLine(line));
        else
            content.tooManyPoints = true;
    }
    // All or nothing: pointLines also counts lines past the limit, and a count that differs from
    // it leaves points unset.
    if (!content.tooManyPoints && content.headerCount == content.pointLines &&
        content.pointLines >= 2)
        content.points = std::move(points);
    return content;
}
