#include "MouseEditing.h"

#include "LimitLine.h"
#include "Numbers.h"

#include <algorithm>
#include <cmath>

namespace {

// The graph's rectangles as the window system gives them: right and bottom
// one past the last pixel. The pointer tests compare against these values
// inclusively, so the pixel at that value still counts as inside.
struct Edges
{
    int left, top, right, bottom;
};

Edges EdgesOf(const QRect& r)
{
    return {r.left(), r.top(), r.left() + r.width(), r.top() + r.height()};
}

bool Within(const QRect& r, QPoint p, int margin = 0)
{
    const Edges e = EdgesOf(r);
    return p.x() >= e.left - margin && p.x() <= e.right + margin && p.y() >= e.top - margin &&
           p.y() <= e.bottom + margin;
}

} // namespace

double HoverDistance(const CurvePoint& point, double rpm, double advance)
{
    const double dr = double(point.rpm) - rpm;
    const double da = 100.0 * (double(point.advance) - advance);
    return std::sqrt(dr * dr + da * da);
}

int FindHoverPoint(std::span<const CurvePoint> points, float rpm, float advance)
{
    for (std::size_t i = 0; i < points.size(); ++i) {
        if (HoverDistance(points[i], rpm, advance) < kHoverRadius || points[i].rpm == rpm)
            return static_cast<int>(i);
    }
    return static_cast<int>(points.size());
}

int InsertionIndex(std::span<const CurvePoint> points, float rpm)
{
    // Linear on purpose: the first such point as the points stand, sorted or not.
    const auto it = std::find_if(points.begin(), points.end(),
                                 [rpm](const CurvePoint& p) { return p.rpm >= rpm; });
    return static_cast<int>(it - points.begin());
}

MouseEditor::MouseEditor(const Project& project, const ProjectView& shown, GraphViewState& state,
                         PointEdits& edits)
    : m_project(project), m_shown(shown), m_state(state), m_edits(edits)
{
}

void MouseEditor::setLayout(const GraphLayout& layout)
{
    m_layout = layout;
    // Only the mapping's pixel measures are read, which follow the layout
    // alone; the rpm and advance scales are taken from the project at each
    // event, as it may have changed since.
    m_mapping = PlotMapping::For(layout.graphFrame, m_project.max_rpm,
                                 ScaleTop(m_project, m_shown.active_curve));
}

const std::vector<CurvePoint>& MouseEditor::activePoints() const
{
    return m_project.curves.at(std::size_t(m_shown.active_curve)).points;
}

// Hover and drag indices may be stale when the curve was changed elsewhere.
const CurvePoint* MouseEditor::pointAt(int index) const
{
    const std::vector<CurvePoint>& points = activePoints();
    return index >= 0 && index < int(points.size()) ? &points[std::size_t(index)] : nullptr;
}

// A point already at that advance gets no edit, so no empty undo step.
void MouseEditor::setAdvance(int index, float advance)
{
    const CurvePoint* point = pointAt(index);
    if (point && point->advance != advance)
        m_edits.MovePoint(index, advance, m_gesture);
}

MouseEditResult MouseEditor::mouseMove(QPoint messagePos, QPoint cursorPos)
{
    MouseEditResult result;
    if (!Within(m_layout.plotArea, messagePos, kPlotMargin)) {
        // Leaving the plot ends a drag; the point keeps its last advance.
        m_state.dragging = false;
        result.repaint = m_state.pointerInPlot;
        m_state.pointerInPlot = false;
        return result;
    }
    // The read-out and the tooltip follow the pointer, and where the logo
    // still shows, the user reached for the graph: show it at once.
    result.repaint = true;
    if (m_state.showLogo) {
        m_state.showLogo = false;
        return result;
    }

    result.crossCursor = true;
    m_state.pointerInPlot = true;

    const QPoint fromOrigin = m_mapping.toOrigin(cursorPos);
    const int px = fromOrigin.x();
    const int py = fromOrigin.y();
    const float r0 = updatePointerRpm(messagePos, px);
    const float a0 = updatePointerAdvance(messagePos, py);
    if (m_state.hovering && !m_state.dragging) {
        if (const CurvePoint* hovered = pointAt(m_state.hoverIndex))
            m_state.pointerAdvance = hovered->advance;
    }

    if (m_state.dragging) {
        // Only the advance follows the pointer: the rpm order of the curve stays.
        setAdvance(m_state.dragIndex, m_state.pointerAdvance);
        return result;
    }

    const std::vector<CurvePoint>& points = activePoints();
    m_state.hoverIndex = FindHoverPoint(points, r0, a0);
    m_state.hovering = m_state.hoverIndex < int(points.size());
    return result;
}

float MouseEditor::updatePointerRpm(QPoint messagePos, int px)
{
    const Edges plot = EdgesOf(m_layout.plotArea);
    if (messagePos.x() < plot.left)
        return 0.0f; // the read-out keeps its last rpm
    if (messagePos.x() > plot.right) {
        m_state.pointerRpm = float(kMaxRpm);
        return float(kMaxRpm);
    }
    if (!m_state.dragging)
        m_state.pointerRpm = float(SnapRpm(m_project.max_rpm, px, m_mapping.plotWidth));
    const float r0 = m_state.pointerRpm;
    // Over a point the read-outs give the point's own rpm.
    if (m_state.hovering) {
        if (const CurvePoint* hovered = pointAt(m_state.hoverIndex))
            m_state.pointerRpm = hovered->rpm;
    }
    return r0;
}

float MouseEditor::updatePointerAdvance(QPoint messagePos, int py)
{
    const Edges plot = EdgesOf(m_layout.plotArea);
    if (messagePos.y() < plot.top || messagePos.y() > plot.bottom)
        return 0.0f; // the read-out keeps its last advance

    float advance = 0.0f;
    if (SpecialScaleApplies(m_project, m_shown.active_curve)) {
        // This curve has its own scale and its own ceiling instead of the limit line.
        const SpecialScale& s = m_project.special_scale;
        advance = AdvanceAtHeight(s.special_axis_top, py, m_mapping.plotHeight);
        if (advance > s.special_top)
            advance = s.special_top;
    } else {
        advance = AdvanceAtHeight(m_project.angle_scale.axis_top, py, m_mapping.plotHeight);
        // No point may go where the unit cannot fire: cut to the limit as it
        // is, neither rounded nor held to 0 .. tooth angle.
        const float limit = UnclampedLimitAt(m_project, m_state.pointerRpm);
        if (advance > limit)
            advance = limit;
    }
    m_state.pointerAdvance = advance;
    return advance;
}

MouseEditResult MouseEditor::leftButtonDown(QPoint pos)
{
    MouseEditResult result;
    if (!Within(m_layout.graphFrame, pos))
        return result;
    result.crossCursor = true;
    // Below the digital start the unit fires at a fixed point: nothing to edit.
    if (m_state.pointerRpm < float(m_project.expert.digital_start_rpm) || m_state.dragging)
        return result;
    // Refused as a whole: a drag would try again at every move.
    if (!m_edits.mayEdit())
        return result;
    ++m_gesture;
    if (!startDrag())
        return result;
    m_state.dragging = true;
    // The grabbed or new point is the chosen one, for the keys and the table.
    m_state.selectOnly(m_shown.active_curve, m_state.dragIndex);
    // A grabbed point jumps to the pointer's height at once.
    setAdvance(m_state.dragIndex, m_state.pointerAdvance);
    result.repaint = true;
    return result;
}

// Chooses the point to drag: the hovered one, the one at the pointer's rpm,
// or a new one inserted there. False when there is none to drag.
bool MouseEditor::startDrag()
{
    const std::vector<CurvePoint>& points = activePoints();
    if (m_state.hovering && pointAt(m_state.hoverIndex)) {
        m_state.dragIndex = m_state.hoverIndex;
        return true;
    }
    const int i = InsertionIndex(points, m_state.pointerRpm);
    if (i < int(points.size()) && points[std::size_t(i)].rpm == m_state.pointerRpm) {
        m_state.dragIndex = i;
        return true;
    }
    // A full curve takes no further point. The click is then ignored
    // altogether rather than starting a drag of nothing: a point beyond the
    // capacity is never written.
    if (int(points.size()) >= kMaxCurvePoints)
        return false;
    m_edits.InsertPoint(i, CurvePoint{m_state.pointerRpm, m_state.pointerAdvance}, m_gesture);
    m_state.dragIndex = i;
    return true;
}

MouseEditResult MouseEditor::leftButtonUp(QPoint pos)
{
    MouseEditResult result;
    m_state.dragging = false;
    result.crossCursor = Within(m_layout.graphFrame, pos);
    result.repaint = true;
    return result;
}

MouseEditResult MouseEditor::rightButtonUp(QPoint pos)
{
    MouseEditResult result;
    if (!Within(m_layout.graphFrame, pos))
        return result;
    if (m_state.dragging) {
        // Drops the dragged point to 0 degrees; the drag goes on, so the next
        // move lifts it to the pointer again.
        setAdvance(m_state.dragIndex, 0.0f);
        result.repaint = true;
    }
    // The first and the last point stay, so a curve keeps its rpm range.
    const std::vector<CurvePoint>& points = activePoints();
    const int index = m_state.hoverIndex;
    if (m_state.hovering && index > 0 && index < int(points.size()) - 1) {
        if (!m_state.dragging) {
            m_edits.DeletePoint(index);
            // The read-out and the tooltip would go on showing the deleted
            // point, and its index would name the next one, until the pointer
            // moved: they follow the pointer among the points that stay at once.
            m_state.hovering = false;
            mouseMove(pos, pos);
        }
        result.repaint = true;
    }
    return result;
}
