// One full paint of the curve graph into a window-sized image: six visible
// curves of 500 points, the forbidden area, grid, limiters and read-out.
// The window repaints this way on every mouse move while a point is dragged.
#include "BenchApp.h"
#include "EngineRules.h"
#include "GraphPainter.h"
#include "MouseEditing.h"
#include "ProjectEditor.h"

#include <benchmark/benchmark.h>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>

namespace {

Project SixLongCurves()
{
    Project p;
    p.curve_count = 6;
    p.expert.tooth_angle = 30.0f;
    p.angle_scale.limit_margin = 2.0f;
    for (int k = 0; k < kCurveCount; ++k) {
        IgnitionCurve& curve = p.curves[std::size_t(k)];
        curve.points.clear();
        for (int i = 0; i < kMaxCurvePoints; ++i) {
            const float rpm = 16000.0f * float(i) / float(kMaxCurvePoints - 1);
            curve.points.push_back({rpm, float(3 * k + 4 + (i % 7))});
        }
        curve.limiter = k == 5 ? QStringLiteral("none") : QString::number(10250 + 1000 * k);
    }
    return p;
}

void BM_PaintGraphSixCurvesOf500Points(benchmark::State& state)
{
    EnsureBenchApplication();
    const Project project = SixLongCurves();
    const ProjectView shown{.active_curve = 2, .visible = {true, true, true, true, true, true}};
    GraphViewState view;
    view.showLogo = false;
    view.pointerInPlot = true;
    view.pointerRpm = 6250.0f;
    view.pointerAdvance = 18.75f;
    view.hovering = true;
    view.hoverIndex = 200;
    QImage image(1600, 900, QImage::Format_RGB32);
    const GraphLayout layout = GraphLayout::FromClient(image.rect());
    for (auto _ : state) {
        image.fill(qRgb(240, 240, 240));
        QPainter painter(&image);
        PaintGraph(painter, layout, project, shown, view, QStringLiteral(" RPM"), QPoint(700, 500));
        painter.end();
        benchmark::DoNotOptimize(image.constBits());
    }
}

class NullSink : public MessageSink
{
public:
    void showMessage(const Message&) override {}
    bool askYesNo(const Message&) override { return false; }
    Answer askYesNoCancel(const Message&) override { return Answer::Cancel; }
};

// One mouse move while a point of the active curve is dragged: the model
// update (an undo step of the editor, merged into the drag's step) and the
// repaint it causes.
void BM_MouseMoveWhileDragging(benchmark::State& state)
{
    EnsureBenchApplication();
    const EngineCatalogue catalogue;
    NullSink sink;
    AppState programState{Installation{}};
    DocumentModel model;
    ProjectEditor editor(model, programState, catalogue, sink);
    editor.files().newProject();
    editor.run(OptionCommands::setCurveCount(6));
    // The six long curves arrive as from a unit: one step, as Set Data makes it.
    const Project curves = SixLongCurves();
    editor.run(EditCommand{.name = &UndoTexts::unitSettings, .change = [&](Project& p) {
                               ApplyUnitEngineSettings(p, 30.0f, 1000, 0);
                               for (std::size_t k = 0; k < std::size_t(kCurveCount); ++k) {
                                   p.curves[k].points = curves.curves[k].points;
                                   p.curves[k].limiter = curves.curves[k].limiter;
                               }
                           }});
    editor.model().choose(ActivateCurve(2));
    const Project& project = editor.project();
    GraphViewState view;
    view.showLogo = false;
    QImage image(1600, 900, QImage::Format_RGB32);
    const GraphLayout layout = GraphLayout::FromClient(image.rect());
    const PlotMapping mapping = PlotMapping::For(layout.graphFrame, project.max_rpm,
                                                 ScaleTop(project, editor.model().activeCurve()));
    ActiveCurveEdits edits(model);
    MouseEditor mouse(project, model.view(), view, edits);
    mouse.setLayout(layout);
    const QPoint start = mapping.toClient(mapping.x(8000), mapping.y(15));
    mouse.mouseMove(start, start);
    mouse.leftButtonDown(start);
    int step = 0;
    for (auto _ : state) {
        const QPoint at = start + QPoint(0, (step++ % 40) - 20);
        mouse.mouseMove(at, at);
        image.fill(qRgb(240, 240, 240));
        QPainter painter(&image);
        PaintGraph(painter, layout, project, editor.model().view(), view, QStringLiteral(" RPM"),
                   at);
        painter.end();
        benchmark::DoNotOptimize(image.constBits());
    }
}

} // namespace

BENCHMARK(BM_PaintGraphSixCurvesOf500Points)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_MouseMoveWhileDragging)->Unit(benchmark::kMillisecond);
