/*
 * Fills a small square per curve in that curve's colour with a black and white edge, at fixed
 * places or in rectangles the caller passes.
 */
#include "GraphPainter.h"

#include "CurveColours.h"

#include <algorithm>
#include <QPainter>

namespace {

void Draw3dFrame(QPainter& p, const QRect& r, const QColor& topLeft, const QColor& bottomRight)
{
    const int x = r.x();
    const int y = r.y();
    const int cx = r.width();
    const int cy = r.height();
    // Top and left stop a pixel short (12 of 13), leaving the top-right and bottom-left corners to
    // bottomRight.
    p.fillRect(x, y, cx - 1, 1, topLeft);
    p.fillRect(x, y, 1, cy - 1, topLeft);
    p.fillRect(x + cx - 1, y, 1, cy, bottomRight);
    p.fillRect(x, y + cy - 1, cx, 1, bottomRight);
}

} // namespace

QRect ColourSquareRect(int curve)
{
    static constexpr int kTops[kCurveCount] = {46, 62, 78, 94, 111, 127};
    // An index out of range takes the nearest row: 7 gives top 127.
    return QRect(25, kTops[std::clamp(curve, 0, kCurveCount - 1)], 13, 13);
}

void PaintColourSquares(QPainter& painter)
{
    std::array<QRect, kCurveCount> squares;
    for (int i = 0; i < kCurveCount; ++i)
        squares[std::size_t(i)] = ColourSquareRect(i);
    PaintColourSquares(painter, squares);
}

void PaintColourSquares(QPainter& painter, const std::array<QRect, kCurveCount>& squares)
{
    for (int i = 0; i < kCurveCount; ++i) {
        const QRect& square = squares[std::size_t(i)];
        painter.fillRect(square, CurveColour(i));
        // The frame lies inside the square, so the fill must come first.
        Draw3dFrame(painter, square, Qt::black, Qt::white);
    }
}
