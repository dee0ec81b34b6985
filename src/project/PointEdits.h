#pragma once

#include "CurvePoint.h"

// The edits the mouse makes to the points of the active curve. `gesture`
// numbers one press of the mouse button, so that the edits of one drag can be
// taken back as one.
class PointEdits
{
public:
    virtual ~PointEdits() = default;

    virtual void InsertPoint(int index, CurvePoint point, int gesture) = 0;
    virtual void MovePoint(int index, float advance, int gesture) = 0;
    // Leaves the first and the last point.
    virtual void DeletePoint(int index) = 0;
};
