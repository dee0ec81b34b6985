#pragma once

#include "CurvePoint.h"
#include "EditCommand.h"
#include "EditRoom.h"

#include <QString>
#include <vector>

// The edits of single points by keys and by the points table. Every one
// keeps a curve whole: rpm rising from point to point within 0..kMaxRpm,
// advance within -kMaxAdvance..kMaxAdvance, the first and the last point
// in place (so the curve keeps its rpm range) and at most kMaxCurvePoints;
// and within the edit's room (EditRoom.h), as the mouse does.

// Why a point or a list of points was refused.
enum class PointProblem
{
    None,
    NotANumber,
    MissingAdvance,
    RpmNotRising,
    RpmOutOfRange,
    AdvanceOutOfRange,
    TooManyPoints,
    TooFewPoints,
    EndPointRpm,   // the first and the last point keep their rpm
    RpmGrouped,    // "1.500": a thousands separator or a decimal point?
    RpmEndsLow,    // below the unit's table: rpm in thousands, say
    AboveLimit,    // above the highest advance the unit can realise
    FixedIgnition, // below the digital start the unit fires at a fixed point
};

// Moves point `index` by `rpmStep` and `advanceStep`, stopping at the ends of
// the ranges, one rpm short of a neighbour and at the digital start; the
// point ends at or below the room's ceiling. The rpm of the first and the
// last point stays, and a point of the fixed stretch stays altogether.
// False when nothing moved.
bool NudgePoint(std::vector<CurvePoint>& points, int index, float rpmStep, float advanceStep,
                const EditRoom& room = {});

// Inserts a point halfway (in rpm, on the line, at most at the ceiling)
// between point `index` and the next one, or the one before when `index` is
// the last. The new point's index, or -1 when there is no room (nor in the
// fixed stretch).
int InsertHalfway(std::vector<CurvePoint>& points, int index, const EditRoom& room = {});

// Deletes the points of `indices` except the first and the last point.
// False when none was deleted.
bool DeletePoints(std::vector<CurvePoint>& points, std::vector<int> indices);

// Point `index` takes `point` when the curve stays whole and the point stays
// in its room; otherwise the points are left as they were and the answer
// says why.
PointProblem SetPoint(std::vector<CurvePoint>& points, int index, CurvePoint point,
                      const EditRoom& room = {});

// Why these points cannot be a curve, and the index of the first point at
// fault (-1 when the list as a whole is at fault).
struct PointsCheck
{
    PointProblem problem = PointProblem::None;
    int index = -1;
};
PointsCheck CheckPoints(const std::vector<CurvePoint>& points);

// The reason in the words of `texts` (English by default, the command-line
// tool's words); empty for PointProblem::None.
struct PointTexts;
QString PointProblemText(PointProblem problem, const PointTexts& texts);
QString PointProblemText(PointProblem problem);

// The commands of the keys and the points table on curve k's points, in the
// room the mouse has there. Keys held down give the same non-zero `gesture`:
// one step. A command that answers writes its answer to `inserted` (the new
// point's index, or -1 when there was no room) or `problem` (why a cell was
// refused; nothing changes then) when it runs.
namespace PointCommands {
EditCommand nudge(int k, int index, float rpmStep, float advanceStep, int gesture);
EditCommand insertHalfway(int k, int index, int* inserted);
EditCommand deletePoints(int k, std::vector<int> indices);
EditCommand setPoint(int k, int index, CurvePoint point, PointProblem* problem);
} // namespace PointCommands
