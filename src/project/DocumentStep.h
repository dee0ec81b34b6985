#pragma once

#include "Project.h"
#include "TextSnippets.h"

#include <functional>
#include <QUndoCommand>

// One undo step of the project's document: its first redo() runs the
// command, later ones bring back the document the command left; undo()
// brings back the document before it. A command that changes only the view's
// choices leaves the document as it was: the step is dropped. Steps of the
// same non-zero gesture (one press of the mouse button) merge into one.
class DocumentStep : public QUndoCommand
{
public:
    using Change = std::function<void(Project&)>;
    // Which name of the undo steps' table the step shows.
    using Name = QString UndoTexts::*;
    // How a step reaches the project: the project shown now, running a
    // change on it, and bringing back a document.
    struct Door
    {
        std::function<const Project&()> shown;
        std::function<void(const Change&)> run;
        std::function<void(const Project&)> restore;
    };

    // `argument` fills the name's %1 ("Add %1°"), when it has one.
    DocumentStep(const UndoTexts& texts, Name name, Door door, Change change, int gesture,
                 QString argument = {});

    // The step shows its name in the language of `texts`.
    void rename(const UndoTexts& texts);

    int id() const override;
    bool mergeWith(const QUndoCommand* other) override;
    void undo() override;
    void redo() override;

private:
    Name m_name;
    QString m_argument;
    Door m_door;
    Project m_before;
    Project m_after;
    Change m_change;
    int m_gesture;
};
