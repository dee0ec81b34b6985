/*
 * Shows the curve graph or the start-up logo below a band of controls and turns mouse and key
 * input into edits. Events go to the mouse and key editors, which work on the shared editor and
 * view state; the widget then repaints, sets the cursor and describes the chosen point to screen
 * readers. The layout follows from the widget's size and the height of the band, and the mouse
 * editor must get each new layout so that clicks match what is drawn.
 */
#include "GraphWidget.h"

#include "GraphPainter.h"
#include "Numbers.h"
#include "WindowTexts.h"

#include <algorithm>
#include <QAccessible>
#include <QMouseEvent>
#include <QPainter>

namespace {

// The graph's layout is made for a band of controls above y = 168; a taller
// band moves the whole graph down.
constexpr int kLayoutBand = 168;
// Below the band at least this much width stays for a usable plot (480 px).
constexpr int kMinimumWidth = 560;

} // namespace

// The edits object is handed to the mouse editor, so it must stay declared before it in the class:
// members are built in the order of their declaration.
GraphWidget::GraphWidget(ProjectEditor& editor, GraphViewState& view,
                         const Installation& installation, QWidget* parent)
    : QWidget(parent), m_editor(editor), m_view(view),
      m_logoPath(installation.programFolder + QStringLiteral("Logo.bmp")), m_edits(editor.model()),
      m_mouse(editor.project(), editor.model().view(), view, m_edits), m_keys(editor, view)
{
    // Without tracking, Qt reports moves only while a button is held, and the cursor and read-out
    // could not follow a free pointer.
    setMouseTracking(true);
    // The keys edit the chosen point, so the graph takes the focus by Tab too.
    setFocusPolicy(Qt::StrongFocus);
    // The active curve or its number of points may differ after a change, so the selection is
    // fitted to them before it is used again.
    connect(&editor.model(), &DocumentModel::shownChanged, this, [this] {
        const Project& p = m_editor.project();
        m_view.fitSelection(m_editor.model().activeCurve(),
                            p.curves.at(std::size_t(m_editor.model().activeCurve())).point_count());
    });
    // paintEvent fills the background itself.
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
    // The 5 is a gap between band and plot. A band of 900 by 200 gives a least size of 900 by 425,
    // that is 200 + 5 + 220; a band narrower than 560 still gives a width of 560.
    setMinimumSize(std::max(band.width(), kMinimumWidth), band.height() + 5 + kLeastPlotHeight);
}

void GraphWidget::updateLayout()
{
    // The top edge moves by the difference from the band the layout was made for: a graph top of
    // 168 moves nothing, 200 moves the frame down by 32 pixels.
    m_layout = GraphLayout::FromClient(
        rect().adjusted(0, m_graphTop - kLayoutBand, 0, -kFrameBottomMargin));
    m_mouse.setLayout(m_layout);
    update();
}

void GraphWidget::startLogo()
{
    m_logo = QImage(m_logoPath); // no logo file: the background alone
    m_view.showLogo = true;
    // Starting a timer that is already running begins its three seconds again.
    m_logoTimer.start();
    update();
}

void GraphWidget::render(QPainter& painter, QPoint cursor) const
{
    const QRect client = rect();
    if (m_view.showLogo) {
        painter.save();
        // The clip keeps the logo out of the band's area; save and restore stop it from affecting
        // later drawing by the same painter.
        painter.setClipRect(QRect(0, m_graphTop, client.width(), client.height() - m_graphTop));
        PaintLogo(painter, m_logo, client.adjusted(0, m_graphTop - kLayoutBand, 0, 0));
        painter.restore();
    } else {
        PaintGraph(painter, m_layout, m_editor.project(), m_editor.model().view(), m_view,
                   m_editor.state().texts().rpmUnit, cursor);
    }
}

void GraphWidget::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), palette().button());
    // A paint event has no pointer position, so the live one is used, turned into widget
    // coordinates.
    render(painter, mapFromGlobal(QCursor::pos()));
}

void GraphWidget::resizeEvent(QResizeEvent*)
{
    updateLayout();
}

// Puts the outcome of a mouse edit into effect. The cursor is set or cleared each time, so a cross
// does not linger once the pointer leaves a place that asks for it.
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
    // A copy is needed because the click changes the selection in place; comparing the two avoids
    // announcing a click that chose nothing new.
    const std::vector<int> before = m_view.selected;
    apply(m_mouse.leftButtonDown(event->position().toPoint()));
    if (m_view.selected != before) {
        speakSelection();
        emit selectionEdited();
    }
}

bool GraphWidget::editByKey(const QKeyEvent& event)
{
    // An unused key reports false with nothing repainted or announced, so the caller can pass it
    // on.
    if (!m_keys.keyPress(event.key(), event.modifiers(), event.isAutoRepeat()))
        return false;
    update();
    speakSelection();
    emit selectionEdited();
    return true;
}

void GraphWidget::keyPressEvent(QKeyEvent* event)
{
    // The base class ignores keys it does not use, which lets them travel on to the parent widget.
    if (!editByKey(*event))
        QWidget::keyPressEvent(event);
}

bool GraphWidget::event(QEvent* event)
{
    // Tab and Shift+Tab choose the points before they move the focus: only
    // past the last (or before the first) point does the focus move on.
    if (event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        // Caught here because QWidget::event moves the focus on Tab itself, before keyPressEvent
        // would see the key.
        if ((key->key() == Qt::Key_Tab || key->key() == Qt::Key_Backtab) && editByKey(*key))
            return true;
    }
    return QWidget::event(event);
}

void GraphWidget::applyCaptions()
{
    setAccessibleName(CurveEditTextsFor(m_editor.state().language()).graphName);
    speakSelection();
}

void GraphWidget::selectionChanged()
{
    update();
    speakSelection();
}

// Builds a sentence for the current point and stores it as the accessible description. It starts
// with the text for no point and replaces it when the index is valid for the active curve.
void GraphWidget::speakSelection()
{
    const CurveEditTexts& texts = CurveEditTextsFor(m_editor.state().language());
    const Project& p = m_editor.project();
    const std::vector<CurvePoint>& points =
        p.curves.at(std::size_t(m_editor.model().activeCurve())).points;
    // A selection left on another curve counts as none.
    const int index =
        m_view.selectedCurve == m_editor.model().activeCurve() ? m_view.currentIndex : -1;
    QString text = texts.noPointSpoken.arg(m_editor.model().activeCurve() + 1);
    if (index >= 0 && index < int(points.size())) {
        const CurvePoint& point = points[std::size_t(index)];
        // Curves and points count from 0 in the code and from 1 in speech: index 2 on curve 0 is
        // spoken as curve 1, point 3.
        text = texts.pointSpoken.arg(m_editor.model().activeCurve() + 1)
                   .arg(index + 1)
                   .arg(points.size())
                   .arg(TruncToInt(point.rpm))
                   .arg(FormatFixed(point.advance, 2));
    }
    // An unchanged text is not announced again, as this runs after many events that leave the
    // point as it was.
    if (text == accessibleDescription())
        return;
    setAccessibleDescription(text);
    // Sent after the new description is set, since a screen reader fetches the text when it gets
    // the event.
    QAccessibleEvent changed(this, QAccessible::DescriptionChanged);
    QAccessible::updateAccessibility(&changed);
}

void GraphWidget::mouseReleaseEvent(QMouseEvent* event)
{
    // The press handler passes on the left button alone, so a right click acts entirely on
    // release.
    if (event->button() == Qt::LeftButton)
        apply(m_mouse.leftButtonUp(event->position().toPoint()));
    else if (event->button() == Qt::RightButton)
        apply(m_mouse.rightButtonUp(event->position().toPoint()));
}
