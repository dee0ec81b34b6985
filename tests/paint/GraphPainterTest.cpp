#include "GraphPainter.h"
#include "CurveColours.h"
#include "LimitLine.h"

#include "TestSupport.h"
#include "TextSnippets.h"

#include <gtest/gtest.h>
#include <limits>
#include <QPainter>

using namespace Qt::StringLiterals;

namespace {

constexpr QRgb kFace = qRgb(240, 240, 240); // the window's background under the graph
const QString kNone = QStringLiteral("none");

bool IsDark(QRgb pixel)
{
    return qGray(pixel) < 100;
}

// A pixel of a limiter block: the curve's colour seen through over the face.
bool IsTintOf(QRgb pixel, QRgb colour)
{
    auto between = [](int v, int a, int b) { return v >= std::min(a, b) && v <= std::max(a, b); };
    return pixel != kFace && pixel != colour && between(qRed(pixel), qRed(kFace), qRed(colour)) &&
           between(qGreen(pixel), qGreen(kFace), qGreen(colour)) &&
           between(qBlue(pixel), qBlue(kFace), qBlue(colour));
}

// A 1000 x 700 client area: the graph frame is (0, 175) 995 x 525, so the
// plot is 920 x 470 pixels and a plot point (x, y) is the pixel (x, 700 - y).
// Tooth 30 with a margin of 2 puts the limit line inside the plot (28° at
// 0 rpm falling to about 24° at 16000), above the curves:
//   curve 1 (black)  visible, flat at 6°
//   curve 2 (blue)   active, 12° up to 4000 rpm rising to 22° at 8000 and on
//   curves 3 to 6    hidden
class GraphPainterTest : public ::testing::Test
{
protected:
    // Also called by table tests to start each case afresh.
    void SetUp() override
    {
        project = Project();
        shown = ProjectView();
        view = GraphViewState();
        cursor = QPoint(600, 450);
        project.curve_count = 6;
        project.expert.tooth_angle = 30.0f;
        project.angle_scale.limit_margin = 2.0f;
        for (IgnitionCurve& curve : project.curves)
            curve.reset(kNone);
        setCurve(0, {{0, 6}, {16000, 6}}, true);
        setCurve(1, {{0, 12}, {4000, 12}, {8000, 22}, {16000, 22}}, true);
        shown.active_curve = 1;
        view.showLogo = false;
        view.showCurveValues = false;
        view.showPointerValues = false;
    }

    void setCurve(int k, std::vector<CurvePoint> points, bool visible)
    {
        IgnitionCurve& curve = project.curves[std::size_t(k)];
        curve.points = std::move(points);
        shown.visible[std::size_t(k)] = visible;
    }

    QImage render(QSize client = {1000, 700}, const QString& rpmUnit = QStringLiteral(" RPM")) const
    {
        QImage image(client, QImage::Format_RGB32);
        image.fill(kFace);
        QPainter painter(&image);
        PaintGraph(painter, GraphLayout::FromClient(image.rect()), project, shown, view, rpmUnit,
                   cursor);
        return image;
    }

    // Where the graph of the default client puts a curve point.
    QPoint pixel(double rpm, double advance) const
    {
        const PlotMapping m =
            PlotMapping::For(GraphLayout::FromClient({0, 0, 1000, 700}).graphFrame, project.max_rpm,
                             ScaleTop(project, shown.active_curve));
        return m.toClient(m.x(rpm), m.y(advance));
    }

    // Pixels of one colour in a rectangle.
    static int Count(const QImage& image, const QRect& area, QRgb colour)
    {
        int count = 0;
        for (int y = area.top(); y <= area.bottom(); ++y)
            for (int x = area.left(); x <= area.right(); ++x)
                count += image.pixel(x, y) == colour ? 1 : 0;
        return count;
    }

    // The length of the run of `colour` through a pixel, counted vertically.
    static int VerticalRun(const QImage& image, QPoint through, QRgb colour)
    {
        if (image.pixel(through) != colour)
            return 0;
        int top = through.y();
        int bottom = through.y();
        while (image.pixel(through.x(), top - 1) == colour)
            --top;
        while (image.pixel(through.x(), bottom + 1) == colour)
            ++bottom;
        return bottom - top + 1;
    }

    Project project;
    ProjectView shown;
    GraphViewState view;
    QPoint cursor{600, 450};
};

const QRgb kBlack = qRgb(0, 0, 0);
const QRgb kBlue = qRgb(0, 0, 255);
const QRgb kRed = qRgb(255, 0, 0);
const QRgb kYellow = qRgb(255, 255, 0);
const QRgb kMagenta = qRgb(255, 0, 255);
const QRgb kWhite = qRgb(255, 255, 255);

TEST_F(GraphPainterTest, axesRunAlongZeroRpmAndZeroDegrees)
{
    const QImage image = render();
    // 0° is 40 pixels above the frame's exclusive bottom edge, 0 rpm 60 right of its left.
    EXPECT_EQ(image.pixel(500, 660), kBlack);
    EXPECT_NE(image.pixel(500, 659), kBlack);
    EXPECT_NE(image.pixel(500, 661), kBlack);
    EXPECT_EQ(image.pixel(60, 400), kBlack);
    EXPECT_NE(image.pixel(59, 400), kBlack);
    EXPECT_NE(image.pixel(61, 400), kBlack);
    // The axes end 15 pixels inside the frame's right and top edges.
    EXPECT_EQ(image.pixel(979, 660), kBlack);
    EXPECT_NE(image.pixel(981, 660), kBlack);
    EXPECT_EQ(image.pixel(60, 191), kBlack);
    EXPECT_NE(image.pixel(60, 189), kBlack);
}

TEST_F(GraphPainterTest, curvePointsAreDrawnWhereTheMappingPutsThem)
{
    const QImage image = render();
    // The active curve's dot at (8000, 22°) is a disc centred on the point.
    const QPoint dot = pixel(8000, 22);
    ASSERT_EQ(dot, QPoint(520, 365));
    for (const QPoint offset : {QPoint(0, 0), QPoint(-2, -2), QPoint(2, -2), QPoint(0, 2)})
        EXPECT_EQ(image.pixel(dot + offset), kBlue) << offset.x() << "," << offset.y();
    EXPECT_NE(image.pixel(dot + QPoint(0, -6)), kBlue);
    // The thin curve at 6°, and nothing of it a few pixels off.
    const QPoint thin = pixel(12000, 6);
    EXPECT_EQ(image.pixel(thin), kBlack);
    EXPECT_NE(image.pixel(thin + QPoint(0, -3)), kBlack);
    EXPECT_NE(image.pixel(thin + QPoint(0, 3)), kBlack);
}

TEST_F(GraphPainterTest, activeCurveIsTwoPixelsThickTheOthersOne)
{
    const QImage image = render();
    EXPECT_EQ(VerticalRun(image, pixel(1500, 12), kBlue), 2);
    EXPECT_EQ(VerticalRun(image, pixel(1500, 6), kBlack), 1);
}

// Which curves are drawn follows visibility, except that the active curve is
// always drawn (thick) and shows its limiter block only when visible.
TEST_F(GraphPainterTest, hiddenCurvesAreLeftOutExceptTheActiveOne)
{
    struct Case
    {
        bool visible;
        bool active;
        bool curveDrawn;
        int thickness;
        bool limiterBlock;
    };
    const Case cases[] = {
        {false, false, false, 0, false},
        {true, false, true, 1, false},
        {false, true, true, 2, false},
        {true, true, true, 2, true},
    };
    for (const Case& c : cases) {
        SetUp();
        setCurve(5, {{0, 17}, {16000, 17}}, c.visible);
        project.curves[5].limiter = QStringLiteral("12000");
        if (c.active)
            shown.active_curve = 5;
        const QImage image = render();
        const QPoint onCurve = pixel(1500, 17);
        SCOPED_TRACE(testing::Message() << "visible " << c.visible << " active " << c.active);
        EXPECT_EQ(image.pixel(onCurve) == kYellow, c.curveDrawn);
        EXPECT_EQ(VerticalRun(image, onCurve, kYellow), c.thickness);
        EXPECT_EQ(IsTintOf(image.pixel(780, 620), kYellow), c.limiterBlock);
    }
}

// The active curve's range above its limiter is a tint of its colour; labels
// that are no number count 0 rpm, the none word of any language and 16000
// mean no limiter.
TEST_F(GraphPainterTest, activeLimiterFillsTheRpmRangeAboveIt)
{
    struct Case
    {
        const char* label;
        bool blockAt14500;
        bool blockAt2500;
    };
    const Case cases[] = {
        {"none", false, false},  {"12000", true, false}, {"16000", false, false},
        {"15900", false, false}, {"abc", true, true},    {"geen", false, false},
    };
    for (const Case& c : cases) {
        project.curves[1].limiter = QString::fromLatin1(c.label);
        const QImage image = render();
        SCOPED_TRACE(c.label);
        // 14500 and 2500 rpm, 40 pixels above the rpm axis: below the limit
        // line and clear of curves and grid.
        EXPECT_EQ(IsTintOf(image.pixel(pixel(14500, 0).x(), 620), kBlue), c.blockAt14500);
        EXPECT_EQ(IsTintOf(image.pixel(pixel(2500, 0).x(), 620), kBlue), c.blockAt2500);
    }
    // The block starts with a solid edge at plot_width x limiter / max_rpm + 60
    // in whole pixels: 920 x 12300 / 16000 + 60 = 767.
    project.curves[1].limiter = QStringLiteral("12300");
    const QImage image = render();
    EXPECT_EQ(image.pixel(767, 620), kBlue);
    EXPECT_NE(image.pixel(766, 620), kBlue);
    EXPECT_TRUE(IsTintOf(image.pixel(768, 620), kBlue));
}

// Curve 1 is black like its own block was: over the tint it stays visible.
TEST_F(GraphPainterTest, theActiveCurveStaysVisibleOverItsLimiterBlock)
{
    shown.active_curve = 0;
    project.curves[0].limiter = QStringLiteral("8300");
    const QImage image = render();
    const QPoint onCurve = pixel(12000, 6);
    EXPECT_EQ(image.pixel(onCurve), kBlack);
    EXPECT_TRUE(IsTintOf(image.pixel(onCurve + QPoint(0, -10)), kBlack));
}

TEST_F(GraphPainterTest, otherCurvesShowTheirLimiterAsADottedLine)
{
    setCurve(4, {{0, 2}, {16000, 2}}, true);
    // Not a whole thousand: the grid, drawn later, would cover the line.
    project.curves[4].limiter = QStringLiteral("6300");
    const QImage image = render();
    const QRect column(422, 700 - 510, 1, 470); // x = 920 x 6300 / 16000 + 60
    const int magenta = Count(image, column, kMagenta);
    EXPECT_GT(magenta, 100);
    EXPECT_LT(magenta, 400);                                       // dotted, not solid
    EXPECT_EQ(Count(image, column.translated(2, 0), kMagenta), 1); // only the curve crosses there

    shown.visible[4] = false;
    EXPECT_EQ(Count(render(), column, kMagenta), 0);
}

TEST_F(GraphPainterTest, forbiddenAreaLiesAboveTheLimitLineOnly)
{
    const QRgb orange = kLightOrangeRgb;
    const QImage image = render();
    for (const int rpm : {3500, 9500, 14500}) {
        const QPoint onLimit = pixel(rpm, LimitAt(project, rpm));
        SCOPED_TRACE(rpm);
        EXPECT_EQ(image.pixel(onLimit + QPoint(0, -15)), orange);
        EXPECT_NE(image.pixel(onLimit + QPoint(0, 15)), orange);
    }
    // Up to the top of the plot, not beyond it.
    EXPECT_EQ(image.pixel(pixel(9500, 0).x(), 193), orange);
    EXPECT_NE(image.pixel(pixel(9500, 0).x(), 188), orange);
}

TEST_F(GraphPainterTest, limitLineIsRedAndFollowsTheLimit)
{
    const QImage image = render();
    int red = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            if (image.pixel(x, y) != kRed)
                continue;
            ++red;
            const int rpm = (x - 60) * 16000 / 920;
            EXPECT_NEAR(y, pixel(rpm, LimitAt(project, rpm)).y(), 2) << "at x " << x;
        }
    EXPECT_GT(red, 200);
}

TEST_F(GraphPainterTest, digitalStartZoneEndsAtTheDigitalStartRpm)
{
    struct Case
    {
        int digitalStartRpm;
        int lastColumn; // 920 x rpm / 16000 + 60 in integer arithmetic
    };
    const Case cases[] = {{800, 106}, {2500, 203}, {3300, 249}};
    for (const Case& c : cases) {
        project.expert.digital_start_rpm = c.digitalStartRpm;
        const QImage image = render();
        SCOPED_TRACE(c.digitalStartRpm);
        EXPECT_EQ(image.pixel(c.lastColumn, 620), kLightOrangeRgb);
        EXPECT_NE(image.pixel(c.lastColumn + 1, 620), kLightOrangeRgb);
        EXPECT_EQ(image.pixel(c.lastColumn, 200), kLightOrangeRgb); // the full plot height
    }
}

TEST_F(GraphPainterTest, nothingIsDrawnWhenTheFrameIsTooSmall)
{
    struct Case
    {
        QSize client;
        bool drawn;
    };
    // plot width = client width - 80, plot height = client height - 230;
    // drawing needs more than 400 by 100.
    const Case cases[] = {
        {{481, 331}, true},
        {{480, 700}, false},
        {{1000, 330}, false},
        {{200, 100}, false},
    };
    view.showCurveValues = true;
    for (const Case& c : cases) {
        const QImage image = render(c.client);
        QImage blank(c.client, QImage::Format_RGB32);
        blank.fill(kFace);
        EXPECT_EQ(image != blank, c.drawn) << c.client.width() << " x " << c.client.height();
    }
}

TEST_F(GraphPainterTest, engine190CurveThreeUsesItsOwnScale)
{
    project.special_190 = true;
    shown.active_curve = 2;
    setCurve(2, {{0, 30}, {8000, 30}, {16000, 30}}, true);
    const QImage image = render();

    // Curve 3 on the 60° scale: 30° is half way up.
    EXPECT_EQ(pixel(8000, 30), QPoint(520, 700 - 275));
    EXPECT_EQ(image.pixel(520, 425), kRed);
    // The blue reference line at 60° replaces the red limit line ...
    for (const int x : {100, 500, 979})
        EXPECT_EQ(image.pixel(x, 700 - 510), kBlue) << x;
    EXPECT_EQ(Count(image, QRect(0, 0, 1000, 420), kRed), 0);
    EXPECT_EQ(Count(image, QRect(0, 431, 1000, 269), kRed), 0);
    // ... while the forbidden area stays on the engine's own 35° scale.
    const PlotMapping own = PlotMapping::For(GraphLayout::FromClient({0, 0, 1000, 700}).graphFrame,
                                             project.max_rpm, project.angle_scale.axis_top);
    const QPoint onLimit = own.toClient(own.x(9500), own.y(LimitAt(project, 9500)));
    EXPECT_EQ(image.pixel(onLimit + QPoint(0, -15)), kLightOrangeRgb);
    EXPECT_NE(image.pixel(onLimit + QPoint(0, 15)), kLightOrangeRgb);

    EXPECT_EQ(AdvanceLabelTexts(project, shown.active_curve),
              QStringList({u"0.0°"_s, u"10.0°"_s, u"20.0°"_s, u"30.0°"_s, u"40.0°"_s, u"50.0°"_s,
                           u"60.0°"_s}));
}

TEST_F(GraphPainterTest, aComparisonOfEngine190sServoCurveIsDrawnOnItsOwnScale)
{
    project.special_190 = true;
    setCurve(2, {{0, 20}, {16000, 20}}, true);
    const UnitCurve unit{2, {{0, 50}, {16000, 50}}};
    QImage image(1000, 700, QImage::Format_RGB32);
    image.fill(kFace);
    QPainter painter(&image);
    PaintCurveComparison(painter, GraphLayout::FromClient(image.rect()).graphFrame, project, {unit},
                         u"Project"_s, u"Unit"_s);
    painter.end();

    // On the 60-degree scale the unit's 50 degrees lie inside the plot, the
    // project's 20 a third of the way up, and the blue line marks 60.
    shown.active_curve = 2;
    const int unitY = pixel(8000, 50).y();
    EXPECT_GT(Count(image, QRect(100, unitY - 1, 800, 3), kRed), 100);
    EXPECT_GT(Count(image, QRect(100, pixel(8000, 20).y() - 1, 800, 3), kRed), 700);
    EXPECT_EQ(image.pixel(500, pixel(8000, 60).y()), kBlue);
}

TEST_F(GraphPainterTest, pointedAtAndDraggedPointsGetARing)
{
    struct Case
    {
        bool hovering;
        int hoverIndex;
        bool dragging;
        int dragIndex;
        bool ring;
    };
    const Case cases[] = {
        {false, 2, false, 2, false}, {true, 2, false, 0, true},   {false, 0, true, 2, true},
        {true, 1, false, 0, false},  {true, 99, true, -1, false},
    };
    for (const Case& c : cases) {
        view.hovering = c.hovering;
        view.hoverIndex = c.hoverIndex;
        view.dragging = c.dragging;
        view.dragIndex = c.dragIndex;
        // 5 pixels above point 2 (8000 rpm, 22°): outside its dot, inside a ring.
        const QImage image = render();
        EXPECT_EQ(image.pixel(pixel(8000, 22) + QPoint(0, -5)) == kBlue, c.ring)
            << c.hovering << c.hoverIndex << c.dragging << c.dragIndex;
    }
}

TEST_F(GraphPainterTest, whiteBackgroundFillsThePlotAreaOnly)
{
    EXPECT_EQ(render().pixel(600, 450), kFace);
    view.whiteBackground = true;
    const QImage image = render();
    EXPECT_EQ(image.pixel(600, 450), kWhite);
    EXPECT_EQ(image.pixel(30, 450), kFace);
    EXPECT_EQ(image.pixel(600, 670), kFace);
}

TEST_F(GraphPainterTest, readoutAndTooltipFollowTheirOptions)
{
    const QRect readout(1000 - 260, 165, 240, 30);
    const QRect tooltip(cursor + QPoint(7, -15), QSize(200, 30));
    const auto darkIn = [](const QImage& image, const QRect& area) {
        for (int y = area.top(); y <= area.bottom(); ++y)
            for (int x = area.left(); x <= area.right(); ++x)
                if (IsDark(image.pixel(x, y)))
                    return true;
        return false;
    };
    struct Case
    {
        bool curveValues;
        bool pointerValues;
        bool inPlot;
        bool readoutShown;
        bool tooltipShown;
    };
    const Case cases[] = {
        {false, false, true, false, false},
        {true, false, true, true, false},
        {false, true, true, false, true},
        {false, true, false, false, false},
    };
    view.pointerRpm = 5000;
    view.pointerAdvance = 22.5f;
    for (const Case& c : cases) {
        view.showCurveValues = c.curveValues;
        view.showPointerValues = c.pointerValues;
        view.pointerInPlot = c.inPlot;
        const QImage image = render();
        EXPECT_EQ(darkIn(image, readout), c.readoutShown) << c.curveValues << c.pointerValues;
        EXPECT_EQ(darkIn(image, tooltip), c.tooltipShown) << c.curveValues << c.pointerValues;
    }
}

// Whatever font is found (DejaVu, or a face wide enough that the German unit
// moves the pieces left), the read-out's number and unit stay apart and the
// unit whole, and no advance label reaches the axis.
TEST_F(GraphPainterTest, readoutPiecesAndAdvanceLabelsNeverTouch)
{
    view.showCurveValues = true;
    const GraphLayout layout = GraphLayout::FromClient({0, 0, 1000, 700});
    const QRect area = layout.readoutArea;
    // The read-out's columns with ink, above the frame where nothing else paints.
    const auto inkColumns = [&](const QImage& image, const QImage& without) {
        std::vector<int> columns;
        for (int x = area.left(); x <= area.right(); ++x)
            for (int y = area.top(); y < layout.graphFrame.top(); ++y)
                if (image.pixel(x, y) != without.pixel(x, y)) {
                    columns.push_back(x);
                    break;
                }
        return columns;
    };
    QImage blank({1000, 700}, QImage::Format_RGB32);
    blank.fill(kFace);
    for (const float rpm : {0.0f, 7300.0f, 16000.0f}) {
        view.pointerRpm = rpm;
        for (int language = 0; language < kLanguageCount; ++language) {
            const QString unit = SnippetsFor(language).rpmUnit;
            SCOPED_TRACE(unit.toStdString() + " at " + std::to_string(rpm));
            // Blanks as many as the unit's letters take its room in the
            // fixed-pitch face, so a unit that moves the pieces left (a face
            // wider than the places were made for) moves them here too.
            const QImage withoutUnit = render({1000, 700}, QString(unit.size(), QLatin1Char(' ')));
            const std::vector<int> rest = inkColumns(withoutUnit, blank);
            ASSERT_FALSE(rest.empty());
            const std::vector<int> unitInk = inkColumns(render({1000, 700}, unit), withoutUnit);
            ASSERT_FALSE(unitInk.empty());
            // Its unit starts with a blank: about a character cell apart.
            EXPECT_GE(unitInk.front() - rest.back(), 10) << "the number touches its unit";
            EXPECT_LT(unitInk.back(), area.right()) << "the unit is cut";
        }
    }

    const QImage image = render();
    // Left of the advance axis, above the rpm axis (its "0" sits under the corner).
    const QRect leftOfAxis(kPlotOriginX - 3, layout.graphFrame.top(), 3,
                           layout.graphFrame.height() - kPlotOriginY);
    int text = 0; // the labels' grey ink; the curves' dots may reach past the axis
    for (int y = leftOfAxis.top(); y <= leftOfAxis.bottom(); ++y)
        for (int x = leftOfAxis.left(); x <= leftOfAxis.right(); ++x) {
            const QRgb pixel = image.pixel(x, y);
            text += pixel != kFace && qRed(pixel) == qGreen(pixel) && qGreen(pixel) == qBlue(pixel);
        }
    EXPECT_EQ(text, 0) << "a label reaches the axis";
}

TEST_F(GraphPainterTest, tooltipBelowDigitalStartNamesTheFixedIgnitionPoint)
{
    view.showPointerValues = true;
    view.pointerInPlot = true;
    const auto rightmostDark = [&](float rpm) {
        view.pointerRpm = rpm;
        const QImage image = render();
        int right = 0;
        for (int y = cursor.y() - 15; y < cursor.y() + 15; ++y)
            for (int x = cursor.x(); x < 1000; ++x)
                if (IsDark(image.pixel(x, y)))
                    right = std::max(right, x);
        return right - cursor.x();
    };
    // "fixed ignition point" is far longer than "5000" over "22.50".
    view.pointerAdvance = 22.5f;
    EXPECT_GT(rightmostDark(500), rightmostDark(5000) + 40);
}

TEST_F(GraphPainterTest, everyVisibleCurveAppearsInItsColour)
{
    for (int k = 0; k < kCurveCount; ++k) {
        std::vector<CurvePoint> points;
        for (int rpm = 0; rpm <= 16000; rpm += 500)
            points.push_back({float(rpm), float(4 + 3 * k + (rpm / 500 % 2))});
        setCurve(k, points, true);
        project.curves[std::size_t(k)].limiter = QString::number(9300 + 1000 * k);
    }
    shown.active_curve = 1;
    view.showCurveValues = view.showPointerValues = view.pointerInPlot = true;
    view.pointerRpm = 6250;
    view.pointerAdvance = 18.75f;
    view.hovering = true;
    view.hoverIndex = 12;
    cursor = pixel(6250, 18.75);
    const QImage image = render({1200, 800});
    image.save(TestImagePath(QStringLiteral("graph.png"))); // for a person to look at
    for (int k = 0; k < kCurveCount; ++k)
        EXPECT_GT(Count(image, image.rect(), CurveColour(k).rgb()), 100) << "curve " << k + 1;
}

TEST(CurveColours, areTheSixColoursInCurveOrder)
{
    const QRgb expected[] = {qRgb(0, 0, 0),   qRgb(0, 0, 255),   qRgb(255, 0, 0),
                             qRgb(0, 255, 0), qRgb(255, 0, 255), qRgb(255, 255, 0)};
    for (int k = 0; k < kCurveCount; ++k)
        EXPECT_EQ(CurveColour(k).rgb(), expected[k]) << k;
}

TEST(ColourSquares, areFramedSquaresInTheCurveColours)
{
    QImage image(200, 200, QImage::Format_RGB32);
    image.fill(kFace);
    QPainter painter(&image);
    PaintColourSquares(painter);
    painter.end();
    const int tops[] = {46, 62, 78, 94, 111, 127};
    for (int k = 0; k < kCurveCount; ++k) {
        SCOPED_TRACE(k);
        const int top = tops[k];
        EXPECT_EQ(ColourSquareRect(k), QRect(25, top, 13, 13));
        EXPECT_EQ(image.pixel(31, top + 6), CurveColour(k).rgb());
        EXPECT_EQ(image.pixel(25, top), kBlack); // top-left edges black
        EXPECT_EQ(image.pixel(25, top + 11), kBlack);
        EXPECT_EQ(image.pixel(37, top + 12), kWhite); // bottom-right edges white
        EXPECT_EQ(image.pixel(37, top), kWhite);
        EXPECT_EQ(image.pixel(24, top + 6), kFace); // nothing outside
        EXPECT_EQ(image.pixel(38, top + 6), kFace);
    }
}

TEST(Logo, isScaledToTheClientWidthUnlessTooTall)
{
    struct Case
    {
        QSize image;
        QRect client;
        QRect target;
    };
    const Case cases[] = {
        // Wide: (1000 - 147) / 400 makes it 853 x 106, under 150 high.
        // (Sizes chosen so that the scale is exact in binary.)
        {{400, 50}, {0, 0, 1147, 700}, {73, 367, 1000, 125}},
        // Tall: the height rule, (777 - 177) / 100, gives 600 x 600.
        {{100, 100}, {0, 0, 1000, 777}, {200, 168, 600, 600}},
        // Height rule wider than the client: centred, overhanging both sides.
        {{100, 50}, {0, 0, 900, 677}, {-50, 168, 1000, 500}},
        {{0, 0}, {0, 0, 1000, 700}, {}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(LogoTarget(c.image, c.client), c.target)
            << c.image.width() << " x " << c.image.height();
}

TEST(Logo, isPaintedIntoItsTargetAndNothingWithoutAnImage)
{
    QImage canvas(1000, 700, QImage::Format_RGB32);
    canvas.fill(kFace);
    QImage logo(100, 100, QImage::Format_RGB32);
    logo.fill(kRed);
    {
        QPainter painter(&canvas);
        PaintLogo(painter, QImage(), canvas.rect());
    }
    EXPECT_EQ(canvas.pixel(500, 430), kFace);
    {
        QPainter painter(&canvas);
        PaintLogo(painter, logo, canvas.rect());
    }
    EXPECT_EQ(canvas.pixel(500, 430), kRed);
    EXPECT_EQ(canvas.pixel(240, 170), kRed);
    EXPECT_EQ(canvas.pixel(236, 170), kFace);
}

TEST(ReadoutTexts, rpmFillsFiveCharacters)
{
    struct Case
    {
        float rpm;
        const char* text;
    };
    const Case cases[] = {
        {850.0f, "  850"}, {0.0f, "    0"},    {9.9f, "    9"},     {10.0f, "   10"},
        {999.9f, "  999"}, {1000.0f, " 1000"}, {12345.0f, "12345"}, {16000.0f, "16000"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ReadoutRpmText(c.rpm), QString::fromLatin1(c.text)) << c.rpm;
}

TEST(ReadoutTexts, advanceHasTwoTruncatedDecimalsAndNoSign)
{
    struct Case
    {
        float advance;
        const char* text;
    };
    const Case cases[] = {
        {7.25f, " 7.25"},
        {12.5f, "12.50"},
        {-3.0f, " 0.00"},
        {0.0f, " 0.00"},
        {0.05f, " 0.05"},
        {9.999f, " 9.99"},
        {35.0f, "35.00"},
        {0.29f, " 0.29"},
        {100.75f, "100.75"},
        // Truncated, not rounded: 24.16 is held as 24.15999...
        {24.16f, "24.15"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ReadoutAdvanceText(c.advance), QString::fromLatin1(c.text)) << c.advance;
}

TEST(AdvanceLabels, readHalfDegreesOrWholeDegrees)
{
    struct Case
    {
        int j;
        float step;
        QString text;
    };
    const Case cases[] = {
        {0, 2.5f, u"0.0°"_s},
        {1, 2.5f, u"2.5°"_s},
        {3, 2.5f, u"7.5°"_s},
        {10, 2.5f, u"25.0°"_s},
        {7, 10.0f, u"70.0°"_s},
        {1, 5.0f, u"5.0°"_s},
        {5, 0.5f, u"2.5°"_s},
        {1, 0.5f, u"0.5°"_s},
        // Only halves are told apart: 1.25 and 3.75 read as whole degrees.
        {1, 1.25f, u"1.0°"_s},
        {3, 1.25f, u"3.0°"_s},
    };
    for (const Case& c : cases)
        EXPECT_EQ(AdvanceLabelText(c.j, c.step), c.text) << c.j << " x " << c.step;
}

TEST(AdvanceLabels, coverTheScaleFromZeroToTheTop)
{
    Project project;
    project.angle_scale.grid_step = 2.5f;
    project.angle_scale.step_count = 10;
    const QStringList labels = AdvanceLabelTexts(project, 0);
    ASSERT_EQ(labels.size(), 11);
    EXPECT_EQ(labels.front(), u"0.0°"_s);
    EXPECT_EQ(labels[5], u"12.5°"_s);
    EXPECT_EQ(labels.back(), u"25.0°"_s);

    project.angle_scale.step_count = 0;
    EXPECT_TRUE(AdvanceLabelTexts(project, 0).isEmpty());
}

} // namespace

TEST_F(GraphPainterTest, valuesFarOutsideTheScaleNeitherCrashNorPaintOverTheControls)
{
    constexpr float kInf = std::numeric_limits<float>::infinity();
    const float nan = std::numeric_limits<float>::quiet_NaN();
    struct Case
    {
        const char* what;
        std::vector<CurvePoint> points;
        float tooth;
    };
    const Case cases[] = {
        {"huge advances", {{0, 1e30f}, {8000, -1e30f}, {16000, 1e30f}}, 35},
        {"infinite advances", {{0, kInf}, {8000, -kInf}, {16000, kInf}}, 35},
        {"not a number", {{0, nan}, {nan, 5}, {16000, nan}}, 35},
        {"int-overflowing pixels", {{0, -5e9f}, {8000, 3e9f}, {16000, -2147483648.0f}}, 35},
        {"huge rpm", {{-1e30f, 5}, {1e30f, 5}}, 35},
        {"huge tooth angle", {{0, 5}, {16000, 5}}, 1e30f},
    };
    view.showCurveValues = true;
    view.showPointerValues = true;
    for (const Case& c : cases) {
        setCurve(1, c.points, true);
        project.expert.tooth_angle = c.tooth;
        project.curves[1].limiter = QStringLiteral("9000");
        const QImage image = render();
        // The band of the controls, above the graph and left of the read-out.
        const GraphLayout layout = GraphLayout::FromClient(image.rect());
        const QRect band(0, 0, layout.readoutArea.left(), layout.graphFrame.top());
        EXPECT_EQ(Count(image, band, kFace), band.width() * band.height()) << c.what;
    }
}

TEST_F(GraphPainterTest, theForbiddenAreaStopsAtThePlotsTopUnderTheReadout)
{
    // A first start: tooth 62 degrees on the 35-degree axis, read-out off.
    project.expert.tooth_angle = 62.0f;
    const QImage image = render();
    const GraphLayout layout = GraphLayout::FromClient(image.rect());
    // The limit lies above the whole scale, so nothing of the plot is
    // forbidden: no orange in the frame's margin above the plot either, where
    // the read-out's lower half stands.
    const QRect aboveFrame(0, 0, image.width(), layout.graphFrame.top());
    EXPECT_EQ(Count(image, aboveFrame, kFace), aboveFrame.width() * aboveFrame.height());
    const QRect margin(layout.plotArea.left(), layout.graphFrame.top(), layout.plotArea.width(),
                       layout.plotArea.top() - layout.graphFrame.top());
    EXPECT_EQ(Count(image, margin, kLightOrangeRgb), 0);
}
