/*
 * Paints the graph area and passes mouse events on as curve edits. Drawing and editing both work
 * from m_layout, which updateLayout derives from the widget's size and m_graphTop and also hands
 * to m_mouse; it has to run again when either changes, or clicks would miss what is drawn. The
 * answer of m_mouse comes back through apply as a cursor shape and a repaint. The view state is
 * shared by reference with m_mouse, and its showLogo flag decides what render draws.
 */
#include "GraphWidget.h"

#include "GraphPainter.h"

#include <algorithm>
#include <QMouseEvent>
#include <QPainter>

namespace {

// The graph's layout is made for a band of controls above y = 168; a taller
// band moves the whole graph down.
constexpr int kLayoutBand = 168;
// Below the band at least this much width stays for a usable plot (480 px).
constexpr int kMinimumWidth = 560;

} // namespace

// The editor and the view are kept by reference and must outlive the widget. The logo's name is
// appended as it is, so programFolder has to end with a separator.
GraphWidget::GraphWidget(ProjectEditor& editor, GraphViewState& view,
                         const Installation& installation, QWidget* parent)
    : QWidget(parent), m_editor(editor), m_view(view),
      m_logoPath(installation.programFolder + QStringLiteral("Logo.bmp")),
      m_mouse(editor.project(), view, editor)
{
    // Without tracking, Qt reports moves only while a button is held, and the cursor shape could
    // not follow the pointer.
    setMouseTracking(true);
    setAutoFillBackground(false);
    m_logoTimer.setSingleShot(true);
    m_logoTimer.setInterval(3000);
    connect(&m_logoTimer, &QTimer::timeout, this, [this] {
        m_view.showLogo = false;
        update();
    });
}

void GraphWidget::setGraphTop(int graphTop)
{
    m_graphTop = graphTop;
    updateLayout();
}

void GraphWidget::setLeastBand(QSize band)
{
    // The wider of the two wins: a band of 400 px still gives a least width of 560.
    setMinimumSize(std::max(band.width(), kMinimumWidth), band.height() + 5 + kLeastPlotHeight);
}

void GraphWidget::updateLayout()
{
    // With a graph top of 200 the rectangle's top moves down by 32 px; with 168 it stays where it
    // is.
    m_layout = GraphLayout::FromClient(
        rect().adjusted(0, m_graphTop - kLayoutBand, 0, -kFrameBottomMargin));
    m_mouse.setLayout(m_layout);
    update();
}

void GraphWidget::startLogo()
{
    m_logo = QImage(m_logoPath); // no logo file: the background alone
    m_view.showLogo = true;
    // Starting a timer that is already running begins its interval anew.
    m_logoTimer.start();
    update();
}

void GraphWidget::render(QPainter& painter, QPoint cursor) const
{
    const QRect client = rect();
    if (m_view.showLogo) {
        painter.save();
        // The logo's rectangle can begin above the graph's top, so the clip keeps it off the band.
        // Save and restore keep that clip from staying on the caller's painter.
        painter.setClipRect(QRect(0, m_graphTop, client.width(), client.height() - m_graphTop));
        PaintLogo(painter, m_logo, client.adjusted(0, m_graphTop - kLayoutBand, 0, 0));
        painter.restore();
    } else {
        PaintGraph(painter, m_layout, m_editor.project(), m_view, m_editor.texts().rpmUnit, cursor);
    }
}

void GraphWidget::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), palette().button());
    render(painter, mapFromGlobal(QCursor::pos()));
}

void GraphWidget::resizeEvent(QResizeEvent*)
{
    updateLayout();
}

void GraphWidget::apply(const MouseEditResult& result)
{
    if (result.crossCursor)
        setCursor(Qt::CrossCursor);
    else
        unsetCursor();
    if (result.repaint)
        update();
}

void GraphWidget::mouseMoveEvent(QMouseEvent* event)
{
    // The event carries where the pointer is; it stands for the live cursor too.
    const QPoint position = event->position().toPoint();
    apply(m_mouse.mouseMove(position, position));
}

void GraphWidget::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton)
        return;
    setFocus();
    apply(m_mouse.leftButtonDown(event->position().toPoint()));
}

void GraphWidget::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
        apply(m_mouse.leftButtonUp(event->position().toPoint()));
    else if (event->button() == Qt::RightButton)
        apply(m_mouse.rightButtonUp(event->position().toPoint()));
}
