#pragma once

#include <QFont>
#include <QRect>

// The font the windows are laid out for: 8 points of the desktop's face, so
// that it follows the screen's dpi and scaling.
QFont DialogFont();

// The size of one dialog unit of a font, in pixels: a quarter of the font's
// average character width across and an eighth of its height down, the way
// dialog units are defined, so that boxes grow with the font.
struct DialogUnitSize
{
    double across = 0.0;
    double down = 0.0;
};
DialogUnitSize DialogUnitsOf(const QFont& font);

// A rectangle given in dialog units of DialogFont(), in pixels.
QRect Dlu(int x, int y, int width, int height);
