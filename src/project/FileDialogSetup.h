#pragma once

#include <QString>

// What a file dialog of the window starts with: the filter ("Name (*.ext)"),
// the extension added to a name without one, and the folder.
struct FileDialogSetup
{
    QString filter;
    QString defaultSuffix;
    QString folder;
};
