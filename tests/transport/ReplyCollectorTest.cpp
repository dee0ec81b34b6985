/*
 * Checks how a byte stream is cut into frames that start at '#' and end at ';', wherever the chunk
 * borders fall. The table runs through a helper that feeds a collector chunk by chunk, and a
 * second test feeds the collector directly to look at what it still holds.
 */
#include "ReplyCollector.h"

#include <gtest/gtest.h>
#include <QList>

namespace {

// Feeds the chunks in turn; returns the frames they completed.
QList<QByteArray> Frames(const QList<QByteArray>& chunks)
{
    // One collector serves all the chunks, because a partial frame has to survive between calls:
    // "#00" completes nothing, then "a1;" completes "#00a1;".
    ReplyCollector collector;
    QList<QByteArray> frames;
    for (const QByteArray& chunk : chunks) {
        if (auto frame = collector.feed(chunk))
            frames << *frame;
    }
    return frames;
}

} // namespace

TEST(ReplyCollector, collectsAReplyHoweverItIsSplit)
{
    struct Case
    {
        const char* what;
        QList<QByteArray> chunks;
        QList<QByteArray> frames;
    };
    const Case cases[] = {
        {"whole", {"#00a1;"}, {"#00a1;"}},
        {"one byte at a time", {"#", "0", "0", "a", "1", ";"}, {"#00a1;"}},
        {"split in two", {"#00", "a1;"}, {"#00a1;"}},
        {"stray bytes first", {"xx", "#00a1;"}, {"#00a1;"}},
        {"stray byte in the same chunk", {"\n#12;"}, {"#12;"}},
        {"a short frame", {"#0", "0;"}, {"#00;"}},
        {"no frame yet", {"#00a"}, {}},
        {"garbage only", {"@@zz", "x;"}, {}},
        {"two replies in turn", {"#0001;", "#0002;"}, {"#0001;", "#0002;"}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Frames(c.chunks), c.frames) << c.what;
}

TEST(ReplyCollector, aLongRunOfGarbageNeitherGrowsTheBufferNorHidesTheNextFrame)
{
    ReplyCollector collector;
    EXPECT_FALSE(collector.feed(QByteArray(100000, 'z')));
    EXPECT_LE(collector.pending().size(), 64);
    EXPECT_EQ(collector.feed("#beef;"), QByteArray("#beef;"));
}
