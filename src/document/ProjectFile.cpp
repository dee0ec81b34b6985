/*
 * Writes projects and single curves as text and splits such text back into typed lines. A line is
 * matched by its beginning against a table of keys; in a project file, a line without a known key
 * is a point as long as a curve is current. ParseProjectFile stores nothing: it hands each line to
 * a callback in file order and leaves the meaning to the caller, while ParseCurveFile does its own
 * checking of count against points. CurveBlock writes the count line that LimiterLabelOfCountLine
 * and both parsers take apart, so its layout has to change in all of them together.
 */
#include "ProjectFile.h"

#include "JetThresholds.h"
#include "Numbers.h"
#include "TextLines.h"

namespace {

// One key as it stands at the start of a line, including the blanks and the equals sign.
struct KeyText
{
    const char* text;
    FileLine::Key key;
    // Tells apart the lines that share Key::Threshold: 0 to 3 for v1 to v4, 4 to 7 for w1 to w4.
    // The other keys leave it at 0.
    int index = 0;
};

using Key = FileLine::Key;

// The keys of a project file in the order a line is tried against them.
const KeyText kProjectKeys[] = {
    {"valve_control = ", Key::ValveControl},
    {"curve_count = ", Key::CurveCount},
    {"motornr = ", Key::MotorNr},
    {"v1 = ", Key::Threshold, 0},
    {"v2 = ", Key::Threshold, 1},
    {"v3 = ", Key::Threshold, 2},
    {"v4 = ", Key::Threshold, 3},
    {"w1 = ", Key::Threshold, 4},
    {"w2 = ", Key::Threshold, 5},
    {"w3 = ", Key::Threshold, 6},
    {"w4 = ", Key::Threshold, 7},
    {"active = curve", Key::ActiveCurve},
    {"count = ", Key::CurveHeader},
    {"gearing = ", Key::Gearing},
    {"gear_time = ", Key::GearTime},
    {"spark = ", Key::Spark},
    {"tooth_angle = ", Key::ToothAngle},
    {"digital_start = ", Key::DigitalStart},
    {"program = ", Key::Program},
    {"offset_angle = ", Key::OffsetAngle},
    {"correction = ", Key::Correction},
};

// Keys of the standard-options file. There are none for curves here, and ParseStandardOptions
// drops every line that matches no entry.
const KeyText kStandardOptionKeys[] = {
    {"valve_control = ", Key::ValveControl},
    {"curve_count = ", Key::CurveCount},
    {"motornr = ", Key::MotorNr},
    {"comm_port = ", Key::CommPort},
    {"comm_device = ", Key::CommDevice},
    {"gearing = ", Key::Gearing},
    {"spark = ", Key::Spark},
};

// The one reader of "key = value" lines: the first key the line starts
// with, and the number after it (what LeadingInt makes of the rest).
template <std::size_t N>
std::optional<FileLine> KeyValueLine(const QByteArray& line, const KeyText (&keys)[N])
{
    for (const KeyText& k : keys) {
        // Matching is anchored at the start of the line, so "curve_count = 3" is not mistaken for
        // "count = ".
        if (line.startsWith(k.text)) {
            FileLine read;
            read.key = k.key;
            // What follows the key, blanks of the key already removed: "active = curve3" leaves
            // "3". The number is read both as int and as real, and the caller picks the one that
            // suits the key.
            const std::string_view rest = View(line).substr(qstrlen(k.text));
            read.value = LeadingInt(rest);
            read.real = LeadingDouble(rest);
            read.index = k.index;
            // Only these two keys carry a name. The label of a count line is filled in by
            // ParseProjectFile, because it depends on the none word.
            if (k.key == Key::Correction || k.key == Key::CommDevice)
                read.label = QString::fromLatin1(line.mid(qsizetype(qstrlen(k.text)))).trimmed();
            return read;
        }
    }
    return std::nullopt;
}

const QByteArray kCountKey = QByteArrayLiteral("count = ");

QByteArray Line(const char* key, int value)
{
    return QByteArray(key) + QByteArray::number(value);
}

// A project without an engine carries what a catalogue record would bring,
// so that a send gives the unit what a read-back found in it. The lines
// stand among the options, before the first curve: a reader that does not
// know them takes them as points of a curve whose count line comes later.
QByteArray OwnEngineLines(const ExpertSettings& e)
{
    // Each line begins with its line feed instead of ending with one, because the threshold line
    // before it is still open. ProjectFileText closes the last one.
    QByteArray text = "\ntooth_angle = " + ShortestText(e.tooth_angle) +
                      "\ndigital_start = " + QByteArray::number(e.digital_start_rpm) +
                      "\nprogram = " + QByteArray::number(e.program_variant) +
                      "\noffset_angle = " + ShortestText(e.offset_angle);
    // A correction chosen elsewhere in the expert dialog is no file of the folder.
    if (e.correction_name != QLatin1String("none") && IsPlainFileName(e.correction_name))
        text += "\ncorrection = " + e.correction_name.toLatin1();
    return text;
}

} // namespace

// Both separators are refused on every platform. "." and ".." are refused only as the whole name,
// so "a..b" passes while "../b" fails on its slash.
bool IsPlainFileName(const QString& name)
{
    return !name.isEmpty() && name != QLatin1String(".") && name != QLatin1String("..") &&
           !name.contains(QLatin1Char('/')) && !name.contains(QLatin1Char('\\'));
}

QString SavedLimiterLabel(const QString& label, const QString& noneWord)
{
    return label == QLatin1String("16000") ? noneWord : label;
}

QString LimiterLabelOfCountLine(const QByteArray& line, const QString& noneWord)
{
    // The search starts behind the 8 bytes of the key. In "count = 12 11500" the blank is found at
    // position 10 and the label is "11500".
    const qsizetype blank = line.indexOf(' ', kCountKey.size());
    // Covers two cases: -1 when no blank follows, as in "count = 12", and a blank directly behind
    // the key, where the number is absent.
    if (blank <= kCountKey.size())
        return noneWord;
    QByteArray label = line.mid(blank + 1);
    label.replace('\n', QByteArray());
    return QString::fromLatin1(label);
}

QByteArray CurveBlock(const IgnitionCurve& curve, const QString& noneWord)
{
    // The count comes from the points themselves, so it equals the number of point lines that
    // follow. Both readers compare the two.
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
    // Tests the project's own bits, not savedValve. With valve_control 2 and power jets available
    // the file says 3, yet v1 to v4 are written as 0.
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
    // Unlike v1 to v4, which are written in any case, the w lines appear only when bit 1 of
    // valve_control is set.
    if (p.valve_control & 2) {
        text += '\n' + Line("w1 = ", p.w[0]) + '\n' + Line("w2 = ", p.w[1]) + '\n' +
                Line("w3 = ", p.w[2]) + '\n' + Line("w4 = ", p.w[3]);
    }
    // With an engine the catalogue supplies these values, and without own_values they are mere
    // defaults; in both cases the lines stay out of the file.
    if (p.motornr == 0 && p.expert.own_values)
        text += OwnEngineLines(p.expert);
    // The first line feed ends the last option line, the second leaves an empty line before the
    // curves.
    text += "\n\n";
    // Keeps the index inside the curves array whatever curve_count holds: -1 writes no curve, 9
    // writes six.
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
        // Counts the line feed that the reader has taken off. A line of two characters and its
        // line feed makes 3 and is skipped, while "0 0" with its line feed makes 4 and is read as
        // a point.
        const qsizetype length = line.size() + (reader.hadLineFeed() ? 1 : 0);
        if (length <= 3 || line.startsWith(' '))
            continue;
        // Only the first count line is a header. A later one falls through and counts as a point
        // line, which upsets the match of count and lines below.
        if (content.headerCount < 0 && line.startsWith(kCountKey)) {
            // A negative number becomes 0, because -1 in headerCount means that there was no
            // header.
            content.headerCount =
                qMax(0, LeadingInt(View(line).substr(std::size_t(kCountKey.size()))));
            content.label = LimiterLabelOfCountLine(line, noneWord);
            continue;
        }
        // Goes on counting after the storage limit is reached, so the total remains the number of
        // lines in the file.
        ++content.pointLines;
        if (points.size() < std::size_t(kMaxCurvePoints))
            points.push_back(ParsePointLine(line));
        else
            content.tooManyPoints = true;
    }
    // Without a header the count is -1 and cannot equal pointLines, so points stays empty. Fewer
    // than two points are refused as well, as a curve needs two.
    if (!content.tooManyPoints && content.headerCount == content.pointLines &&
        content.pointLines >= 2)
        content.points = std::move(points);
    return content;
}

void ParseProjectFile(const QByteArray& fileBytes, const QString& noneWord,
                      const std::function<bool(FileLine)>& take)
{
    TextLineReader reader(fileBytes, kMaxFileLineRead);
    ParseProjectFile(reader, noneWord, take);
}

void ParseProjectFile(TextLineReader& reader, const QString& noneWord,
                      const std::function<bool(FileLine)>& take)
{
    bool inCurve = true; // before any "active" line, points belong to curve 1
    QByteArray line;
    while (reader.next(line)) {
        if (line.isEmpty())
            continue;
        // Keys are tried before points, since a point line has no mark of its own: an unknown
        // option line inside a curve is parsed as a point.
        if (auto read = KeyValueLine(line, kProjectKeys)) {
            // A number outside 1 to 6 switches point lines off until the next "active" line. The
            // line itself is still handed on, so that the caller can report it.
            if (read->key == Key::ActiveCurve)
                inCurve = read->value >= 1 && read->value <= kCurveCount;
            if (read->key == Key::CurveHeader)
                read->label = LimiterLabelOfCountLine(line, noneWord);
            if (!take(std::move(*read)))
                return;
        } else if (inCurve) {
            // The key needs no setting, as a new FileLine starts as Key::Point.
            FileLine point;
            point.point = ParsePointLine(line);
            if (!take(std::move(point)))
                return;
        }
    }
}

std::vector<FileLine> ParseStandardOptions(const QByteArray& fileBytes)
{
    std::vector<FileLine> lines;
    TextLineReader reader(fileBytes, kMaxFileLineRead);
    QByteArray line;
    while (reader.next(line)) {
        if (auto read = KeyValueLine(line, kStandardOptionKeys))
            lines.push_back(*read);
    }
    return lines;
}
