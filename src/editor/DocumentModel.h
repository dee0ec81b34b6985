#pragma once

#include "DocumentChange.h"
#include "EditCommand.h"
#include "Project.h"
#include "ProjectView.h"

#include <functional>
#include <QObject>
#include <QUndoStack>

// The project's document and the window's view of it, with the undo
// history of the document. Every command runs as one step whose before and
// after are documents only; the view is the user's choice, never a step, and
// follows the document it shows. A locked document takes no change at all.
// Lives on the user-interface thread.
class DocumentModel : public QObject
{
    Q_OBJECT

public:
    explicit DocumentModel(QObject* parent = nullptr);
    ~DocumentModel() override;

    const Project& document() const { return m_document; }
    const ProjectView& view() const { return m_view; }
    int activeCurve() const { return m_view.active_curve; }

    // The command as one step; inside another command it simply runs.
    void run(const EditCommand& command);
    // Takes back the last change, and makes an undone one again.
    void undo();
    void redo();
    // A choice of the view (active and visible curves); no step.
    void choose(const std::function<void(ProjectView&, const Project&)>& choice);
    // A change that is no edit of the user's and keeps the history: no step.
    // The limiters' none word in another language, what a file of an engine
    // not supported here left, a test's set-up.
    void amend(const std::function<void(Project&)>& change);
    // A new, opened or engine-chosen document with its view: the undo history
    // starts afresh, unless this runs inside a command.
    void startWith(const Project& document, const ProjectView& view);

    // The history, to be looked at: it changes only through the model.
    const QUndoStack& undoStack() const { return m_undo; }
    // The document differs from what was last saved, opened or started.
    bool isModified() const { return !m_undo.isClean(); }
    // The document is what its file holds now.
    void markSaved() { m_undo.setClean(); }
    // The history starts afresh from the document as it is (a test's set-up).
    void clearHistory() { m_undo.clear(); }

    // While locked (for a bench) every change is refused: a command, undo,
    // redo and a new start do nothing; the window is asked to show the
    // document again and `changeRefused` says why nothing happened.
    void setLocked(bool locked);
    bool isLocked() const { return m_locked; }
    // Whether the document may change now; false, after refusing as above,
    // while it is locked. What would change it asks first.
    bool mayChange();
    // The names of the steps that undo and redo would take back, in the
    // language of `texts`; empty when there is none.
    QString undoName(const UndoTexts& texts) const;
    QString redoName(const UndoTexts& texts) const;

signals:
    // The document changed (a command, undo, redo, a new start).
    void documentChanged(const DocumentChange& change);
    // What the window shows changed: the document or the view's choices.
    void shownChanged();
    // Mouse editing must forget its drag and hover; with `newPoints` also
    // the chosen points, whose indices meant other points.
    void editingReset(bool newPoints);
    // The document was locked or unlocked.
    void lockChanged();
    // A change was refused: the document is locked.
    void changeRefused();

private:
    const Project& runNow(const EditCommand& command);
    void restore(const Project& document);
    void show(const Project& before, bool engineShown = false);
    QString stepName(int index, const UndoTexts& texts) const;

    Project m_document;
    ProjectView m_view;
    QUndoStack m_undo;
    bool m_inCommand = false;
    bool m_locked = false;
};
