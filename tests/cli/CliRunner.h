#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

struct CliRun
{
    int status = -1;
    QByteArray out;
    QByteArray err;
};

// Runs the real quorvel-cli; settingsDir, when given, becomes QUORVEL_SETTINGS_DIR.
CliRun RunCli(const QStringList& args, const QString& settingsDir = QString());

// Settings for QUORVEL_SETTINGS_DIR under root: an installation whose program
// folder is programFolder (the demo's by default), with documents in
// root/docs and the given language. Returns the settings folder.
QString WriteTestInstallation(const QString& root, const QString& programFolder = QString(),
                              int language = 0);
