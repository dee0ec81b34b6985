#pragma once

#include "ProjectEditor.h"

// Sets up the editor's document as a file or a unit would leave it: a change
// that is no step of the user's.
inline void SetUpDocument(ProjectEditor& editor, const std::function<void(Project&)>& change)
{
    editor.model().amend(change);
}
