#pragma once

#include <QStringList>

// quorvel-cli simulate --unit-file UNIT.json [faults]: serves a simulated
// unit on a pseudo-terminal, so the real serial code can be exercised
// without hardware. Prints the device path as its first line and runs until
// interrupted.
int RunSimulateCommand(const QStringList& args);
