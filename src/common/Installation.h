#pragma once

#include <QDir>
#include <QString>

// Where the program is installed and what it is called, read once at start.
// The folders end with a separator: file names are appended to them.
struct Installation
{
    QString keyName;
    QString docsFolder;
    QString programFolder;
    QString applicationName;
    QString applicationVersion;
    bool testMode = false;
    // The port a first start uses when the standard options name none (the
    // demo installation's simulated unit); 0 for none.
    int firstPort = 0;
    int brandFilter = 0; // bit 0, 1, 2 admit brand categories 0, 1, 2

    QString catalogueFile() const
    {
        return programFolder + applicationName + QStringLiteral(".eHmd");
    }
    QString correctionsFolder() const
    {
        return programFolder + QStringLiteral("Corrections") + QDir::separator();
    }
    QString standardOptionsFile() const
    {
        return docsFolder + applicationName + QStringLiteral(".ini");
    }
    QString projectsFolder() const
    {
        return docsFolder + QStringLiteral("Projects") + QDir::separator();
    }
    // Caption of the main window for a project file name.
    QString caption(const QString& fileName) const
    {
        return applicationName + applicationVersion + QStringLiteral(" - ") + fileName;
    }
};
