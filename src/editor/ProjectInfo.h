#pragma once

#include "Project.h"
#include "TextSnippets.h"

#include <QList>
#include <QString>
#include <QStringList>

// The text of the Project Info box: curves, power jets, tooth angle, digital
// start, offset, limiter mode, correction, program and shift delay.
QString ProjectInfoText(const Project& project, const TextSnippets& texts);

// The same as rows of two cells, the texts without the tabs and blanks that
// line them up in the text, for a window that sets them in columns. The
// second row is empty, as the text's second line is.
QList<QStringList> ProjectInfoRows(const Project& project, const TextSnippets& texts);

// The text under the shift-delay time: the mode and what the spark does.
QString ShiftDelayText(const Project& project, const TextSnippets& texts);

// The caption of the Project Info group: the engine's number in test mode.
QString ProjectInfoCaption(const Project& project, bool testMode, const TextSnippets& texts);
