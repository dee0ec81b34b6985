/*
 * Checks that a save replaces a file whole or leaves it as it was, and that a failure comes back
 * in words a user can read. The write tests work in a temporary folder and look at the reason as
 * well as at what is left on disk. The wording tests hand error numbers straight to
 * FileErrorInWords, so they need no failing disk. The last test covers the check of an output
 * path, which gives a problem text or nothing.
 */
#include "FileSaving.h"
#include "TestSupport.h"
#include "TestSystem.h"

#include <cerrno>
#include <gtest/gtest.h>
#include <QDir>

TEST(WriteFileAtomically, aWriteThatFailsPartWayLeavesTheOldFileAndSaysWhy)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("catalogue.eHmd"));
    WriteFile(path, "the old catalogue");
    QString reason;
    {
        // The limit must end with this block, or the second save below would run under it too. 1
        // << 20 bytes are 256 times the 4096 allowed.
        const FileSizeLimit limit(4096);
        // Without a working limit the large write could succeed and fail the test, so the test is
        // skipped.
        if (!limit.active())
            GTEST_SKIP() << kNoFileSizeLimit;
        EXPECT_FALSE(WriteFileAtomically(path, QByteArray(1 << 20, 'x'), &reason));
    }
    EXPECT_EQ(ReadFile(path), "the old catalogue");
    EXPECT_EQ(reason, QStringLiteral("the file would be larger than this system allows"));
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files),
              QStringList{QStringLiteral("catalogue.eHmd")})
        << "no temporary file is left behind";

    RecordingSink sink;
    // A failed save must not stand in the way of the next one to the same path.
    EXPECT_TRUE(SaveFileAtomically(path, "new", sink));
    EXPECT_EQ(ReadFile(path), "new");
    EXPECT_TRUE(sink.messages.empty());
}

TEST(FileErrorInWords, namesTheCausesAUserCanActOn)
{
    const QString system = QStringLiteral("Some system text");
    EXPECT_EQ(FileErrorInWords(ENOSPC, system), QStringLiteral("the disk is full"));
    EXPECT_EQ(FileErrorInWords(EROFS, system), QStringLiteral("the disk is read-only"));
    EXPECT_EQ(FileErrorInWords(EACCES, system), QStringLiteral("no permission to write there"));
    EXPECT_EQ(FileErrorInWords(EIO, system), system);
    // Error number 0 names no cause, so a general sentence takes its place.
    EXPECT_EQ(FileErrorInWords(0, QString()),
              QStringLiteral("the file could not be written completely"));
}

// The system's own words go into a sentence that ends itself: their full
// stop would be a second one.
TEST(FileErrorInWords, theSystemsWordsComeWithoutTheirFullStop)
{
    EXPECT_EQ(FileErrorInWords(EIO, QStringLiteral("Path not found.")),
              QStringLiteral("Path not found"));
    EXPECT_EQ(FileErrorInWords(EIO, QStringLiteral("Input/output error")),
              QStringLiteral("Input/output error"));
}

// A save that fails is told by its cause, whichever way the system reports it.
TEST(WriteFileAtomically, aSaveIntoAFolderThatIsNotThereSaysSo)
{
    QTemporaryDir dir;
    QString reason;
    EXPECT_FALSE(WriteFileAtomically(dir.filePath(QStringLiteral("missing/p.tbp")), "x", &reason));
    EXPECT_EQ(reason, EnglishFileTexts().noFolder);
}

TEST(OutputPathProblem, refusesWhatCannotBecomeAFile)
{
    QTemporaryDir dir;
    const QString folder = dir.path();
    struct Case
    {
        QString path;
        const char* says; // nothing: usable
    };
    // With a slash at its end the folder's path has nothing where the file name should be, so it
    // is told as a missing name, not as a folder.
    const Case cases[] = {
        {QString(), "no file name was given"},
        {folder, "is a folder"},
        {folder + QStringLiteral("/"), "no file name was given"},
        {folder + QStringLiteral("/missing/out.tbp"), "does not exist"},
        {folder + QStringLiteral("/out.tbp"), nullptr},
    };
    for (const Case& c : cases) {
        const auto problem = OutputPathProblem(c.path);
        if (!c.says)
            EXPECT_FALSE(problem) << c.path.toStdString();
        else
            EXPECT_TRUE(problem && problem->contains(QString::fromLatin1(c.says)))
                << c.path.toStdString() << ": " << problem.value_or(QString()).toStdString();
    }
}
