#pragma once

#include "ProjectEditor.h"

// Tests set up the project of an editor directly, as a file or a unit would
// leave it; the program itself changes it only through the editor's commands.
struct EditorTestAccess
{
    static Project& project(ProjectEditor& editor) { return editor.m_project; }
};

// The project of an editor, writable for a test's set-up.
inline Project& SetUpProject(ProjectEditor& editor)
{
    return EditorTestAccess::project(editor);
}
