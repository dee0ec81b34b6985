// The drain before the resync, on a clock of its own: what the line holds
// is read until it has been quiet long enough, and never for longer than
// the limit.
#include "LineDrain.h"

#include <gtest/gtest.h>
#include <vector>

namespace {

// A line on a fake clock: `arrivals` are the times (ms) at which one byte
// arrives; a read waits until the next one or until its time is up.
struct FakeLine
{
    std::vector<qint64> arrivals;
    qint64 now = 0;
    std::size_t next = 0;
    int reads = 0;

    qint64 readSome(int waitMs)
    {
        ++reads;
        qint64 bytes = 0;
        while (next < arrivals.size() && arrivals[next] <= now)
            ++next, ++bytes;
        if (bytes > 0)
            return bytes;
        const qint64 until = now + waitMs;
        if (next < arrivals.size() && arrivals[next] <= until) {
            now = arrivals[next++];
            return 1;
        }
        now = until;
        return 0;
    }
};

qint64 Drain(FakeLine& line, const DrainTiming& timing)
{
    return DrainUntilQuiet([&](int waitMs) { return line.readSome(waitMs); }, timing,
                           [&] { return line.now; });
}

} // namespace

TEST(DrainUntilQuiet, dropsWhatArrivesUntilTheLineIsQuiet)
{
    struct Case
    {
        const char* what;
        std::vector<qint64> arrivals;
        DrainTiming timing;
        qint64 dropped;
        qint64 endsAt;
    };
    const Case cases[] = {
        {"a quiet line", {}, {30, 0, 200}, 0, 30},
        {"a quiet line during the unit's moment", {}, {30, 150, 350}, 0, 150},
        {"bytes waiting", {0, 0, 0}, {30, 0, 200}, 3, 30},
        {"a late reply", {10, 11, 12, 13, 14, 15}, {30, 0, 200}, 6, 45},
        {"a reply after a pause shorter than the quiet time", {5, 30}, {30, 0, 200}, 2, 60},
        {"a reply after the quiet time is left", {5, 80}, {30, 0, 200}, 1, 35},
        {"a reply within the unit's moment", {120}, {30, 150, 350}, 1, 150},
        {"a line that never goes quiet",
         {0, 20, 40, 60, 80, 100, 120, 140, 160, 180, 199, 210},
         {30, 0, 200},
         11,
         200},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        FakeLine line{c.arrivals};
        EXPECT_EQ(Drain(line, c.timing), c.dropped);
        EXPECT_EQ(line.now, c.endsAt);
    }
}

TEST(DrainUntilQuiet, stopsAtAFailedLine)
{
    int reads = 0;
    EXPECT_EQ(DrainUntilQuiet(
                  [&](int) {
                      ++reads;
                      return qint64(-1);
                  },
                  {30, 0, 200}, [] { return qint64(0); }),
              0);
    EXPECT_EQ(reads, 1);
}
