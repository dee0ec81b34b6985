/*
 * Checks how text is split into lines when each read is bounded, from bytes in memory and from a
 * device. The helper gathers what next() gives until it returns false. The device test runs a
 * streamed reader beside one over the same bytes and wants them to agree at each step.
 */
#include "TextLines.h"

#include <gtest/gtest.h>
#include <QBuffer>
#include <QList>

namespace {

// A line longer than maxPerRead gives several entries, so the list counts reads, not line feeds.
QList<QByteArray> Lines(const QByteArray& text, qsizetype maxPerRead)
{
    TextLineReader reader(text, maxPerRead);
    QList<QByteArray> lines;
    QByteArray line;
    while (reader.next(line))
        lines << line;
    return lines;
}

} // namespace

TEST(TextLineReader, takesLfAndCrLfAndALastLineWithoutEnd)
{
    EXPECT_EQ(Lines("a\r\nb\nc", 298), (QList<QByteArray>{"a", "b", "c"}));
    EXPECT_EQ(Lines("a\n\nb\n", 298), (QList<QByteArray>{"a", "", "b"}));
    EXPECT_TRUE(Lines("", 298).isEmpty());
    EXPECT_EQ(Lines("lone\rcr\n", 298), (QList<QByteArray>{"lone\rcr"}));
}

TEST(TextLineReader, readsTheRestOfALongLineAsTheNextLine)
{
    // A read holds at most maxPerRead bytes, the line feed included.
    EXPECT_EQ(Lines("abcd\n", 5), (QList<QByteArray>{"abcd"}));
    // "abcde" fills the first read, so the line feed is left for the next one and gives an empty
    // line.
    EXPECT_EQ(Lines("abcde\nf", 5), (QList<QByteArray>{"abcde", "", "f"}));
    EXPECT_EQ(Lines("abcdefgh\n", 5), (QList<QByteArray>{"abcde", "fgh"}));
    const QByteArray longLine(700, 'x');
    const auto lines = Lines(longLine + "\nnext", 298);
    // 700 is 298 + 298 + 104, and the line feed still fits into the third read. The count is
    // asserted first because the indexes below would run past the end of a shorter list.
    ASSERT_EQ(lines.size(), 4);
    EXPECT_EQ(lines[0].size(), 298);
    EXPECT_EQ(lines[1].size(), 298);
    EXPECT_EQ(lines[2].size(), 104);
    EXPECT_EQ(lines[3], "next");
}

TEST(TextLineReader, readFromADeviceItGivesTheLinesOfTheWholeText)
{
    // The device is read in chunks of 64 KiB: a CR LF, a long line or the
    // file's end may fall on a chunk's edge.
    constexpr int kChunk = 64 * 1024;
    // One byte short of a chunk, so that a CR put after it is the chunk's last byte and the LF
    // opens the next chunk.
    const QByteArray filler(kChunk - 1, 'x');
    const struct
    {
        const char* what;
        QByteArray text;
    } cases[] = {
        {"small", "a\r\nb\nc\r"},
        {"CR LF across the edge", filler + "\r\nnext\r\n"},
        {"CR CR LF across the edge", filler.left(kChunk - 2) + "\r\r\nnext"},
        {"a lone CR at the end of a chunk", filler + "\rnext\n"},
        {"a CR that ends the file", filler + "\r"},
        {"long lines", QByteArray(3 * kChunk, 'y') + "\r\n" + QByteArray(1000, 'z')},
    };
    for (const auto& c : cases) {
        for (qsizetype maxPerRead : {5, 298}) {
            QByteArray device = c.text;
            QBuffer buffer(&device);
            ASSERT_TRUE(buffer.open(QIODevice::ReadOnly));
            TextLineReader streamed(buffer, maxPerRead);
            TextLineReader whole(c.text, maxPerRead);
            QByteArray a;
            QByteArray b;
            int count = 0;
            for (;;) {
                const bool more = whole.next(a);
                // Comparing the two results before leaving the loop also catches a streamed reader
                // that ends too early or too late.
                ASSERT_EQ(streamed.next(b), more) << c.what << " line " << count;
                if (!more)
                    break;
                ASSERT_EQ(b, a) << c.what << " line " << count;
                ASSERT_EQ(streamed.hadLineFeed(), whole.hadLineFeed()) << c.what;
                ++count;
            }
        }
    }
}

TEST(TextLineReader, aDeviceIsReadNoFurtherThanTheLimit)
{
    QByteArray device(1000, 'x');
    QBuffer buffer(&device);
    ASSERT_TRUE(buffer.open(QIODevice::ReadOnly));
    // The third argument bounds the total: 400 of the 1000 bytes are given, which takes at least
    // two reads of up to 298.
    TextLineReader reader(buffer, 298, 400);
    QByteArray line;
    qsizetype read = 0;
    while (reader.next(line))
        read += line.size();
    EXPECT_EQ(read, 400);
}
