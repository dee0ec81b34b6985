#pragma once

#include "LimitLine.h"
#include "Project.h"

#include <QPoint>
#include <QRect>

// Where the graph lies in the main window's client area, in pixels.
struct GraphLayout
{
    QRect readoutArea; // the large read-out of the pointer values
    QRect graphFrame;  // everything of the graph
    QRect plotArea;    // the axes' area

    // The layout for a client rectangle (the controls take the band above y = 168).
    static GraphLayout FromClient(const QRect& client);
    // A graph that fills `frame`, without a read-out (a dialog's graph).
    static GraphLayout ForFrame(const QRect& frame);
};

// The origin of the plot coordinates: 0 rpm and 0 degrees lie this far right
// of the graph frame's left edge and above its bottom edge.
inline constexpr int kPlotOriginX = 60;
inline constexpr int kPlotOriginY = 40;
// The main window's graph frame ends this far above the window's bottom
// edge, so that the rpm unit's descenders at the frame's foot never touch it.
inline constexpr int kFrameBottomMargin = 5;

// Plot coordinates: x to the right from the frame's left edge, y upwards from
// its bottom edge; 0 rpm at x = kPlotOriginX, 0 degrees at y = kPlotOriginY.
// Values become pixels with x() and y(); pixels become values with SnapRpm
// and AdvanceAtHeight below, measured from the origin (toOrigin()).
struct PlotMapping
{
    QRect frame;
    int plotWidth = 0;  // frame width - 75
    int plotHeight = 0; // frame height - 55
    int maxRpm = kMaxRpm;
    float top = 35.0f; // the advance at the top of the scale

    static PlotMapping For(const QRect& graphFrame, int maxRpm, float top);
    // Too small to draw anything but the background.
    bool tooSmall() const { return plotHeight <= 100 || plotWidth <= 400; }
    int x(double rpm) const;
    int y(double advance) const;
    // A plot point as a client pixel.
    // The frame's bottom edge is exclusive, as the window system counts it.
    QPoint toClient(int px, int py) const
    {
        return {frame.left() + px, frame.top() + frame.height() - py};
    }
    QPoint toClient(QPoint plot) const { return toClient(plot.x(), plot.y()); }
    // A client pixel as pixels right of and above the origin.
    QPoint toOrigin(QPoint client) const
    {
        return {client.x() - frame.left() - kPlotOriginX,
                frame.top() + frame.height() - client.y() - kPlotOriginY};
    }
};

// Where the grid lies, in plot coordinates plus `offset` (labels sit a little
// off their line): vertical line n of the sixteen that divide the rpm axis,
// and horizontal line j of the `stepCount` steps of the advance axis.
int GridX(const PlotMapping& m, int n, double offset);
int GridY(const PlotMapping& m, int j, int stepCount, double offset);

// The pointer snaps to this rpm step.
inline constexpr int kRpmSnap = 50;

// The rpm under a pointer px pixels right of the rpm axis' origin, stepped down
// to a multiple of 50. Both divisions are integer ones that truncate toward
// zero, so a pixel just left of the origin still reads 0 rather than -50.
// A plot not painted yet (no width) reads 0.
int SnapRpm(int maxRpm, int px, int plotWidth);

// Degrees to the nearest quarter degree as the pointer shows them:
// trunc(degrees * 4 + 0.5) * 0.25; a half step rounds up, and negative values
// move toward zero because the cut is a truncation.
float RoundToQuarter(double degrees);

// The advance under a pointer py pixels above the advance axis' origin, on a
// scale ending at `top`, rounded to a quarter degree. No plot height reads 0.
float AdvanceAtHeight(double top, int py, int plotHeight);

// The top of the advance scale in use while `activeCurve` is edited.
float ScaleTop(const Project& project, int activeCurve);
