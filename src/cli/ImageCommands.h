#pragma once

#include <QStringList>

// quorvel-cli restore IMAGE.json --port PORT ...; args start after the command word.
int RunRestoreCommand(const QStringList& args);
