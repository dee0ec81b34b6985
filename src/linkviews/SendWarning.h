#pragma once

#include "LimitLine.h"
#include "MessageSink.h"
#include "Project.h"

// Before a send: says once which curves lie above the limit line
// (PointsAboveLimit) and lets the user go on (true) or stop; true without a
// question when none does. In the words of `texts`, the window's language.
bool AcceptPointsAboveLimit(const Project& project, MessageSink& sink, const LimitTexts& texts);
