/*
 * Turns key presses into changes of the active curve's chosen point. A table gives each key its
 * action; keyPress fits the view's selection to the curve, then moves the choice or runs a command
 * through the project editor. After an edit the project is read again, so the choice and the
 * read-out follow what it now holds.
 */
#include "PointKeys.h"

#include "ProjectEditor.h"

namespace {

// One key's action without and with Shift. Both are filled in even where Shift changes nothing, as
// an empty one would make the key do nothing while Shift is held.
struct KeyRow
{
    int key;
    PointKey plain;
    PointKey shifted;
};

// clang-format off
const KeyRow kKeys[] = {
    {Qt::Key_Left,   {PointKey::Move, -50, 0},     {PointKey::Move, -500, 0}},
    {Qt::Key_Right,  {PointKey::Move, 50, 0},      {PointKey::Move, 500, 0}},
    {Qt::Key_Up,     {PointKey::Move, 0, 0.25f},   {PointKey::Move, 0, 1}},
    {Qt::Key_Down,   {PointKey::Move, 0, -0.25f},  {PointKey::Move, 0, -1}},
    {Qt::Key_Delete, {PointKey::Delete},           {PointKey::Delete}},
    {Qt::Key_Insert, {PointKey::Insert},           {PointKey::Insert}},
    {Qt::Key_Tab,    {PointKey::Next},             {PointKey::Previous}},
    {Qt::Key_Backtab, {PointKey::Previous},        {PointKey::Previous}},
};
// clang-format on

} // namespace

PointKey PointKeyFor(int key, Qt::KeyboardModifiers modifiers)
{
    // The keypad's arrows are arrows; Ctrl and Alt belong to the menus.
    if (modifiers & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))
        return {};
    for (const KeyRow& row : kKeys) {
        if (row.key == key)
            return (modifiers & Qt::ShiftModifier) ? row.shifted : row.plain;
    }
    return {};
}

PointKeyEditor::PointKeyEditor(ProjectEditor& editor, GraphViewState& view)
    : m_editor(editor), m_view(view)
{
}

int PointKeyEditor::pointCount() const
{
    const Project& p = m_editor.project();
    return p.curves.at(std::size_t(m_editor.model().activeCurve())).point_count();
}

// The index must name an existing point, as at() throws for any other. Call it after an edit,
// since it copies the point's values to the read-out.
void PointKeyEditor::choose(int index)
{
    const Project& p = m_editor.project();
    m_view.selectOnly(m_editor.model().activeCurve(), index);
    // The read-out shows the chosen point, as it shows a point under the pointer.
    const CurvePoint& point =
        p.curves.at(std::size_t(m_editor.model().activeCurve())).points.at(std::size_t(index));
    m_view.pointerRpm = point.rpm;
    m_view.pointerAdvance = point.advance;
}

bool PointKeyEditor::keyPress(int key, Qt::KeyboardModifiers modifiers, bool autoRepeat)
{
    const PointKey action = PointKeyFor(key, modifiers);
    m_view.fitSelection(m_editor.model().activeCurve(), pointCount());
    const int current = m_view.currentIndex;
    switch (action.action) {
    case PointKey::None:
        return false;
    case PointKey::Next:
        // With no point chosen current is -1, so Tab goes to point 0.
        if (current + 1 >= pointCount())
            return false;
        choose(current + 1);
        return true;
    case PointKey::Previous:
        if (current <= 0)
            return false;
        choose(current - 1);
        return true;
    default:
        break;
    }
    if (current < 0)
        return false;
    if (action.action == PointKey::Move) {
        // A press takes a new number and its repeats keep it: the first arrow key, held for three
        // repeats, runs four nudges, all with -1.
        if (!autoRepeat)
            --m_gesture;
        m_editor.run(PointCommands::nudge(m_editor.model().activeCurve(), current, action.rpmStep,
                                          action.advanceStep, m_gesture));
        choose(current);
    } else if (action.action == PointKey::Insert) {
        int inserted = -1;
        m_editor.run(
            PointCommands::insertHalfway(m_editor.model().activeCurve(), current, &inserted));
        choose(inserted >= 0 ? inserted : current);
    } else {
        // Taken before the command, while the indices still name the old points. With points 3 and
        // 4 chosen first is 3, and point 2 is chosen once they are gone.
        const int first = m_view.selected.front();
        const int before = pointCount();
        m_editor.run(PointCommands::deletePoints(m_editor.model().activeCurve(), m_view.selected));
        // The point before the first one deleted is chosen next; when the
        // ends alone were chosen nothing went, and the choice stays.
        if (pointCount() != before)
            choose(std::max(first - 1, 0));
    }
    return true;
}
