/*
 * Builds the project model a command works on, without a window. start() must succeed before
 * open(), since it creates the editor that open() uses. The catalogue is parsed before the editor
 * is made, and the language is applied before the brands are filled in and a new project is set
 * up.
 */
#include "CliProject.h"

#include "CatalogueFile.h"
#include "InstallationSettings.h"

#include <QFileInfo>

bool CliProject::start(std::optional<int> language)
{
    const StartupSettings settings = ReadStartupSettings(
        QStringLiteral("quorvel"), QStringLiteral(QUORVEL_MAKER_URL), sink, UserSettings::ReadOnly);
    if (settings.endRequested)
        return false;
    // Without a catalogue text the start goes on with an empty catalogue.
    if (auto text = LoadCatalogueFile(settings.installation.catalogueFile(), sink))
        ParseCatalogue(*text, catalogue, sink);
    state = std::make_unique<AppState>(settings.installation);
    editor = std::make_unique<ProjectEditor>(model, *state, catalogue, sink);
    if (language)
        editor->ApplyLanguage(*language);
    else if (settings.applyLanguage)
        editor->ApplyLanguage(settings.language);
    editor->lists().fillBrands();
    editor->files().newProject();
    return true;
}

bool CliProject::open(const QString& path)
{
    if (!QFileInfo(path).isFile()) {
        Fail(QStringLiteral("cannot read %1: no such file").arg(path));
        return false;
    }
    return editor->files().open(path) == OpenResult::Opened;
}
