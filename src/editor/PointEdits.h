#pragma once

#include "CurvePoint.h"

class DocumentModel;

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
    // Whether a drag may start: false, the user told why, where no edit is taken.
    virtual bool mayEdit() { return true; }
};

// The mouse's edits as commands of the model on its active curve.
class ActiveCurveEdits : public PointEdits
{
public:
    explicit ActiveCurveEdits(DocumentModel& model) : m_model(model) {}

    void InsertPoint(int index, CurvePoint point, int gesture) override;
    void MovePoint(int index, float advance, int gesture) override;
    void DeletePoint(int index) override;
    // Not while the project is locked.
    bool mayEdit() override;

private:
    DocumentModel& m_model;
};
