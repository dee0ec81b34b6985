#pragma once

#include <QColor>

// The colour of each of the six curves (index 0 to 5): black, blue, red,
// green, magenta, yellow. The graph, the colour squares beside the curve rows
// and the printout all take their colours from here so they always agree.
QColor CurveColour(int curve);
