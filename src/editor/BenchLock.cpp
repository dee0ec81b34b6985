/*
 * Switches the document model's lock on and off against the bench password and tells the user why
 * something was refused. The locked state itself lives in the model, whose signal for a refused
 * change leads to the message here.
 */
#include "BenchLock.h"

#include "BenchPassword.h"
#include "BenchTexts.h"

#include <QTimer>

BenchLock::BenchLock(DocumentModel& model, const AppState& state, MessageSink& sink,
                     QObject* parent)
    : QObject(parent), m_model(model), m_state(state), m_sink(sink)
{
    connect(&m_model, &DocumentModel::changeRefused, this, &BenchLock::tellRefused);
}

bool BenchLock::lock()
{
    // Asked first, so that a project is not locked while there is no password to unlock it with.
    if (!BenchPasswordIsSet(m_state.installation().keyName)) {
        m_sink.showMessage(
            {BenchTextsFor(m_state.language()).noPassword, MessageIcon::Information});
        return false;
    }
    m_model.setLocked(true);
    return true;
}

bool BenchLock::unlock(const QString& password)
{
    if (!CheckBenchPassword(m_state.installation().keyName, password)) {
        m_sink.showMessage({BenchTextsFor(m_state.language()).wrongPassword, MessageIcon::Warning});
        return false;
    }
    m_model.setLocked(false);
    return true;
}

void BenchLock::tellRefused()
{
    if (m_told)
        return;
    // The refusals of the same input are one attempt: told once, and again
    // once the program waits for the next input.
    m_told = true;
    m_sink.showMessage({BenchTextsFor(m_state.language()).projectLocked, MessageIcon::Information});
    // A timer of 0 ms fires once control is back in the event loop. With `this` as its context it
    // does not run after the lock is destroyed.
    QTimer::singleShot(0, this, [this] { m_told = false; });
}
