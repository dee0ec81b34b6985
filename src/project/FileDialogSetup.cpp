/*
 * Builds the starting filter, suffix and folder of the project and curve dialogs. Folder names are
 * appended without a separator, so the installation's paths must already end in one.
 */
#include "FileDialogSetup.h"

#include "FixedTexts.h"

namespace {

FileDialogSetup ProjectFiles(const Installation& installation, const QString& folder)
{
    return {installation.applicationName + Fixed().projectFileFilter, QStringLiteral("tbp"),
            folder};
}

} // namespace

// Saving starts in the brand's folder, while opening starts in the folder above the brands.
FileDialogSetup ProjectSaveDialog(const Installation& installation, const QString& brand)
{
    return ProjectFiles(installation, installation.projectsFolder() + brand);
}

FileDialogSetup ProjectOpenDialog(const Installation& installation)
{
    return ProjectFiles(installation, installation.docsFolder + QStringLiteral("Projects"));
}

FileDialogSetup CurveDialog(const Installation& installation)
{
    return {Fixed().curveFileFilter, QStringLiteral("cuv"),
            installation.docsFolder + QStringLiteral("Curves")};
}
