#pragma once

#include "ProjectEditor.h"
#include "ReadBackSession.h"
#include "SettingsSession.h"

#include <array>
#include <vector>

// "Set Data": takes a read-back unit's program into the project: engine,
// options, power-jet points, limiters (labelled in the interface language)
// and the curves rebuilt from the timing samples. Nothing for an unsupported unit.
void SetData(ProjectEditor& editor, const ReadBackResult& result);

// A short polyline that follows 310 samples (550 to 16000 rpm) within a
// tolerance growing with rpm, flat below the digital start and rounded to
// quarter degrees.
std::vector<CurvePoint> RebuildCurve(const std::array<float, 310>& samples, int minDigitalRpm);

// "Set Settings": makes the project's options match a queried unit.
void SetSettings(ProjectEditor& editor, const SettingsResult& result);
