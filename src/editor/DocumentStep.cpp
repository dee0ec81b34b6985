#include "DocumentStep.h"

namespace {

// The undo id of steps that merge: the edits of one mouse gesture.
constexpr int kGestureStepId = 1;

} // namespace

DocumentStep::DocumentStep(const Project& before, EditCommand command, Door door)
    : m_name(command.name), m_argument(command.argument), m_gesture(command.gesture),
      m_door(std::move(door)), m_before(before), m_command(std::move(command))
{
}

QString DocumentStep::name(const UndoTexts& texts) const
{
    return StepName(texts, m_name, m_argument);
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
    if (!m_command) {
        m_door.restore(m_after);
        return;
    }
    // The command runs once, now: it may refer to its caller's values.
    m_after = m_door.run(*m_command);
    m_command.reset();
    setObsolete(m_after == m_before);
}
