#pragma once

#include <array>

// The four switching rpms of one power jet: window A on and off, window B on
// and off; 0 means not set.
using JetThresholds = std::array<int, 4>;

// One spin step (delta > 0 up, < 0 down, in steps of 50 rpm) on threshold
// `which` (0 to 3), keeping the chain 550 <= on A < off A < on B < off B <= maxRpm
// with gaps of at least 50 rpm. A delta of 0 changes nothing.
void StepJetThreshold(JetThresholds& t, int which, int delta, int maxRpm);
