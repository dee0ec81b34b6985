/*
 * Changes curves, their points and their limiter inside a project, and wraps those changes as
 * commands. The plain functions do the work on a project or a point list and leave it untouched
 * when a curve number or index is out of range. The functions in CurveCommands only build an
 * EditCommand whose stored function calls them later. Row commands also name the curve to
 * activate, while point commands go through CurvePointsCommand, which looks up the curve's points
 * and its EditRoom when the command runs.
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
    // Points and limiter are the only parts taken over; whatever else the target holds stays its
    // own.
    target.points = source.points;
    target.limiter = source.limiter;
}

void ResetCurve(Project& p, int k, const QString& noneWord)
{
    if (!IsCurve(k))
        return;
    p.curves[std::size_t(k)].reset(noneWord);
}

void StepLimiter(Project& p, int k, int delta, const QString& noneWord)
{
    if (!IsCurve(k))
        return;
    QString& label = p.curves[std::size_t(k)].limiter;
    // One step is 100 rpm: 3300 stepped down gives 3200 and is held at 3300, while a result of
    // kMaxRpm or more turns the limiter off.
    const int v = LimiterRpm(label) + 100 * delta;
    if (v < 3300)
        label = QStringLiteral("3300");
    else if (v >= kMaxRpm)
        label = noneWord;
    else
        label = QString::number(v);
}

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
                // -0 compares equal to 0, so this test catches it and the assignment takes away
                // the sign.
                if (*value == 0.0f)
                    *value = 0.0f;
            }
        }
    }
}

bool InsertPoint(std::vector<CurvePoint>& points, int index, CurvePoint point)
{
    // An index equal to the size is allowed and appends. Nothing here checks rpm order, so the
    // index must already fit the point's rpm.
    if (index < 0 || index > int(points.size()) || int(points.size()) >= kMaxCurvePoints)
        return false;
    points.insert(points.begin() + index, point);
    return true;
}

bool MovePoint(std::vector<CurvePoint>& points, int index, float advance)
{
    if (index < 0 || index >= int(points.size()))
        return false;
    // The rpm stays, so a move cannot change the order of the points.
    points[std::size_t(index)].advance = advance;
    return true;
}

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
    // Curves count from 0 here, so 2 is curve 3; an empty curve compares unequal and gives false.
    return project.special_190 && curve == 2;
}

EditCommand CurvePointsCommand(EditCommand::Name name, int k, PointsEdit edit, int gesture,
                               QString argument)
{
    // The room is made from the project handed to the running command, so its limits are those of
    // that moment.
    return {.name = name,
            .change = [k, edit = std::move(edit)](
                          Project& p) { edit(p.curves.at(std::size_t(k)).points, EditRoom(p, k)); },
            .argument = std::move(argument),
            .gesture = gesture};
}

namespace CurveCommands {

namespace {

EditCommand RowCommand(EditCommand::Name name, int k, std::function<void(Project&)> change)
{
    return {.name = name, .change = std::move(change), .activates = k};
}

} // namespace

EditCommand copy(int from, int k)
{
    return RowCommand(&UndoTexts::copyCurve, k, [from, k](Project& p) { CopyCurve(p, from, k); });
}

EditCommand reset(int k, const QString& noneWord)
{
    return RowCommand(&UndoTexts::resetCurve, k,
                      [k, noneWord](Project& p) { ResetCurve(p, k, noneWord); });
}

EditCommand stepLimiter(int k, int delta, const QString& noneWord)
{
    return RowCommand(&UndoTexts::revLimiter, k,
                      [k, delta, noneWord](Project& p) { StepLimiter(p, k, delta, noneWord); });
}

EditCommand adjust(int k, double amount)
{
    return CurvePointsCommand(&UndoTexts::adjustCurve, k,
                              [amount](std::vector<CurvePoint>& points, const EditRoom&) {
                                  AdjustPoints(points, amount);
                              });
}

EditCommand insertPoint(int k, int index, CurvePoint point, int gesture)
{
    return CurvePointsCommand(
        &UndoTexts::insertPoint, k,
        [index, point](std::vector<CurvePoint>& points, const EditRoom&) {
            InsertPoint(points, index, point);
        },
        gesture);
}

EditCommand movePoint(int k, int index, float advance, int gesture)
{
    return CurvePointsCommand(
        &UndoTexts::movePoint, k,
        [index, advance](std::vector<CurvePoint>& points, const EditRoom&) {
            MovePoint(points, index, advance);
        },
        gesture);
}

EditCommand deletePoint(int k, int index)
{
    return CurvePointsCommand(
        &UndoTexts::deletePoint, k,
        [index](std::vector<CurvePoint>& points, const EditRoom&) { DeletePoint(points, index); });
}

EditCommand replacePoints(EditCommand::Name name, int k, std::vector<CurvePoint> points)
{
    EditCommand command = CurvePointsCommand(
        name, k, [points = std::move(points)](std::vector<CurvePoint>& curve, const EditRoom&) {
            // Copied, not moved: the command keeps its points and gives the same result when it
            // runs again.
            curve = points;
        });
    command.newPoints = true;
    return command;
}

} // namespace CurveCommands
