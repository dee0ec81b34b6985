#pragma once

#include "Project.h"
#include "TextSnippets.h"

#include <QStringList>

// The limit line: the highest advance the unit can realise, which the graph
// draws and a send is checked against.

// The highest advance the unit can realise at an rpm: the tooth angle less
// the program's margin and latency, plus offset, less correction, held to
// 0 .. tooth angle.
float LimitAt(const Project& project, int rpm);
// The same at 0 rpm, taken from the correction table's first point.
float LimitAtZero(const Project& project);
// The limit before it is held to 0 .. tooth angle, at a real rpm (the pointer's).
float UnclampedLimitAt(const Project& project, double rpm);

// Whether `activeCurve` is curve 3 of the three-curve engine 190: that curve
// has its own scale and its own top instead of the limit line.
bool SpecialScaleApplies(const Project& project, int activeCurve);

// The curves in use with a point above the limit line, one line each
// ("curve 2 has points above the limit line: the unit gets the limit
// there", English unless the window gives its language's words); empty when
// none has. The servo curve of engine 190 has no limit.
QStringList PointsAboveLimit(const Project& project,
                             const LimitTexts& texts = SnippetsFor(0).limit);
