/*
 * Tells the operator how a bench run goes, with a status board on stderr, a text line for a unit
 * and a CSV report. State changes enter through changed(), which at a terminal starts a short
 * timer that ends in draw(), and elsewhere prints a line at once. The board reads the bench afresh
 * at each draw and remembers how many lines it has on screen, which erase() needs to take them
 * away. The report is checked by usable() and grows by add(), and both go by the same heading.
 */
#include "BenchOutput.h"

#include "CliCommon.h"
#include "FileError.h"
#include "FileSaving.h"
#include "LockedAppend.h"
#include "TerminalCheck.h"

#include <cstdio>
#include <cstring>
#include <QFile>

namespace {

void Err(const QString& text)
{
    std::fputs(text.toUtf8().constData(), stderr);
}

} // namespace

// Keeps a reference to the bench, which must outlive the board.
StatusBoard::StatusBoard(const Bench& bench, QObject* parent)
    : QObject(parent), m_bench(bench), m_terminal(StandardErrorIsTerminal())
{
    m_redraw.setSingleShot(true);
    m_redraw.setInterval(100);
    connect(&m_redraw, &QTimer::timeout, this, &StatusBoard::draw);
}

StatusBoard::~StatusBoard() = default;

void StatusBoard::changed(int port)
{
    if (m_terminal) {
        // A running timer is left alone: restarting it at each change would put the redraw off for
        // as long as changes come less than 100 ms apart.
        if (!m_redraw.isActive())
            m_redraw.start();
        return;
    }
    // Keeping what the unit holds and writing it are one step to the operator.
    const BenchStation::State state = m_bench.state(port) == BenchStation::State::Writing
                                          ? BenchStation::State::Reading
                                          : m_bench.state(port);
    // count() comes first because operator[] would insert a default state, and a port whose first
    // state equals it would not get its first line.
    if (m_lastState.count(port) && m_lastState[port] == state)
        return;
    m_lastState[port] = state;
    const QString text = state == BenchStation::State::Reading ? QStringLiteral("programming")
                                                               : m_bench.statusText(port);
    Err(QStringLiteral("%1: %2\n").arg(m_bench.portName(port), text));
}

void StatusBoard::erase()
{
    // Goes up as many lines as were drawn and clears from there down. With nothing drawn it must
    // not move, or it would wipe other output.
    if (m_drawn > 0)
        Err(QStringLiteral("\033[%1A\r\033[J").arg(m_drawn));
    m_drawn = 0;
}

void StatusBoard::draw()
{
    if (!m_terminal)
        return;
    erase();
    QString block;
    for (int port = 0; port < m_bench.ports(); ++port)
        block += QStringLiteral("%1: %2\n").arg(m_bench.portName(port), m_bench.statusText(port));
    block += TotalsText(m_bench.tally()) + QLatin1Char('\n');
    Err(block);
    // One line a port and one for the totals: 4 ports make 5, the distance the next erase() goes
    // up.
    m_drawn = m_bench.ports() + 1;
    std::fflush(stderr);
}

void StatusBoard::say(const QString& text)
{
    // erase() also zeroes the count, so the draw() below does not go up again and wipe the
    // message.
    erase();
    Err(text + QLatin1Char('\n'));
    if (m_terminal)
        draw();
}

void StatusBoard::finish()
{
    m_redraw.stop();
    draw();
}

bool BenchReport::usable() const
{
    QFile file(m_path);
    if (!file.exists())
        return OutputPathUsable(m_path, QStringLiteral("--report"));
    if (!file.open(QIODevice::ReadOnly)) {
        Fail(QStringLiteral("--report: %1 cannot be read: %2").arg(m_path, file.errorString()));
        return false;
    }
    // Two bytes more than the heading cover its CR LF, so a long report is not read through. An
    // empty file passes because add() puts the heading in.
    const QByteArray start = file.read(BenchReportHeading().size() + 2);
    if (start.isEmpty() || start == BenchReportHeading() + "\r\n")
        return true;
    Fail(QStringLiteral("--report: %1 is no bench report of these columns; name another file")
             .arg(m_path));
    return false;
}

bool BenchReport::add(const BenchRecord& record) const
{
    ClearFileError();
    // Gives what goes before the new line, judged by the file's tail: the heading for an empty
    // file, a line end if the last line has none, else nothing.
    const auto before = [](const QByteArray& tail) {
        if (tail.isEmpty())
            return BenchReportHeading() + "\r\n";
        return tail.endsWith('\n') ? QByteArray() : QByteArray("\r\n");
    };
    const AppendResult result =
        AppendLocked(m_path, BenchReportLine(record).toUtf8() + "\r\n", before);
    if (result == AppendResult::Appended)
        return true;
    const int cause = LastFileError();
    Fail(QStringLiteral("the report %1 could not be written: %2")
             .arg(m_path,
                  result == AppendResult::NotRegularFile
                      ? QStringLiteral("it is no regular file")
                      : FileErrorInWords(cause, QString::fromLocal8Bit(std::strerror(cause)))));
    return false;
}

QString TotalsText(const BenchTally& tally)
{
    return QStringLiteral("programmed %1, verified %2, failed %3")
        .arg(tally.programmed)
        .arg(tally.verified)
        .arg(tally.failed);
}

QString UnitLine(const BenchRecord& r)
{
    const ProgrammingLogEntry& e = r.run;
    QString line = QStringLiteral("%1 %2: %3")
                       .arg(e.port, e.unitId.isEmpty() ? QStringLiteral("-") : e.unitId,
                            LogOutcomeWord(e.outcome));
    if (e.verified != ProgrammingLogEntry::Verified::None)
        line += QStringLiteral(", verified ") + LogVerifiedWord(e.verified);
    QString engine = e.unitMotorNr < 0 ? QStringLiteral("engine not read")
                                       : QStringLiteral("engine %1").arg(e.unitMotorNr);
    if (!e.unitEngine.isEmpty())
        engine += QLatin1Char(' ') + e.unitEngine;
    line +=
        QStringLiteral(" (%1; %2 → %3; %4 s)")
            .arg(engine, e.fingerprintBefore.isEmpty() ? QStringLiteral("-") : e.fingerprintBefore,
                 e.fingerprintAfter.isEmpty() ? QStringLiteral("-") : e.fingerprintAfter)
            .arg(r.seconds, 0, 'f', 1);
    if (!r.reason.isEmpty())
        line += QStringLiteral(": ") + r.reason;
    return line;
}
