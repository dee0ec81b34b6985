#pragma once

#include "ApplyUnitData.h"
#include "ProjectEditor.h"

// Set Data and Set Settings as the window runs them: one step of the editor.
inline void SetData(ProjectEditor& editor, const ReadBackResult& result)
{
    editor.ApplyUnitData(SetDataCommand(editor.engineSource(), result, editor.noneWord()));
}

inline void SetSettings(ProjectEditor& editor, const SettingsResult& result)
{
    editor.ApplyUnitData(SetSettingsCommand(editor.engineSource(), result));
}
