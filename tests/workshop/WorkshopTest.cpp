// What the program keeps of the units it reached, apart from any window:
// what is known of a unit belongs to its port and device, and a run's
// report is what the log keeps.
#include "Workshop.h"

#include "TestSupport.h"

#include <gtest/gtest.h>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>

namespace {

Knowledge Learned(int motor)
{
    KnownUnit unit;
    unit.image.registers = {{100, motor}};
    return {Knowledge::Change::Learned, unit};
}

UnitPort Port(int choice, const QString& device = QString())
{
    UnitPort port;
    port.choice = choice;
    port.device = device;
    return port;
}

class WorkshopTest : public ::testing::Test
{
protected:
    QString docs() const { return dir.path() + QLatin1Char('/'); }

    QTemporaryDir dir;
    EngineCatalogue catalogue;
};

} // namespace

TEST_F(WorkshopTest, whatIsKnownOfAUnitIsOfItsPortOnly)
{
    Workshop workshop(docs(), catalogue);
    QSignalSpy changed(&workshop, &Workshop::knownUnitChanged);
    const UnitPort com1 = Port(1, QStringLiteral("/dev/ttyS9"));
    const UnitPort usb = Port(kPortUsb);
    workshop.learn(com1, Learned(150));
    EXPECT_EQ(changed.size(), 1);
    ASSERT_TRUE(workshop.knownUnit(com1));
    EXPECT_EQ(workshop.knownUnit(com1)->image.value(100), 150);
    EXPECT_FALSE(workshop.knownUnit(usb));
    // A run on another port that learns nothing forgets the first port's unit.
    workshop.learn(usb, Knowledge{});
    EXPECT_FALSE(workshop.knownUnit(com1));
    EXPECT_FALSE(workshop.knownUnit(usb));
}

TEST_F(WorkshopTest, anotherSimulatedUnitIsNotTheOneThatWasSent)
{
    Workshop workshop(docs(), catalogue);
    const UnitPort sim = Port(kPortSimulated);
    workshop.learn(sim, Learned(215));
    QSignalSpy changed(&workshop, &Workshop::knownUnitChanged);
    UnitConfig other;
    other.motorNr = 310;
    workshop.setSimulated(UnitSimulator(other));
    EXPECT_FALSE(workshop.knownUnit(sim));
    EXPECT_EQ(changed.size(), 1);
    EXPECT_EQ(workshop.simulated().reg(100), 310);
}

// A USB serial adapter plugged out and in again is a new device node under
// the same name: a file made anew stands for it.
TEST_F(WorkshopTest, aDeviceReplacedUnderItsNameForgetsTheUnit)
{
    const QString device = dir.filePath(QStringLiteral("ttyUSB0"));
    WriteFile(device, "");
    Workshop workshop(docs(), catalogue);
    const UnitPort port = PortOf(kPortDevice, device, QStringLiteral("quorvel"));
    EXPECT_FALSE(port.stamp.isEmpty());
    workshop.learn(port, Learned(150));
    ASSERT_TRUE(workshop.knownUnit(PortOf(kPortDevice, device, QStringLiteral("quorvel"))));

    QSignalSpy changed(&workshop, &Workshop::knownUnitChanged);
    ASSERT_TRUE(QFile::remove(device));
    // Another file first takes the freed inode: within one clock tick the
    // new node could otherwise look the same as the old.
    WriteFile(dir.filePath(QStringLiteral("other")), "");
    WriteFile(device, "");
    EXPECT_FALSE(workshop.knownUnit(PortOf(kPortDevice, device, QStringLiteral("quorvel"))));
    // Told without anything asked: the marker beside the menus follows.
    ASSERT_TRUE(changed.wait(5000));
    EXPECT_FALSE(workshop.knownUnit(port));
}

TEST_F(WorkshopTest, aRunsReportIsWhatTheLogKeeps)
{
    Workshop workshop(docs(), catalogue);
    const UnitPort com2 = Port(2, QStringLiteral("/dev/ttyS9"));
    RunReport report;
    report.outcome = ProgrammingLogEntry::Outcome::PartlyWritten;
    report.knowledge = {Knowledge::Change::Forgotten, std::nullopt};
    ProgrammingLogEntry& entry = report.log.emplace();
    entry.action = QStringLiteral("send");
    entry.outcome = report.outcome;
    entry.port = QStringLiteral("COM2");
    workshop.learn(com2, Learned(150));
    QString reason;
    ASSERT_TRUE(workshop.runEnded(com2, report, &reason)) << reason.toStdString();
    EXPECT_FALSE(workshop.knownUnit(com2));
    const QByteArray log = ReadFile(docs() + QStringLiteral("ProgrammingLog.csv"));
    EXPECT_TRUE(log.contains(",send,partly written,COM2,")) << log.constData();

    // A port that never opened reached no unit: no line.
    report.log.reset();
    ASSERT_TRUE(workshop.runEnded(com2, report, &reason));
    EXPECT_EQ(ReadFile(docs() + QStringLiteral("ProgrammingLog.csv")), log);
}
