#include "GraphWidget.h"

#include "GraphPainter.h"

#include <QMouseEvent>
#include <QPainter>

namespace {

// The controls occupy the band above this line; the graph is drawn below it.
constexpr int kControlBand = 168;
// The colour squares are painted 19 px to the right of where the graph's
// routine puts them, between the Active and Visible check boxes.
constexpr int kSquareShift = 19;

} // namespace

GraphWidget::GraphWidget(ProjectEditor& editor, GraphViewState& view,
                         const Installation& installation, QWidget* parent)
    : QWidget(parent), m_editor(editor), m_view(view),
      m_logoPath(installation.programFolder + QStringLiteral("Logo.bmp")),
      m_mouse(editor.project(), view, editor)
{
    setMouseTracking(true);
    setAutoFillBackground(false);
    m_logoTimer.setSingleShot(true);
    m_logoTimer.setInterval(3000);
    connect(&m_logoTimer, &QTimer::timeout, this, [this] {
        m_view.showLogo = false;
        update();
    });
}

void GraphWidget::startLogo()
{
    m_logo = QImage(m_logoPath); // no logo file: the background alone
    m_view.showLogo = true;
    m_logoTimer.start();
    update();
}

PlotMapping GraphWidget::mapping() const
{
    const Project& p = m_editor.project();
    return PlotMapping::For(m_layout.graphFrame, p.max_rpm, ScaleTop(p));
}

void GraphWidget::render(QPainter& painter, QPoint cursor) const
{
    const QRect client = rect();
    if (m_view.showLogo) {
        painter.save();
        painter.setClipRect(QRect(0, kControlBand, client.width(), client.height() - kControlBand));
        PaintLogo(painter, m_logo, client);
        painter.restore();
    } else {
        PaintGraph(painter, m_layout, m_editor.project(), m_view, m_editor.texts().rpmUnit, cursor);
    }
    painter.save();
    painter.translate(kSquareShift, 0);
    PaintColourSquares(painter);
    painter.restore();
}

void GraphWidget::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), palette().button());
    render(painter, mapFromGlobal(QCursor::pos()));
}

void GraphWidget::resizeEvent(QResizeEvent*)
{
    m_layout = GraphLayout::FromClient(rect());
    m_mouse.setLayout(m_layout);
    update();
}

void GraphWidget::apply(const MouseEditResult& result)
{
    if (result.crossCursor)
        setCursor(Qt::CrossCursor);
    else
        unsetCursor();
    if (result.repaintWindow || result.logoEnded) {
        update();
        return;
    }
    for (const QRect& area : result.repaintAreas)
        update(area);
}

void GraphWidget::mouseMoveEvent(QMouseEvent* event)
{
    m_mouse.setPlotMapping(mapping());
    // The event carries where the pointer is; it stands for the live cursor too.
    const QPoint position = event->position().toPoint();
    apply(m_mouse.mouseMove(position, position));
}

void GraphWidget::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton)
        return;
    setFocus();
    m_mouse.setPlotMapping(mapping());
    apply(m_mouse.leftButtonDown(event->position().toPoint()));
}

void GraphWidget::mouseReleaseEvent(QMouseEvent* event)
{
    m_mouse.setPlotMapping(mapping());
    if (event->button() == Qt::LeftButton)
        apply(m_mouse.leftButtonUp(event->position().toPoint()));
    else if (event->button() == Qt::RightButton)
        apply(m_mouse.rightButtonUp(event->position().toPoint()));
}
