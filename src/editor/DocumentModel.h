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
// follows the document it shows. Lives on the user-interface thread.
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
    // A choice of the view (active and visible curves); no step.
    void choose(const std::function<void(ProjectView&, const Project&)>& choice);
    // A change that is no edit of the user's and keeps the history: no step.
    // The limiters' none word in another language, what a file of an engine
    // not supported here left, a test's set-up.
    void amend(const std::function<void(Project&)>& change);
    // A new, opened or engine-chosen document with its view: the undo history
    // starts afresh, unless this runs inside a command.
    void startWith(const Project& document, const ProjectView& view);

    QUndoStack& undoStack() { return m_undo; }
    // The document differs from what was last saved, opened or started.
    bool isModified() const { return !m_undo.isClean(); }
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

private:
    const Project& runNow(const EditCommand& command);
    void restore(const Project& document);
    void show(const Project& before, bool engineShown = false);
    QString stepName(int index, const UndoTexts& texts) const;

    Project m_document;
    ProjectView m_view;
    QUndoStack m_undo;
    bool m_inCommand = false;
};
