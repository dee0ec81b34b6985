/*
 * Reads an engine's correction file into a CorrectionCurve. ParseCorrection collects the points
 * and checks them against the file's own count; LoadCorrection adds the file access, the message
 * to the user and the flat table that stands in on failure.
 */
#include "CorrectionCurve.h"

#include "Numbers.h"
#include "TextLines.h"

#include <optional>

namespace {

const QByteArray kCountKey = QByteArrayLiteral("count = ");

} // namespace

std::optional<std::vector<CurvePoint>> ParseCorrection(const QByteArray& fileBytes,
                                                       qsizetype lineRead)
{
    TextLineReader reader(fileBytes, lineRead);
    std::vector<CurvePoint> points;
    std::optional<int> count;
    bool tooMany = false;
    QByteArray line;
    while (reader.next(line)) {
        // Only the first header is taken as one; a later line that starts the same way is read as
        // a point and so adds to the number compared below.
        if (!count && line.startsWith(kCountKey)) {
            count = LeadingInt(View(line).substr(std::size_t(kCountKey.size())));
            continue;
        }
        if (points.size() < kMaxCurvePoints)
            points.push_back(ParsePointLine(line));
        else
            tooMany = true;
    }
    if (tooMany || !count || *count != static_cast<int>(points.size()))
        return std::nullopt;
    return points;
}

bool LoadCorrection(const QString& correctionsFolder, QString& name, bool report,
                    CorrectionCurve& curve, MessageSink& sink)
{
    QByteArray bytes;
    if (ReadTextFile(correctionsFolder + name, bytes)) {
        // A file with "count = 0" and no points parses well but gives an empty table, so it is
        // refused here. The curve is assigned only after the whole file has passed.
        if (auto points = ParseCorrection(bytes); points && !points->empty()) {
            curve.points = std::move(*points);
            return true;
        }
    }
    // Tested before `name` is overwritten below, since the message depends on the name that was
    // asked for.
    if (report && name != QLatin1String("none")) {
        sink.showMessage(
            {QStringLiteral("The correction file corresponding with this engine wasn't found. "
                            "Don't continue working with this engine type. Please contact your "
                            "dealer for an update of this program. If this error keeps occuring, "
                            "please contact us."),
             MessageIcon::Error});
    }
    curve.setFlat();
    name = QStringLiteral("none");
    return false;
}
