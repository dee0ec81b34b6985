/*
 * Edits the curves of a plain Project or list of points, leaving repainting to the caller. Curve
 * and point indexes count from zero and are checked before anything is touched, so a refused edit
 * changes nothing; inserting, moving and deleting a point report that by returning false.
 */
#include "CurveRules.h"

#include "LimiterLabel.h"
#include "Numbers.h"

#include <algorithm>

namespace {

bool IsCurve(int k)
{
    return k >= 0 && k < kCurveCount;
}

} // namespace

void CopyCurve(Project& p, int from, int k)
{
    if (!IsCurve(k) || !IsCurve(from) || from == k)
        return;
    const IgnitionCurve& source = p.curves[std::size_t(from)];
    IgnitionCurve& target = p.curves[std::size_t(k)];
    target.points = source.points;
    target.limiter = source.limiter;
}

void ResetCurve(Project& p, int k, const QString& noneWord)
{
    if (!IsCurve(k))
        return;
    p.curves[std::size_t(k)].reset(noneWord);
}

// The label is text, so it is read to a number, stepped by 100 rpm and written back. A label read
// as 3350 with delta -1 gives 3250 and ends at 3300.
void StepLimiter(Project& p, int k, int delta, const QString& noneWord)
{
    if (!IsCurve(k))
        return;
    QString& label = p.curves[std::size_t(k)].limiter;
    const int v = LimiterRpm(label) + 100 * delta;
    if (v < 3300)
        label = QStringLiteral("3300");
    else if (v >= kMaxRpm)
        label = noneWord;
    else
        label = QString::number(v);
}

// Clamping loses the excess: a point at 89 raised by 3 stops at 90, and lowering it by 3 then
// gives 87.
void AdjustPoints(std::vector<CurvePoint>& points, double amount)
{
    // Held as a file's points are: a curve never leaves -90..90 degrees.
    for (CurvePoint& point : points)
        point.advance = ToFloat(
            std::clamp(double(point.advance) + amount, -double(kMaxAdvance), double(kMaxAdvance)));
}

void DropNegativeZeros(Project& p)
{
    for (IgnitionCurve& curve : p.curves) {
        for (CurvePoint& point : curve.points) {
            for (float* value : {&point.rpm, &point.advance}) {
                // Negative zero compares equal to zero, so the test catches both and the
                // assignment leaves the positive one.
                if (*value == 0.0f)
                    *value = 0.0f;
            }
        }
    }
}

bool InsertPoint(std::vector<CurvePoint>& points, int index, CurvePoint point)
{
    if (index < 0 || index > int(points.size()) || int(points.size()) >= kMaxCurvePoints)
        return false;
    points.insert(points.begin() + index, point);
    return true;
}

bool MovePoint(std::vector<CurvePoint>& points, int index, float advance)
{
    if (index < 0 || index >= int(points.size()))
        return false;
    points[std::size_t(index)].advance = advance;
    return true;
}

// With three points, only index 1 can be deleted.
bool DeletePoint(std::vector<CurvePoint>& points, int index)
{
    // The first and the last point stay, so a curve keeps its rpm range.
    if (index <= 0 || index >= int(points.size()) - 1)
        return false;
    points.erase(points.begin() + index);
    return true;
}

bool IsServoCurve(const Project& project, std::optional<int> curve)
{
    // Index 2 is the third curve; an empty optional never equals 2, so no curve gives false.
    return project.special_190 && curve == 2;
}
