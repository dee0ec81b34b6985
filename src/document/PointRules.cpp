/*
 * Edits single points of a curve in place and checks whole lists of points. The functions in
 * PointCommands wrap these edits in lambdas for CurvePointsCommand, which supplies the curve's
 * points and the room when the command runs. NudgePoint and InsertHalfway fit their result into
 * the room, while SetPoint refuses a value that does not fit and names the reason. CheckPoints
 * applies the range and order rules to a complete list, without a room.
 */
#include "PointRules.h"

#include "CurveRules.h"

#include "Project.h"
#include "TextSnippets.h"

#include <algorithm>
#include <cmath>

namespace {

// Neighbours stay this far apart: project files keep whole rpm.
constexpr float kRpmGap = 1.0f;

bool IsIndex(const std::vector<CurvePoint>& points, int index)
{
    return index >= 0 && index < int(points.size());
}

bool IsEnd(const std::vector<CurvePoint>& points, int index)
{
    return index == 0 || index == int(points.size()) - 1;
}

float LowestRpm(const std::vector<CurvePoint>& points, int index)
{
    // The first point has no neighbour below, so 0 rpm is its bound. The index must be valid; the
    // callers check it with IsIndex.
    return index > 0 ? points[std::size_t(index - 1)].rpm + kRpmGap : 0.0f;
}

float HighestRpm(const std::vector<CurvePoint>& points, int index)
{
    return index + 1 < int(points.size()) ? points[std::size_t(index + 1)].rpm - kRpmGap
                                          : float(kMaxRpm);
}

} // namespace

bool NudgePoint(std::vector<CurvePoint>& points, int index, float rpmStep, float advanceStep,
                const EditRoom& room)
{
    // A NaN or infinite step would end up in the stored point, so it is turned away before
    // anything is touched.
    if (!IsIndex(points, index) || !std::isfinite(rpmStep) || !std::isfinite(advanceStep))
        return false;
    CurvePoint& point = points[std::size_t(index)];
    // The mouse cannot move a point where the unit fires fixed: nor can a key.
    if (room.isFixed(point.rpm))
        return false;
    // Kept to tell at the end whether anything moved, since a step can be swallowed whole by the
    // clamps.
    const CurvePoint before = point;
    // An end point skips only the rpm part; its advance can still be changed below.
    if (rpmStep != 0.0f && !IsEnd(points, index)) {
        // Between neighbours at 2000 and 3000 rpm the room is 2001 to 2999, so a point at 2980
        // stepped by 50 stops at 2999. The digital start can raise the lower bound further; if
        // that leaves low above high, the rpm stays.
        const float low = std::max(LowestRpm(points, index), room.fixedBelow());
        const float high = HighestRpm(points, index);
        // A point already outside its room (from a file) is not pulled back by a key.
        if (low <= high)
            point.rpm = std::clamp(point.rpm + rpmStep, std::min(low, point.rpm),
                                   std::max(high, point.rpm));
    }
    // Held at the new rpm, after the move: the ceiling depends on rpm, so a step in rpm alone can
    // also change the advance.
    point.advance = room.held(point.rpm, double(point.advance) + double(advanceStep));
    return !(point == before);
}

int InsertHalfway(std::vector<CurvePoint>& points, int index, const EditRoom& room)
{
    if (!IsIndex(points, index) || points.size() < 2 || int(points.size()) >= kMaxCurvePoints)
        return -1;
    // The last point has no next one, so the gap before it is used. The size check above
    // guarantees that left and left + 1 both exist.
    const int left = index + 1 < int(points.size()) ? index : index - 1;
    // Copies, not references: the insert below may move the vector's storage.
    const CurvePoint a = points[std::size_t(left)];
    const CurvePoint b = points[std::size_t(left + 1)];
    // Floored to keep whole rpm: between 1000 and 1003 the new point lies at 1001.
    const float rpm = std::floor((a.rpm + b.rpm) / 2.0f);
    // Neighbours at 1000 and 1001 give 1000, a gap of 0, and are refused; 1000 and 1002 just leave
    // room for 1001. This also keeps the division below from a zero rpm difference.
    if (rpm - a.rpm < kRpmGap || b.rpm - rpm < kRpmGap || room.isFixed(rpm))
        return -1;
    // Taken at the floored rpm, not at the exact middle, so that the point lies on the line: from
    // 1000 rpm at 10 degrees to 1003 rpm at 13 degrees, 1001 rpm gets 11.
    const float advance = a.advance + (b.advance - a.advance) * (rpm - a.rpm) / (b.rpm - a.rpm);
    points.insert(points.begin() + left + 1,
                  {rpm, room.held(rpm, std::round(advance * 100.0f) / 100.0f)});
    return left + 1;
}

bool DeletePoints(std::vector<CurvePoint>& points, std::vector<int> indices)
{
    // Highest index first, so that an erase does not shift the points still to be deleted.
    // Duplicates must go, or the second erase at an index would take the point that moved into its
    // place.
    std::sort(indices.begin(), indices.end(), std::greater<>());
    indices.erase(std::unique(indices.begin(), indices.end()), indices.end());
    bool deleted = false;
    for (int index : indices) {
        if (IsIndex(points, index) && !IsEnd(points, index)) {
            points.erase(points.begin() + index);
            deleted = true;
        }
    }
    return deleted;
}

PointProblem SetPoint(std::vector<CurvePoint>& points, int index, CurvePoint point,
                      const EditRoom& room)
{
    if (!IsIndex(points, index))
        return PointProblem::None;
    // A NaN passes every comparison below: it is no number, not out of range.
    if (!std::isfinite(point.rpm) || !std::isfinite(point.advance))
        return PointProblem::NotANumber;
    // Comes before the range check, so an end point given 20000 rpm is reported as an end point
    // that must keep its rpm.
    if (IsEnd(points, index) && point.rpm != points[std::size_t(index)].rpm)
        return PointProblem::EndPointRpm;
    if (point.rpm < 0.0f || point.rpm > float(kMaxRpm))
        return PointProblem::RpmOutOfRange;
    if (point.advance < -kMaxAdvance || point.advance > kMaxAdvance)
        return PointProblem::AdvanceOutOfRange;
    if (point.rpm < LowestRpm(points, index) || point.rpm > HighestRpm(points, index))
        return PointProblem::RpmNotRising;
    // Both the new and the present rpm are tested: a point may move neither into the fixed stretch
    // nor out of it.
    if (room.isFixed(point.rpm) || room.isFixed(points[std::size_t(index)].rpm))
        return PointProblem::FixedIgnition;
    if (point.advance > room.ceiling(point.rpm))
        return PointProblem::AboveLimit;
    // Reached only after every check, so a refusal leaves the list untouched.
    points[std::size_t(index)] = point;
    return PointProblem::None;
}

PointsCheck CheckPoints(const std::vector<CurvePoint>& points)
{
    // Stops at the first point at fault, in list order. The comparisons expect numbers, as a NaN
    // would pass them; ReadPointsText sorts those out beforehand.
    for (int i = 0; i < int(points.size()); ++i) {
        const CurvePoint& p = points[std::size_t(i)];
        if (i >= kMaxCurvePoints)
            return {PointProblem::TooManyPoints, i};
        if (p.rpm < 0.0f || p.rpm > float(kMaxRpm))
            return {PointProblem::RpmOutOfRange, i};
        if (p.advance < -kMaxAdvance || p.advance > kMaxAdvance)
            return {PointProblem::AdvanceOutOfRange, i};
        if (i > 0 && p.rpm < points[std::size_t(i - 1)].rpm + kRpmGap)
            return {PointProblem::RpmNotRising, i};
    }
    // Tested after the points, so a single point out of range is reported for its own fault. An
    // empty list ends here too.
    if (points.size() < 2)
        return {PointProblem::TooFewPoints, -1};
    return {};
}

QString PointProblemText(PointProblem problem, const PointTexts& texts)
{
    switch (problem) {
    case PointProblem::None:
        return {};
    case PointProblem::NotANumber:
        return texts.notANumber;
    case PointProblem::MissingAdvance:
        return texts.missingAdvance;
    case PointProblem::RpmNotRising:
        return texts.rpmNotRising;
    case PointProblem::RpmOutOfRange:
        return texts.rpmOutOfRange;
    case PointProblem::AdvanceOutOfRange:
        return texts.advanceOutOfRange;
    case PointProblem::TooManyPoints:
        return texts.tooManyPoints;
    case PointProblem::TooFewPoints:
        return texts.tooFewPoints;
    case PointProblem::EndPointRpm:
        return texts.endPointRpm;
    case PointProblem::RpmGrouped:
        return texts.rpmGrouped;
    case PointProblem::RpmEndsLow:
        return texts.rpmEndsLow;
    case PointProblem::AboveLimit:
        return texts.aboveLimit;
    case PointProblem::FixedIgnition:
        return texts.fixedIgnition;
    }
    // For a value outside the enumerators; without a default case, a compiler can warn when a new
    // problem has no text.
    return {};
}

QString PointProblemText(PointProblem problem)
{
    return PointProblemText(problem, PointTextsFor(0));
}

namespace PointCommands {

EditCommand nudge(int k, int index, float rpmStep, float advanceStep, int gesture)
{
    // The steps and the index are captured by value, as the command runs after this function has
    // returned.
    return CurvePointsCommand(
        &UndoTexts::movePoint, k,
        [=](std::vector<CurvePoint>& points, const EditRoom& room) {
            NudgePoint(points, index, rpmStep, advanceStep, room);
        },
        gesture);
}

EditCommand insertHalfway(int k, int index, int* inserted)
{
    // Only the pointer is captured, so the int behind it must still exist whenever the command
    // runs.
    return CurvePointsCommand(&UndoTexts::insertPoint, k,
                              [=](std::vector<CurvePoint>& points, const EditRoom& room) {
                                  *inserted = InsertHalfway(points, index, room);
                              });
}

EditCommand deletePoints(int k, std::vector<int> indices)
{
    // DeletePoints sorts its own copy of the indices, so the captured list stays as given for
    // another run. The room is not consulted: deleting is not bound to it.
    return CurvePointsCommand(
        &UndoTexts::deletePoint, k,
        [indices = std::move(indices)](std::vector<CurvePoint>& points, const EditRoom&) {
            DeletePoints(points, indices);
        });
}

EditCommand setPoint(int k, int index, CurvePoint point, PointProblem* problem)
{
    // When SetPoint refuses, the points come back unchanged and only the problem is written; it
    // must outlive the command's run.
    return CurvePointsCommand(&UndoTexts::editPoint, k,
                              [=](std::vector<CurvePoint>& points, const EditRoom& room) {
                                  *problem = SetPoint(points, index, point, room);
                              });
}

} // namespace PointCommands
