// The command-line tool is a contract for scripts: these tests run the real
// executable and check its output and exit statuses.
#include "CliRunner.h"
#include "TestSupport.h"
#include "TestSystem.h"

#include <gtest/gtest.h>
#include <QProcess>
#include <QTemporaryDir>

namespace {

// Two forms of one catalogue: this one is scrambled, kDemoPlain is the readable text. The round
// trip test relies on the pair, since scrambling the text must give this file byte for byte.
const QString kDemoCatalogue = QStringLiteral(QUORVEL_DEMO_ROOT "/program/Quorvel.eHmd");
const QString kDemoPlain = QStringLiteral(QUORVEL_DEMO_SOURCE "/catalogue.txt");

} // namespace

TEST(CatalogueCli, listPrintsElevenTabSeparatedFieldsInMotorNumberOrder)
{
    const CliRun run =
        RunCli({QStringLiteral("catalogue"), QStringLiteral("list"), kDemoCatalogue});
    ASSERT_EQ(run.status, 0) << run.err.constData();
    EXPECT_TRUE(run.err.isEmpty());
    const QList<QByteArray> lines = run.out.split('\n');
    ASSERT_EQ(lines.size(), 17); // sixteen records and the final line feed
    EXPECT_EQ(lines[0], "105\tTEST\tBench A\t35\tflat-rise.cor\t0\t0\t0\t550\t0\t0");
    EXPECT_EQ(lines[1], "120\tValmora\tSprint 125\t35\tvalmora-2t.cor\t0\t1.5\t1\t1200\t1\t0");
    // Strings come out in UTF-8, as every other output of the tool.
    EXPECT_TRUE(run.out.contains("\tR\xc3\xa9gate 300\t42.5\t"));
    // Starting at 0 and comparing strictly, the loop fails on a motor number that repeats or goes
    // down. A first field that is no number reads as 0 and fails too.
    int previous = 0;
    // The split leaves an empty seventeenth piece after the last line feed; mid(0, 16) keeps it
    // out, as it has no tabs to count.
    for (const QByteArray& line : lines.mid(0, 16)) {
        EXPECT_EQ(line.count('\t'), 10) << line.constData();
        const int motor = line.left(line.indexOf('\t')).toInt();
        EXPECT_GT(motor, previous);
        previous = motor;
    }
}

TEST(CatalogueCli, scrambleAndUnscrambleRoundTrip)
{
    QTemporaryDir dir;
    const QString scrambled = dir.filePath(QStringLiteral("c.eHmd"));
    const QString plain = dir.filePath(QStringLiteral("c.txt"));
    ASSERT_EQ(
        RunCli({QStringLiteral("catalogue"), QStringLiteral("scramble"), kDemoPlain, scrambled})
            .status,
        0);
    ASSERT_EQ(RunCli({QStringLiteral("catalogue"), QStringLiteral("unscramble"), scrambled, plain})
                  .status,
              0);
    // A command that only copied its input would pass the round trip as well, so the scrambled
    // file must differ from the text while keeping its size.
    EXPECT_NE(ReadFile(scrambled), ReadFile(kDemoPlain));
    EXPECT_EQ(ReadFile(scrambled).size(), ReadFile(kDemoPlain).size());
    EXPECT_EQ(ReadFile(plain), ReadFile(kDemoPlain));
    // The build's own demo catalogue is scrambled with the same key.
    EXPECT_EQ(ReadFile(scrambled), ReadFile(kDemoCatalogue));
}

TEST(CatalogueCli, badUsageAndUnreadableFilesExitTwoWithOneLineOnStderr)
{
    QTemporaryDir dir;
    const QString missing = dir.filePath(QStringLiteral("missing.eHmd"));
    // The cases go from no command at all, through too few arguments, to an input that is not
    // there and an output in a folder that is not there. A script can treat them alike, as each
    // ends the same way.
    const QStringList cases[] = {
        {},
        {QStringLiteral("nonsense")},
        {QStringLiteral("catalogue"), QStringLiteral("list")},
        {QStringLiteral("catalogue"), QStringLiteral("list"), missing},
        {QStringLiteral("catalogue"), QStringLiteral("scramble"), missing,
         dir.filePath(QStringLiteral("o"))},
        {QStringLiteral("catalogue"), QStringLiteral("unscramble"), kDemoPlain},
        {QStringLiteral("catalogue"), QStringLiteral("scramble"), kDemoPlain,
         dir.filePath(QStringLiteral("no/such/dir/o"))},
        {QStringLiteral("catalogue"), QStringLiteral("frobnicate")},
    };
    for (const QStringList& args : cases) {
        const CliRun run = RunCli(args);
        EXPECT_EQ(run.status, 2) << args.join(QLatin1Char(' ')).toStdString();
        EXPECT_TRUE(run.err.startsWith("quorvel-cli: ")) << run.err.constData();
        EXPECT_EQ(run.err.count('\n'), 1) << run.err.constData();
        EXPECT_TRUE(run.out.isEmpty());
    }
    // "o" is the output of the scramble whose input does not exist: the failed run must not leave
    // even an empty file behind.
    EXPECT_FALSE(QFile::exists(dir.filePath(QStringLiteral("o"))));
}

TEST(CatalogueCli, everyCommandHasHelp)
{
    const QStringList cases[] = {
        {QStringLiteral("--help")},
        {QStringLiteral("catalogue"), QStringLiteral("--help")},
        {QStringLiteral("catalogue"), QStringLiteral("scramble"), QStringLiteral("--help")},
        {QStringLiteral("catalogue"), QStringLiteral("unscramble"), QStringLiteral("--help")},
        {QStringLiteral("catalogue"), QStringLiteral("list"), QStringLiteral("--help")},
    };
    for (const QStringList& args : cases) {
        const CliRun run = RunCli(args);
        EXPECT_EQ(run.status, 0);
        EXPECT_TRUE(run.out.startsWith("usage: quorvel-cli")) << run.out.constData();
    }
}

TEST(CatalogueCli, aDamagedCatalogueIsListedWithItsErrorsOnStderr)
{
    QTemporaryDir dir;
    const QString plain = dir.filePath(QStringLiteral("bad.txt"));
    const QString scrambled = dir.filePath(QStringLiteral("bad.eHmd"));
    // The first record stops after its fourth field, which is allowed; the second has "abc" where
    // a number belongs. Scrambling lets both through, so the damage first shows in the listing.
    WriteFile(plain, "120;A;a;35\n130;B;b;abc\n");
    ASSERT_EQ(
        RunCli({QStringLiteral("catalogue"), QStringLiteral("scramble"), plain, scrambled}).status,
        0);
    const CliRun run = RunCli({QStringLiteral("catalogue"), QStringLiteral("list"), scrambled});
    EXPECT_EQ(run.status, 0);
    // The seven fields the first record leaves out are still printed, the fifth empty and the
    // other six as 0, so the line keeps its eleven fields.
    EXPECT_EQ(run.out, "120\tA\ta\t35\t\t0\t0\t0\t0\t0\t0\n");
    EXPECT_EQ(run.err, "quorvel-cli: Catalogue line 2 was skipped: convertToDouble(\"abc\")\n");
}

// A catalogue written on a disk that cannot take it (here: a file size
// limit) leaves the old catalogue and fails.
TEST(CatalogueCli, aCatalogueThatCannotBeWrittenWholeLeavesTheOldOne)
{
    QTemporaryDir dir;
    auto file = [&](const char* name) { return dir.filePath(QString::fromLatin1(name)); };
    // Scrambling keeps the size, so this text needs 256 KiB, four times the 64 KiB allowed below,
    // and the write cannot finish.
    WriteFile(file("plain.txt"), QByteArray(256 * 1024, 'x'));
    WriteFile(file("old.eHmd"), "the old catalogue");
    QProcess process;
    // The limit is tied to this process object and has to be set before start(), so the test
    // cannot use RunCli, which makes a process of its own.
    if (!LimitFileSizeOf(process, 64 * 1024))
        GTEST_SKIP() << kNoFileSizeLimit;
    process.start(QStringLiteral(QUORVEL_CLI),
                  {QStringLiteral("catalogue"), QStringLiteral("scramble"), file("plain.txt"),
                   file("old.eHmd")});
    ASSERT_TRUE(process.waitForFinished(30000));
    EXPECT_EQ(process.exitCode(), 2);
    EXPECT_EQ(ReadFile(file("old.eHmd")), "the old catalogue");
    EXPECT_EQ(process.readAllStandardError(),
              "quorvel-cli: cannot write " + file("old.eHmd").toUtf8() +
                  ": the file would be larger than this system allows\n");
}
