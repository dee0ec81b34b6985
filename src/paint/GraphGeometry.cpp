#include "GraphGeometry.h"

#include "Numbers.h"
#include "TextSnippets.h"

#include <algorithm>
#include <cmath>

GraphLayout GraphLayout::FromClient(const QRect& client)
{
    GraphLayout layout;
    // QRect's right() and bottom() are inclusive; the window's rectangles are
    // exclusive, so edges are placed with the exclusive values.
    const int right = client.left() + client.width();
    const int bottom = client.top() + client.height();
    layout.readoutArea = QRect(QPoint(right - 300, client.top() + 165),
                               QPoint(right - 20 - 1, client.top() + 195 - 1));
    layout.graphFrame =
        QRect(QPoint(client.left(), client.top() + 175), QPoint(right - 5 - 1, bottom - 1));
    layout.plotArea = ForFrame(layout.graphFrame).plotArea;
    return layout;
}

GraphLayout GraphLayout::ForFrame(const QRect& f)
{
    GraphLayout layout;
    layout.graphFrame = f;
    layout.plotArea =
        QRect(QPoint(f.left() + kPlotOriginX, f.top() + 15),
              QPoint(f.left() + f.width() - 15 - 1, f.top() + f.height() - kPlotOriginY - 1));
    return layout;
}

PlotMapping PlotMapping::For(const QRect& graphFrame, int maxRpm, float top)
{
    PlotMapping m;
    m.frame = graphFrame;
    m.plotWidth = graphFrame.width() - 75;
    m.plotHeight = graphFrame.height() - 55;
    m.maxRpm = maxRpm;
    m.top = top;
    return m;
}

namespace {

// A value far outside the scale still maps to a pixel: held this far from the
// frame (well beyond any screen), so adding the frame's position can never
// overflow, and NaN lands on the axis.
int SaturatedPixel(double pixel, int origin)
{
    constexpr double kLimit = 1 << 20;
    if (std::isnan(pixel))
        return origin;
    return TruncToInt(std::clamp(pixel, -kLimit, kLimit));
}

} // namespace

int PlotMapping::x(double rpm) const
{
    return SaturatedPixel(double(plotWidth) * rpm / double(maxRpm) + kPlotOriginX, kPlotOriginX);
}

int PlotMapping::y(double advance) const
{
    return SaturatedPixel(double(plotHeight) * advance / double(top) + kPlotOriginY, kPlotOriginY);
}

float ScaleTop(const Project& p, int activeCurve)
{
    return SpecialScaleApplies(p, activeCurve) ? p.special_scale.special_axis_top
                                               : p.angle_scale.axis_top;
}

int SnapRpm(int maxRpm, int px, int plotWidth)
{
    if (plotWidth <= 0)
        return 0;
    // C++ integer division truncates toward zero, as the read-out needs.
    const qint64 rpm = qint64(maxRpm) * px / plotWidth;
    return static_cast<int>(rpm / kRpmSnap * kRpmSnap);
}

float RoundToQuarter(double degrees)
{
    return ToFloat(std::trunc(degrees * 4.0 + 0.5) * 0.25);
}

float AdvanceAtHeight(double top, int py, int plotHeight)
{
    if (plotHeight <= 0)
        return 0.0f;
    return RoundToQuarter(top * py / plotHeight);
}

int GridX(const PlotMapping& m, int n, double offset)
{
    return TruncToInt(m.plotWidth * 0.0625 * n + offset);
}

int GridY(const PlotMapping& m, int j, int stepCount, double offset)
{
    return TruncToInt(double(m.plotHeight) / stepCount * j + offset);
}
