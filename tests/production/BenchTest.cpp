// The bench over simulated units in this process: which units begin, with
// which ids, how they are counted and what the bench's status says.
#include "Bench.h"
#include "../link/SprintCatalogue.h"
#include "BenchRecord.h"
#include "Ports.h"
#include "Protocol.h"
#include "UnitSimulator.h"

#include <gtest/gtest.h>
#include <list>
#include <QEventLoop>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <QTimer>
#include <QTimeZone>

namespace {

class BenchTest : public ::testing::Test
{
protected:
    BenchJob job(bool verify = true) const
    {
        BenchJob j;
        j.project = &project;
        j.catalogue = &catalogue;
        j.file = QStringLiteral("/bench/sprint.tbp");
        j.verify = verify;
        j.historyRoot = dir.filePath(QStringLiteral("Units"));
        j.docsFolder = dir.path() + QLatin1Char('/');
        j.replyTimeoutMs = 500;
        j.lookEveryMs = 50;
        return j;
    }
    // A simulated unit of `motor` on a port of its own, named after it.
    void addUnit(Bench& bench, const QString& name, int motor, const std::map<int, int>& stuck = {})
    {
        UnitConfig config;
        config.registers[Reg::kMotorNr] = motor;
        config.registers[Reg::kCurveCount] = 2;
        config.stuckRegisters = stuck;
        UnitSimulator* unit = &units.emplace_back(config);
        bench.addPort(name, LinkTransport::Serial,
                      [unit] { return MakePortChannel(kPortSimulated, unit); });
    }
    // Runs the bench until it is over; its records in the order units ended.
    std::vector<BenchRecord> run(Bench& bench)
    {
        std::vector<BenchRecord> records;
        QObject::connect(&bench, &Bench::unitEnded,
                         [&](const BenchRecord& record) { records.push_back(record); });
        QEventLoop loop;
        QObject::connect(&bench, &Bench::over, &loop, &QEventLoop::quit);
        QTimer::singleShot(30000, &loop, &QEventLoop::quit);
        bench.start();
        if (!bench.isOver())
            loop.exec();
        EXPECT_TRUE(bench.isOver());
        return records;
    }

    QTemporaryDir dir;
    const EngineCatalogue catalogue = SprintCatalogue();
    const Project project = SprintProject();
    std::list<UnitSimulator> units;
};

} // namespace

// No unit begins without an id, and none after the count: the ports left
// over close, and the bench is over once the units under way have ended.
TEST_F(BenchTest, idsAndTheCountSayHowManyUnitsBegin)
{
    const struct
    {
        const char* what;
        std::optional<int> count;
        bool withIds;
        std::vector<const char*> ids;
        int units;
    } cases[] = {
        {"two ids for three units in place", std::nullopt, true, {"A", "B"}, 2},
        {"a count of two over three ports", 2, false, {}, 2},
        {"ids beyond the count", 1, true, {"A", "B", "C"}, 1},
        {"no id at all", std::nullopt, true, {}, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Bench bench(job(), c.count, c.withIds);
        for (const char* name : {"P1", "P2", "P3"})
            addUnit(bench, QString::fromLatin1(name), 150);
        QStringList ids;
        for (const char* id : c.ids)
            ids << QString::fromLatin1(id);
        for (const QString& id : ids)
            bench.giveId(id, false);
        if (c.withIds)
            bench.idsEnded();
        const std::vector<BenchRecord> records = run(bench);
        ASSERT_EQ(int(records.size()), c.units);
        QStringList given;
        for (const BenchRecord& record : records) {
            EXPECT_TRUE(record.programmed()) << record.reason.toStdString();
            given << record.run.unitId;
        }
        given.sort();
        if (c.withIds) {
            EXPECT_EQ(given, ids.mid(0, c.units));
        }
        EXPECT_EQ(bench.tally().programmed, c.units);
        EXPECT_EQ(bench.status(), 0);
    }
}

// A unit that holds other values than written is the worst a bench can
// end with, worse than one of another engine; every unit is counted.
TEST_F(BenchTest, aVerifyThatFindsADifferenceOutranksARefusal)
{
    Bench bench(job(), 3, false);
    addUnit(bench, QStringLiteral("good"), 150);
    addUnit(bench, QStringLiteral("stuck"), 150, {{Reg::kTableFirst + 40, 1234}});
    addUnit(bench, QStringLiteral("other"), 310);
    std::map<QString, BenchRecord> byPort;
    for (const BenchRecord& record : run(bench))
        byPort[record.run.port] = record;
    ASSERT_EQ(byPort.size(), 3u);
    EXPECT_EQ(byPort[QStringLiteral("good")].status, 0);
    EXPECT_EQ(byPort[QStringLiteral("stuck")].status, 4);
    EXPECT_TRUE(byPort[QStringLiteral("stuck")].reason.contains(QLatin1String("other values")))
        << byPort[QStringLiteral("stuck")].reason.toStdString();
    EXPECT_EQ(byPort[QStringLiteral("other")].status, 1);
    EXPECT_EQ(byPort[QStringLiteral("other")].run.registersWritten, 0);
    EXPECT_EQ(bench.status(), 4);
    EXPECT_EQ(bench.tally().programmed, 1);
    EXPECT_EQ(bench.tally().verified, 1);
    EXPECT_EQ(bench.tally().failed, 2);
    // Each unit written to has its entry in its history.
    for (const QString& port : {QStringLiteral("good"), QStringLiteral("stuck")})
        EXPECT_TRUE(QFile::exists(byPort[port].history + QStringLiteral("/before.json")));
}

// The report's line quotes what needs it; a unit never read has no engine.
TEST(BenchRecord, aReportLineAndTheJsonSayWhatTheUnitDid)
{
    BenchRecord record;
    record.run.when = QDateTime(QDate(2026, 12, 20), QTime(9, 30), QTimeZone::utc());
    record.run.port = QStringLiteral("COM2");
    record.run.unitId = QStringLiteral("SN 7");
    record.run.outcome = ProgrammingLogEntry::Outcome::Failed;
    record.run.projectMotorNr = 150;
    record.reason = QStringLiteral("no answer, the line is \"quiet\"");
    record.seconds = 3.24;
    record.status = 3;
    EXPECT_EQ(BenchReportLine(record).toStdString(),
              QStringLiteral("2026-12-20T09:30:00+00:00,COM2,SN 7,,,150,,,failed,none,0,3.2,"
                             "\"no answer, the line is \"\"quiet\"\"\",")
                  .toStdString());
    EXPECT_EQ(BenchReportLine(record).count(QLatin1Char(',')) - 1, BenchReportHeading().count(','));
    const QJsonObject json = QJsonDocument::fromJson(BenchRecordJson(record)).object();
    EXPECT_TRUE(json[QStringLiteral("unit_engine_number")].isNull());
    EXPECT_EQ(json[QStringLiteral("status")].toInt(), 3);
    EXPECT_EQ(json[QStringLiteral("reason")].toString(), record.reason);
}
