#pragma once

#include "ApplyUnitData.h"
#include "ProjectEditor.h"

// Set Data and Set Settings as the window runs them: one step of the editor,
// none for a unit this program does not support.
inline void SetData(ProjectEditor& editor, const ReadBackResult& result)
{
    if (const auto command =
            SetDataCommand(editor.engineSource(), result, editor.state().noneWord()))
        editor.run(*command);
}

inline void SetSettings(ProjectEditor& editor, const SettingsResult& result)
{
    if (const auto command = SetSettingsCommand(editor.engineSource(), result))
        editor.run(*command);
}
