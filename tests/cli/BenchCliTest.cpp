// The production bench against several simulated units on pseudo-terminals,
// each on a line of its own, over the real serial code.
#include "BenchRecord.h"
#include "CliRunner.h"
#include "ProgrammingLog.h"
#include "PseudoTerminal.h"
#include "SimulatedUnits.h"
#include "TestSupport.h"
#include "UnitHistory.h"

#include <gtest/gtest.h>
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>

namespace {

class BenchCliTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        if (!PseudoTerminal::available())
            GTEST_SKIP() << "this system has no pseudo-terminal for the simulated units' lines";
        WriteTestInstallation(dir.path());
        QDir(dir.path()).mkpath(QStringLiteral("docs"));
        WriteFile(file(QStringLiteral("p.tbp")), ProjectFile("8000 30.25"));
    }
    QString file(const QString& name) const { return dir.filePath(name); }
    QString settings() const { return file(QStringLiteral("settings")); }
    // A simulated unit on a line of its own, with the simulator's options.
    std::unique_ptr<SimulatedLine> unit(const QString& name, const QByteArray& json,
                                        const QStringList& options = {})
    {
        WriteFile(file(name), json);
        return std::make_unique<SimulatedLine>(
            QStringList{QStringLiteral("--unit-file"), file(name)} + options);
    }
    // quorvel-cli bench of p.tbp with `args`, in the background.
    void startBench(QProcess& bench, const QStringList& args) const
    {
        StartCli(bench, QStringList{QStringLiteral("bench"), file(QStringLiteral("p.tbp"))} + args,
                 settings());
    }
    QStringList logLines() const
    {
        return QString::fromUtf8(ReadFile(file(QStringLiteral("docs/ProgrammingLog.csv"))))
            .split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
    }

    QTemporaryDir dir;
};

// Each unit's JSON object by its port.
std::map<QString, QJsonObject> UnitsByPort(const QByteArray& out)
{
    std::map<QString, QJsonObject> units;
    for (const QByteArray& line : out.split('\n')) {
        if (line.isEmpty())
            continue;
        const QJsonObject unit = QJsonDocument::fromJson(line).object();
        EXPECT_FALSE(unit.isEmpty()) << line.constData();
        units[unit.value(QStringLiteral("port")).toString()] = unit;
    }
    return units;
}

} // namespace

// Three sockets at once: one unit is programmed and verified while one
// fails part-way and one of another engine is refused before any write.
// Each unit is counted, reported, logged and kept, and the unit that went
// through holds the project.
TEST_F(BenchCliTest, aFailedSocketStopsNoOtherAndEveryUnitHasItsRecord)
{
    const auto good = unit(QStringLiteral("good.json"), UnitFile(310, 6, 2, true, RandomUnit(1)));
    const auto cut = unit(QStringLiteral("cut.json"), UnitFile(310, 6, 2, true, RandomUnit(2)),
                          {QStringLiteral("--silent-after"), QStringLiteral("2100")});
    const auto other = unit(QStringLiteral("other.json"), UnitFile(215, 6, 2, true, RandomUnit(3)));
    WriteFile(file(QStringLiteral("ids.txt")), "SN-1\n\nSN-2\nSN-3\nSN-4\n");
    const QString report = file(QStringLiteral("report.csv"));
    const CliRun run =
        RunCli({QStringLiteral("bench"), file(QStringLiteral("p.tbp")), QStringLiteral("--port"),
                good->device(), QStringLiteral("--port"), cut->device(), QStringLiteral("--port"),
                other->device(), QStringLiteral("--verify"), QStringLiteral("--count"),
                QStringLiteral("3"), QStringLiteral("--unit-id-from"),
                file(QStringLiteral("ids.txt")), QStringLiteral("--report"), report,
                QStringLiteral("--json"), QStringLiteral("--reply-timeout"), QStringLiteral("300")},
               settings());
    EXPECT_EQ(run.status, 3) << run.err.constData();
    EXPECT_TRUE(run.err.contains("programmed 1, verified 1, failed 2")) << run.err.constData();

    auto units = UnitsByPort(run.out);
    ASSERT_EQ(units.size(), 3u) << run.out.constData();
    const QJsonObject done = units[good->device()];
    EXPECT_EQ(done[QStringLiteral("outcome")].toString(), QStringLiteral("done"));
    EXPECT_EQ(done[QStringLiteral("verified")].toString(), QStringLiteral("all"));
    EXPECT_EQ(done[QStringLiteral("unit_engine_number")].toInt(), 310);
    EXPECT_EQ(done[QStringLiteral("status")].toInt(), 0);
    EXPECT_FALSE(done[QStringLiteral("fingerprint_after")].toString().isEmpty());
    EXPECT_NE(done[QStringLiteral("fingerprint_before")],
              done[QStringLiteral("fingerprint_after")]);
    const QJsonObject partly = units[cut->device()];
    EXPECT_EQ(partly[QStringLiteral("outcome")].toString(), QStringLiteral("partly written"));
    EXPECT_GT(partly[QStringLiteral("registers_written")].toInt(), 0);
    EXPECT_EQ(partly[QStringLiteral("status")].toInt(), 3);
    // Its ways back, as a send cut part-way tells them.
    EXPECT_TRUE(run.err.contains("to put it back as it was: quorvel-cli restore '" +
                                 partly[QStringLiteral("history")].toString().toUtf8()))
        << run.err.constData();
    EXPECT_TRUE(run.err.contains("--changes-from '")) << run.err.constData();
    const QJsonObject refused = units[other->device()];
    EXPECT_EQ(refused[QStringLiteral("outcome")].toString(), QStringLiteral("refused"));
    EXPECT_EQ(refused[QStringLiteral("registers_written")].toInt(), 0);
    EXPECT_EQ(refused[QStringLiteral("unit_engine_number")].toInt(), 215);
    EXPECT_FALSE(refused[QStringLiteral("reason")].toString().isEmpty());
    // Three units took the first three ids, in the order they began.
    QStringList ids;
    for (const auto& [port, unit] : units)
        ids << unit[QStringLiteral("unit_id")].toString();
    ids.sort();
    EXPECT_EQ(
        ids, (QStringList{QStringLiteral("SN-1"), QStringLiteral("SN-2"), QStringLiteral("SN-3")}));

    // The report: its heading, then a line a unit; the log: a line a unit.
    const QStringList lines =
        QString::fromUtf8(ReadFile(report)).split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
    ASSERT_EQ(lines.size(), 4) << ReadFile(report).constData();
    EXPECT_EQ(lines[0].toUtf8(), BenchReportHeading());
    const QStringList log = logLines();
    ASSERT_EQ(log.size(), 4);
    for (const QString& line : log.mid(1)) {
        const auto entry = ParseProgrammingLogLine(line);
        ASSERT_TRUE(entry) << line.toStdString();
        EXPECT_TRUE(entry->unitId.startsWith(QLatin1String("SN-")));
    }
    // The programmed and the cut unit each have a history entry.
    for (const QString& port : {good->device(), cut->device()}) {
        const QString history = units[port][QStringLiteral("history")].toString();
        EXPECT_TRUE(QFile::exists(history + QStringLiteral("/before.json")))
            << history.toStdString();
    }
    const CliRun compare = RunCli({QStringLiteral("compare"), file(QStringLiteral("p.tbp")),
                                   QStringLiteral("--port"), good->device()},
                                  settings());
    EXPECT_EQ(compare.status, 0) << compare.out.constData();
}

// One socket takes unit after unit: the next begins once the one before
// has gone and another answers in its place, never on the standard input
// a script feeds (its lines are the units' ids). A port that never opens
// is told once, however long the bench waits, and reaches no log.
TEST_F(BenchCliTest, theNextUnitBeginsWhenAnotherIsInTheSocket)
{
    const QString plug = file(QStringLiteral("plugged"));
    WriteFile(plug, "");
    WriteFile(file(QStringLiteral("second.json")), UnitFile(310, 6, 2, true, RandomUnit(5)));
    const auto socket = unit(QStringLiteral("first.json"), UnitFile(310, 6, 2, true, RandomUnit(4)),
                             {QStringLiteral("--plugged-while"), plug});
    QProcess bench;
    startBench(bench,
               {QStringLiteral("--port"), socket->device(), QStringLiteral("--port"),
                file(QStringLiteral("no-such-tty")), QStringLiteral("--count"), QStringLiteral("2"),
                QStringLiteral("--unit-id-from"), QStringLiteral("-"), QStringLiteral("--json"),
                QStringLiteral("--reply-timeout"), QStringLiteral("300")});
    ASSERT_TRUE(bench.waitForStarted());
    bench.write("A\nB\n");
    bench.closeWriteChannel();
    QByteArray out;
    const auto waitForUnits = [&](int units) {
        while (out.count('\n') < units && bench.waitForReadyRead(30000))
            out += bench.readAllStandardOutput();
        return out.count('\n') >= units;
    };
    ASSERT_TRUE(waitForUnits(1)) << bench.readAllStandardError().constData();
    // The same unit still answering is no next unit, however long it stays.
    QThread::msleep(2500);
    EXPECT_FALSE(bench.waitForReadyRead(0));
    QFile::remove(plug);
    QThread::msleep(2500);
    WriteFile(plug, file(QStringLiteral("second.json")).toUtf8());
    ASSERT_TRUE(waitForUnits(2)) << bench.readAllStandardError().constData();
    ASSERT_TRUE(bench.waitForFinished(30000));
    out += bench.readAllStandardOutput();
    const QByteArray err = bench.readAllStandardError();
    EXPECT_EQ(bench.exitCode(), 0) << err.constData();

    const QList<QByteArray> lines = out.trimmed().split('\n');
    ASSERT_EQ(lines.size(), 2) << out.constData();
    const QJsonObject first = QJsonDocument::fromJson(lines[0]).object();
    const QJsonObject second = QJsonDocument::fromJson(lines[1]).object();
    EXPECT_EQ(first[QStringLiteral("unit_id")].toString(), QStringLiteral("A"));
    EXPECT_EQ(second[QStringLiteral("unit_id")].toString(), QStringLiteral("B"));
    for (const QJsonObject& u : {first, second})
        EXPECT_EQ(u[QStringLiteral("outcome")].toString(), QStringLiteral("done"));
    // The second unit is another one: it held what its own file gave.
    EXPECT_NE(first[QStringLiteral("fingerprint_before")],
              second[QStringLiteral("fingerprint_before")]);
    EXPECT_EQ(err.count("could not be opened: there is no such device; waiting for it"), 1)
        << err.constData();
    EXPECT_EQ(logLines().size(), 3); // the heading and the two units
}

// An interrupt under way stops the unit, which is recorded as what it is
// (stopped, or partly written with its way back), counted as failed and
// logged; the bench then ends at once.
TEST_F(BenchCliTest, anInterruptStopsTheUnitUnderWayAndRecordsIt)
{
    const auto slow = unit(QStringLiteral("slow.json"), UnitFile(310, 6, 2, true, RandomUnit(6)),
                           {QStringLiteral("--pace"), QStringLiteral("19200")});
    QProcess bench;
    startBench(bench, {QStringLiteral("--port"), slow->device(), QStringLiteral("--json")});
    bench.setReadChannel(QProcess::StandardError);
    QByteArray err;
    while (!err.contains(": programming") && bench.waitForReadyRead(10000))
        err += bench.readAllStandardError();
    ASSERT_TRUE(err.contains(": programming")) << err.constData();
    QThread::msleep(500);
    bench.terminate();
    ASSERT_TRUE(bench.waitForFinished(10000));
    err += bench.readAllStandardError();
    EXPECT_EQ(bench.exitCode(), 3) << err.constData();
    const QJsonObject unit = QJsonDocument::fromJson(bench.readAllStandardOutput()).object();
    EXPECT_EQ(unit[QStringLiteral("outcome")].toString(), QStringLiteral("stopped"))
        << err.constData();
    EXPECT_TRUE(err.contains("programmed 0, verified 0, failed 1")) << err.constData();
    EXPECT_EQ(logLines().size(), 2);
}
