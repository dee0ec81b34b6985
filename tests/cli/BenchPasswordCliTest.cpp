// quorvel-cli bench-password: the password comes from standard input only,
// unseen at a terminal, and the settings keep nothing but its hash.
#include "BenchPassword.h"
#include "CliRunner.h"
#include "TestSupport.h"
#include "TestSystem.h"

#include <gtest/gtest.h>
#include <QDir>
#include <QProcess>
#include <QProcessEnvironment>
#include <QSettings>
#include <QTemporaryDir>

namespace {

class BenchPasswordCliTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        settingsDir = WriteTestInstallation(dir.path());
        before = ReadFile(machineFile());
    }
    QString machineFile() const { return settingsDir + QStringLiteral("/machine/quorvel.conf"); }
    // The stored value, read as the program reads it.
    QString stored() const
    {
        return QSettings(machineFile(), QSettings::IniFormat).value("BenchPassword").toString();
    }

    QTemporaryDir dir;
    QString settingsDir;
    QByteArray before;
};

// Piped, the first line is the password, without its line end; the file
// keeps the other settings, the hash with the default rounds, and no trace
// of the password.
TEST_F(BenchPasswordCliTest, aPipedLineBecomesTheHashedPassword)
{
    const CliRun run =
        RunCli({QStringLiteral("bench-password")}, settingsDir, QByteArray("Bench 7 pass\r\nno\n"));
    ASSERT_EQ(run.status, 0) << run.err.constData();
    EXPECT_EQ(run.out,
              "bench password set in " + QDir::toNativeSeparators(machineFile()).toUtf8() + "\n");
    EXPECT_TRUE(run.err.isEmpty()) << run.err.constData();
    const QByteArray file = ReadFile(machineFile());
    for (const QByteArray& line : before.trimmed().split('\n'))
        EXPECT_TRUE(file.contains(line)) << file.constData();
    EXPECT_FALSE(file.contains("pass")) << file.constData();
    EXPECT_TRUE(stored().startsWith(QStringLiteral("pbkdf2-sha256$600000$")));
    EXPECT_TRUE(BenchPasswordMatches(stored(), QStringLiteral("Bench 7 pass")));
}

// Nothing to set, or a password where it would be seen: refused, status 2,
// the settings as they were.
TEST_F(BenchPasswordCliTest, noPasswordOrOneOnTheCommandLineIsRefused)
{
    struct Case
    {
        QStringList args;
        QByteArray input;
        const char* told;
    };
    const Case cases[] = {
        {{}, "", "the password is empty; nothing was changed"},
        {{}, "\n", "the password is empty; nothing was changed"},
        {{}, "\r\nsecond line\n", "the password is empty; nothing was changed"},
        {{QStringLiteral("hunter2")}, "hunter2\n", "bench-password takes no arguments"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.input.toStdString());
        const CliRun run =
            RunCli(QStringList{QStringLiteral("bench-password")} + c.args, settingsDir, c.input);
        EXPECT_EQ(run.status, 2);
        EXPECT_TRUE(run.err.contains(c.told)) << run.err.constData();
        EXPECT_EQ(ReadFile(machineFile()), before);
    }
}

TEST_F(BenchPasswordCliTest, settingsThatCannotBeWrittenAreNamed)
{
    // A folder where the file should be: not even an administrator writes it.
    QTemporaryDir other;
    const QString file = other.filePath(QStringLiteral("machine/quorvel.conf"));
    ASSERT_TRUE(QDir().mkpath(file));
    const CliRun run = RunCli({QStringLiteral("bench-password")}, other.path(), QByteArray("x\n"));
    EXPECT_EQ(run.status, 2);
    EXPECT_TRUE(run.err.contains("the machine-wide settings " +
                                 QDir::toNativeSeparators(file).toUtf8() + " cannot be written"))
        << run.err.constData();
    EXPECT_TRUE(run.out.isEmpty());
}

TEST_F(BenchPasswordCliTest, helpSaysWhereThePasswordComesFrom)
{
    const CliRun run = RunCli({QStringLiteral("bench-password"), QStringLiteral("--help")});
    EXPECT_EQ(run.status, 0);
    EXPECT_TRUE(run.out.contains("standard input")) << run.out.constData();
}

// Waits until the program's standard error has said `text`.
bool Said(QProcess& program, QByteArray& err, const QByteArray& text)
{
    program.setReadChannel(QProcess::StandardError);
    while (!err.contains(text)) {
        if (!program.waitForReadyRead(30000))
            return false;
        err += program.readAllStandardError();
    }
    return true;
}

// At a terminal the password is asked for twice and never shown; the
// terminal shows what is typed again afterwards.
TEST_F(BenchPasswordCliTest, typedAtATerminalItIsAskedTwiceAndNeverShown)
{
    struct Case
    {
        QByteArray again;
        int status;
        bool set;
    };
    const Case cases[] = {{"Typed-Secret", 0, true}, {"Typed-Secre", 2, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.again.toStdString());
        TypingTerminal terminal;
        if (!terminal.open())
            GTEST_SKIP() << kNoTypingTerminal;
        const QByteArray file = ReadFile(machineFile());
        QProcess cli;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("QUORVEL_SETTINGS_DIR"), settingsDir);
        cli.setProcessEnvironment(environment);
        cli.setStandardInputFile(terminal.device());
        cli.start(QStringLiteral(QUORVEL_CLI), {QStringLiteral("bench-password")});
        QByteArray err;
        ASSERT_TRUE(Said(cli, err, "New bench password: ")) << err.constData();
        ASSERT_TRUE(terminal.type("Typed-Secret\n"));
        ASSERT_TRUE(Said(cli, err, "The same again: ")) << err.constData();
        ASSERT_TRUE(terminal.type(c.again + "\n"));
        ASSERT_TRUE(cli.waitForFinished(60000));
        EXPECT_EQ(cli.exitCode(), c.status) << err.constData();
        EXPECT_FALSE((err + cli.readAllStandardError()).contains("Secre"));
        EXPECT_EQ(ReadFile(machineFile()) != file, c.set);
        // What the terminal shows after the program has ended comes after
        // anything it showed of the password.
        ASSERT_TRUE(terminal.type("shown again\n"));
        const QByteArray shown = terminal.shownUpTo("shown again");
        EXPECT_TRUE(shown.contains("shown again")) << shown.constData();
        EXPECT_FALSE(shown.contains("Secre")) << shown.constData();
    }
}

} // namespace
