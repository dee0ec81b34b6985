#pragma once

#include <QRect>

// A rectangle given in dialog units, in pixels. The windows are laid out in
// the units of an 8-point dialog font ("MS Sans Serif" 8 at 96 dpi): one unit
// is 1.5 px across and 1.625 px down.
QRect Dlu(int x, int y, int width, int height);
