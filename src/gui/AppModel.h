#pragma once

#include "AppState.h"
#include "DocumentModel.h"
#include "EngineCatalogue.h"
#include "InstallationSettings.h"
#include "MessageSink.h"
#include "ProjectEditor.h"
#include "Workshop.h"

// The program without its window: the project's document model and the
// window's view of it, the program's state (language, port, file), the
// editor over them and the workshop (the unit side). Built once at start;
// the window takes references to its parts and renders them, and tests drive
// it without a window.
class AppModel
{
public:
    // The catalogue and the sink must outlive the model.
    AppModel(const StartupSettings& settings, const EngineCatalogue& catalogue, MessageSink& sink);

    ProjectEditor& editor() { return m_editor; }
    Workshop& workshop() { return m_workshop; }

private:
    AppState m_state;
    DocumentModel m_document;
    ProjectEditor m_editor;
    Workshop m_workshop;
};
