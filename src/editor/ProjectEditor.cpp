#include "ProjectEditor.h"

ProjectEditor::ProjectEditor(DocumentModel& model, AppState& state,
                             const EngineCatalogue& catalogue, MessageSink& sink, QObject* parent)
    : QObject(parent), m_model(model), m_state(state), m_catalogue(catalogue), m_sink(sink),
      m_lists(catalogue, state.installation().brandFilter, state.installation().testMode),
      m_files(model, state, engineSource(), sink), m_benchLock(model, state, sink)
{
    connect(&m_model, &DocumentModel::documentChanged, this, &ProjectEditor::follow);
}

EngineSource ProjectEditor::engineSource() const
{
    const Installation& installation = m_state.installation();
    return {m_catalogue, installation.brandFilter, installation.correctionsFolder()};
}

void ProjectEditor::follow(const DocumentChange& change)
{
    // One picked in the list stays among those listed. An engine named by
    // its number (a file, a unit) is always shown, also when it is the one
    // the project had: the lists may be browsing another brand.
    if (change.engine)
        m_lists.show(project(), m_pickedInList);
    if (change.engineShown)
        m_lists.show(project(), true);
}

void ProjectEditor::run(const EditCommand& command)
{
    m_model.run(command);
}

bool ProjectEditor::SelectEngineByName(const QString& name)
{
    bool matched = false;
    m_pickedInList = true;
    run(EngineCommands::byName(engineSource(), name, m_sink, &matched));
    m_pickedInList = false;
    return matched;
}

bool ProjectEditor::offerBrand(const QString& brand)
{
    if (!m_model.mayChange())
        return false;
    m_lists.offerBrand(brand);
    return true;
}

void ProjectEditor::ApplyLanguage(int language)
{
    const QString oldNoneWord = m_state.noneWord();
    m_state.setLanguage(language);
    const QString& noneWord = m_state.noneWord();
    m_model.amend([&](Project& p) {
        for (IgnitionCurve& curve : p.curves) {
            if (curve.limiter == oldNoneWord)
                curve.limiter = noneWord;
        }
    });
}
