/*
 * Reads text copied from a table into the points of one curve. The text is cut into non-empty
 * lines of fields, and the first of them decides whether it is a grid or a plain list of rpm and
 * advance. Either reader gathers the points together with the line each came from and hands them
 * to one shared check. A reading therefore carries either checked points or a problem, with a line
 * number where one line is to blame, which the last function puts into words.
 */
#include "PointsText.h"

#include "TextSnippets.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <QList>

namespace {

struct Line
{
    // Counted from 1 over the whole text, blank lines included, so that a message names the line
    // the user sees.
    int number = 0;
    QList<QByteArray> fields;
};

// A whole field as a number; nothing when anything else is in it.
std::optional<double> Number(QByteArray field)
{
    field = field.trimmed();
    bool ok = false;
    const double value = field.toDouble(&ok);
    if (!ok || !std::isfinite(value))
        return std::nullopt;
    return value;
}

// With a tab or semicolon as separator a comma is a decimal sign: "7000;15,75" gives 7000 and
// 15.75. Only without them does a comma separate fields, and blanks come last.
QList<QByteArray> Fields(const QByteArray& line)
{
    for (char separator : {'\t', ';'}) {
        if (line.contains(separator)) {
            QList<QByteArray> fields = line.split(separator);
            for (QByteArray& field : fields)
                field = field.trimmed().replace(',', '.');
            return fields;
        }
    }
    if (line.contains(','))
        return line.split(',');
    return line.simplified().split(' ');
}

std::vector<Line> ContentLines(const QByteArray& text)
{
    std::vector<Line> lines;
    const QList<QByteArray> raw = text.split('\n');
    for (int i = 0; i < raw.size(); ++i) {
        // Trimming removes the carriage return of Windows line ends, but also trailing tabs, so a
        // grid row whose last cells are empty comes out shorter than the heading.
        const QByteArray line = raw[i].trimmed();
        if (!line.isEmpty())
            lines.push_back({i + 1, Fields(line)});
    }
    return lines;
}

// Points and the line each came from, checked as one curve.
struct Collected
{
    std::vector<CurvePoint> points;
    std::vector<int> lines;
};

PointsReading Checked(Collected collected)
{
    const PointsCheck check = CheckPoints(collected.points);
    if (check.problem != PointProblem::None) {
        const int line = check.index >= 0 ? collected.lines[std::size_t(check.index)] : 0;
        return {{}, check.problem, line};
    }
    return {std::move(collected.points), PointProblem::None, 0};
}

bool IsGridCopy(const std::vector<Line>& lines)
{
    // The second field must be a number, so a list headed "RPM;Advance" is still read as a list.
    return !lines.empty() && lines.front().fields.size() > 1 &&
           lines.front().fields.front() == "RPM" && Number(lines.front().fields[1]);
}

PointsReading ReadGridCopy(const std::vector<Line>& lines)
{
    const QList<QByteArray>& heading = lines.front().fields;
    Collected collected;
    for (std::size_t r = 1; r < lines.size(); ++r) {
        const Line& line = lines[r];
        const std::optional<double> within = Number(line.fields.front());
        if (!within)
            return {{}, PointProblem::NotANumber, line.number};
        for (int c = 1; c < line.fields.size() && c < heading.size(); ++c) {
            if (line.fields[c].trimmed().isEmpty())
                continue; // a cell not chosen for copying
            const std::optional<double> thousands = Number(heading[c]);
            const std::optional<double> advance = Number(line.fields[c]);
            if (!thousands || !advance)
                return {{}, PointProblem::NotANumber, line.number};
            // The heading gives the column's rpm and the first field the row's offset: column 7000
            // and row 250 make 7250 rpm.
            collected.points.push_back({float(*thousands + *within), float(*advance)});
            collected.lines.push_back(line.number);
        }
    }
    // The grid runs down its columns: the samples are put in rpm order.
    std::vector<std::size_t> order(collected.points.size());
    for (std::size_t i = 0; i < order.size(); ++i)
        order[i] = i;
    // Sorting indices instead of points lets the line numbers be put in the same order, so a
    // problem found later still names the right line.
    std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
        return collected.points[a].rpm < collected.points[b].rpm;
    });
    Collected sorted;
    for (std::size_t i : order) {
        sorted.points.push_back(collected.points[i]);
        sorted.lines.push_back(collected.lines[i]);
    }
    return Checked(std::move(sorted));
}

PointsReading ReadLines(const std::vector<Line>& lines)
{
    Collected collected;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const Line& line = lines[i];
        const std::optional<double> rpm = Number(line.fields.front());
        if (!rpm && i == 0)
            continue; // the heading
        if (!rpm)
            return {{}, PointProblem::NotANumber, line.number};
        if (line.fields.size() < 2 || line.fields[1].trimmed().isEmpty())
            return {{}, PointProblem::MissingAdvance, line.number};
        const std::optional<double> advance = Number(line.fields[1]);
        if (!advance)
            return {{}, PointProblem::NotANumber, line.number};
        // Tested before adding, so the line reported is the first one too many.
        if (collected.points.size() >= std::size_t(kMaxCurvePoints))
            return {{}, PointProblem::TooManyPoints, line.number};
        collected.points.push_back({float(*rpm), float(*advance)});
        collected.lines.push_back(line.number);
    }
    return Checked(std::move(collected));
}

} // namespace

PointsReading ReadPointsText(const QByteArray& text)
{
    const std::vector<Line> lines = ContentLines(text);
    return IsGridCopy(lines) ? ReadGridCopy(lines) : ReadLines(lines);
}

QString ReadingProblemText(const PointsReading& reading, const PointTexts& texts)
{
    const QString reason = PointProblemText(reading.problem, texts);
    if (reason.isEmpty() || reading.line == 0)
        return reason;
    return texts.atLine.arg(reading.line).arg(reason);
}
