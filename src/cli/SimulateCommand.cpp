#include "SimulateCommand.h"

#include "CliCommon.h"
#include "UnitSimulator.h"

#include <chrono>
#include <csignal>
#include <cstdio>
#include <fcntl.h>
#include <poll.h>
#include <QFile>
#include <termios.h>
#include <thread>
#include <unistd.h>

namespace {

const char kUsage[] =
    "usage: quorvel-cli simulate --unit-file UNIT.json [faults]\n"
    "Serves the simulated unit on a pseudo-terminal: prints its device path as the first\n"
    "line, then answers commands until interrupted. Faults, for testing what a line can do:\n"
    "  --split              send replies one byte at a time\n"
    "  --stray              send a stray byte before every reply\n"
    "  --garbage-every N    replace every Nth reply by bytes that are no frame\n"
    "  --silent-after N     answer N commands, then nothing\n"
    "  --delay MS           wait MS before every reply (a slow unit)\n"
    "  --vanish-after N     answer N commands, then close the device and end\n"
    "  --pace BAUD          take and give bytes at BAUD, 10 bits a byte (a real line's speed)\n"
    "  --stale TEXT         leave TEXT waiting on the line before the first client, as the\n"
    "                       late replies of an interrupted exchange would be\n";

volatile std::sig_atomic_t g_stop = 0;

void OnStop(int)
{
    g_stop = 1;
}

struct Faults
{
    bool split = false;
    bool stray = false;
    int garbageEvery = 0;
    int silentAfter = -1;
    int delayMs = 0;
    int vanishAfter = -1;
    int baud = 0;
    QByteArray stale;
};

using Clock = std::chrono::steady_clock;

void Sleep(double seconds)
{
    if (seconds > 0)
        std::this_thread::sleep_for(std::chrono::duration<double>(seconds));
}

// The time on a line at a given speed: bytes occupy it one after the other,
// so pauses are measured from when the line is free, not added up sleep by
// sleep (which would make the simulated line slower than a real one).
class PacedLine
{
public:
    explicit PacedLine(int baud) : m_perByte(baud > 0 ? 10.0 / baud : 0.0) {}
    bool paced() const { return m_perByte > 0; }
    // Waits until `bytes` more bytes have passed on the line.
    void pass(qsizetype bytes)
    {
        if (!paced())
            return;
        const auto now = Clock::now();
        if (m_free < now)
            m_free = now;
        m_free += std::chrono::duration_cast<Clock::duration>(
            std::chrono::duration<double>(m_perByte * double(bytes)));
        // A sleep wakes late by a scheduler tick; the last stretch is waited
        // out exactly so that the line is no slower than a real one.
        std::this_thread::sleep_until(m_free - std::chrono::microseconds(400));
        while (Clock::now() < m_free) {
        }
    }

private:
    double m_perByte;
    Clock::time_point m_free = Clock::now();
};

// Writes bytes to the unit's side of the line, paced or split when asked.
void Send(int fd, const QByteArray& bytes, const Faults& faults, PacedLine& line)
{
    if (line.paced() && !faults.split) {
        // The reader needs the whole frame anyway: the bytes go out when the last would have
        // arrived.
        line.pass(bytes.size());
        [[maybe_unused]] const ssize_t written =
            ::write(fd, bytes.constData(), std::size_t(bytes.size()));
        return;
    }
    const bool oneByOne = faults.split;
    for (qsizetype i = 0; i < bytes.size();) {
        const qsizetype n = oneByOne ? 1 : bytes.size() - i;
        line.pass(n);
        const ssize_t written = ::write(fd, bytes.constData() + i, std::size_t(n));
        if (written <= 0)
            return;
        i += written;
        if (faults.split)
            Sleep(0.002);
    }
}

std::optional<Faults> ParseFaults(const QStringList& args, QString& unitFile)
{
    Faults f;
    for (qsizetype i = 0; i < args.size(); ++i) {
        const QString& a = args[i];
        auto number = [&](int& into) {
            bool ok = false;
            into = i + 1 < args.size() ? args[++i].toInt(&ok) : 0;
            if (!ok || into < 0)
                Fail(QStringLiteral("%1 takes a whole number").arg(a));
            return ok && into >= 0;
        };
        if (a == QLatin1String("--unit-file") && i + 1 < args.size())
            unitFile = args[++i];
        else if (a == QLatin1String("--stale") && i + 1 < args.size())
            f.stale = args[++i].toLatin1();
        else if (a == QLatin1String("--split"))
            f.split = true;
        else if (a == QLatin1String("--stray"))
            f.stray = true;
        else if (a == QLatin1String("--garbage-every")) {
            if (!number(f.garbageEvery))
                return std::nullopt;
        } else if (a == QLatin1String("--silent-after")) {
            if (!number(f.silentAfter))
                return std::nullopt;
        } else if (a == QLatin1String("--delay")) {
            if (!number(f.delayMs))
                return std::nullopt;
        } else if (a == QLatin1String("--vanish-after")) {
            if (!number(f.vanishAfter))
                return std::nullopt;
        } else if (a == QLatin1String("--pace")) {
            if (!number(f.baud))
                return std::nullopt;
        } else {
            Fail(
                QStringLiteral("unknown argument '%1' (see 'quorvel-cli simulate --help')").arg(a));
            return std::nullopt;
        }
    }
    return f;
}

} // namespace

int RunSimulateCommand(const QStringList& args)
{
    if (WantsHelp(args)) {
        PrintOut(QByteArray(kUsage));
        return kExitOk;
    }
    QString unitFile;
    const auto faults = ParseFaults(args, unitFile);
    if (!faults)
        return kExitUsage;
    QFile file(unitFile);
    if (unitFile.isEmpty() || !file.open(QIODevice::ReadOnly))
        return Fail(unitFile.isEmpty()
                        ? QStringLiteral("--unit-file is missing")
                        : QStringLiteral("cannot read %1: %2").arg(unitFile, file.errorString()));
    QString error;
    const auto config = UnitConfig::FromJson(file.readAll(), &error);
    if (!config)
        return Fail(QStringLiteral("%1 is not a unit file: %2").arg(unitFile, error));
    UnitSimulator unit(*config);

    const int master = ::posix_openpt(O_RDWR | O_NOCTTY);
    if (master < 0 || ::grantpt(master) != 0 || ::unlockpt(master) != 0)
        return Fail(QStringLiteral("cannot make a pseudo-terminal")), kExitLinkFailed;
    const QByteArray device = ::ptsname(master);
    // Holding the other side open keeps the line up between clients, raw so
    // that nothing is echoed or translated before a client opens it.
    const int slave = ::open(device.constData(), O_RDWR | O_NOCTTY);
    termios raw{};
    if (slave >= 0 && ::tcgetattr(slave, &raw) == 0) {
        ::cfmakeraw(&raw);
        ::tcsetattr(slave, TCSANOW, &raw);
    }
    if (!faults->stale.isEmpty()) {
        [[maybe_unused]] const ssize_t written =
            ::write(master, faults->stale.constData(), std::size_t(faults->stale.size()));
    }
    std::printf("%s\n", device.constData());
    std::fflush(stdout);
    std::signal(SIGINT, OnStop);
    std::signal(SIGTERM, OnStop);

    const Faults& f = *faults;
    PacedLine line(f.baud);
    QByteArray command;
    int answered = 0;
    while (!g_stop) {
        pollfd poller{master, POLLIN, 0};
        if (::poll(&poller, 1, 100) <= 0)
            continue;
        char buffer[256];
        const ssize_t n = ::read(master, buffer, sizeof buffer);
        if (n <= 0)
            continue;
        for (ssize_t i = 0; i < n; ++i) {
            const char c = buffer[i];
            if (c == '#')
                command.clear();
            if (command.size() < 32)
                command += c;
            if (c != ';' || !command.startsWith('#'))
                continue;
            const QByteArray whole = command;
            command.clear();
            // The unit takes the command at the line's speed before it answers.
            line.pass(whole.size());
            const auto reply = unit.respond(whole);
            if (!reply)
                continue;
            if (f.vanishAfter >= 0 && answered >= f.vanishAfter) {
                ::close(master);
                if (slave >= 0)
                    ::close(slave);
                return kExitOk;
            }
            if (f.silentAfter >= 0 && answered >= f.silentAfter)
                continue;
            ++answered;
            Sleep(f.delayMs / 1000.0);
            if (f.stray)
                Send(master, "x", f, line);
            const bool garbage = f.garbageEvery > 0 && answered % f.garbageEvery == 0;
            Send(master, garbage ? QByteArray("@@zz") : *reply, f, line);
        }
    }
    ::close(master);
    if (slave >= 0)
        ::close(slave);
    return kExitOk;
}
