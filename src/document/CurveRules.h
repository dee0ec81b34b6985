#pragma once

#include "EditCommand.h"
#include "EditRoom.h"
#include "Project.h"

#include <optional>

// The rules of the curve rows and of a curve's points, on the document alone.
// Curve numbers k run from 0 to 5; a number outside them changes nothing.

// Curve k takes curve `from`'s points and limiter; is reset flat with no
// limiter; its limiter takes one spin step: 100 rpm between 3300 and 15900,
// above that the none word (no limiter).
void CopyCurve(Project& project, int from, int k);
void ResetCurve(Project& project, int k, const QString& noneWord);
void StepLimiter(Project& project, int k, int delta, const QString& noneWord);
// Curve 3 of engine 190 drives a servo: its values are positions, not advances.
bool IsServoCurve(const Project& project, std::optional<int> curve);
// Every point raised by `amount` degrees (lowered when negative), held to -90..90.
void AdjustPoints(std::vector<CurvePoint>& points, double amount);

// Every -0 of the curves becomes 0. It reads as 0 but is saved as "-0.00",
// and an edit that later made it 0 would pass for no change: undo would no
// longer give the saved file back.
void DropNegativeZeros(Project& project);

// Point edits that keep a curve whole: at most kMaxCurvePoints, the first
// and last point stay. False when the edit is not allowed.
bool InsertPoint(std::vector<CurvePoint>& points, int index, CurvePoint point);
bool MovePoint(std::vector<CurvePoint>& points, int index, float advance);
bool DeletePoint(std::vector<CurvePoint>& points, int index);

// A command on the points of curve k, in the room the mouse has there.
using PointsEdit = std::function<void(std::vector<CurvePoint>&, const EditRoom&)>;
EditCommand CurvePointsCommand(EditCommand::Name name, int k, PointsEdit edit, int gesture = 0,
                               QString argument = {});

// The commands of the curve rows (each makes its curve the active one) and
// of the mouse on curve k's points.
namespace CurveCommands {
EditCommand copy(int from, int k);
EditCommand reset(int k, const QString& noneWord);
EditCommand stepLimiter(int k, int delta, const QString& noneWord);
// Raises (positive) or lowers every point of curve k by `amount` degrees.
EditCommand adjust(int k, double amount);
EditCommand insertPoint(int k, int index, CurvePoint point, int gesture);
EditCommand movePoint(int k, int index, float advance, int gesture);
EditCommand deletePoint(int k, int index);
// Curve k takes these points (checked by the caller: the generator, a
// paste, an import, a curve file), as one step called by `name`.
EditCommand replacePoints(EditCommand::Name name, int k, std::vector<CurvePoint> points);
} // namespace CurveCommands
