// A whole six-curve send and read-back over a pseudo-terminal against the
// simulated unit pacing its bytes at 19200 baud (10 bits a byte, both
// directions). Reported: wall time / the time the bytes need on the wire.
#include "BenchApp.h"
#include "ReadBackSession.h"
#include "SendSession.h"
#include "SerialChannel.h"
#include "SessionRunner.h"

#include <benchmark/benchmark.h>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QProcess>
#include <QTemporaryDir>

namespace {

constexpr double kSecondsPerByte = 10.0 / 19200.0;

Project SixCurves()
{
    Project p;
    p.motornr = 150;
    p.curve_count = 6;
    p.expert.tooth_angle = 42.5f;
    for (IgnitionCurve& curve : p.curves) {
        curve.points = {{0, 5}, {4000, 25}, {9000, 32}, {16000, 30}};
        curve.limiter = QStringLiteral("none");
    }
    return p;
}

// Counts the bytes both ways as they pass.
class CountingDriver : public SessionDriver
{
public:
    explicit CountingDriver(SessionDriver& inner) : m_inner(inner) {}
    StepResult start() override { return count(m_inner.start()); }
    StepResult onReply(const QByteArray& reply) override
    {
        bytes += double(reply.size());
        return count(m_inner.onReply(reply));
    }
    double bytes = 2; // the resync frame

private:
    StepResult count(StepResult step)
    {
        if (step.command)
            bytes += double(step.command->size());
        return step;
    }
    SessionDriver& m_inner;
};

void RunOverPty(benchmark::State& state, bool send)
{
    EnsureBenchApplication();
    QTemporaryDir dir;
    const QString unitFile = dir.filePath(QStringLiteral("unit.json"));
    QFile file(unitFile);
    file.open(QIODevice::WriteOnly);
    file.write(R"({"motor": 150, "curves": 6, "power_jets": 2, "registers": {"105": 6}})");
    file.close();
    QProcess simulator;
    simulator.start(QStringLiteral(QUORVEL_CLI),
                    {QStringLiteral("simulate"), QStringLiteral("--unit-file"), unitFile,
                     QStringLiteral("--pace"), QStringLiteral("19200")});
    if (!simulator.waitForReadyRead(10000)) {
        state.SkipWithError("the simulator did not start");
        return;
    }
    const QString device = QString::fromUtf8(simulator.readLine().trimmed());
    const EngineCatalogue catalogue = BenchCatalogue();
    double ratio = 0.0;
    for (auto _ : state) {
        Project project = SixCurves();
        SerialChannel line(device);
        SendSession sendSession(project, catalogue, 7, LinkTransport::Serial, 0);
        ReadBackSession readSession(project, catalogue, 7, QString(), LinkTransport::Serial, 0);
        DriverFor<SendSession> sendDriver(sendSession);
        DriverFor<ReadBackSession> readDriver(readSession);
        CountingDriver counting(send ? static_cast<SessionDriver&>(sendDriver) : readDriver);
        SessionRunner runner(line, counting, 2000);
        QEventLoop loop;
        bool ok = false;
        QObject::connect(&runner, &SessionRunner::finished,
                         [&](LinkFailure failure, const QString&) {
                             ok = failure == LinkFailure::None;
                             loop.quit();
                         });
        QElapsedTimer clock;
        clock.start();
        QString error;
        if (!runner.start(&error)) {
            state.SkipWithError(error.toStdString().c_str());
            break;
        }
        loop.exec();
        const double seconds = double(clock.nsecsElapsed()) / 1e9;
        if (!ok) {
            state.SkipWithError("the run failed");
            break;
        }
        ratio = seconds / (counting.bytes * kSecondsPerByte);
        state.counters["bytes"] = counting.bytes;
    }
    state.counters["time/wire"] = ratio;
    simulator.terminate();
    simulator.waitForFinished(5000);
}

void BM_SixCurveSendOverPty(benchmark::State& state)
{
    RunOverPty(state, true);
}
BENCHMARK(BM_SixCurveSendOverPty)->Iterations(1)->Unit(benchmark::kSecond);

void BM_SixCurveReadBackOverPty(benchmark::State& state)
{
    RunOverPty(state, false);
}
BENCHMARK(BM_SixCurveReadBackOverPty)->Iterations(1)->Unit(benchmark::kSecond);

} // namespace
