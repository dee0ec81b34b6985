#pragma once

#include "GraphGeometry.h"
#include "GraphView.h"
#include "ProjectView.h"
#include "UnitCurve.h"

#include <array>
#include <QColor>
#include <QFont>
#include <QImage>
#include <QPoint>
#include <QPolygon>
#include <QRect>
#include <QRgb>
#include <QString>
#include <QStringList>
#include <vector>

class QPainter;

// The graph's fixed colours besides the six curve colours (CurveColours.h).
// Printing draws with the same ones.
inline constexpr QRgb kAxesRgb = qRgb(0, 0, 0);
inline constexpr QRgb kGridRgb = qRgb(180, 180, 180);
inline constexpr QRgb kLightOrangeRgb = qRgb(255, 204, 153); // digital-start zone, forbidden area
inline constexpr QRgb kLimitLineRgb = qRgb(255, 0, 0);
inline constexpr QRgb kReferenceLineRgb = qRgb(0, 0, 255); // the special scale's line

// Draws the whole curve graph of the main window into `painter`, whose
// coordinates are the window's client pixels: read-out, digital-start zone,
// limiters, forbidden area, axes and scales, grid, curves, pointer tooltip
// and limit line, each covering the ones before. Draws nothing when the
// graph frame is too small. The background is the caller's: only the
// "Graph background" option fills the plot area (white).
//
// Uses nothing but the painter, so the same call draws on the window's back
// buffer, a printer or a test image. A limiter label that is the no-limiter
// word of any language draws no limiter. `rpmUnit` is the unit word of the
// read-out (" RPM" in English), `cursor` the pointer in client pixels (for
// the tooltip). The painter's state is restored on return.
void PaintGraph(QPainter& painter, const GraphLayout& layout, const Project& project,
                const ProjectView& shown, const GraphViewState& view, const QString& rpmUnit,
                QPoint cursor);

// Pieces of the graph that the printed sheets draw the same way.
// "Arial" (or a font of its widths) whose cell, ascent plus descent, is
// `cellHeight` units high, as the graph's texts are sized.
QFont GraphFont(const QPainter& painter, int cellHeight);
// Text placed by the top-left corner of its cell, not by its baseline.
void DrawGraphText(QPainter& painter, QPoint topLeft, const QString& text);
// The grid with the painter's pen: 16 lines of 1000 rpm up to
// graphHeight - 15, and `stepCount` advance lines across to the frame's
// width - 15. Pixels come from the mapping, so on the screen and on paper the
// lines sit at the same plot coordinates.
void DrawGridLines(QPainter& painter, const PlotMapping& m, int stepCount, int graphHeight);
// A curve's points as pixels of the mapping, in index order.
QPolygon CurvePolygon(const PlotMapping& m, const IgnitionCurve& curve);
QPolygon CurvePolygon(const PlotMapping& m, const std::vector<CurvePoint>& points);

// The graph of a compare, filling `frame`: the project's scales, grid and
// limit line on white, then for each curve the unit holds otherwise the
// project's curve solid and the unit's dashed, both 2 pixels wide in the
// curve's colour, and in the plot's top left corner a legend of the two
// line styles with the given words ("Project", "Unit").
void PaintCurveComparison(QPainter& painter, const QRect& frame, const Project& project,
                          const std::vector<UnitCurve>& unitCurves, const QString& projectWord,
                          const QString& unitWord);

// The six 13 x 13 squares in the curve colours that stand between the Active
// and Visible check boxes, in client pixels of the back buffer (the window
// copies them into place), with a sunken 3-D frame.
// The see-through colour of the active curve's range above its limiter.
QColor LimiterTint(int curve);
void PaintColourSquares(QPainter& painter);
// The same at the given squares, one per curve.
void PaintColourSquares(QPainter& painter, const std::array<QRect, kCurveCount>& squares);
// Where the square of curve 0 to 5 is painted.
QRect ColourSquareRect(int curve);

// The start-up logo, stretched into the client area as LogoTarget says.
// Nothing when the image is null (no logo file): the background stays.
void PaintLogo(QPainter& painter, const QImage& logo, const QRect& client);
// The logo's rectangle: as wide as the client less 147 pixels, unless that
// makes it taller than 150 pixels, then as tall as the client less 177.
QRect LogoTarget(QSize image, const QRect& client);

// The read-out's rpm: the whole rpm right-aligned in five characters.
QString ReadoutRpmText(float rpm);
// The read-out's and tooltip's advance: "12.50", " 7.25"; negatives read " 0.00".
QString ReadoutAdvanceText(float advance);
// The advance scale's label at step j of size `step`: whole degrees with
// ".5°" or ".0°" ("7.5°", "10.0°").
QString AdvanceLabelText(int j, float step);
// The advance scale's labels from 0 upwards, on the scale in use (the
// special scale of engine 190 while its curve 3 is active).
QStringList AdvanceLabelTexts(const Project& project, int activeCurve);
