#pragma once

#include <QStringList>

// quorvel-cli project set-points: a curve of a project takes the points of a text.
int RunSetPointsCommand(const QStringList& args);
// quorvel-cli diff: how two project files differ.
int RunDiffCommand(const QStringList& args);
