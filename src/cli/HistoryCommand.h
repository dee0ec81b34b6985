#pragma once

#include <QStringList>

// quorvel-cli history --port PORT ... | history DIR; args start after the command word.
int RunHistoryCommand(const QStringList& args);
