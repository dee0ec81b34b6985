#include "CurveColours.h"

#include "Project.h"

#include <array>

namespace {

constexpr std::array<QRgb, kCurveCount> kCurveRgb = {
    qRgb(0, 0, 0),     // black
    qRgb(0, 0, 255),   // blue
    qRgb(255, 0, 0),   // red
    qRgb(0, 255, 0),   // green
    qRgb(255, 0, 255), // magenta
    qRgb(255, 255, 0), // yellow
};

} // namespace

QColor CurveColour(int curve)
{
    // An index out of range would be a programming error; black keeps the
    // drawing going instead of reading past the table.
    if (curve < 0 || curve >= kCurveCount)
        return QColor(kCurveRgb[0]);
    return QColor(kCurveRgb[std::size_t(curve)]);
}
