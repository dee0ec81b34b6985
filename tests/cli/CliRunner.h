#pragma once

#include "SimulatedLine.h"

#include <optional>
#include <QByteArray>
#include <QProcess>
#include <QString>
#include <QStringList>

struct CliRun
{
    int status = -1;
    QByteArray out; // as a reader of text sees it (TextAsRead)
    QByteArray err;
    QByteArray bytesOut; // the bytes as written
};

// Runs the real quorvel-cli; settingsDir, when given, becomes QUORVEL_SETTINGS_DIR;
// `input`, when given, is all its standard input.
CliRun RunCli(const QStringList& args, const QString& settingsDir = QString(),
              const std::optional<QByteArray>& input = std::nullopt);

// Starts the real quorvel-cli in the background, as RunCli runs it.
void StartCli(QProcess& process, const QStringList& args, const QString& settingsDir);

// Settings for QUORVEL_SETTINGS_DIR under root: an installation whose program
// folder is programFolder (the demo's by default), with documents in
// root/docs and the given language. Returns the settings folder.
QString WriteTestInstallation(const QString& root, const QString& programFolder = QString(),
                              int language = 0);
