#pragma once

#include "EditCommand.h"
#include "EngineRules.h"
#include "ReadBackSession.h"
#include "SettingsSession.h"

#include <array>
#include <optional>
#include <vector>

// "Set Data": a read-back unit's program in the project: engine, options,
// power-jet points, limiters (labelled with the interface language's none
// word) and the curves rebuilt from the timing samples.
Project WithReadBack(Project project, const EngineSource& source, const ReadBackResult& result,
                     const QString& noneWord);
// It as a command, one step; none for an unsupported unit.
std::optional<EditCommand> SetDataCommand(const EngineSource& source, const ReadBackResult& result,
                                          const QString& noneWord);

// A short polyline that follows 310 samples (550 to 16000 rpm) within a
// tolerance growing with rpm, flat below the digital start and rounded to
// quarter degrees.
std::vector<CurvePoint> RebuildCurve(const std::array<float, 310>& samples, int minDigitalRpm);

// How far a project made by Set Data is from the unit it was read from: the
// timing-table values of the curves in use a send of it would write
// otherwise, and the largest difference of advance there.
struct SetDataDistance
{
    int tableValues = 0;
    float maxDegrees = 0.0f;
};
SetDataDistance DistanceFromUnit(const Project& project, const ReadBackResult& result);

// "Set Settings": the project's options made to match a queried unit.
Project WithSettings(Project project, const EngineSource& source, const SettingsResult& result);
// It as a command, one step; none for an unsupported unit.
std::optional<EditCommand> SetSettingsCommand(const EngineSource& source,
                                              const SettingsResult& result);
