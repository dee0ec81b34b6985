// The real serial code against the simulated unit on a pseudo-terminal, with
// the faults a line can have. Each failure must end in a clear message and
// exit status 3 within the reply time-out; none may hang or report "Done!".
#include "CliRunner.h"
#include "PseudoTerminal.h"
#include "TestSupport.h"
#include "TestSystem.h"

#include <gtest/gtest.h>
#include <QDir>
#include <QProcess>
#include <QProcessEnvironment>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QThread>

namespace {

class SerialLineTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        if (!PseudoTerminal::available())
            GTEST_SKIP() << "this system has no pseudo-terminal for the simulated unit's line";
        WriteTestInstallation(dir.path());
        WriteFile(file("p.tbp"),
                  "motornr = 310\r\ncurve_count = 1\r\nvalve_control = 0\r\ngearing = 0\r\n"
                  "gear_time = 0\r\nspark = 0\r\nv1 = 0\r\nv2 = 0\r\nv3 = 0\r\nv4 = 0\r\n\r\n"
                  // Under engine 310's limit line: a send has nothing to warn about.
                  "active = curve1\r\ncount = 2 none\r\n0 10.00\r\n16000 25.00\r\n\r\n");
        WriteFile(file("unit.json"),
                  R"({"motor": 310, "curves": 2, "power_jets": 1, "tooth": 42.5})");
    }
    QString file(const char* name) const { return dir.filePath(QString::fromLatin1(name)); }

    // Starts a send of p.tbp over the line in the background, with the test's settings.
    void startSend(QProcess& send, const QString& device, const QStringList& extra = {}) const
    {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("QUORVEL_SETTINGS_DIR"),
                           dir.filePath(QStringLiteral("settings")));
        send.setProcessEnvironment(environment);
        send.start(QStringLiteral(QUORVEL_CLI), QStringList{QStringLiteral("send"), file("p.tbp"),
                                                            QStringLiteral("--port"), device} +
                                                    extra);
    }
    QStringList unitArgs(const QStringList& faults) const
    {
        return QStringList{QStringLiteral("--unit-file"), file("unit.json")} + faults;
    }
    CliRun cli(const QStringList& args, const QString& device, int timeoutMs = 300)
    {
        return RunCli(args + QStringList{QStringLiteral("--port"), device,
                                         QStringLiteral("--reply-timeout"),
                                         QString::number(timeoutMs)},
                      dir.filePath(QStringLiteral("settings")));
    }

    QTemporaryDir dir;
};

} // namespace

TEST_F(SerialLineTest, aSendReadAndQueryOverARealSerialLine)
{
    SimulatedLine line(unitArgs({}));
    ASSERT_FALSE(line.device().isEmpty());
    const CliRun send = cli({QStringLiteral("send"), file("p.tbp")}, line.device());
    EXPECT_EQ(send.status, 0) << send.err.constData();
    EXPECT_EQ(send.out, "Done!.\n");
    const CliRun settings = cli({QStringLiteral("settings")}, line.device());
    EXPECT_EQ(settings.status, 0) << settings.err.constData();
    EXPECT_TRUE(settings.out.contains("Graph Count: 2"));
}

// The unit keeps what it was sent between runs, so a compare after a
// verified send finds nothing; a unit that stores one value wrong is found by
// both.
TEST_F(SerialLineTest, verifyAndCompareOverARealSerialLine)
{
    SimulatedLine line(unitArgs({}));
    const QStringList verifiedSend{QStringLiteral("send"), file("p.tbp"),
                                   QStringLiteral("--verify")};
    const CliRun send = cli(verifiedSend, line.device());
    EXPECT_EQ(send.status, 0) << send.err.constData();
    EXPECT_EQ(send.out, "Done!.\n");
    const CliRun compare = cli({QStringLiteral("compare"), file("p.tbp")}, line.device());
    EXPECT_EQ(compare.status, 0) << compare.out.constData() << compare.err.constData();

    WriteFile(file("unit.json"), R"({"motor": 310, "curves": 2, "power_jets": 1, "tooth": 42.5,
                                      "stuck_registers": {"200": 9}})");
    SimulatedLine wrong(unitArgs({}));
    const CliRun failed = cli(verifiedSend, wrong.device());
    EXPECT_EQ(failed.status, 4);
    EXPECT_TRUE(failed.out.isEmpty());
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^register 200: wrote \\d+, unit holds 9\n$"))
                    .match(QString::fromLatin1(failed.err))
                    .hasMatch())
        << failed.err.constData();
    const CliRun differs = cli({QStringLiteral("compare"), file("p.tbp")}, wrong.device());
    EXPECT_EQ(differs.status, 4);
    EXPECT_TRUE(differs.out.startsWith("register 200: project ")) << differs.out.constData();
    EXPECT_TRUE(differs.out.endsWith(", unit 9 (curve 1 at 4550 rpm)\n"))
        << differs.out.constData();
}

TEST_F(SerialLineTest, awkwardButWholeRepliesStillCarryTheRun)
{
    for (const QStringList& faults :
         {QStringList{QStringLiteral("--split")}, QStringList{QStringLiteral("--stray")},
          QStringList{QStringLiteral("--delay"), QStringLiteral("40")}}) {
        SimulatedLine line(unitArgs(faults));
        const CliRun run = cli({QStringLiteral("settings")}, line.device());
        EXPECT_EQ(run.status, 0) << faults.join(QLatin1Char(' ')).toStdString()
                                 << run.err.constData();
        EXPECT_TRUE(run.out.contains("Minimum Digital RPM: 1000"));
    }
}

TEST_F(SerialLineTest, faultsOfTheLineEndTheRunWithAMessageAndStatusThree)
{
    struct Case
    {
        QStringList faults;
        const char* says;
    };
    const Case cases[] = {
        {{QStringLiteral("--silent-after"), QStringLiteral("40")}, "does not answer"},
        {{QStringLiteral("--garbage-every"), QStringLiteral("25")}, "does not answer"},
        {{QStringLiteral("--delay"), QStringLiteral("600")}, "does not answer"},
        {{QStringLiteral("--vanish-after"), QStringLiteral("30")}, "check the connection"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.faults.join(QLatin1Char(' ')).toStdString());
        SimulatedLine line(unitArgs(c.faults));
        const CliRun run = cli({QStringLiteral("send"), file("p.tbp")}, line.device());
        EXPECT_EQ(run.status, 3) << run.err.constData();
        EXPECT_TRUE(run.err.contains(c.says)) << run.err.constData();
        EXPECT_FALSE(run.out.contains("Done!"));
    }
}

TEST_F(SerialLineTest, aPortThatCannotBeOpenedIsNamedWithItsCause)
{
    const CliRun run =
        cli({QStringLiteral("settings")}, QStringLiteral("/dev/quorvel-no-such-port"));
    EXPECT_EQ(run.status, 3);
    EXPECT_TRUE(run.err.contains("/dev/quorvel-no-such-port")) << run.err.constData();
}

// Replies an interrupted exchange left on the line must not reach the next
// run: they would shift every value after them (engine 120 first would make
// the send refuse, a read show nonsense).
TEST_F(SerialLineTest, bytesLeftOnTheLineNeverReachTheNextRun)
{
    SimulatedLine clean(unitArgs({}));
    const CliRun cleanRead = cli({QStringLiteral("read")}, clean.device());
    ASSERT_EQ(cleanRead.status, 0) << cleanRead.err.constData();
    for (const char* command : {"send", "read"}) {
        SCOPED_TRACE(command);
        SimulatedLine line(
            unitArgs({QStringLiteral("--stale"), QStringLiteral("#0078;#0002;#00")}));
        QStringList args{QString::fromLatin1(command)};
        if (args[0] == QLatin1String("send"))
            args << file("p.tbp");
        const CliRun run = cli(args, line.device());
        EXPECT_EQ(run.status, 0) << run.err.constData();
        EXPECT_EQ(run.out,
                  args[0] == QLatin1String("send") ? QByteArray("Done!.\n") : cleanRead.out);
    }
}

TEST_F(SerialLineTest, aHangUpEndsTheRunWithAMessageAndClosesTheLine)
{
    if (StopSignals().empty())
        GTEST_SKIP() << kNoStopSignals;
    SimulatedLine line(unitArgs({QStringLiteral("--pace"), QStringLiteral("19200")}));
    QDir().mkpath(dir.filePath(QStringLiteral("docs")));
    QProcess send;
    // No backup first: the hang-up comes while the send writes.
    startSend(send, line.device(), {QStringLiteral("--no-backup")});
    ASSERT_TRUE(send.waitForStarted());
    QThread::msleep(800); // well into the tables: a one-curve send takes about 3 s here
    ASSERT_TRUE(SendHangUp(send.processId()));
    ASSERT_TRUE(send.waitForFinished(10000));
    EXPECT_EQ(send.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(send.exitCode(), 3);
    EXPECT_EQ(send.readAllStandardError(), "quorvel-cli: interrupted; the line is closed\n");
    EXPECT_FALSE(send.readAllStandardOutput().contains("Done!"));
    // The user stopped it part-way, and the log says so.
    EXPECT_TRUE(ReadFile(dir.filePath(QStringLiteral("docs/ProgrammingLog.csv")))
                    .contains(",send,partly written,"));
    // The line was let go: the next run has it.
    const CliRun next = cli({QStringLiteral("settings")}, line.device(), 1000);
    EXPECT_EQ(next.status, 0) << next.err.constData();
}

TEST_F(SerialLineTest, aLineThatGoesAwayIsToldSo)
{
    SimulatedLine line(unitArgs({QStringLiteral("--vanish-after"), QStringLiteral("30")}));
    const CliRun run = cli({QStringLiteral("send"), file("p.tbp")}, line.device());
    EXPECT_EQ(run.status, 3);
    EXPECT_TRUE(
        run.err.contains(QStringLiteral("The device %1 went away.").arg(line.device()).toUtf8()))
        << run.err.constData();
}

TEST_F(SerialLineTest, aPortHeldByAnotherProgramIsToldSo)
{
    SimulatedLine line(unitArgs({QStringLiteral("--silent-after"), QStringLiteral("0")}));
    QProcess holder;
    startSend(holder, line.device(), {QStringLiteral("--reply-timeout"), QStringLiteral("5000")});
    ASSERT_TRUE(holder.waitForStarted());
    QThread::msleep(600); // the holder has the port and waits for an answer
    const CliRun run = cli({QStringLiteral("settings")}, line.device());
    // The tool's words are English in any language of the dialogs' texts.
    const CliRun german = cli(
        {QStringLiteral("settings"), QStringLiteral("--lang"), QStringLiteral("2")}, line.device());
    holder.kill();
    holder.waitForFinished();
    EXPECT_EQ(run.status, 3);
    EXPECT_EQ(run.err, "quorvel-cli: The port " + line.device().toUtf8() +
                           " could not be opened: the port is in use by another program.\n");
    EXPECT_EQ(german.err, run.err);
}
