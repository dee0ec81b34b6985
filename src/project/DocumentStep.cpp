#include "DocumentStep.h"

#include "DocumentView.h"

namespace {

// The undo id of steps that merge: the edits of one mouse gesture.
constexpr int kGestureStepId = 1;

} // namespace

DocumentStep::DocumentStep(const UndoTexts& texts, Name name, Door door, Change change, int gesture,
                           QString argument)
    : m_name(name), m_argument(std::move(argument)), m_door(std::move(door)),
      m_before(DocumentOf(m_door.shown())), m_change(std::move(change)), m_gesture(gesture)
{
    rename(texts);
}

void DocumentStep::rename(const UndoTexts& texts)
{
    setText(m_argument.isEmpty() ? texts.*m_name : (texts.*m_name).arg(m_argument));
}

int DocumentStep::id() const
{
    return m_gesture != 0 ? kGestureStepId : -1;
}

bool DocumentStep::mergeWith(const QUndoCommand* other)
{
    const auto* step = static_cast<const DocumentStep*>(other); // the only kind with this id
    if (step->m_gesture != m_gesture)
        return false;
    m_after = step->m_after;
    return true;
}

void DocumentStep::undo()
{
    m_door.restore(m_before);
}

void DocumentStep::redo()
{
    if (!m_change) {
        m_door.restore(m_after);
        return;
    }
    // The command may refer to its caller's values: it runs once, now.
    m_door.run(m_change);
    m_change = nullptr;
    m_after = DocumentOf(m_door.shown());
    setObsolete(SameDocument(m_before, m_after));
}
