/*
 * Converts dialog units to the nearest whole pixels: Dlu(7, 7, 230, 95) gives 11, 11, 345, 154.
 */
#include "DialogUnits.h"

QRect Dlu(int x, int y, int width, int height)
{
    auto px = [](int v, double unit) { return int(v * unit + 0.5); };
    return QRect(px(x, 1.5), px(y, 1.625), px(width, 1.5), px(height, 1.625));
}
