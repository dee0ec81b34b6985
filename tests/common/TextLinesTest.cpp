#include "TextLines.h"

#include <gtest/gtest.h>
#include <QList>

namespace {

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
    EXPECT_EQ(Lines("abcde\nf", 5), (QList<QByteArray>{"abcde", "", "f"}));
    EXPECT_EQ(Lines("abcdefgh\n", 5), (QList<QByteArray>{"abcde", "fgh"}));
    const QByteArray longLine(700, 'x');
    const auto lines = Lines(longLine + "\nnext", 298);
    ASSERT_EQ(lines.size(), 4);
    EXPECT_EQ(lines[0].size(), 298);
    EXPECT_EQ(lines[1].size(), 298);
    EXPECT_EQ(lines[2].size(), 104);
    EXPECT_EQ(lines[3], "next");
}
