// The workshop's programming log: one whole CSV line a run.
#include "ProgrammingLog.h"
#include "TestSupport.h"

#include <gtest/gtest.h>
#include <QFile>
#include <QTemporaryDir>
#include <QTimeZone>
#include <sys/stat.h>

namespace {

ProgrammingLogEntry Entry(const QString& project)
{
    ProgrammingLogEntry e;
    e.when = QDateTime(QDate(2026, 5, 4), QTime(9, 30, 0), QTimeZone::utc());
    e.action = QStringLiteral("send");
    e.port = QStringLiteral("COM1");
    e.motorNr = 310;
    e.engine = QStringLiteral("Valmora Régate 300");
    e.projectFile = project;
    e.registersWritten = 12;
    e.verified = ProgrammingLogEntry::Verified::Yes;
    e.seconds = 0.24;
    return e;
}

} // namespace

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
                  QStringLiteral(
                      "2026-05-04T09:30:00+00:00,send,COM1,310,Valmora Régate 300,%1,12,yes,0.2")
                      .arg(QString::fromUtf8(c.field)));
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
    EXPECT_TRUE(lines[0].startsWith("date and time,action,port,"));
    EXPECT_TRUE(lines[2].contains(",b.tbp,"));

    // A log someone ended without a line end still gets whole lines.
    WriteFile(path, ReadFile(path).chopped(2));
    ASSERT_TRUE(AppendToProgrammingLog(path, Entry(QStringLiteral("c.tbp")), &reason));
    EXPECT_TRUE(ReadFile(path).endsWith(",c.tbp,12,yes,0.2\r\n"));
    EXPECT_EQ(ReadFile(path).count('\n'), 4);

    EXPECT_FALSE(AppendToProgrammingLog(dir.filePath(QStringLiteral("none/log.csv")),
                                        Entry(QStringLiteral("d.tbp")), &reason));
    EXPECT_FALSE(reason.isEmpty());
}

// Opening a pipe to read it would wait for ever, after the unit was programmed.
TEST(ProgrammingLog, aPipeOrADeviceInTheLogsPlaceIsRefusedAtOnce)
{
    QTemporaryDir dir;
    const QString fifo = dir.filePath(QStringLiteral("ProgrammingLog.csv"));
    ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    for (const QString& path : {fifo, QStringLiteral("/dev/null")}) {
        QString reason;
        EXPECT_FALSE(AppendToProgrammingLog(path, Entry(QStringLiteral("a.tbp")), &reason));
        EXPECT_EQ(reason, QStringLiteral("it is not a regular file"));
    }
}
