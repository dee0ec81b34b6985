// What several tables say alike is worded alike in each of them, and the
// English words are the command-line tool's.
#include "Phrases.h"
#include "IgnoredTexts.h"
#include "ProblemList.h"
#include "SessionTexts.h"
#include "TextSnippets.h"

#include <gtest/gtest.h>

TEST(Phrases, theProblemsLeftOutAreCountedAlikeInEveryTable)
{
    for (int language = 0; language < kLanguageCount; ++language) {
        SCOPED_TRACE(language);
        const QString& andMore = PhrasesFor(language).andMore;
        EXPECT_EQ(SnippetsFor(language).reading.andMore, andMore);
        EXPECT_EQ(IgnoredTextsFor(language).andMore, andMore);
        EXPECT_EQ(UnitCheckTextsFor(language).andMore, andMore);
    }
    const QStringList twelve(12, QStringLiteral("x"));
    EXPECT_EQ(JoinProblems(twelve, PhrasesFor(0).andMore), JoinProblems(twelve));
    EXPECT_TRUE(JoinProblems(twelve).endsWith(QStringLiteral(" and 2 more")));
}
