#pragma once

#include <QStringList>

// quorvel-cli bench: programs a project into unit after unit on one port or
// several at once, with a record of every unit.
int RunBenchCommand(const QStringList& args);
