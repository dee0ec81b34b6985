#include "PrintPage.h"

#include "CurveColours.h"
#include "FixedTexts.h"
#include "GraphGeometry.h"
#include "GraphPainter.h"
#include "Numbers.h"
#include "TextSnippets.h"

#include <algorithm>
#include <QBuffer>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>

using namespace Qt::StringLiterals;

namespace {

struct SheetFooter
{
    QDate printed;
    int page = 0;
    int pageCount = 0;
};

constexpr int kTableTextHeight = 50;
constexpr int kSummaryLeft = 120;
constexpr int kHeadTextHeight = 60;
constexpr QRgb kPrintGridRgb = qRgb(200, 200, 200);
constexpr QRgb kToothLineRgb = qRgb(0, 0, 255);
constexpr int kAxisX = kPlotOriginX;
constexpr int kAxisY = kPlotOriginY;

// Line widths on paper. Below about 0.35 mm a line prints pale or breaks
// up; the grid stays finer so the curves stand out on it.
constexpr double kLineMm = 0.35;
constexpr double kCurveMm = 0.5;
constexpr double kGridMm = 0.2;
// The page's width in millimetres: A4 inside 10 mm margins, the paper the
// pages are shaped for.
constexpr double kPageWidthMm = 190.0;

QPen PaperPen(const SheetLayout& layout, const QColor& colour, double mm,
              Qt::PenStyle style = Qt::SolidLine)
{
    QPen pen(colour, mm * layout.page.width() / kPageWidthMm, style);
    pen.setCapStyle(Qt::FlatCap);
    return pen;
}

// Yellow on white paper is nearly invisible: the last curve prints darker.
QColor PaperCurveColour(int curve)
{
    return curve == kCurveCount - 1 ? QColor(190, 150, 0) : CurveColour(curve);
}

// The graph's Arial at a sheet's text height. A hint of letter spacing
// keeps the shaper from joining letters into ligatures, so that the texts
// of a PDF read back as typed ("filename", not "\uFB01lename").
QFont SheetFont(const QPainter& painter, int cellHeight)
{
    QFont font = GraphFont(painter, cellHeight);
    font.setLetterSpacing(QFont::AbsoluteSpacing, 0.1);
    return font;
}

// Everything the graph of one sheet needs. Its mapping is the screen
// graph's on the sheet's frame, with the lower graph height of the project
// sheet; the special scale is a screen aid and never printed.
struct SheetGraph
{
    QPainter& painter;
    const Project& project;
    const SheetLayout& layout;
    PlotMapping m;
    int W = 0; // frame width
    int G = 0; // graph height

    SheetGraph(QPainter& p, const Project& pr, const SheetLayout& l)
        : painter(p), project(pr), layout(l),
          m(PlotMapping::For(l.graphFrame, pr.max_rpm, pr.angle_scale.axis_top)),
          W(l.graphFrame.width()), G(l.graphFrame.height() - l.graphHeightCut)
    {
        m.plotHeight = G - 55;
    }
    QPoint at(int x, int y) const { return m.toClient(x, y); }
};

// Both axes end in an arrowhead on paper.
void PaintAxes(SheetGraph& g)
{
    g.painter.setPen(PaperPen(g.layout, QColor(kAxesRgb), kLineMm));
    g.painter.drawPolyline(
        QPolygon({g.at(kAxisX, kAxisY), g.at(g.W - 5, kAxisY), g.at(g.W - 10, 36),
                  g.at(g.W - 10, 44), g.at(g.W - 5, kAxisY)}));
    g.painter.drawPolyline(
        QPolygon({g.at(kAxisX, kAxisY), g.at(kAxisX, g.G - 5), g.at(64, g.G - 10),
                  g.at(56, g.G - 10), g.at(kAxisX, g.G - 5)}));
}

// Rpm labels every 2000 rpm and the advance scale, in the larger font.
void PaintScales(SheetGraph& g)
{
    QPainter& p = g.painter;
    p.setFont(SheetFont(p, kHeadTextHeight));
    DrawGraphText(p, g.at(58, 35), QStringLiteral("0"));
    for (int n = 1; n <= 8; ++n) {
        const int x = GridX(g.m, 2 * n, n <= 4 ? 5 : 0); // every other line: 2000 rpm
        DrawGraphText(p, g.at(x, 35), QString::number(2000 * n));
    }
    const AngleScale& s = g.project.angle_scale;
    for (int j = 0; s.step_count > 0 && j <= s.step_count; ++j) {
        const int y = GridY(g.m, j, s.step_count, 45);
        DrawGraphText(p, g.at(25 - 90, y + 25), AdvanceLabelText(j, s.grid_step));
    }
}

void PaintCurveLines(SheetGraph& g, const QList<int>& curves)
{
    g.painter.setBrush(Qt::NoBrush);
    for (int k : curves) {
        g.painter.setPen(PaperPen(g.layout, PaperCurveColour(k), kCurveMm));
        g.painter.drawPolyline(CurvePolygon(g.m, g.project.curves[std::size_t(k)]));
    }
}

void PaintToothLine(SheetGraph& g)
{
    const int y = g.m.y(g.project.expert.tooth_angle);
    g.painter.setPen(PaperPen(g.layout, QColor(kToothLineRgb), kLineMm));
    g.painter.drawLine(g.at(kAxisX, y), g.at(g.W - 15, y));
}

// On paper the unit's limit is the straight line of the program's margin and
// latency alone: no offset, no correction, not held to 0 .. tooth angle.
void PaintStraightLimit(SheetGraph& g)
{
    const Project& p = g.project;
    const double start = double(p.expert.tooth_angle) - double(p.angle_scale.limit_margin);
    const double end = start - double(p.angle_scale.latency_factor) * p.max_rpm * 6.0 / 100000.0;
    g.painter.setPen(PaperPen(g.layout, QColor(kLimitLineRgb), kLineMm));
    g.painter.drawLine(g.at(kAxisX, g.m.y(start)), g.at(g.W - 15, g.m.y(end)));
}

void PaintGraphPart(QPainter& painter, const PrintedProject& printed, const SheetLayout& layout,
                    PrintSheet sheet)
{
    const Project& project = printed.project;
    SheetGraph g(painter, project, layout);
    if (g.m.tooSmall())
        return;
    PaintAxes(g);
    PaintScales(g);
    painter.setPen(PaperPen(layout, QColor(kPrintGridRgb), kGridMm, Qt::DotLine));
    DrawGridLines(painter, g.m, project.angle_scale.step_count, g.G);
    QList<int> curves;
    for (int k = 0; k < kCurveCount; ++k) {
        const bool shown =
            sheet == PrintSheet::Curve ? k == printed.view.active_curve : printed.view.isVisible(k);
        if (shown)
            curves << k;
    }
    PaintCurveLines(g, curves);
    PaintToothLine(g);
    if (sheet == PrintSheet::Curve)
        PaintStraightLimit(g);
}

void PaintCurveSummary(QPainter& p, const PrintedProject& printed)
{
    const FixedTexts& t = Fixed();
    DrawGraphText(p, {kSummaryLeft, 140}, t.fileNameLabel + printed.fileName);
    DrawGraphText(p, {kSummaryLeft, 220},
                  t.curveSummary.arg(FormatFixed(printed.project.expert.tooth_angle, 2))
                      .arg(printed.view.active_curve + 1));
}

QString JetLine(const Project& project)
{
    const FixedTexts& t = Fixed();
    if (!project.power_jet_available)
        return t.noPowerJet;
    return t.powerJetLine.arg(project.v[0]).arg(project.v[1]).arg(project.v[2]).arg(project.v[3]);
}

QString ShiftDelayLine(const Project& project)
{
    if (project.gearing == 0)
        return Fixed().noShiftDelay;
    return Fixed().shiftDelayLine.arg(project.gear_time);
}

void PaintProjectSummary(QPainter& p, const PrintedProject& printed)
{
    const Project& project = printed.project;
    const FixedTexts& t = Fixed();
    DrawGraphText(p, {kSummaryLeft, 120}, t.motorBrandLabel + project.engine_name);
    DrawGraphText(p, {1200, 120}, t.fileNameLabel + printed.fileName);
    const QString& program =
        project.expert.program_variant != 0 ? t.accurateProgram : t.lowLatencyProgram;
    DrawGraphText(
        p, {kSummaryLeft, 195},
        t.projectSummary.arg(FormatFixed(project.expert.tooth_angle, 2)).arg(project.curve_count) +
            program);
    DrawGraphText(p, {kSummaryLeft, 270}, JetLine(project));
    DrawGraphText(p, {kSummaryLeft, 345}, ShiftDelayLine(project));
}

// A limiter label that means "no limiter" in any language prints as "none".
QString TableTitleText(const Project& project, const TableTitle& title)
{
    const QString& label = project.curves[std::size_t(title.curve)].limiter;
    const FixedTexts& t = Fixed();
    return t.tableTitle.arg(title.curve + 1).arg(IsNoLimiterWord(label) ? t.noLimiter : label);
}

void PaintTables(QPainter& p, const Project& project, const SheetPage& page)
{
    p.setFont(SheetFont(p, kHeadTextHeight));
    for (const TableTitle& title : page.titles) {
        DrawGraphText(p, title.at, TableTitleText(project, title));
        DrawGraphText(p, title.at, QStringLiteral("______"));
    }
    p.setFont(SheetFont(p, kTableTextHeight));
    for (const TableBlock& block : page.blocks) {
        const QPoint degree(SheetLayout::kDegreeColumn, 0);
        DrawGraphText(p, block.at, Fixed().rpmHeading);
        DrawGraphText(p, block.at + degree, Fixed().tableDegreeHeading);
        const auto& points = project.curves[std::size_t(block.curve)].points;
        for (int r = 0; r < block.rowCount; ++r) {
            const CurvePoint& point = points[std::size_t(block.firstPoint + r)];
            const QPoint row = block.at + QPoint(0, SheetLayout::kRowStep * (r + 1));
            DrawGraphText(p, row, FormatFixed(point.rpm, 0));
            DrawGraphText(p, row + degree, FormatFixed(point.advance, 2));
        }
    }
}

// The line at every page's foot: what the sheet is, from when, and which
// page of how many, so a page that gets separated still says where it belongs.
void PaintFooter(QPainter& p, const SheetLayout& layout, const PrintedProject& printed,
                 const SheetFooter& footer)
{
    const FixedTexts& t = Fixed();
    p.setFont(SheetFont(p, kTableTextHeight));
    const QString sheet = t.fileNameLabel + printed.fileName + u"    "_s + t.motorBrandLabel +
                          printed.project.engine_name + u"    "_s +
                          footer.printed.toString(Qt::ISODate);
    DrawGraphText(p, {kSummaryLeft, layout.footerTop}, sheet);
    const QString page = t.pageOf.arg(footer.page + 1).arg(footer.pageCount);
    const int right = layout.page.width() - kSummaryLeft;
    DrawGraphText(p, {right - p.fontMetrics().horizontalAdvance(page), layout.footerTop}, page);
}

} // namespace

int SheetPageCount(const PrintedProject& printed, PrintSheet sheet)
{
    return int(LayOutSheetTables(printed.project, sheet, printed.view.active_curve).size());
}

void PaintSheetPage(QPainter& painter, const QRectF& target, const PrintedProject& project,
                    PrintSheet sheet, int page, const QDate& printed)
{
    const SheetLayout layout = SheetLayout::For(sheet);
    const QList<SheetPage> pages =
        LayOutSheetTables(project.project, sheet, project.view.active_curve);
    if (page < 0 || page >= pages.size() || layout.page.isEmpty())
        return;
    painter.save();
    const QSizeF units(layout.page);
    const double scale = std::min(target.width() / units.width(), target.height() / units.height());
    painter.translate(target.center() - QPointF(units.width(), units.height()) * scale / 2.0);
    painter.scale(scale, scale);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setBackgroundMode(Qt::TransparentMode);
    painter.setPen(Qt::black); // text is black
    if (page == 0) {
        painter.setFont(SheetFont(painter, kHeadTextHeight));
        if (sheet == PrintSheet::Curve)
            PaintCurveSummary(painter, project);
        else
            PaintProjectSummary(painter, project);
    }
    PaintTables(painter, project.project, pages[page]);
    PaintFooter(painter, layout, project, {printed, page, int(pages.size())});
    if (page == 0)
        PaintGraphPart(painter, project, layout, sheet);
    painter.restore();
}

bool PaintSheet(QPagedPaintDevice& device, const PrintedProject& project, PrintSheet sheet,
                const QDate& printed)
{
    QPainter painter;
    if (!painter.begin(&device))
        return false;
    const int count = SheetPageCount(project, sheet);
    for (int page = 0; page < count; ++page) {
        if (page > 0 && !device.newPage()) {
            painter.end();
            return false;
        }
        PaintSheetPage(painter, QRectF(0, 0, device.width(), device.height()), project, sheet, page,
                       printed);
    }
    return painter.end();
}

QString SheetDocumentName(const Installation& installation, PrintSheet sheet)
{
    return installation.applicationName + installation.applicationVersion +
           (sheet == PrintSheet::Curve ? Fixed().printingCurve : Fixed().printingProject);
}

QByteArray SheetPdf(const PrintedProject& project, PrintSheet sheet, const QString& title,
                    const QDate& printed)
{
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    {
        QPdfWriter writer(&buffer);
        writer.setTitle(title);
        writer.setCreator(QStringLiteral("Quorvel"));
        writer.setResolution(600);
        writer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                                         QMarginsF(10, 10, 10, 10), QPageLayout::Millimeter));
        if (!PaintSheet(writer, project, sheet, printed))
            return {};
    }
    return buffer.data();
}
