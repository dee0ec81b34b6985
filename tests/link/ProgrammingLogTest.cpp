// The workshop's programming log: one whole CSV line a run.
#include "ProgrammingLog.h"
#include "TestSupport.h"
#include "TestSystem.h"

#include <atomic>
#include <gtest/gtest.h>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTimeZone>
#include <thread>
#include <vector>

namespace {

ProgrammingLogEntry Entry(const QString& project)
{
    ProgrammingLogEntry e;
    e.when = QDateTime(QDate(2026, 5, 4), QTime(9, 30, 0), QTimeZone::utc());
    e.action = QStringLiteral("send");
    e.outcome = ProgrammingLogEntry::Outcome::Done;
    e.port = QStringLiteral("COM1");
    e.unitMotorNr = 0;
    e.projectMotorNr = 310;
    e.projectEngine = QStringLiteral("Valmora Régate 300");
    e.fingerprintBefore = QStringLiteral("1a2b3c4d");
    e.file = project;
    e.unsavedChanges = true;
    e.registersWritten = 12;
    e.verified = ProgrammingLogEntry::Verified::Written;
    e.seconds = 0.24;
    return e;
}

} // namespace

// A unit without an engine number takes engine 310: both are said, as is a
// project sent with changes not in its file.
TEST(ProgrammingLog, fieldsThatHoldASeparatorAreQuoted)
{
    const struct
    {
        const char* project;
        const char* field;
    } cases[] = {
        {"/p/plain.tbp", "/p/plain.tbp"},
        {"/p/a,b.tbp", "\"/p/a,b.tbp\""},
        {"/p/say \"hi\".tbp", "\"/p/say \"\"hi\"\".tbp\""},
        {"/p/two\nlines.tbp", "\"/p/two\nlines.tbp\""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ProgrammingLogLine(Entry(QString::fromUtf8(c.project))),
                  QStringLiteral("2026-05-04T09:30:00+00:00,send,done,COM1,0,,310,Valmora Régate "
                                 "300,1a2b3c4d,,%1,yes,12,the written ones,0.2,")
                      .arg(QString::fromUtf8(c.field)));
        // And read back as it was written: a unit's history lists its runs so.
        const auto read =
            ParseProgrammingLogLine(ProgrammingLogLine(Entry(QString::fromUtf8(c.project))));
        ASSERT_TRUE(read);
        EXPECT_EQ(ProgrammingLogLine(*read),
                  ProgrammingLogLine(Entry(QString::fromUtf8(c.project))));
        EXPECT_EQ(read->file, QString::fromUtf8(c.project));
    }
    EXPECT_FALSE(ParseProgrammingLogLine(QString::fromLatin1(ProgrammingLogHeading())));
    EXPECT_FALSE(ParseProgrammingLogLine(QStringLiteral("2026-05-04T09:30:00,send,1882,yes")));
}

// Each outcome and what was verified has its word; a unit never read has no engine.
TEST(ProgrammingLog, everyOutcomeHasItsWord)
{
    using Outcome = ProgrammingLogEntry::Outcome;
    using Verified = ProgrammingLogEntry::Verified;
    const struct
    {
        Outcome outcome;
        Verified verified;
        const char* words;
    } cases[] = {
        {Outcome::Done, Verified::All, ",done,COM1,,"},
        {Outcome::Refused, Verified::None, ",refused,COM1,,"},
        {Outcome::Failed, Verified::None, ",failed,COM1,,"},
        {Outcome::Stopped, Verified::None, ",stopped,COM1,,"},
        {Outcome::PartlyWritten, Verified::None, ",partly written,COM1,,"},
    };
    for (const auto& c : cases) {
        ProgrammingLogEntry e = Entry(QStringLiteral("p.tbp"));
        e.outcome = c.outcome;
        e.verified = c.verified;
        e.unitMotorNr = -1;
        const QString line = ProgrammingLogLine(e);
        EXPECT_TRUE(line.contains(QLatin1String(c.words))) << line.toStdString();
        EXPECT_TRUE(line.endsWith(c.verified == Verified::All ? QStringLiteral(",all,0.2,")
                                                              : QStringLiteral(",none,0.2,")))
            << line.toStdString();
    }
}

TEST(ProgrammingLog, eachRunAddsOneWholeLineUnderTheHeading)
{
    QTemporaryDir dir;
    const QString path = ProgrammingLogPath(dir.path() + QLatin1Char('/'));
    QString reason;
    ASSERT_TRUE(AppendToProgrammingLog(path, Entry(QStringLiteral("a.tbp")), &reason));
    ASSERT_TRUE(AppendToProgrammingLog(path, Entry(QStringLiteral("b.tbp")), &reason));
    const QList<QByteArray> lines = ReadFile(path).split('\n');
    ASSERT_EQ(lines.size(), 4); // heading, two runs, the last line's end
    EXPECT_EQ(lines[0], ProgrammingLogHeading() + '\r');
    EXPECT_TRUE(lines[2].contains(",b.tbp,"));

    // A log someone ended without a line end still gets whole lines.
    WriteFile(path, ReadFile(path).chopped(2));
    ASSERT_TRUE(AppendToProgrammingLog(path, Entry(QStringLiteral("c.tbp")), &reason));
    EXPECT_TRUE(ReadFile(path).endsWith(",c.tbp,yes,12,the written ones,0.2,\r\n"));
    EXPECT_EQ(ReadFile(path).count('\n'), 4);

    EXPECT_FALSE(AppendToProgrammingLog(dir.filePath(QStringLiteral("none/log.csv")),
                                        Entry(QStringLiteral("d.tbp")), &reason));
    EXPECT_FALSE(reason.isEmpty());
}

// A log of the columns of before is continued: its lines stay as they are,
// and the new heading stands once before the first line of these columns.
TEST(ProgrammingLog, aLogOfTheColumnsOfBeforeIsContinuedUnderTheNewHeading)
{
    QTemporaryDir dir;
    const QString path = ProgrammingLogPath(dir.path() + QLatin1Char('/'));
    const QByteArray old =
        "date and time,action,port,engine number,engine,project file,"
        "registers written,verified,seconds\r\n"
        "2026-05-01T10:00:00+02:00,send,COM1,310,Valmora,/p/a.tbp,642,yes,4.8\r\n";
    WriteFile(path, old);
    QString reason;
    ASSERT_TRUE(AppendToProgrammingLog(path, Entry(QStringLiteral("b.tbp")), &reason));
    ASSERT_TRUE(AppendToProgrammingLog(path, Entry(QStringLiteral("c.tbp")), &reason));
    const QByteArray log = ReadFile(path);
    ASSERT_TRUE(log.startsWith(old));
    const QList<QByteArray> added = log.mid(old.size()).split('\n');
    ASSERT_EQ(added.size(), 4) << log.constData(); // heading, two runs, the last line's end
    EXPECT_EQ(added[0], ProgrammingLogHeading() + '\r');
    EXPECT_TRUE(added[2].contains(",c.tbp,"));
}

// The unit id came last: a log whose lines have none is continued under the
// heading that names it, and its lines still read, without an id.
TEST(ProgrammingLog, aLogWithoutUnitIdsIsContinuedUnderTheHeadingThatHasThem)
{
    QTemporaryDir dir;
    const QString path = ProgrammingLogPath(dir.path() + QLatin1Char('/'));
    const QByteArray line = "2026-05-04T09:30:00+00:00,send,done,COM1,0,,310,Valmora,1a2b3c4d,,"
                            "\"/p/a,b.tbp\",yes,12,all,0.2";
    const QByteArray old =
        ProgrammingLogHeading().chopped(int(sizeof ",unit id") - 1) + "\r\n" + line + "\r\n";
    WriteFile(path, old);
    const auto read = ParseProgrammingLogLine(QString::fromLatin1(line));
    ASSERT_TRUE(read);
    EXPECT_EQ(read->file, QStringLiteral("/p/a,b.tbp"));
    EXPECT_TRUE(read->unitId.isEmpty());

    ProgrammingLogEntry entry = Entry(QStringLiteral("b.tbp"));
    entry.unitId = QStringLiteral("SN 0042, rack 3");
    QString reason;
    ASSERT_TRUE(AppendToProgrammingLog(path, entry, &reason));
    ASSERT_TRUE(AppendToProgrammingLog(path, entry, &reason));
    const QList<QByteArray> added = ReadFile(path).mid(old.size()).split('\n');
    ASSERT_EQ(added.size(), 4); // heading, two runs, the last line's end
    EXPECT_EQ(added[0], ProgrammingLogHeading() + '\r');
    EXPECT_TRUE(added[2].endsWith(",\"SN 0042, rack 3\"\r"));
    const auto again = ParseProgrammingLogLine(QString::fromUtf8(added[2].chopped(1)));
    ASSERT_TRUE(again);
    EXPECT_EQ(again->unitId, entry.unitId);
}

// Opening a pipe to read it would wait for ever, after the unit was
// programmed; a link would have the log rewrite whatever it names.
TEST(ProgrammingLog, aLinkAPipeOrADeviceInTheLogsPlaceIsRefusedAtOnce)
{
    QTemporaryDir dir;
    const QString fifo = dir.filePath(QStringLiteral("ProgrammingLog.csv"));
    if (!MakeNamedPipe(fifo))
        GTEST_SKIP() << kNoNamedPipes;
    const QString target = dir.filePath(QStringLiteral("passwd"));
    WriteFile(target, "root:x:0:0\n");
    const QString link = dir.filePath(QStringLiteral("linked.csv"));
    ASSERT_TRUE(QFile::link(target, link));
    const QString dangling = dir.filePath(QStringLiteral("dangling.csv"));
    ASSERT_TRUE(QFile::link(dir.filePath(QStringLiteral("nothing")), dangling));
    for (const QString& path : {fifo, QStringLiteral("/dev/null"), link, dangling}) {
        QString reason;
        EXPECT_FALSE(AppendToProgrammingLog(path, Entry(QStringLiteral("a.tbp")), &reason));
        EXPECT_EQ(reason, QStringLiteral("it is not a regular file")) << path.toStdString();
    }
    EXPECT_EQ(ReadFile(target), "root:x:0:0\n");
    EXPECT_FALSE(QFileInfo::exists(dir.filePath(QStringLiteral("nothing"))));
}

// Runs finishing at the same moment each keep their line: the log is only
// ever appended to under a lock, never read and replaced.
TEST(ProgrammingLog, runsLoggingAtOnceKeepEveryLine)
{
    QTemporaryDir dir;
    const QString path = ProgrammingLogPath(dir.path() + QLatin1Char('/'));
    constexpr int kWriters = 16;
    constexpr int kRunsEach = 40;
    std::vector<std::thread> writers;
    std::atomic<int> failed = 0;
    for (int w = 0; w < kWriters; ++w) {
        writers.emplace_back([&, w] {
            for (int k = 0; k < kRunsEach; ++k) {
                QString reason;
                if (!AppendToProgrammingLog(path, Entry(QStringLiteral("w%1-%2.tbp").arg(w).arg(k)),
                                            &reason))
                    ++failed;
            }
        });
    }
    for (std::thread& writer : writers)
        writer.join();
    EXPECT_EQ(failed, 0);
    const QList<QByteArray> lines = ReadFile(path).split('\n');
    ASSERT_EQ(lines.size(), 1 + kWriters * kRunsEach + 1); // heading, runs, the last line's end
    EXPECT_TRUE(lines[0].startsWith("date and time,"));
    for (qsizetype i = 1; i + 1 < lines.size(); ++i)
        EXPECT_TRUE(lines[i].endsWith(",12,the written ones,0.2,\r")) << lines[i].constData();
}
