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
