#include "CliRunner.h"
#include "TestSupport.h"

#include <gtest/gtest.h>
#include <QDir>
#include <QTemporaryDir>

namespace {

// An installation of the demo program folder with documents and settings of
// the test's own, so nothing the tests do touches the build's demo.
class ProjectCliTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        writeSettings(0);
        WriteFile(
            dir.filePath(QStringLiteral("p.tbp")),
            "motornr = 310\r\ncurve_count = 2\r\nvalve_control = 1\r\ngearing = 0\r\n"
            "gear_time = 0\r\nspark = 0\r\nv1 = 3000\r\nv2 = 4000\r\nv3 = 0\r\nv4 = 0\r\n\r\n"
            "active = curve1\r\ncount = 3 12000\r\n0 5.00\r\n8000 30.25\r\n16000 28.00\r\n\r\n"
            "active = curve2\r\ncount = 2 none\r\n0 0.00\r\n16000 0.00\r\n\r\n");
    }
    void writeSettings(int language) { WriteTestInstallation(dir.path(), QString(), language); }
    QString docs() const { return dir.filePath(QStringLiteral("docs")) + QLatin1Char('/'); }
    CliRun cli(const QStringList& args)
    {
        return RunCli(args, dir.filePath(QStringLiteral("settings")));
    }
    QString file(const char* name) const { return dir.filePath(QString::fromLatin1(name)); }

    QTemporaryDir dir;
};

} // namespace

TEST_F(ProjectCliTest, infoPrintsProjectInfoAndTheCurvesInUse)
{
    const CliRun run = cli({QStringLiteral("project"), QStringLiteral("info"), file("p.tbp")});
    ASSERT_EQ(run.status, 0) << run.err.constData();
    EXPECT_EQ(
        run.out,
        QStringLiteral(
            "# Curves2\t\tDorod Ora Enabled\n\nTooth:  42.50\u00b0\t\tStart Digital 2400 RPM\n"
            "Offset Value: 0.00\u00b0\tLimiter: Return To 0\u00b0\n"
            "Correction Curve:\tflat-rise.cor\nAccurate Program\tShift Delay Disabled\n\n"
            "curve 1 limiter 12000\n0 5.00\n8000 30.25\n16000 28.00\n\n"
            "curve 2 limiter none\n0 0.00\n16000 0.00\n\n")
            .toUtf8());
    EXPECT_TRUE(run.err.isEmpty());
}

TEST_F(ProjectCliTest, infoSpeaksTheUsersLanguage)
{
    writeSettings(2);
    const CliRun run = cli({QStringLiteral("project"), QStringLiteral("info"), file("p.tbp")});
    ASSERT_EQ(run.status, 0);
    EXPECT_TRUE(
        run.out.startsWith(QStringLiteral("# Curves: 2\t\tDorod Ora Erm\u00f6glicht\n").toUtf8()));
    EXPECT_TRUE(run.out.contains("curve 2 limiter none\n")); // a saved label stays as written
}

TEST_F(ProjectCliTest, exportWritesEveryFiftyRpmOfTheCurvesInUse)
{
    const QString out = file("out.csv");
    const CliRun run = cli({QStringLiteral("project"), QStringLiteral("export"), file("p.tbp"),
                            QStringLiteral("--csv"), out});
    ASSERT_EQ(run.status, 0) << run.err.constData();
    const QList<QByteArray> rows = ReadFile(out).split('\n');
    ASSERT_EQ(rows.size(), 1 + 321 + 1); // header, 0..16000, final line feed
    EXPECT_EQ(rows[0], "rpm,curve1,curve2");
    EXPECT_EQ(rows[1], "0,5,0");
    EXPECT_EQ(rows[81], "4000,17.625,0");
    EXPECT_EQ(rows[161], "8000,30.25,0");
    EXPECT_EQ(rows[321], "16000,28,0");
}

TEST_F(ProjectCliTest, unreadableOrUnsupportedProjectsExitTwo)
{
    WriteFile(file("foreign.tbp"), "motornr = 999\r\ncurve_count = 2\r\n");
    const QStringList cases[] = {
        {QStringLiteral("project"), QStringLiteral("info"), file("foreign.tbp")},
        {QStringLiteral("project"), QStringLiteral("info"), file("missing.tbp")},
        {QStringLiteral("project"), QStringLiteral("info")},
        {QStringLiteral("project"), QStringLiteral("export"), file("p.tbp")},
        {QStringLiteral("project"), QStringLiteral("export"), file("foreign.tbp"),
         QStringLiteral("--csv"), file("o.csv")},
        {QStringLiteral("project"), QStringLiteral("export"), file("p.tbp"),
         QStringLiteral("--csv"), file("no/dir/o.csv")},
    };
    for (const QStringList& args : cases) {
        const CliRun run = cli(args);
        EXPECT_EQ(run.status, 2) << args.join(QLatin1Char(' ')).toStdString();
        EXPECT_EQ(run.err.count('\n'), 1) << run.err.constData();
    }
    EXPECT_FALSE(QFile::exists(file("o.csv")));
}

TEST_F(ProjectCliTest, neverWritesTheStandardOptionsOrTheUsersSettings)
{
    QFile::remove(dir.filePath(QStringLiteral("settings/user/quorvel.conf")));
    ASSERT_EQ(cli({QStringLiteral("project"), QStringLiteral("info"), file("p.tbp")}).status, 0);
    EXPECT_FALSE(QFile::exists(docs() + QStringLiteral("Quorvel.ini")));
    EXPECT_FALSE(QFile::exists(dir.filePath(QStringLiteral("settings/user/quorvel.conf"))));
}

TEST_F(ProjectCliTest, anIncompleteInstallationExitsTwo)
{
    QFile::remove(dir.filePath(QStringLiteral("settings/machine/quorvel.conf")));
    const CliRun run = cli({QStringLiteral("project"), QStringLiteral("info"), file("p.tbp")});
    EXPECT_EQ(run.status, 2);
    EXPECT_TRUE(run.err.startsWith("quorvel-cli: Test's Register Keys not found!"));
}
