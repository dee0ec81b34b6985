/*
 * Builds the document, state and editor that belong together and brings them to their first state:
 * language, brand list, new project, and last the port.
 */
#include "AppModel.h"

#include "PortChoice.h"

AppModel::AppModel(const StartupSettings& settings, const EngineCatalogue& catalogue,
                   MessageSink& sink)
    : m_state(settings.installation), m_editor(m_document, m_state, catalogue, sink),
      m_workshop(settings.installation.docsFolder, catalogue)
{
    m_editor.files().speakFailuresInLanguage();
    // Without applyLanguage the given language is ignored.
    if (settings.applyLanguage)
        m_editor.ApplyLanguage(settings.language);
    m_editor.lists().fillBrands();
    m_editor.files().newProject();
    // No port chosen ever (none in the standard options): the installation's first port.
    if (m_state.portChoice() == kPortNone && settings.installation.firstPort != kPortNone)
        m_state.selectPort(settings.installation.firstPort);
}
