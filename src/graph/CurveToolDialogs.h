#pragma once

#include "CurvePoint.h"
#include "RangeTools.h"

#include <functional>
#include <optional>
#include <vector>

class QWidget;

// The tools of the Curve menu that change a run of points.
enum class RangeTool
{
    AddDegrees,
    Scale,
    StraightLine,
    Smooth
};

// What the range dialog opens with and closes with: the tool's value
// (degrees or percent; unused by the straight line and smoothing) and the
// rpm range of the points it works on.
struct RangeToolValues
{
    double value = 0.0;
    int fromRpm = 0;
    int toRpm = 16000;
};

// Asks for the tool's value and range; nothing when cancelled.
std::optional<RangeToolValues> AskRangeTool(QWidget* parent, RangeTool tool,
                                            const RangeToolValues& start, int language);

// Asks for the corners of a generated curve, valid in `room` (the active
// curve's). `preview` is called with the points of every valid shape the
// fields show (empty when not valid), so the graph can show them before they
// are taken; nothing when cancelled.
std::optional<CurveCorners>
AskCurveCorners(QWidget* parent, const CurveCorners& start, const EditRoom& room, int language,
                const std::function<void(const std::vector<CurvePoint>&)>& preview);
