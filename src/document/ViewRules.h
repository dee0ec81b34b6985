#pragma once

#include "Project.h"
#include "ProjectView.h"

#include <functional>

// How the window's view of a project follows its document. Curve numbers k
// run from 0 to 5; a number outside them changes nothing.

// The curves in use shown, curve 1 active, as after opening a file.
ProjectView ViewOfCurvesInUse(const Project& document);
// Curve 1 shown and active, as in a new project.
ProjectView ViewOfNewProject(const Project& document);

// Which curve is edited and which are shown, with the rule of the
// three-curve engine 190: curves 1 and 2 shown as a pair, or curve 3 alone,
// by the active row (curve 1 when another is active).
void SelectActiveCurve(ProjectView& view, const Project& document, int k);
void ToggleCurveVisible(ProjectView& view, const Project& document, int k);

// The row commands of the view as values, for the model to choose.
using ViewChoice = std::function<void(ProjectView&, const Project&)>;
ViewChoice ActivateCurve(int k);
ViewChoice ToggleVisible(int k);

// The view of `shown` after its document became `after`: kept while the
// curves in use stay; another curve count, or entering or leaving the
// three-curve engine, shows the curves in use as an opened file does.
ProjectView FittedView(const ProjectView& shown, const Project& before, const Project& after);
