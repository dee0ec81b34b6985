#pragma once

#include "EditCommand.h"
#include "Project.h"

#include <functional>
#include <QUndoCommand>

// One undo step of the document: the documents before and after a command.
// Its first redo() runs the command, later ones bring back the document it
// left; undo() brings back the one before. A command that left the document
// as it was is dropped. Steps of the same non-zero gesture merge into one.
// The step keeps its name as a key: it is named in the language shown when
// it is shown.
class DocumentStep : public QUndoCommand
{
public:
    // How a step reaches the document: running the command on it (returning
    // the document it left), and bringing back a document.
    struct Door
    {
        std::function<const Project&(const EditCommand&)> run;
        std::function<void(const Project&)> restore;
    };

    DocumentStep(const Project& before, EditCommand command, Door door);

    QString name(const UndoTexts& texts) const;

    int id() const override;
    bool mergeWith(const QUndoCommand* other) override;
    void undo() override;
    void redo() override;

private:
    EditCommand::Name m_name;
    QString m_argument;
    int m_gesture;
    Door m_door;
    Project m_before;
    Project m_after;
    // Until the first redo(): the command may refer to its caller's values.
    std::optional<EditCommand> m_command;
};
