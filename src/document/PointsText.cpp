/*
 * Reads curve points from text, either one point per line or a copied grid with rpm split between
 * its heading and its rows. ContentLines cuts the text into numbered lines of fields, IsGridCopy
 * picks the reader, and both readers pass their points with their line numbers to Checked. The
 * first problem found ends the reading: the result then holds no points, only the problem and its
 * line, which ReadingProblemText puts into words.
 */
#include "PointsText.h"

#include "Project.h"
#include "TextSnippets.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <optional>
#include <QList>
#include <QRegularExpression>

namespace {

struct Line
{
    // Counted from 1 in the text as given, blank lines included, so that a message points to the
    // line an editor shows.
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

QList<QByteArray> Fields(const QByteArray& line)
{
    // With a tab or semicolon between fields, a comma can only belong to a number: "1500;12,5"
    // gives 1500 and 12.5. Only without either does a comma separate, as in "1500,12.5".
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
    // simplified() folds runs of spaces into one, so that columns aligned with spaces give no
    // empty fields.
    return line.simplified().split(' ');
}

// Notepad and a spreadsheet's "CSV UTF-8" begin the text with one.
constexpr char kByteOrderMark[] = "\xEF\xBB\xBF";

std::vector<Line> ContentLines(QByteArray text)
{
    // Left in place, the mark would stick to the first field and keep it from being read as a
    // number. The - 1 leaves out the literal's closing zero.
    if (text.startsWith(kByteOrderMark))
        text.remove(0, qsizetype(sizeof kByteOrderMark) - 1);
    std::vector<Line> lines;
    const QList<QByteArray> raw = text.split('\n');
    for (int i = 0; i < raw.size(); ++i) {
        // Trimming also removes the carriage return of Windows line ends.
        const QByteArray line = raw[i].trimmed();
        if (!line.isEmpty())
            lines.push_back({i + 1, Fields(line)});
    }
    return lines;
}

// A heading holds words: letters and no digit. A first line with a digit is
// a point (or a typo in one), whose loss would shift the whole curve.
bool IsHeading(const Line& line)
{
    // "rpm;advance" is a heading; "15oo;12" is not and gets reported as a bad number. A line of
    // signs alone, such as "---", has no letters and is no heading either.
    bool letters = false;
    for (const QByteArray& field : line.fields) {
        for (const char c : field) {
            if (std::isdigit(static_cast<unsigned char>(c)))
                return false;
            letters = letters || std::isalpha(static_cast<unsigned char>(c));
        }
    }
    return letters;
}

// "1.500" or "16,000": a German spreadsheet's 1500, or 1.5? Never guessed.
bool IsGrouped(const QByteArray& field)
{
    // One to three digits, then groups of exactly three: "1.500" matches, while "1500.000" and
    // "0.500" do not. Fields may already have turned a comma into a point, so both signs are
    // accepted.
    static const QRegularExpression grouped(QStringLiteral("^[1-9][0-9]{0,2}([.,][0-9]{3})+$"));
    return grouped.match(QString::fromLatin1(field.trimmed())).hasMatch();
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
    // Points that end where the unit's table has not begun (rpm in thousands,
    // say) would give it the last advance throughout.
    if (collected.points.back().rpm < float(kTableBaseRpm))
        return {{}, PointProblem::RpmEndsLow, collected.lines.back()};
    return {std::move(collected.points), PointProblem::None, 0};
}

bool IsGridCopy(const std::vector<Line>& lines)
{
    // The second cell must be a number: a heading such as "RPM;Advance" belongs to an ordinary
    // list and goes to ReadLines.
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
        // Bounded by both rows, as trimming may have cut empty cells off the end of either.
        for (int c = 1; c < line.fields.size() && c < heading.size(); ++c) {
            if (line.fields[c].trimmed().isEmpty())
                continue; // a cell not chosen for copying
            const std::optional<double> thousands = Number(heading[c]);
            const std::optional<double> advance = Number(line.fields[c]);
            if (!thousands || !advance)
                return {{}, PointProblem::NotANumber, line.number};
            // The column heading and the row's first cell add up to the rpm: column 1000 and row
            // 500 give 1500.
            collected.points.push_back({float(*thousands + *within), float(*advance)});
            collected.lines.push_back(line.number);
        }
    }
    // The grid runs down its columns: the samples are put in rpm order.
    std::vector<std::size_t> order(collected.points.size());
    // Sorts indices instead of points, so that each point keeps the line it came from. Being
    // stable, the sort leaves equal rpm in text order, and CheckPoints then blames the later one.
    for (std::size_t i = 0; i < order.size(); ++i)
        order[i] = i;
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
        if (i == 0 && IsHeading(line))
            continue;
        const std::optional<double> rpm = Number(line.fields.front());
        if (!rpm)
            return {{}, PointProblem::NotANumber, line.number};
        // Needs its own test after Number, which reads "1.500" as 1.5 without complaint. The
        // advance is not tested, so 12.500 degrees is accepted.
        if (IsGrouped(line.fields.front()))
            return {{}, PointProblem::RpmGrouped, line.number};
        if (line.fields.size() < 2 || line.fields[1].trimmed().isEmpty())
            return {{}, PointProblem::MissingAdvance, line.number};
        const std::optional<double> advance = Number(line.fields[1]);
        if (!advance)
            return {{}, PointProblem::NotANumber, line.number};
        // Tested before adding, so a huge text stops at the first line too many.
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
    // Text without content gives no lines; ReadLines then ends in Checked with too few points.
    const std::vector<Line> lines = ContentLines(text);
    return IsGridCopy(lines) ? ReadGridCopy(lines) : ReadLines(lines);
}

QString ReadingProblemText(const PointsReading& reading, const PointTexts& texts)
{
    const QString reason = PointProblemText(reading.problem, texts);
    if (reason.isEmpty() || reading.line == 0)
        return reason;
    // The reason goes in last, so a percent sign in it cannot be taken for a placeholder.
    return texts.atLine.arg(reading.line).arg(reason);
}
