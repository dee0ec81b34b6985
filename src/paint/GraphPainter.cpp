#include "GraphPainter.h"

#include "CurveColours.h"
#include "FixedTexts.h"
#include "LimiterLabel.h"
#include "LimitLine.h"
#include "Numbers.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <QFontMetricsF>
#include <QLine>
#include <QList>
#include <QPainter>
#include <QPolygon>

namespace {

constexpr int kAxisX = kPlotOriginX; // 0 rpm, in plot coordinates
constexpr int kAxisY = kPlotOriginY; // 0 degrees
constexpr int kLimitStepRpm = 50;
constexpr int kRpmGridLines = 16; // 1000 rpm each, whatever max_rpm is

const QStringList kArial = {QStringLiteral("Arial"), QStringLiteral("Liberation Sans"),
                            QStringLiteral("Arimo")};
const QStringList kCourierNew = {QStringLiteral("Courier New"), QStringLiteral("Liberation Mono"),
                                 QStringLiteral("Cousine")};

// Fonts are asked for by cell height (ascent + descent), the way the graph's
// positions were laid out; a font's pixel size is its em height, which is
// smaller, so the size is scaled down to give that cell. Where the named font
// is missing, a metric-compatible one keeps the texts' widths.
QFont CellHeightFont(const QPainter& painter, const QStringList& families, QFont::StyleHint hint,
                     int cellHeight)
{
    QFont font;
    font.setFamilies(families);
    font.setStyleHint(hint);
    font.setWeight(QFont::Normal);
    font.setPixelSize(cellHeight);
    const qreal height = QFontMetricsF(font, painter.device()).height();
    if (height > cellHeight)
        font.setPixelSize(std::max(1, qRound(cellHeight * cellHeight / height)));
    return font;
}

// One-pixel pens are cosmetic: one device pixel whatever the transform (a
// hairline on a printer), and drawn with the same pixel rules on every
// device, which keeps their dots on vertical lines.
QPen SolidPen(const QColor& colour, int width = 1)
{
    QPen pen(colour, width, Qt::SolidLine);
    pen.setCosmetic(width == 1);
    return pen;
}

QPen DashedPen(const QColor& colour, int width)
{
    return QPen(colour, width, Qt::DashLine);
}

QPen DottedPen(const QColor& colour)
{
    QPen pen(colour, 1, Qt::DotLine);
    pen.setCosmetic(true);
    return pen;
}

int ExclusiveRight(const QRect& r)
{
    return r.left() + r.width();
}

int ExclusiveBottom(const QRect& r)
{
    return r.top() + r.height();
}

// plot_width x rpm / max_rpm + 60 in integer arithmetic, as the zone and
// limiter edges are placed; wide enough not to overflow on odd catalogue values.
int IntegerX(const PlotMapping& m, int rpm)
{
    if (m.maxRpm <= 0)
        return kAxisX;
    const qint64 x = qint64(m.plotWidth) * rpm / m.maxRpm + kAxisX;
    return int(std::clamp<qint64>(x, std::numeric_limits<int>::min() / 2,
                                  std::numeric_limits<int>::max() / 2));
}

// Everything one paint needs, so each element is a small function.
struct GraphPaint
{
    QPainter& painter;
    const GraphLayout& layout;
    const Project& project;
    const ProjectView& shown;
    const GraphViewState& view;
    PlotMapping scale;      // the advance scale in use: curves, labels, grid
    PlotMapping limitScale; // always axis_top: the forbidden area and limit line
    int W = 0;
    int H = 0;

    bool special() const { return SpecialScaleApplies(project, shown.active_curve); }
    int plotWidth() const { return scale.plotWidth; }
    int plotHeight() const { return scale.plotHeight; }
    QPoint at(int x, int y) const { return scale.toClient(x, y); }
    int stepCount() const
    {
        return special() ? project.special_scale.special_step_count
                         : project.angle_scale.step_count;
    }
    // Height of a horizontal grid line j; the scale is divided in real numbers.
    int gridY(int j, int offset) const { return GridY(scale, j, stepCount(), offset); }
    int gridX(int n, double offset) const { return GridX(scale, n, offset); }
    void setTextPen() { painter.setPen(SolidPen(QColor(kAxesRgb))); }
};

void PaintReadout(GraphPaint& g, const QString& rpmUnit)
{
    QPainter& p = g.painter;
    p.save();
    p.setClipRect(g.layout.readoutArea);
    p.setFont(CellHeightFont(p, kCourierNew, QFont::TypeWriter, 30));
    const QFontMetrics metrics = p.fontMetrics();
    auto width = [&](const QString& text) { return metrics.horizontalAdvance(text); };
    const QString rpm = ReadoutRpmText(g.view.pointerRpm);
    const QString degree = QStringLiteral("°");
    const QString advance = ReadoutAdvanceText(g.view.pointerAdvance);
    // Each piece at its place, or further left where the font found is wider
    // than the one the places were made for: the unit (which starts with a
    // blank) ends within the area, and no piece reaches the next.
    constexpr int kGap = 3;
    const int right = ExclusiveRight(g.layout.readoutArea);
    const int unitX = std::min(right - 95, right - width(rpmUnit));
    const int rpmX = std::min(right - 160, unitX - width(rpm));
    const int degreeX = std::min(right - 180, rpmX - kGap - width(degree));
    const int advanceX = std::min(right - 260, degreeX - width(advance));
    const int y = g.layout.readoutArea.top();
    DrawGraphText(p, {unitX, y}, rpmUnit);
    DrawGraphText(p, {rpmX, y}, rpm);
    DrawGraphText(p, {degreeX, y}, degree);
    DrawGraphText(p, {advanceX, y}, advance);
    p.restore();
}

// A rectangle between two rpm edges over the full height of the plot.
QPolygon RpmBand(const GraphPaint& g, int xFrom, int xTo)
{
    const int top = g.plotHeight() + kAxisY;
    return QPolygon({g.at(xFrom, kAxisY), g.at(xTo, kAxisY), g.at(xTo, top), g.at(xFrom, top)});
}

void PaintDigitalStartZone(GraphPaint& g)
{
    g.painter.setPen(SolidPen(QColor(kLightOrangeRgb)));
    g.painter.setBrush(QColor(kLightOrangeRgb));
    g.painter.drawPolygon(
        RpmBand(g, kAxisX, IntegerX(g.scale, g.project.expert.digital_start_rpm)));
}

// The active curve's rpm range above its limiter is a light tint of its
// colour with a solid edge at the limiter, so that the curve stays visible
// over it; the other visible curves show their limiter as a dotted line.
void PaintLimiters(GraphPaint& g)
{
    const Project& project = g.project;
    const int active = g.shown.active_curve;
    const int top = g.plotHeight() + kAxisY;
    for (int i = 0; i < kCurveCount; ++i) {
        const IgnitionCurve& curve = project.curves[std::size_t(i)];
        const int rpm = LimiterRpm(curve.limiter);
        if (i != active || !g.shown.isVisible(i) || rpm >= kMaxRpm)
            continue;
        const int xl = IntegerX(g.scale, rpm);
        g.painter.setPen(Qt::NoPen);
        g.painter.setBrush(LimiterTint(i));
        g.painter.drawPolygon(RpmBand(g, xl, g.plotWidth() + kAxisX));
        g.painter.setPen(SolidPen(CurveColour(i)));
        g.painter.drawLine(g.at(xl, kAxisY), g.at(xl, top));
    }
    for (int i = 0; i < kCurveCount; ++i) {
        const IgnitionCurve& curve = project.curves[std::size_t(i)];
        const int rpm = LimiterRpm(curve.limiter);
        if (i == active || !g.shown.isVisible(i) || rpm >= kMaxRpm)
            continue;
        const int xl = IntegerX(g.scale, rpm);
        g.painter.setPen(DottedPen(CurveColour(i)));
        g.painter.drawLine(g.at(xl, kAxisY), g.at(xl, top));
    }
}

// The limit line in client pixels: L at 0 rpm, then every 50 rpm up to 16000,
// always on axis_top. The forbidden area and the red line share it.
QPolygon LimitLine(const GraphPaint& g)
{
    const PlotMapping& m = g.limitScale;
    QPolygon line;
    line.reserve(kMaxRpm / kLimitStepRpm + 1);
    line << m.toClient(kAxisX, m.y(LimitAtZero(g.project)));
    for (int r = kLimitStepRpm; r <= kMaxRpm; r += kLimitStepRpm)
        line << m.toClient(m.x(r), m.y(LimitAt(g.project, r)));
    return line;
}

// Everything between the limit line and the top of the plot.
void PaintForbiddenArea(GraphPaint& g, const QPolygon& limitLine)
{
    const PlotMapping& m = g.limitScale;
    const int top = g.plotHeight() + kAxisY;
    QPolygon area;
    area.reserve(limitLine.size() + 3);
    area << m.toClient(kAxisX, m.y(g.project.expert.tooth_angle));
    area += limitLine;
    area << m.toClient(IntegerX(m, kMaxRpm), top) << m.toClient(kAxisX, top);
    // A tooth angle above the scale's top starts the area above the plot; it
    // ends at the plot's top, where the read-out stands in the frame's margin.
    QRect belowPlotTop = g.layout.graphFrame;
    belowPlotTop.setTop(g.layout.plotArea.top());
    g.painter.save();
    g.painter.setClipRect(belowPlotTop, Qt::IntersectClip);
    g.painter.setPen(SolidPen(QColor(kLightOrangeRgb)));
    g.painter.setBrush(QColor(kLightOrangeRgb));
    g.painter.drawPolygon(area);
    g.painter.restore();
}

void PaintAxesAndScales(GraphPaint& g)
{
    QPainter& p = g.painter;
    p.setPen(SolidPen(QColor(kAxesRgb)));
    p.setFont(CellHeightFont(p, kArial, QFont::SansSerif, 20));
    p.drawLine(g.at(kAxisX, kAxisY), g.at(g.W - 15, kAxisY));
    p.drawLine(g.at(kAxisX, kAxisY), g.at(kAxisX, g.H - 15));

    DrawGraphText(p, g.at(58, 35), QStringLiteral("0"));
    for (int n = 1; n <= kRpmGridLines; ++n) {
        // Two-digit numbers start further left so that both sit under their line.
        const int x = g.gridX(n, n < 10 ? 56.0 : 52.0);
        DrawGraphText(p, g.at(x, 35), QString::number(n));
    }
    // At 80 px from the right edge, or further left where the font is wider.
    const QString& unit = Fixed().rpmAxisUnit;
    const int unitX = std::min(g.W - 80, g.W - 5 - p.fontMetrics().horizontalAdvance(unit));
    DrawGraphText(p, g.at(unitX, 20), unit);

    // At 15 px from the frame, or further left where the font is wider, so
    // that a label never reaches the axis.
    const QStringList labels = AdvanceLabelTexts(g.project, g.shown.active_curve);
    for (int j = 0; j < labels.size(); ++j) {
        const int x = std::min(15, kAxisX - 4 - p.fontMetrics().horizontalAdvance(labels[j]));
        DrawGraphText(p, g.at(std::max(0, x), g.gridY(j, 45)), labels[j]);
    }
}

void PaintGrid(GraphPaint& g)
{
    g.painter.setPen(SolidPen(QColor(kGridRgb)));
    DrawGridLines(g.painter, g.scale, g.stepCount(), g.H);
}

// A dot drawn with the 2-pixel pen around a circle of `radius`: the pen adds
// a pixel on each side, so it is filled one pixel wider and without a pen,
// which gives the same disc far faster than stroking hundreds of outlines.
void DrawDot(QPainter& p, QPoint centre, int radius)
{
    const int outer = radius + 1;
    p.drawEllipse(QRect(centre - QPoint(outer, outer), QSize(2 * outer, 2 * outer)));
}

// The thick polyline as separate segments: stroking one long self-crossing
// path of a wide pen costs milliseconds, the segments a fraction of that, and
// the pen's square caps close the joints.
void DrawThickPolyline(QPainter& p, const QPolygon& points)
{
    QList<QLine> segments;
    segments.reserve(points.size());
    for (qsizetype i = 1; i < points.size(); ++i)
        segments.append(QLine(points[i - 1], points[i]));
    p.drawLines(segments);
}

// The other visible curves thin, then the active one thick with a dot on
// every point, even when hidden, because it is the one being edited.
void PaintCurves(GraphPaint& g)
{
    QPainter& p = g.painter;
    const int active = g.shown.active_curve;
    p.setBrush(Qt::NoBrush);
    for (int i = 0; i < kCurveCount; ++i) {
        const IgnitionCurve& curve = g.project.curves[std::size_t(i)];
        if (i == active || !g.shown.isVisible(i))
            continue;
        p.setPen(SolidPen(CurveColour(i)));
        p.drawPolyline(CurvePolygon(g.scale, curve));
    }
    if (active < 0 || active >= kCurveCount)
        return;
    const QPolygon points = CurvePolygon(g.scale, g.project.curves[std::size_t(active)]);
    p.setPen(SolidPen(CurveColour(active), 2));
    DrawThickPolyline(p, points);
    p.setPen(Qt::NoPen);
    p.setBrush(CurveColour(active));
    for (const QPoint& point : points)
        DrawDot(p, point, 3);
    const auto ring = [&](bool on, int index) {
        if (on && index >= 0 && index < points.size())
            DrawDot(p, points[index], 5);
    };
    ring(g.view.hovering, g.view.hoverIndex);
    ring(g.view.dragging, g.view.dragIndex);
    if (!g.view.preview.empty()) {
        p.setBrush(Qt::NoBrush);
        p.setPen(DashedPen(CurveColour(active), 2));
        p.drawPolyline(CurvePolygon(g.scale, g.view.preview));
    }
    if (g.view.selectedCurve != active)
        return;
    // A chosen point wears a black ring clear of its dot, which stands out
    // on every curve colour and on the light-orange areas alike.
    p.setBrush(Qt::NoBrush);
    p.setPen(SolidPen(QColor(kAxesRgb), 2));
    for (int index : g.view.selected) {
        if (index >= 0 && index < points.size())
            p.drawEllipse(points[index], 7, 7);
    }
}

void PaintTooltip(GraphPaint& g, QPoint cursor)
{
    if (!g.view.pointerInPlot || !g.view.showPointerValues)
        return;
    QPainter& p = g.painter;
    p.setFont(CellHeightFont(p, kArial, QFont::SansSerif, 15));
    g.setTextPen();
    const QPoint first = cursor + QPoint(7, -15);
    const QPoint second = cursor + QPoint(7, 0);
    if (double(g.view.pointerRpm) < g.project.expert.digital_start_rpm) {
        DrawGraphText(p, first, Fixed().belowDigitalStart);
        DrawGraphText(p, second, Fixed().fixedIgnitionPoint);
        return;
    }
    DrawGraphText(p, first, QString::number(TruncToInt(g.view.pointerRpm)));
    DrawGraphText(p, second, ReadoutAdvanceText(g.view.pointerAdvance));
}

// Curve 3 of engine 190 has no unit limit to show, only its reference height.
void PaintLimit(GraphPaint& g, const QPolygon& limitLine)
{
    QPainter& p = g.painter;
    p.setBrush(Qt::NoBrush);
    if (g.special()) {
        const SpecialScale& s = g.project.special_scale;
        const int y = TruncToInt(
            double(g.plotHeight()) * double(s.special_top) / double(s.special_axis_top) + kAxisY);
        p.setPen(SolidPen(QColor(kReferenceLineRgb)));
        p.drawLine(g.at(kAxisX, y), g.at(g.W - 15, y));
        return;
    }
    p.setPen(DottedPen(QColor(kLimitLineRgb)));
    p.drawPolyline(limitLine);
}

struct LegendEntry
{
    QString text;
    Qt::PenStyle style;
};

// Line samples in the axes' colour, each with its word, one row each, on a
// white box so that the grid does not run through the words.
void PaintLegend(QPainter& p, QPoint topLeft, const std::vector<LegendEntry>& entries)
{
    p.setFont(CellHeightFont(p, kArial, QFont::SansSerif, 15));
    constexpr int kSample = 30;
    constexpr int kRow = 18;
    int textWidth = 0;
    for (const LegendEntry& entry : entries)
        textWidth = std::max(textWidth, p.fontMetrics().horizontalAdvance(entry.text));
    const QRect box(topLeft, QSize(kSample + 16 + textWidth, kRow * int(entries.size()) + 6));
    p.setPen(SolidPen(QColor(kGridRgb)));
    p.setBrush(Qt::white);
    p.drawRect(box);
    p.setBrush(Qt::NoBrush);
    for (std::size_t i = 0; i < entries.size(); ++i) {
        const int top = box.top() + 3 + kRow * int(i);
        const int middle = top + kRow / 2;
        p.setPen(QPen(QColor(kAxesRgb), 2, entries[i].style));
        p.drawLine(box.left() + 5, middle, box.left() + 5 + kSample, middle);
        p.setPen(SolidPen(QColor(kAxesRgb)));
        DrawGraphText(p, {box.left() + kSample + 10, top + 1}, entries[i].text);
    }
}

// Another project's curves, dashed in their colours under the project's own,
// and a legend that tells the two apart.
void PaintReference(GraphPaint& g)
{
    if (g.view.reference.empty())
        return;
    QPainter& p = g.painter;
    p.setBrush(Qt::NoBrush);
    for (std::size_t i = 0; i < g.view.reference.size() && i < std::size_t(kCurveCount); ++i) {
        p.setPen(DashedPen(CurveColour(int(i)), 2));
        p.drawPolyline(CurvePolygon(g.scale, g.view.reference[i]));
    }
    PaintLegend(p, g.layout.plotArea.topLeft() + QPoint(10, 10),
                {{g.view.referenceLegend.first, Qt::SolidLine},
                 {g.view.referenceLegend.second, Qt::DashLine}});
}

} // namespace

void PaintGraph(QPainter& painter, const GraphLayout& layout, const Project& project,
                const ProjectView& shown, const GraphViewState& view, const QString& rpmUnit,
                QPoint cursor)
{
    const QRect& frame = layout.graphFrame;
    const PlotMapping scale =
        PlotMapping::For(frame, project.max_rpm, ScaleTop(project, shown.active_curve));
    if (scale.tooSmall())
        return;
    const PlotMapping limitScale =
        PlotMapping::For(frame, project.max_rpm, project.angle_scale.axis_top);

    painter.save();
    // Whatever the values, nothing is drawn outside the graph's frame (the
    // controls lie above it); the read-out keeps to its own area.
    painter.setClipRect(frame);
    // Aliased drawing puts every line and dot on the pixel the mapping gives.
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setBackgroundMode(Qt::TransparentMode);
    GraphPaint g{painter, layout,     project,       shown,         view,
                 scale,   limitScale, frame.width(), frame.height()};

    if (view.whiteBackground)
        painter.fillRect(layout.plotArea, Qt::white);
    g.setTextPen();
    if (view.showCurveValues)
        PaintReadout(g, rpmUnit);
    PaintDigitalStartZone(g);
    PaintLimiters(g);
    const QPolygon limitLine = LimitLine(g);
    PaintForbiddenArea(g, limitLine);
    PaintAxesAndScales(g);
    PaintGrid(g);
    PaintReference(g);
    PaintCurves(g);
    PaintTooltip(g, cursor);
    PaintLimit(g, limitLine);
    painter.restore();
}

QFont GraphFont(const QPainter& painter, int cellHeight)
{
    return CellHeightFont(painter, kArial, QFont::SansSerif, cellHeight);
}

void DrawGraphText(QPainter& painter, QPoint topLeft, const QString& text)
{
    painter.drawText(topLeft.x(), topLeft.y() + painter.fontMetrics().ascent(), text);
}

void DrawGridLines(QPainter& painter, const PlotMapping& m, int stepCount, int graphHeight)
{
    const int right = m.frame.width() - 15;
    for (int n = 1; n <= kRpmGridLines; ++n) {
        const int x = GridX(m, n, kAxisX);
        painter.drawLine(m.toClient(x, kAxisY), m.toClient(x, graphHeight - 15));
    }
    for (int j = 1; j <= stepCount; ++j) {
        const int y = GridY(m, j, stepCount, kAxisY);
        painter.drawLine(m.toClient(kAxisX, y), m.toClient(right, y));
    }
}

QPolygon CurvePolygon(const PlotMapping& m, const IgnitionCurve& curve)
{
    return CurvePolygon(m, curve.points);
}

QPolygon CurvePolygon(const PlotMapping& m, const std::vector<CurvePoint>& points)
{
    QPolygon polygon;
    polygon.reserve(qsizetype(points.size()));
    for (const CurvePoint& point : points)
        polygon << m.toClient(m.x(point.rpm), m.y(point.advance));
    return polygon;
}

void PaintCurveComparison(QPainter& painter, const QRect& frame, const Project& project,
                          const std::vector<UnitCurve>& unitCurves, const QString& projectWord,
                          const QString& unitWord)
{
    // The window's graph without a curve of its own and with nothing being edited.
    Project background = project;
    ProjectView nothingShown{.active_curve = -1};
    // Engine 190's third curve holds servo positions on their own 0-60 scale:
    // where it differs, the comparison is drawn on that scale, as the window
    // draws it while it is active (left without points: the comparison draws it).
    const bool servo = std::any_of(unitCurves.begin(), unitCurves.end(),
                                   [](const UnitCurve& unit) { return unit.curve == 2; });
    if (project.special_190 && servo) {
        nothingShown.active_curve = 2;
        background.curves[2].points.clear();
    }
    GraphViewState view;
    view.showLogo = false;
    view.whiteBackground = true;
    view.showCurveValues = false;
    const GraphLayout layout = GraphLayout::ForFrame(frame);
    PaintGraph(painter, layout, background, nothingShown, view, QString(), QPoint());
    const PlotMapping m =
        PlotMapping::For(frame, project.max_rpm, ScaleTop(background, nothingShown.active_curve));
    if (m.tooSmall())
        return;

    painter.save();
    painter.setClipRect(frame);
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setBrush(Qt::NoBrush);
    for (const UnitCurve& unit : unitCurves) {
        const QColor colour = CurveColour(unit.curve);
        painter.setPen(SolidPen(colour, 2));
        DrawThickPolyline(painter, CurvePolygon(m, project.curves.at(std::size_t(unit.curve))));
        painter.setPen(DashedPen(colour, 2));
        painter.drawPolyline(CurvePolygon(m, unit.points));
    }
    PaintLegend(painter, layout.plotArea.topLeft() + QPoint(10, 8),
                {{projectWord, Qt::SolidLine}, {unitWord, Qt::DashLine}});
    painter.restore();
}

QColor LimiterTint(int curve)
{
    QColor tint = CurveColour(curve);
    tint.setAlpha(80);
    return tint;
}

QRect LogoTarget(QSize image, const QRect& client)
{
    if (image.isEmpty())
        return {};
    const double bw = image.width();
    const double bh = image.height();
    double s = (ExclusiveRight(client) - 147) / bw;
    if (bh * s > 150.0)
        s = (ExclusiveBottom(client) - 177) / bh;
    const int dw = TruncToInt(bw * s);
    const int dh = TruncToInt(bh * s);
    return QRect((client.width() - dw) / 2, (client.height() - dh + 160) / 2, dw, dh);
}

void PaintLogo(QPainter& painter, const QImage& logo, const QRect& client)
{
    if (logo.isNull())
        return;
    const QRect target = LogoTarget(logo.size(), client);
    if (target.width() <= 0 || target.height() <= 0)
        return;
    painter.save();
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(target, logo);
    painter.restore();
}
