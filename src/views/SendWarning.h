#pragma once

#include "MessageSink.h"
#include "Project.h"

#include <QStringList>

// The curves in use with a point above the limit line, one line each
// ("curve 2 has points above the limit line: the unit gets the limit
// there"); empty when none has. The servo curve of engine 190 has no limit.
QStringList PointsAboveLimit(const Project& project);

// Before a send: says once which curves lie above the limit line and lets
// the user go on (true) or stop; true without a question when none does.
bool AcceptPointsAboveLimit(const Project& project, MessageSink& sink);
