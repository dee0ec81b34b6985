#pragma once

#include "GraphGeometry.h"
#include "GraphView.h"
#include "PointEdits.h"
#include "Project.h"
#include "ProjectView.h"

#include <QPoint>
#include <span>
#include <vector>

// ---- The arithmetic of mouse editing, kept pure so it can be checked case by case.

// A point is under the pointer within this distance, in rpm horizontally and
// hundredths of a degree vertically (75 rpm or 0.75 degrees).
inline constexpr double kHoverRadius = 75.0;
// How far around the plot area the pointer still counts as in the plot.
inline constexpr int kPlotMargin = 20;

// The distance of a point from the pointer, with one degree weighing 100 rpm.
double HoverDistance(const CurvePoint& point, double rpm, double advance);

// The index of the first point under the pointer: within the hover radius, or
// at exactly the pointer's rpm whatever its advance. points.size() when none is.
int FindHoverPoint(std::span<const CurvePoint> points, float rpm, float advance);

// Where a point at `rpm` belongs: the first index whose rpm is at least `rpm`
// (points.size() when every point lies below).
int InsertionIndex(std::span<const CurvePoint> points, float rpm);

// ---- The handlers

// What the window must do after a mouse message.
struct MouseEditResult
{
    bool repaint = false;     // the graph shows something else now
    bool crossCursor = false; // show the cross cursor; otherwise the window's own
};

// Edits the active curve of a project with the mouse: the pointer read-out
// snaps to 50 rpm and a quarter degree and stays under the realisable
// advance; a left click drags the point under the pointer or inserts one at
// the pointer, a right click deletes the point under it. Only the active
// curve's points change, and never their rpm, so a curve stays in ascending
// order. Knows no widgets: the window forwards its mouse messages (in client
// pixels) and acts on the results; it gives itself the keyboard focus on a
// left button press. The project is only read: every change goes to `edits`.
class MouseEditor
{
public:
    // All three must outlive the editor.
    MouseEditor(const Project& project, const ProjectView& shown, GraphViewState& state,
                PointEdits& edits);

    // The graph's rectangles of the current client size, which the pointer
    // is measured against.
    void setLayout(const GraphLayout& layout);

    // messagePos: where the message says the mouse is; cursorPos: where the
    // cursor is now. The read-out and the tooltip follow the cursor.
    MouseEditResult mouseMove(QPoint messagePos, QPoint cursorPos);
    MouseEditResult leftButtonDown(QPoint pos);
    MouseEditResult leftButtonUp(QPoint pos);
    MouseEditResult rightButtonUp(QPoint pos);

private:
    const std::vector<CurvePoint>& activePoints() const;
    const CurvePoint* pointAt(int index) const;
    void setAdvance(int index, float advance);
    // Returns r0, the rpm the hover search uses.
    float updatePointerRpm(QPoint messagePos, int px);
    // Returns a0, the advance the hover search uses.
    float updatePointerAdvance(QPoint messagePos, int py);
    bool startDrag();

    const Project& m_project;
    const ProjectView& m_shown;
    GraphViewState& m_state;
    PointEdits& m_edits;
    // Numbers the presses of the left button: one drag, one undo step.
    int m_gesture = 0;
    GraphLayout m_layout;
    PlotMapping m_mapping;
};
