#pragma once

#include "GraphView.h"

#include <Qt>

class ProjectEditor;

// What a key does to the chosen point of the active curve. The keys are
// named by Qt's key codes, not by the text they type, so they do the same on
// every keyboard layout and in every language.
struct PointKey
{
    enum Action
    {
        None,
        Move,
        Delete,
        Next,
        Previous,
        Insert
    };
    Action action = None;
    float rpmStep = 0.0f;
    float advanceStep = 0.0f;
};

// Left and right move 50 rpm, up and down a quarter degree; with Shift 500
// rpm and one degree. Delete removes, Insert adds a point halfway to the next
// one, Tab and Shift+Tab (Backtab) choose the next and the previous point.
PointKey PointKeyFor(int key, Qt::KeyboardModifiers modifiers);

// Edits the active curve's chosen point with the keys: each press one undo
// step, a key held down (its repeats) one step altogether. Knows no widgets:
// the graph forwards its key presses.
class PointKeyEditor
{
public:
    // All must outlive the key editor.
    PointKeyEditor(ProjectEditor& editor, GraphViewState& view);

    // False when the key is not one of the table, or there is nothing to do
    // with it (Tab past the last point, a key without a chosen point): the
    // window then uses it as it would (Tab moves the focus on).
    bool keyPress(int key, Qt::KeyboardModifiers modifiers, bool autoRepeat);

private:
    int pointCount() const;
    void choose(int index);

    ProjectEditor& m_editor;
    GraphViewState& m_view;
    // Key gestures count down from -1, so they never meet the mouse's
    // gestures (which count up) and merge with a drag.
    int m_gesture = 0;
};
