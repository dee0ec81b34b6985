#pragma once

#include "AppState.h"
#include "DocumentModel.h"
#include "MessageSink.h"

#include <QObject>

// The bench's lock of the project, apart from any window: while it is
// locked the document model refuses every change, and the user is told why
// once an attempt (one input may try several changes); only the bench's
// password, a machine-wide setting, unlocks it.
class BenchLock : public QObject
{
    Q_OBJECT

public:
    // Everything given must outlive the lock.
    BenchLock(DocumentModel& model, const AppState& state, MessageSink& sink,
              QObject* parent = nullptr);

    bool isLocked() const { return m_model.isLocked(); }
    // Locks the project; false, the user told how one is set, when the
    // bench has no password.
    bool lock();
    // Unlocks it with the bench's password; false, the user told, with another.
    bool unlock(const QString& password);

private:
    void tellRefused();

    DocumentModel& m_model;
    const AppState& m_state;
    MessageSink& m_sink;
    bool m_told = false;
};
