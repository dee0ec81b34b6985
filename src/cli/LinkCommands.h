#pragma once

#include <QStringList>

// quorvel-cli frames|send|compare|read|settings ...; args start after the command word.
int RunFramesCommand(const QStringList& args);
int RunSendCommand(const QStringList& args);
int RunCompareCommand(const QStringList& args);
int RunReadCommand(const QStringList& args);
int RunSettingsCommand(const QStringList& args);
