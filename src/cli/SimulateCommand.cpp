#include "SimulateCommand.h"

#include "CliCommon.h"
#include "InputFile.h"
#include "Interrupts.h"
#include "PseudoTerminal.h"
#include "UnitSimulator.h"

#include <chrono>
#include <cstdio>
#include <QElapsedTimer>
#include <QFile>
#include <thread>

namespace {

const char kUsage[] =
    "usage: quorvel-cli simulate --unit-file UNIT.json [faults]\n"
    "Serves the simulated unit on a pseudo-terminal: prints its device path as the first\n"
    "line, then answers commands until interrupted. Faults, for testing what a line can do:\n"
    "  --split              send replies one byte at a time\n"
    "  --stray              send a stray byte before every reply\n"
    "  --garbage-every N    replace every Nth reply by bytes that are no frame\n"
    "  --silent-after N     answer N commands, then nothing\n"
    "  --silent-for MS      (with --silent-after) the silence lasts MS, as a cable pulled\n"
    "                       and plugged in again: nothing reaches the unit meanwhile\n"
    "  --delay MS           wait MS before every reply (a slow unit)\n"
    "  --vanish-after N     answer N commands, then close the device and end\n"
    "  --pace BAUD          take and give bytes at BAUD, 10 bits a byte (a real line's speed)\n"
    "  --stale TEXT         leave TEXT waiting on the line before the first client, as the\n"
    "                       late replies of an interrupted exchange would be\n"
    "  --plugged-while FILE the unit is in its socket while FILE exists: it answers nothing\n"
    "                       while FILE is away, and when FILE is back another unit is in\n"
    "                       place, from the unit file FILE names, else from UNIT.json\n";

struct Faults
{
    bool split = false;
    bool stray = false;
    int garbageEvery = 0;
    int silentAfter = -1;
    int silentForMs = 0;
    int delayMs = 0;
    int vanishAfter = -1;
    int baud = 0;
    QByteArray stale;
    QString pluggedWhile;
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
void Send(PseudoTerminal& pty, const QByteArray& bytes, const Faults& faults, PacedLine& line)
{
    if (line.paced() && !faults.split) {
        // The reader needs the whole frame anyway: the bytes go out when the last would have
        // arrived.
        line.pass(bytes.size());
        pty.write(bytes);
        return;
    }
    const bool oneByOne = faults.split;
    for (qsizetype i = 0; i < bytes.size();) {
        const qsizetype n = oneByOne ? 1 : bytes.size() - i;
        line.pass(n);
        const qsizetype written = pty.write(bytes.constData() + i, n);
        if (written <= 0)
            return;
        i += written;
        if (faults.split)
            Sleep(0.002);
    }
}

// The fault a whole-number option sets.
std::optional<int Faults::*> NumberFault(const QString& option)
{
    static const std::pair<const char*, int Faults::*> kFaults[] = {
        {"--garbage-every", &Faults::garbageEvery}, {"--silent-after", &Faults::silentAfter},
        {"--silent-for", &Faults::silentForMs},     {"--delay", &Faults::delayMs},
        {"--vanish-after", &Faults::vanishAfter},   {"--pace", &Faults::baud}};
    for (const auto& [name, field] : kFaults) {
        if (option == QLatin1String(name))
            return field;
    }
    return std::nullopt;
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
        else if (a == QLatin1String("--plugged-while") && i + 1 < args.size())
            f.pluggedWhile = args[++i];
        else if (a == QLatin1String("--split"))
            f.split = true;
        else if (a == QLatin1String("--stray"))
            f.stray = true;
        else if (const auto field = NumberFault(a)) {
            if (!number(f.*(*field)))
                return std::nullopt;
        } else {
            Fail(
                QStringLiteral("unknown argument '%1' (see 'quorvel-cli simulate --help')").arg(a));
            return std::nullopt;
        }
    }
    return f;
}

// The unit the file describes; nothing (and the reason on stderr) when it cannot be read.
std::optional<UnitSimulator> ReadUnit(const QString& unitFile)
{
    if (unitFile.isEmpty()) {
        Fail(QStringLiteral("--unit-file is missing"));
        return std::nullopt;
    }
    QString error;
    const auto json = ReadInputFile(unitFile, UnitConfig::kMaxFileBytes, &error);
    if (!json) {
        Fail(QStringLiteral("cannot read %1: %2").arg(unitFile, error));
        return std::nullopt;
    }
    const auto config = UnitConfig::FromJson(*json, &error);
    if (!config) {
        Fail(QStringLiteral("%1 is not a unit file: %2").arg(unitFile, error));
        return std::nullopt;
    }
    return UnitSimulator(*config);
}

// The unit's side of the line: takes commands as they arrive and answers
// each whole one as the faults say.
class UnitServer
{
public:
    UnitServer(PseudoTerminal& pty, UnitSimulator& unit, const Faults& faults, QString unitFile)
        : m_pty(pty), m_unit(unit), m_faults(faults), m_line(faults.baud),
          m_unitFile(std::move(unitFile))
    {
    }

    // Until stopped, or until the unit vanishes as the faults say.
    void run()
    {
        while (!StopRequested()) {
            char buffer[256];
            const qsizetype n = m_pty.read(buffer, sizeof buffer, 100);
            for (qsizetype i = 0; i < n; ++i) {
                if (!take(buffer[i]))
                    return;
            }
        }
    }

private:
    // False once the unit has vanished.
    bool take(char c)
    {
        if (c == '#')
            m_command.clear();
        if (m_command.size() < 32)
            m_command += c;
        if (c != ';' || !m_command.startsWith('#'))
            return true;
        const QByteArray whole = m_command;
        m_command.clear();
        return answer(whole);
    }

    bool answer(const QByteArray& command)
    {
        const Faults& f = m_faults;
        // The unit takes the command at the line's speed before it answers.
        m_line.pass(command.size());
        if (inOutage() || !inSocket())
            return true; // the line is down: nothing reaches the unit
        const auto reply = m_unit.respond(command);
        if (!reply)
            return true;
        if (f.vanishAfter >= 0 && m_answered >= f.vanishAfter)
            return false;
        if (f.silentAfter >= 0 && !m_outageOver && m_answered >= f.silentAfter) {
            // The command reached the unit; its answer is lost.
            if (f.silentForMs > 0)
                m_outage.start();
            return true;
        }
        ++m_answered;
        Sleep(f.delayMs / 1000.0);
        if (f.stray)
            Send(m_pty, "x", f, m_line);
        const bool garbage = f.garbageEvery > 0 && m_answered % f.garbageEvery == 0;
        Send(m_pty, garbage ? QByteArray("@@zz") : *reply, f, m_line);
        return true;
    }

    // Whether a unit is in the socket (--plugged-while); one put in after the
    // socket was empty is another unit, as its file describes it.
    bool inSocket()
    {
        const QString& plug = m_faults.pluggedWhile;
        if (plug.isEmpty())
            return true;
        if (!QFile::exists(plug)) {
            m_unplugged = true;
            return false;
        }
        if (m_unplugged) {
            m_unplugged = false;
            QFile named(plug);
            const QString file = named.open(QIODevice::ReadOnly)
                                     ? QString::fromLocal8Bit(named.readAll()).trimmed()
                                     : QString();
            if (auto next = ReadUnit(file.isEmpty() ? m_unitFile : file))
                m_unit = std::move(*next);
        }
        return true;
    }

    // Whether the line is down for --silent-for; after it, the unit answers again.
    bool inOutage()
    {
        if (!m_outage.isValid())
            return false;
        if (m_outage.elapsed() < m_faults.silentForMs)
            return true;
        m_outage.invalidate();
        m_outageOver = true;
        return false;
    }

    PseudoTerminal& m_pty;
    UnitSimulator& m_unit;
    const Faults& m_faults;
    PacedLine m_line;
    QByteArray m_command;
    int m_answered = 0;
    QElapsedTimer m_outage;
    bool m_outageOver = false;
    QString m_unitFile;
    bool m_unplugged = false;
};

} // namespace

int RunSimulateCommand(const QStringList& args)
{
    if (WantsHelp(args)) {
        PrintOut(QByteArray(kUsage));
        return kExitOk;
    }
    if (!PseudoTerminal::available())
        return Fail(
            QStringLiteral("simulate needs a pseudo-terminal, which this system does not have"));
    QString unitFile;
    const auto faults = ParseFaults(args, unitFile);
    if (!faults)
        return kExitUsage;
    auto unit = ReadUnit(unitFile);
    if (!unit)
        return kExitUsage;
    PseudoTerminal pty;
    if (!pty.open())
        return Fail(QStringLiteral("cannot make a pseudo-terminal")), kExitLinkFailed;
    if (!faults->stale.isEmpty())
        pty.write(faults->stale);
    std::printf("%s\n", pty.device().toLocal8Bit().constData());
    std::fflush(stdout);
    CatchStopRequests();
    UnitServer(pty, *unit, *faults, unitFile).run();
    return kExitOk;
}
