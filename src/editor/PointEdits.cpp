/*
 * Turns the mouse's point edits into model commands, looking up the active curve at each call; the
 * gesture number passed along lets the steps of one drag merge.
 */
#include "PointEdits.h"

#include "CurveRules.h"
#include "DocumentModel.h"

void ActiveCurveEdits::InsertPoint(int index, CurvePoint point, int gesture)
{
    m_model.run(CurveCommands::insertPoint(m_model.activeCurve(), index, point, gesture));
}

void ActiveCurveEdits::MovePoint(int index, float advance, int gesture)
{
    m_model.run(CurveCommands::movePoint(m_model.activeCurve(), index, advance, gesture));
}

void ActiveCurveEdits::DeletePoint(int index)
{
    m_model.run(CurveCommands::deletePoint(m_model.activeCurve(), index));
}

bool ActiveCurveEdits::mayEdit()
{
    return m_model.mayChange();
}
