/*
 * Keeps the document, its view and its undo history in step. A command that passes the lock check
 * is pushed as a step, whose first redo() calls back into runNow; that changes the document, fits
 * the view and signals the difference. Undo and later redos come back through restore instead.
 * m_inCommand marks a command at work, so that one started from within it joins its step.
 */
#include "DocumentModel.h"

#include "CurveRules.h"
#include "DocumentStep.h"
#include "ViewRules.h"

DocumentModel::DocumentModel(QObject* parent) : QObject(parent)
{
    // Flat curves without a limiter until a project starts.
    for (IgnitionCurve& curve : m_document.curves)
        curve.reset(SnippetsFor(0).noneWord);
}

DocumentModel::~DocumentModel()
{
    // The steps refer to the model: they go first.
    m_undo.clear();
}

void DocumentModel::run(const EditCommand& command)
{
    // The outer command has already passed the lock check, and its step takes its after document
    // once the nested change is in.
    if (m_inCommand) {
        runNow(command);
        return;
    }
    if (!mayChange())
        return;
    DocumentStep::Door door{[this](const EditCommand& c) -> const Project& { return runNow(c); },
                            [this](const Project& document) { restore(document); }};
    // push() calls redo() at once, so the command has run when this returns; a step that changed
    // nothing is marked obsolete and the stack deletes it.
    m_undo.push(new DocumentStep(m_document, command, std::move(door)));
}

void DocumentModel::undo()
{
    // canUndo() is asked first: with nothing to take back, a locked document signals no refusal.
    if (m_undo.canUndo() && mayChange())
        m_undo.undo();
}

void DocumentModel::redo()
{
    if (m_undo.canRedo() && mayChange())
        m_undo.redo();
}

void DocumentModel::setLocked(bool locked)
{
    if (locked == m_locked)
        return;
    m_locked = locked;
    emit lockChanged();
}

bool DocumentModel::mayChange()
{
    if (!m_locked)
        return true;
    // A drag ends, and a control that shows what was refused shows the document again.
    emit editingReset(false);
    emit shownChanged();
    emit changeRefused();
    return false;
}

const Project& DocumentModel::runNow(const EditCommand& command)
{
    const Project before = m_document;
    // Put back rather than cleared: a nested command that ends must leave the flag set for the
    // outer one.
    const bool outer = m_inCommand;
    m_inCommand = true;
    command.change(m_document);
    DropNegativeZeros(m_document);
    m_inCommand = outer;
    // The view is settled before show() signals, so a slot that reads it finds it fitted to the
    // new document.
    m_view = command.showsCurvesInUse ? ViewOfCurvesInUse(m_document)
                                      : FittedView(m_view, before, m_document);
    if (command.activates)
        SelectActiveCurve(m_view, m_document, *command.activates);
    if (command.newPoints)
        emit editingReset(true);
    show(before, command.showsEngine);
    return m_document;
}

void DocumentModel::restore(const Project& document)
{
    const Project before = m_document;
    m_document = document;
    m_view = FittedView(m_view, before, m_document);
    emit editingReset(false);
    show(before);
}

void DocumentModel::show(const Project& before, bool engineShown)
{
    DocumentChange change = ChangeBetween(before, m_document);
    change.engineShown = engineShown;
    emit documentChanged(change);
    emit shownChanged();
}

void DocumentModel::choose(const std::function<void(ProjectView&, const Project&)>& choice)
{
    choice(m_view, m_document);
    emit shownChanged();
}

void DocumentModel::amend(const std::function<void(Project&)>& change)
{
    const Project before = m_document;
    change(m_document);
    show(before);
}

void DocumentModel::startWith(const Project& document, const ProjectView& view)
{
    if (!m_inCommand && !mayChange())
        return;
    const Project before = m_document;
    m_document = document;
    DropNegativeZeros(m_document);
    m_view = view;
    // Inside a command the history stays, as the running step will hold the new document.
    if (!m_inCommand)
        m_undo.clear();
    emit editingReset(true);
    show(before, true);
}

QString DocumentModel::stepName(int index, const UndoTexts& texts) const
{
    // Every command of the stack is a step of this model's.
    const auto* step = static_cast<const DocumentStep*>(m_undo.command(index));
    return step ? step->name(texts) : QString();
}

QString DocumentModel::undoName(const UndoTexts& texts) const
{
    // index() counts the applied steps: with three steps and one undone it is 2, so undo names
    // step 1 and redo step 2, counted from 0.
    return m_undo.canUndo() ? stepName(m_undo.index() - 1, texts) : QString();
}

QString DocumentModel::redoName(const UndoTexts& texts) const
{
    return m_undo.canRedo() ? stepName(m_undo.index(), texts) : QString();
}
