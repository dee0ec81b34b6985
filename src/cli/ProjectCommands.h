#pragma once

#include <QStringList>

// quorvel-cli project info|export ...; args start after "project".
int RunProjectCommand(const QStringList& args);
