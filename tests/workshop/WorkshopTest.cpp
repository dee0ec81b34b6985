// What the program keeps of the units it reached, apart from any window:
// what is known of a unit belongs to its port and device, and a run's
// report is what the log keeps.
#include "Workshop.h"
#include "LastWrite.h"
#include "UnitHistory.h"

#include "Conversion.h"
#include "Protocol.h"
#include "TestSupport.h"

#include <gtest/gtest.h>
#include <QDir>
#include <QFile>
#include <QFileInfo>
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
#ifdef Q_OS_WIN
    // A COM port has no node of its own to tell one adapter from the next.
    EXPECT_TRUE(port.stamp.isEmpty());
    GTEST_SKIP() << "this system cannot tell a device from one later in its place";
#endif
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

// ---------------------------------------------------------------- the history of a unit

namespace {

// A whole image of a six-curve unit, its first table entry `advance` degrees.
UnitImage Image(int motor, int advance)
{
    UnitConfig config;
    config.motorNr = motor;
    const UnitSimulator unit(config);
    UnitImage image;
    image.taken = NowWithUtcOffset();
    image.motorNr = motor;
    for (int reg : ImageRegisters(unit.reg(Reg::kCurveCount), unit.reg(Reg::kPowerJets)))
        image.registers[reg] = unit.reg(reg);
    image.registers[Reg::kTableFirst] =
        TableValueOfAdvance(float(advance), kTableBaseRpm, 35.0f, 0.0f, 0.0f);
    return image;
}

ProgrammingLogEntry WriteRun(const UnitImage& before, const std::optional<UnitImage>& after,
                             ProgrammingLogEntry::Outcome outcome)
{
    ProgrammingLogEntry run;
    run.when = NowWithUtcOffset();
    run.action = QStringLiteral("send");
    run.outcome = outcome;
    run.fingerprintBefore = before.fingerprint();
    if (after)
        run.fingerprintAfter = after->fingerprint();
    run.file = QStringLiteral("/home/tuner/a.tbp");
    run.registersWritten = 642;
    return run;
}

} // namespace

// A unit keeps one folder, named after its first before-image, however its
// contents change; another unit of the same engine has a folder of its own.
TEST_F(WorkshopTest, aUnitsWritesAreKeptInItsOwnFolderInOrder)
{
    const UnitHistory history(dir.filePath(QStringLiteral("Units")));
    const UnitImage first = Image(150, 1);
    const UnitImage second = Image(150, 2);
    QString error;
    const auto one = history.begin(first, QStringLiteral("send"), "motornr = 150\r\n", &error);
    ASSERT_TRUE(one) << error.toStdString();
    ASSERT_TRUE(UnitHistory::End(*one, WriteRun(first, second, ProgrammingLogEntry::Outcome::Done),
                                 second, &error));
    // The unit now holds `second`: its next write goes to the same folder.
    const QString unit = history.unitFolder(second);
    EXPECT_TRUE(unit.endsWith(QStringLiteral("/150-") + first.fingerprint() + QLatin1Char('/')));
    const auto two = history.begin(second, QStringLiteral("send"), {}, &error);
    ASSERT_TRUE(two);
    ASSERT_TRUE(UnitHistory::End(*two,
                                 WriteRun(second, {}, ProgrammingLogEntry::Outcome::PartlyWritten),
                                 std::nullopt, &error));
    EXPECT_NE(history.unitFolder(Image(150, 3)), unit);
    EXPECT_EQ(history.units().size(), 1);

    const std::vector<HistoryEntry> entries = UnitHistory::Entries(unit);
    ASSERT_EQ(entries.size(), 2u);
    EXPECT_EQ(entries[0].run.outcome, ProgrammingLogEntry::Outcome::Done);
    EXPECT_TRUE(entries[0].hasAfter);
    EXPECT_EQ(ReadFile(entries[0].project()), "motornr = 150\r\n");
    EXPECT_EQ(entries[1].run.outcome, ProgrammingLogEntry::Outcome::PartlyWritten);
    EXPECT_FALSE(entries[1].hasAfter);
    QString readError;
    const auto kept = UnitImage::fromJson(ReadFile(entries[1].beforeImage()), &readError);
    ASSERT_TRUE(kept) << readError.toStdString();
    EXPECT_EQ(kept->fingerprint(), second.fingerprint());
}

// Units alike as a bench takes them are apart by their ids: each has a
// folder of its own, a later write of one goes to its folder, and an id
// never names a folder outside the histories.
TEST_F(WorkshopTest, unitsAlikeWithIdsOfTheirOwnHaveFoldersOfTheirOwn)
{
    const QString root = dir.filePath(QStringLiteral("Units"));
    const UnitHistory history(root);
    const UnitImage blank = Image(150, 1);
    QString error;
    QStringList folders;
    for (const char* id : {"SN-1", "SN-2", "SN-1", "../../etc/passwd", ".hidden/x y"}) {
        const auto entry =
            history.begin(blank, QStringLiteral("send"), {}, &error, QString::fromLatin1(id));
        ASSERT_TRUE(entry) << error.toStdString();
        ASSERT_TRUE(UnitHistory::End(
            *entry, WriteRun(blank, blank, ProgrammingLogEntry::Outcome::Done), blank, &error));
        folders << QFileInfo(QDir::cleanPath(*entry)).dir().dirName();
    }
    const QString unit = QStringLiteral("150-") + blank.fingerprint();
    EXPECT_EQ(folders, (QStringList{unit + QStringLiteral("-SN-1"), unit + QStringLiteral("-SN-2"),
                                    unit + QStringLiteral("-SN-1"),
                                    unit + QStringLiteral("-_._.._etc_passwd"),
                                    unit + QStringLiteral("-_hidden_x_y")}));
    EXPECT_EQ(history.units().size(), 4);
    EXPECT_EQ(UnitHistory::Entries(root + QLatin1Char('/') + folders[0]).size(), 2u);
}

// A write whose program went away before it ended still shows, as failed.
TEST_F(WorkshopTest, aWriteThatNeverEndedIsListedAsFailed)
{
    const UnitHistory history(dir.filePath(QStringLiteral("Units")));
    const UnitImage before = Image(215, 1);
    QString error;
    ASSERT_TRUE(history.begin(before, QStringLiteral("restore"), {}, &error));
    const auto entries = UnitHistory::Entries(history.unitFolder(before));
    ASSERT_EQ(entries.size(), 1u);
    EXPECT_EQ(entries[0].run.action, QStringLiteral("restore"));
    EXPECT_EQ(entries[0].run.outcome, ProgrammingLogEntry::Outcome::Failed);
    EXPECT_EQ(entries[0].run.fingerprintBefore, before.fingerprint());
}

// A check after switching the unit off and on is a line of its write's own
// log too, after the write's: the history shows the last one.
TEST_F(WorkshopTest, aWritesLastPowerCheckIsKeptWithIt)
{
    const UnitHistory history(dir.filePath(QStringLiteral("Units")));
    const UnitImage before = Image(150, 1);
    const UnitImage after = Image(150, 2);
    QString error;
    const auto entry = history.begin(before, QStringLiteral("send"), {}, &error);
    ASSERT_TRUE(entry);
    ASSERT_TRUE(UnitHistory::End(
        *entry, WriteRun(before, after, ProgrammingLogEntry::Outcome::Done), after, &error));
    EXPECT_FALSE(UnitHistory::Entries(history.unitFolder(after))[0].powerCheck);
    for (auto outcome :
         {ProgrammingLogEntry::Outcome::Failed, ProgrammingLogEntry::Outcome::Done}) {
        ProgrammingLogEntry check = WriteRun(after, after, outcome);
        check.action = QStringLiteral("power check");
        ASSERT_TRUE(UnitHistory::KeepCheck(*entry, check, &error)) << error.toStdString();
    }
    const auto entries = UnitHistory::Entries(history.unitFolder(after));
    ASSERT_EQ(entries.size(), 1u);
    EXPECT_EQ(entries[0].run.action, QStringLiteral("send"));
    ASSERT_TRUE(entries[0].powerCheck);
    EXPECT_EQ(entries[0].powerCheck->outcome, ProgrammingLogEntry::Outcome::Done);
}

// What a check after switching the unit off and on compares the unit with:
// the image the last write kept of it left, found by what the unit holds,
// or what the window wrote to it and knows of it whole; the newer of the two.
TEST_F(WorkshopTest, theLastWriteIsTheNewerOfTheHistorysAndTheWindowsWholeKnownUnit)
{
    const QString root = dir.filePath(QStringLiteral("Units"));
    const UnitImage before = Image(150, 1);
    const UnitImage after = Image(150, 2);
    const UnitImage other = Image(150, 3);
    QString error;
    const auto entry = UnitHistory(root).begin(before, QStringLiteral("send"), {}, &error);
    ASSERT_TRUE(entry);
    ProgrammingLogEntry run = WriteRun(before, after, ProgrammingLogEntry::Outcome::Done);
    run.when = NowWithUtcOffset().addSecs(-60);
    ASSERT_TRUE(UnitHistory::End(*entry, run, after, &error));
    KnownUnit older;
    older.image = other;
    older.since = run.when.addSecs(-60);
    KnownUnit newer = older;
    newer.since = NowWithUtcOffset();
    KnownUnit partial = newer;
    partial.image.partial = true;
    KnownUnit read = newer;
    read.source = KnownUnit::Source::Read;

    const struct
    {
        const char* what;
        UnitImage now;
        const KnownUnit* known;
        std::optional<QString> fingerprint; // of what the last write left
        bool ofTheHistory;
    } cases[] = {
        {"the unit holds the write's after-image", after, nullptr, after.fingerprint(), true},
        {"the unit holds what it held before it", before, &older, after.fingerprint(), true},
        {"the window saw it whole since", after, &newer, other.fingerprint(), false},
        {"nothing kept, the window knows it whole", other, &newer, other.fingerprint(), false},
        {"nothing kept, the window knows part of it", other, &partial, std::nullopt, false},
        {"the window read it whole since: no write", after, &read, after.fingerprint(), true},
        {"nothing kept, nothing known", other, nullptr, std::nullopt, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const std::optional<LastWrite> last = LastWriteTo(root, c.now, c.known);
        ASSERT_EQ(last.has_value(), c.fingerprint.has_value());
        if (!last)
            continue;
        EXPECT_EQ(last->image.fingerprint(), *c.fingerprint);
        EXPECT_EQ(last->entryFolder, c.ofTheHistory ? *entry : QString());
        // The log keeps the time to the second.
        EXPECT_EQ(last->when.toSecsSinceEpoch(),
                  (c.ofTheHistory ? run.when : newer.since).toSecsSinceEpoch());
    }
}

// Only a unit that holds the project is programmed; any other end fails it.
TEST(BenchTally, onlyAUnitThatHoldsTheProjectCountsAsProgrammed)
{
    using Outcome = ProgrammingLogEntry::Outcome;
    using Verified = ProgrammingLogEntry::Verified;
    const struct
    {
        Outcome outcome;
        Verified verified;
    } runs[] = {{Outcome::Done, Verified::All},     {Outcome::Done, Verified::None},
                {Outcome::Done, Verified::Written}, {Outcome::Refused, Verified::None},
                {Outcome::Failed, Verified::None},  {Outcome::PartlyWritten, Verified::None},
                {Outcome::Stopped, Verified::None}};
    BenchTally tally;
    for (const auto& run : runs) {
        RunReport report;
        report.outcome = run.outcome;
        report.verified = run.verified;
        tally.count(report);
    }
    EXPECT_EQ(tally.programmed, 3);
    EXPECT_EQ(tally.verified, 2);
    EXPECT_EQ(tally.failed, 4);
    EXPECT_EQ(tally.units(), 7);
}
