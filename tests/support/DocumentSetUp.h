#pragma once

#include "ProjectEditor.h"

// Sets up the editor's document as a file or a unit would leave it: a change
// that is no step of the user's.
inline void SetUpDocument(ProjectEditor& editor, const std::function<void(Project&)>& change)
{
    editor.model().amend(change);
}

// The commands that answer, as the keys and the points table run them on the
// active curve.
inline PointProblem SetActivePoint(ProjectEditor& editor, int index, CurvePoint point)
{
    PointProblem problem = PointProblem::None;
    editor.run(PointCommands::setPoint(editor.model().activeCurve(), index, point, &problem));
    return problem;
}

inline int InsertHalfwayInActive(ProjectEditor& editor, int index)
{
    int inserted = -1;
    editor.run(PointCommands::insertHalfway(editor.model().activeCurve(), index, &inserted));
    return inserted;
}
