#pragma once

#include "SimulatedLine.h"
#include "TestSupport.h"

#include <memory>
#include <QTemporaryDir>

// The demo's Trail 200 as a unit on a serial line of its own: the
// command-line tool's simulated unit on a pseudo-terminal, from a unit file
// in `dir`. Its device is empty when it did not start.
inline std::unique_ptr<SimulatedLine> SerialTrailUnit(const QTemporaryDir& dir)
{
    WriteFile(dir.filePath(QStringLiteral("unit.json")),
              R"({"motor": 215, "curves": 6, "power_jets": 2})");
    return std::make_unique<SimulatedLine>(
        QStringList{QStringLiteral("--unit-file"), dir.filePath(QStringLiteral("unit.json"))});
}
