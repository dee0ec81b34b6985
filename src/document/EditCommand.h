#pragma once

#include "Project.h"
#include "TextSnippets.h"

#include <functional>
#include <optional>

// One command of the user as a value: the name of its undo step (a key of
// the undo steps' table, looked up in the language shown when it is shown)
// and a pure change of the document. The rule files make them; the document
// model runs each as one step.
struct EditCommand
{
    using Name = QString UndoTexts::*;

    Name name = nullptr;
    std::function<void(Project&)> change;
    // Fills the name's %1 ("Add %1°"), when it has one.
    QString argument = {};
    // Edits with the same non-zero gesture (one press of the mouse button,
    // a key held down) merge into one step.
    int gesture = 0;
    // The curve the command makes the active one (the row commands).
    std::optional<int> activates = std::nullopt;
    // The view shows the curves in use afterwards, curve 1 active (a new
    // curve count), even where the document stays as it was.
    bool showsCurvesInUse = false;
    // The command names the engine by its number (a unit's data): the lists
    // show it, also when it is the one the project had.
    bool showsEngine = false;
    // The active curve took points from elsewhere: the points chosen before
    // meant other points.
    bool newPoints = false;
};

// The step's name in the language of `texts`.
inline QString StepName(const UndoTexts& texts, EditCommand::Name name, const QString& argument)
{
    return argument.isEmpty() ? texts.*name : (texts.*name).arg(argument);
}
