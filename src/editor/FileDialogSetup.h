#pragma once

#include "Installation.h"

#include <QString>

// What a file dialog of the window starts with: the filter ("Name (*.ext)"),
// the extension added to a name without one, and the folder.
struct FileDialogSetup
{
    QString filter;
    QString defaultSuffix;
    QString folder;
    QString fileName; // offered in the folder; none when empty
};

// Saving a project: its name in the projects folder of its brand.
FileDialogSetup ProjectSaveDialog(const Installation& installation, const QString& brand,
                                  const QString& name);
FileDialogSetup ProjectOpenDialog(const Installation& installation);
// Curve files, opened and saved.
FileDialogSetup CurveDialog(const Installation& installation);
