// Figures for the programming log: a line costs the same whatever the log
// holds, and benches logging at once each keep their lines.
#include "ProgrammingLog.h"

#include <benchmark/benchmark.h>
#include <QFile>
#include <QTemporaryDir>
#include <thread>
#include <vector>

namespace {

ProgrammingLogEntry BenchEntry(int run)
{
    ProgrammingLogEntry entry;
    entry.when = QDateTime::fromString(QStringLiteral("2026-05-04T09:30:00Z"), Qt::ISODate);
    entry.action = QStringLiteral("send");
    entry.port = QStringLiteral("COM1");
    entry.motorNr = 310;
    entry.engine = QStringLiteral("Valmora 300");
    entry.projectFile = QStringLiteral("bench-%1.tbp").arg(run);
    entry.registersWritten = 642;
    entry.verified = ProgrammingLogEntry::Verified::Yes;
    entry.seconds = 4.8;
    return entry;
}

// One line appended to a log that already holds state.range(0) lines.
void BM_LogAppendToALongLog(benchmark::State& state)
{
    QTemporaryDir dir;
    const QString path = ProgrammingLogPath(dir.path() + QLatin1Char('/'));
    QString reason;
    AppendToProgrammingLog(path, BenchEntry(0), &reason);
    {
        QFile log(path);
        log.open(QIODevice::Append);
        const QByteArray line = ProgrammingLogLine(BenchEntry(1)).toUtf8() + "\r\n";
        for (int i = 0; i < state.range(0); ++i)
            log.write(line);
    }
    int run = 0;
    for (auto _ : state) {
        if (!AppendToProgrammingLog(path, BenchEntry(++run), &reason))
            state.SkipWithError(qPrintable(reason));
    }
}
BENCHMARK(BM_LogAppendToALongLog)->Arg(0)->Arg(100000)->Unit(benchmark::kMicrosecond);

// 16 writers, each with its own open of the file (as 16 processes would
// have), append 1,008 lines at once; lines_lost must stay 0.
void BM_LogSixteenWritersAtOnce(benchmark::State& state)
{
    constexpr int kWriters = 16;
    constexpr int kRunsEach = 63;
    double lost = 0;
    for (auto _ : state) {
        state.PauseTiming();
        QTemporaryDir dir;
        const QString path = ProgrammingLogPath(dir.path() + QLatin1Char('/'));
        state.ResumeTiming();
        std::vector<std::thread> writers;
        for (int w = 0; w < kWriters; ++w) {
            writers.emplace_back([&path, w] {
                QString reason;
                for (int k = 0; k < kRunsEach; ++k)
                    AppendToProgrammingLog(path, BenchEntry(w * kRunsEach + k), &reason);
            });
        }
        for (std::thread& writer : writers)
            writer.join();
        state.PauseTiming();
        QFile log(path);
        log.open(QIODevice::ReadOnly);
        // The heading and one line a run.
        lost += double(1 + kWriters * kRunsEach - log.readAll().count('\n'));
        state.ResumeTiming();
    }
    state.counters["lines_lost"] = lost;
}
BENCHMARK(BM_LogSixteenWritersAtOnce)->Unit(benchmark::kMillisecond);

} // namespace
