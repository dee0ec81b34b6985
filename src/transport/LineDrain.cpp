/*
 * Empties a line by calling the caller's read function until the line has been quiet long enough,
 * the time is up or a read fails.
 */
#include "LineDrain.h"

#include <algorithm>
#include <QElapsedTimer>

qint64 DrainUntilQuiet(const std::function<qint64(int waitMs)>& readSome, const DrainTiming& timing,
                       const std::function<qint64()>& nowMs)
{
    QElapsedTimer steady;
    steady.start();
    const auto now = nowMs ? nowMs : [&steady] { return steady.elapsed(); };
    const qint64 start = now();
    const qint64 end = start + timing.maximumMs;
    qint64 lastByte = start;
    qint64 dropped = 0;
    for (qint64 t = start; t < end; t = now()) {
        // With timing {30, 150, 350}, start 0 and a last byte at 140, clean is max(170, 150) =
        // 170.
        const qint64 clean = std::max(lastByte + timing.quietMs, start + timing.minimumMs);
        if (t >= clean)
            break;
        const qint64 n = readSome(int(std::min(clean, end) - t));
        if (n < 0)
            break;
        if (n > 0) {
            dropped += n;
            lastByte = now();
        }
    }
    return dropped;
}
