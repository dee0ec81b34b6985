#pragma once

#include <functional>
#include <QtGlobal>

// How a freshly opened line is made clean before the resync frame: the
// protocol has no checksum, so a late reply of an interrupted exchange (by
// this program or another) would shift every value read after it.
struct DrainTiming
{
    int quietMs = 30;    // the line counts as clean after this long without a byte
    int minimumMs = 0;   // drain at least this long (the unit's moment after DTR)
    int maximumMs = 200; // a line that never goes quiet is not waited for longer
};

// Reads and drops whatever arrives until the line has been quiet for
// quietMs (and minimumMs have passed), or maximumMs have passed.
// `readSome(waitMs)` waits at most waitMs for bytes and returns how many it
// dropped, -1 when the line failed; `nowMs` is a steady clock in ms.
// Returns the bytes dropped.
qint64 DrainUntilQuiet(const std::function<qint64(int waitMs)>& readSome, const DrainTiming& timing,
                       const std::function<qint64()>& nowMs = nullptr);
