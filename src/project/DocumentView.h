#pragma once

#include "Project.h"

// The project holds the document (what a project file stores) and the view's
// choices that painting reads beside it: which curves are shown, which one is
// edited, and the brand the lists show. Undo brings back documents only; the
// choices stay the user's, fitted to the document they now show.

// The document of `project`: the view's choices set to their defaults.
Project DocumentOf(Project project);

// Whether two projects hold the same document.
bool SameDocument(const Project& a, const Project& b);

// `document` with the choices of `shown`, the project shown until now, and its
// file name. A document with another curve count, or that enters or leaves
// the three-curve engine, shows its curves in use as an opened file does;
// another engine brings its brand into the lists.
Project WithViewOf(const Project& document, const Project& shown);

// The three-curve engine 190 shows curves 1 and 2 as a pair, or curve 3 alone,
// by the active row (curve 1 when another is active).
void ShowSpecialPair(Project& project);
// The same, with its other curves hidden.
void ShowSpecialCurves(Project& project);
