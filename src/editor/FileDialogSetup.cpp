/*
 * Puts together the filter, suffix, folder and name for the project and curve file dialogs, with
 * both project dialogs going through ProjectFiles so that they share filter and suffix.
 */
#include "FileDialogSetup.h"

#include "FixedTexts.h"

namespace {

FileDialogSetup ProjectFiles(const Installation& installation, const QString& folder,
                             const QString& name = QString())
{
    return {installation.applicationName + Fixed().projectFileFilter, QStringLiteral("tbp"), folder,
            name};
}

} // namespace

FileDialogSetup ProjectSaveDialog(const Installation& installation, const QString& brand,
                                  const QString& name)
{
    return ProjectFiles(installation, installation.projectsFolder() + brand, name);
}

FileDialogSetup ProjectOpenDialog(const Installation& installation)
{
    // The folder name is appended without a separator, so docsFolder has to end with one.
    return ProjectFiles(installation, installation.docsFolder + QStringLiteral("Projects"));
}

FileDialogSetup CurveDialog(const Installation& installation)
{
    return {Fixed().curveFileFilter, QStringLiteral("cuv"),
            installation.docsFolder + QStringLiteral("Curves"), QString()};
}
