#pragma once

#include "Project.h"
#include "TextSnippets.h"

#include <QString>

// The text of the Project Info box: curves, power jets, tooth angle, digital
// start, offset, limiter mode, correction, program and shift delay.
QString ProjectInfoText(const Project& project, const TextSnippets& texts);

// The text under the shift-delay time: the mode and what the spark does.
QString ShiftDelayText(const Project& project, const TextSnippets& texts);
