#pragma once

#include <QString>

// The rpm a rev-limiter label stands for: 16000 for no limiter, else the
// label's leading number (0 when it has none).
int LimiterRpm(const QString& label);

// True when the label says what limiter it means: a no-limiter word or a
// leading number in the int range. Anything else ("aus", "NONE", "") must
// not reach the unit as the lowest limiter.
bool IsReadableLimiterLabel(const QString& label);
