// A whole six-curve send and read-back over a pseudo-terminal against the
// simulated unit pacing its bytes at 19200 baud (10 bits a byte, both
// directions). Reported: wall time / the time the bytes need on the wire
// ("time/wire"), and the same for the program's commands replayed by a bare
// client that only writes, polls and reads, waiting the same 150 ms after
// opening ("floor/wire"): what the pseudo-terminal, the simulator and the
// machine cost by themselves. The program's own share ("program") is the
// difference of each pair. Three pairs, medians reported. "wire_s" is the
// line time itself: what a send takes at 19200 baud whatever the machine.
// The send of the changes moves one point of curve 1 on a unit that holds the
// project before, as a workshop does between two runs on the dyno. The backup
// read is what a write costs first on a unit not known: its whole image. The
// finish of a cut send writes, and reads back, what a send of another six
// curves cut after half its writes left missing ("Try again").
#include "Bench.h"
#include "BenchApp.h"
#include "ImageSession.h"
#include "PartlyWritten.h"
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

#include <algorithm>
#include <fcntl.h>
#include <poll.h>
#include <termios.h>
#include <thread>
#include <unistd.h>

namespace {

constexpr double kSecondsPerByte = 10.0 / 19200.0;

// Curves of four points, or of a point every `spacing` rpm on the same line
// (as a curve tuned on the dyno, or read back from a unit, has them).
Project SixCurves(int spacing = 0)
{
    const std::vector<CurvePoint> coarse = {{0, 5}, {4000, 25}, {9000, 32}, {16000, 30}};
    Project p;
    p.motornr = 150;
    p.curve_count = 6;
    p.expert.tooth_angle = 42.5f;
    for (IgnitionCurve& curve : p.curves) {
        curve.points = coarse;
        if (spacing > 0) {
            curve.points.clear();
            for (int rpm = 0; rpm <= 16000; rpm += spacing)
                curve.points.push_back({float(rpm), EvaluateCurve(coarse, rpm)});
        }
        curve.limiter = QStringLiteral("none");
    }
    return p;
}

// The point of curve 1 at 9000 rpm.
CurvePoint& PointAt9000(Project& p)
{
    for (CurvePoint& point : p.curves[0].points) {
        if (point.rpm == 9000.0f)
            return point;
    }
    return p.curves[0].points.front();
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
    std::vector<QByteArray> commands;

private:
    StepResult count(StepResult step)
    {
        if (step.command) {
            bytes += double(step.command->size());
            commands.push_back(*step.command);
        }
        return step;
    }
    SessionDriver& m_inner;
};

// Plays the commands on the line with nothing but write, poll and read;
// the seconds it took, or a negative number when the line failed.
double Replay(const QString& device, const std::vector<QByteArray>& commands)
{
    const int fd = ::open(device.toLocal8Bit().constData(), O_RDWR | O_NOCTTY);
    termios raw{};
    if (fd < 0 || ::tcgetattr(fd, &raw) != 0)
        return -1;
    ::cfmakeraw(&raw);
    ::tcsetattr(fd, TCSANOW, &raw);
    QElapsedTimer clock;
    clock.start();
    std::this_thread::sleep_for(std::chrono::milliseconds(150));
    bool ok = ::write(fd, "#;", 2) == 2;
    for (const QByteArray& command : commands) {
        ok = ok && ::write(fd, command.constData(), std::size_t(command.size())) ==
                       ssize_t(command.size());
        char last = 0;
        while (ok && last != ';') {
            pollfd poller{fd, POLLIN, 0};
            char buffer[64];
            const ssize_t n = ::poll(&poller, 1, 2000) > 0 ? ::read(fd, buffer, sizeof buffer) : -1;
            ok = n > 0;
            if (ok)
                last = buffer[n - 1];
        }
    }
    const double seconds = double(clock.nsecsElapsed()) / 1e9;
    ::close(fd);
    return ok ? seconds : -1;
}

double Median(std::vector<double> values)
{
    if (values.empty())
        return 0.0;
    const auto middle = values.begin() + std::ptrdiff_t(values.size() / 2);
    std::nth_element(values.begin(), middle, values.end());
    return *middle;
}

enum class Run
{
    Send,
    ReadBack,
    SendOfOneChange,
    BackupRead,
    FinishOfACutSend
};

// Ends the inner session's run after `replies` replies, as a line that went
// down would, but cleanly: the unit keeps what reached it.
class CutDriver : public SessionDriver
{
public:
    CutDriver(SessionDriver& inner, int replies) : m_inner(inner), m_left(replies) {}
    StepResult start() override { return m_inner.start(); }
    StepResult onReply(const QByteArray& reply) override
    {
        return --m_left > 0 ? m_inner.onReply(reply) : StepResult{};
    }

private:
    SessionDriver& m_inner;
    int m_left;
};

// Runs a session over the line; false when the line failed.
bool RunOverLine(const QString& device, SessionDriver& driver)
{
    SerialChannel line(device);
    SessionRunner runner(line, driver, 2000);
    QEventLoop loop;
    bool ok = false;
    QObject::connect(&runner, &SessionRunner::finished, [&](LinkFailure failure, const QString&) {
        ok = failure == LinkFailure::None;
        loop.quit();
    });
    QString error;
    if (!runner.start(&error))
        return false;
    loop.exec();
    return ok;
}

// The unit's image after a whole send of the project: what a send of the
// changes starts from.
UnitImage ImageAfterSend(const QString& device, const Project& project,
                         const EngineCatalogue& catalogue)
{
    SendSession session(project, catalogue, 7, LinkTransport::Serial, 0,
                        SendSession::Mode::SendAndVerify);
    UnitImage image;
    if (RunOverLine(device, session))
        image.registers = session.knownUnitRegisters();
    return image;
}

// Six other curves, sent over the unit holding the project as `image` and
// cut after half the writes: what the unit then holds, as the cut run
// leaves it known.
UnitImage CutSendLeaves(const QString& device, const UnitImage& image,
                        const EngineCatalogue& catalogue)
{
    Project other = SixCurves();
    for (IgnitionCurve& curve : other.curves) {
        for (CurvePoint& point : curve.points)
            point.advance -= 3.0f;
    }
    SendSession cut(other, catalogue, 7, LinkTransport::Serial, 0);
    CutDriver driver(cut, 5 + 1860 / 2);
    RunOverLine(device, driver);
    return PartlyWrittenImage(image, cut.writesMade());
}

// The file of a six-curve unit of engine 150, in `dir`.
QString WriteSixCurveUnit(const QTemporaryDir& dir)
{
    const QString unitFile = dir.filePath(QStringLiteral("unit.json"));
    QFile file(unitFile);
    file.open(QIODevice::WriteOnly);
    file.write(R"({"motor": 150, "curves": 6, "power_jets": 2, "registers": {"105": 6}})");
    return unitFile;
}

// Starts the simulated unit of `unitFile` at `baud`: its device, or none
// when it did not start.
QString StartSimulator(QProcess& simulator, const QString& unitFile, int baud)
{
    simulator.start(QStringLiteral(QUORVEL_CLI),
                    {QStringLiteral("simulate"), QStringLiteral("--unit-file"), unitFile,
                     QStringLiteral("--pace"), QString::number(baud)});
    if (!simulator.waitForReadyRead(10000))
        return QString();
    return QString::fromUtf8(simulator.readLine().trimmed());
}

void RunOverPty(benchmark::State& state, Run run, int spacing = 0)
{
    EnsureBenchApplication();
    QTemporaryDir dir;
    QProcess simulator;
    const QString device = StartSimulator(simulator, WriteSixCurveUnit(dir), 19200);
    if (device.isEmpty()) {
        state.SkipWithError("the simulator did not start");
        return;
    }
    const EngineCatalogue catalogue = BenchCatalogue();
    Project project = SixCurves(spacing);
    const float advanceAt9000 = PointAt9000(project).advance;
    UnitImage image;
    if (run == Run::SendOfOneChange || run == Run::FinishOfACutSend)
        image = ImageAfterSend(device, project, catalogue);
    std::vector<double> ratios;
    std::vector<double> floors;
    std::vector<double> wires;
    std::vector<QByteArray> commands; // the same in every run: one project, one unit
    double replayed = 0.0;
    for (auto _ : state) {
        // Every other pair replays first, so that neither side always runs
        // on a line that the other has just warmed up.
        const bool replayFirst = !commands.empty() && ratios.size() % 2 == 1;
        if (replayFirst)
            replayed = Replay(device, commands);
        // One point moved by a quarter degree, back and forth from run to run.
        PointAt9000(project).advance = advanceAt9000 + (ratios.size() % 2 == 0 ? 0.25f : 0.0f);
        const bool finish = run == Run::FinishOfACutSend;
        UnitImage left;
        if (finish)
            left = CutSendLeaves(device, image, catalogue);
        SendSession sendSession(project, catalogue, 7, LinkTransport::Serial, 0,
                                finish ? SendSession::Mode::SendAndVerify
                                       : SendSession::Mode::Send);
        if (run == Run::SendOfOneChange)
            sendSession.expectImage(image);
        if (finish)
            sendSession.expectImage(left);
        ReadBackSession readSession(project, catalogue, 7, QString(), LinkTransport::Serial, 0);
        ImageSession backupRead(ImageSession::Mode::Read, LinkTransport::Serial);
        CountingDriver counting(run == Run::ReadBack     ? static_cast<SessionDriver&>(readSession)
                                : run == Run::BackupRead ? static_cast<SessionDriver&>(backupRead)
                                                         : sendSession);
        QElapsedTimer clock;
        clock.start();
        if (!RunOverLine(device, counting)) {
            state.SkipWithError("the run failed");
            break;
        }
        const double seconds = double(clock.nsecsElapsed()) / 1e9;
        if (run == Run::SendOfOneChange)
            image.registers = sendSession.knownUnitRegisters();
        commands = counting.commands;
        if (!replayFirst)
            replayed = Replay(device, commands);
        const double wire = counting.bytes * kSecondsPerByte;
        ratios.push_back(seconds / wire);
        floors.push_back(replayed / wire);
        wires.push_back(wire);
        state.counters["bytes"] = counting.bytes;
        state.counters["writes"] = sendSession.writesSent();
    }
    // Medians: one stall of a shared machine moves a single run by hundredths.
    std::vector<double> shares;
    for (std::size_t i = 0; i < ratios.size(); ++i)
        shares.push_back(ratios[i] - floors[i]);
    state.counters["time/wire"] = Median(ratios);
    state.counters["floor/wire"] = Median(floors);
    state.counters["program"] = Median(shares);
    state.counters["wire_s"] = Median(wires);
    simulator.terminate();
    simulator.waitForFinished(5000);
}

void BM_SixCurveSendOverPty(benchmark::State& state)
{
    RunOverPty(state, Run::Send);
}
BENCHMARK(BM_SixCurveSendOverPty)->Iterations(3)->Unit(benchmark::kSecond);

// Argument: the curves' point spacing in rpm; 0 for four points a curve,
// whose point at 9000 rpm bends the curve from 4000 to 16000 rpm.
void BM_SixCurveSendOfOnePointOverPty(benchmark::State& state)
{
    RunOverPty(state, Run::SendOfOneChange, int(state.range(0)));
}
BENCHMARK(BM_SixCurveSendOfOnePointOverPty)
    ->Arg(0)
    ->Arg(500)
    ->Iterations(3)
    ->Unit(benchmark::kSecond);

void BM_SixCurveReadBackOverPty(benchmark::State& state)
{
    RunOverPty(state, Run::ReadBack);
}
BENCHMARK(BM_SixCurveReadBackOverPty)->Iterations(3)->Unit(benchmark::kSecond);

// What a write costs first on a unit not known: a read of its whole image.
void BM_SixCurveBackupReadOverPty(benchmark::State& state)
{
    RunOverPty(state, Run::BackupRead);
}
BENCHMARK(BM_SixCurveBackupReadOverPty)->Iterations(3)->Unit(benchmark::kSecond);

// "Try again" after a send of six other curves was cut halfway.
void BM_SixCurveFinishOfACutSendOverPty(benchmark::State& state)
{
    RunOverPty(state, Run::FinishOfACutSend);
}
BENCHMARK(BM_SixCurveFinishOfACutSendOverPty)->Iterations(3)->Unit(benchmark::kSecond);

} // namespace

// ---------------------------------------------------------------- a bench of several ports

namespace {

// A bench of one unit a port over `devices`, from the first look to the
// last unit's record: every unit kept, programmed, verified and logged. The
// seconds it took; negative when a unit did not go through.
double RunBenchOver(const std::vector<QString>& devices, const Project& project,
                    const EngineCatalogue& catalogue, const QString& folder)
{
    BenchJob job;
    job.project = &project;
    job.catalogue = &catalogue;
    job.brandFilter = 7;
    job.file = folder + QStringLiteral("/p.tbp");
    job.verify = true;
    job.historyRoot = folder + QStringLiteral("/Units/");
    job.docsFolder = folder + QLatin1Char('/');
    job.replyTimeoutMs = 2000;
    Bench bench(job, int(devices.size()), false);
    for (const QString& device : devices)
        bench.addPort(device, LinkTransport::Serial,
                      [device] { return std::make_unique<SerialChannel>(device); });
    bool allDone = true;
    QObject::connect(&bench, &Bench::unitEnded,
                     [&](const BenchRecord& record) { allDone = allDone && record.programmed(); });
    QEventLoop loop;
    QObject::connect(&bench, &Bench::over, &loop, &QEventLoop::quit);
    QElapsedTimer clock;
    clock.start();
    bench.start();
    if (!bench.isOver())
        loop.exec();
    const double seconds = double(clock.nsecsElapsed()) / 1e9;
    return allDone ? seconds : -1.0;
}

// Ports are lines of their own: eight units at once take as long as one.
// Argument: the simulated units' line speed in baud. Reported: the seconds
// of one unit alone and of eight at once, and their ratio, in one run.
void BM_BenchOfEightPortsOverPty(benchmark::State& state)
{
    EnsureBenchApplication();
    constexpr int kPorts = 8;
    QTemporaryDir dir;
    const QString unitFile = WriteSixCurveUnit(dir);
    std::vector<std::unique_ptr<QProcess>> simulators;
    std::vector<QString> devices;
    for (int i = 0; i < kPorts; ++i) {
        auto& simulator = simulators.emplace_back(std::make_unique<QProcess>());
        devices.push_back(StartSimulator(*simulator, unitFile, int(state.range(0))));
        if (devices.back().isEmpty()) {
            state.SkipWithError("a simulator did not start");
            return;
        }
    }
    const EngineCatalogue catalogue = BenchCatalogue();
    const Project project = SixCurves();
    for (auto _ : state) {
        const double one = RunBenchOver({devices.front()}, project, catalogue, dir.path());
        const double eight = RunBenchOver(devices, project, catalogue, dir.path());
        if (one < 0 || eight < 0) {
            state.SkipWithError("a unit did not go through");
            break;
        }
        state.counters["one_s"] = one;
        state.counters["eight_s"] = eight;
        state.counters["eight/one"] = eight / one;
    }
    for (auto& simulator : simulators) {
        simulator->terminate();
        simulator->waitForFinished(5000);
    }
}
BENCHMARK(BM_BenchOfEightPortsOverPty)
    ->Arg(19200)
    ->Arg(115200)
    ->Iterations(1)
    ->Unit(benchmark::kSecond);

} // namespace
