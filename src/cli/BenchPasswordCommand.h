#pragma once

#include <QStringList>

// quorvel-cli bench-password; args start after the command word.
int RunBenchPasswordCommand(const QStringList& args);
