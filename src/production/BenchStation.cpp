/*
 * Takes one port's units through a cycle of states: look for a unit, report it in place, wait for
 * begin, read and keep what it holds, write, record how it ended, then watch for it to leave.
 * Timer, cable and runner signals drive the cycle together with the bench's calls. The looks, the
 * read and the write each get a new SessionRunner over the same line, with a driver the station
 * owns. m_gone tells a new unit from the one just ended, and endUnit is where failed, stopped and
 * finished units meet.
 */
#include "BenchStation.h"

#include "PartlyWritten.h"
#include "ProgrammingLog.h"
#include "RegisterDifference.h"
#include "UnitImage.h"

#include <QDir>

namespace {

// Where a cable's arrival shows on this system; none where it does not.
QStringList CableFolders()
{
    const QDir usb(QStringLiteral("/dev/bus/usb"));
    if (!usb.exists())
        return {};
    // Devices show inside the folder of their bus, and watching a folder does not cover those
    // below it, so each bus is listed too.
    QStringList folders{usb.path()};
    for (const QString& bus : usb.entryList(QDir::Dirs | QDir::NoDotAndDotDot))
        folders << usb.filePath(bus);
    return folders;
}

// A watched cable is looked for on its arrival; the timer is only a fallback.
constexpr int kCableLookFactor = 5;

// What a verify found, the first few registers of it: one line of a report.
QString DifferencesText(const std::vector<RegisterDifference>& differences)
{
    // With five differences the text says 5, shows the first three and ends with a mark that there
    // are more.
    QStringList lines;
    for (std::size_t i = 0; i < differences.size() && i < 3; ++i)
        lines << VerifyLine(differences[i]);
    // The registers' text is filled in last, so a percent sign with a digit in it is not taken for
    // a place to fill.
    QString text = QStringLiteral("%1 registers hold other values than written: %2")
                       .arg(differences.size())
                       .arg(lines.join(QStringLiteral("; ")));
    if (differences.size() > 3)
        text += QStringLiteral("; …");
    return text;
}

// The command's exit status of one unit's end.
int StatusOf(const RunReport& report, const UnitRun* run)
{
    using Outcome = ProgrammingLogEntry::Outcome;
    if (report.done())
        return 0;
    if (report.outcome == Outcome::Refused)
        return 1;
    // A unit that ended in its read has no run here. Whatever is neither done, refused nor a found
    // difference gives 3, a stopped unit too.
    if (run && run->send() && run->send()->outcome() == SendSession::Outcome::Differs)
        return 4;
    return 3;
}

} // namespace

BenchStation::BenchStation(const BenchJob& job, QString portName, LinkTransport transport,
                           std::unique_ptr<Channel> line, QObject* parent)
    : QObject(parent), m_job(job), m_portName(std::move(portName)), m_transport(transport),
      m_line(std::move(line))
{
    // One look for each start: lookLater arms the timer again after a look has ended, so slow
    // looks do not pile up.
    m_lookTimer.setSingleShot(true);
    connect(&m_lookTimer, &QTimer::timeout, this, &BenchStation::look);
    // Without a USB link or folders to watch, m_cableWatch stays null and lookLater keeps to the
    // short interval.
    if (m_transport == LinkTransport::Usb) {
        if (const QStringList folders = CableFolders(); !folders.isEmpty()) {
            m_cableWatch = std::make_unique<QFileSystemWatcher>(folders);
            connect(m_cableWatch.get(), &QFileSystemWatcher::directoryChanged, this, [this] {
                // The folders change for other devices as well, so a change is only a reason to
                // look, and not while a unit is under way or a look is on the line.
                if ((m_state == State::Looking || m_state == State::Finished) &&
                    !(m_runner && m_runner->isRunning()))
                    look();
            });
        }
    }
}

BenchStation::~BenchStation()
{
    // The runner works on the line and on a driver that belong to this object, so it is cancelled
    // before they go.
    if (m_runner)
        m_runner->cancel();
}

void BenchStation::setState(State state)
{
    m_state = state;
    emit changed(status());
}

void BenchStation::lookLater()
{
    if (m_state == State::Closed)
        return;
    // With lookEveryMs at 1000 the next look comes after 5000 ms where cables are watched, else
    // after 1000 ms. Starting a timer that already runs begins its wait anew.
    m_lookTimer.start(m_cableWatch ? m_job.lookEveryMs * kCableLookFactor : m_job.lookEveryMs);
}

// A runner over the station's line; the one before may still be reporting
// its end, so it goes once the event loop is back.
template <typename Driver>
static std::unique_ptr<SessionRunner> Runner(std::unique_ptr<SessionRunner>& old, Channel& line,
                                             Driver& driver, int timeoutMs)
{
    // The release empties the caller's pointer, so putting the new runner there does not delete
    // the old one at once.
    if (old)
        old.release()->deleteLater();
    return std::make_unique<SessionRunner>(line, driver, timeoutMs);
}

void BenchStation::look()
{
    // The timer, a cable and takeNext can call this close together: the first starts the look, the
    // others return here. A finished port does look, as that is how its unit's leaving is noticed.
    if (busy() || m_state == State::Closed || m_state == State::Ready ||
        (m_runner && m_runner->isRunning()))
        return;
    m_lookTimer.stop();
    m_presence = std::make_unique<UnitPresence>(m_transport);
    m_runner = Runner(m_runner, *m_line, *m_presence, m_job.replyTimeoutMs);
    connect(m_runner.get(), &SessionRunner::finished, this, &BenchStation::lookEnded);
    QString error;
    if (!m_runner->start(&error)) {
        // A unit on a line that does not open has gone too.
        m_gone = true;
        const QString text = failureText(m_runner->openFailure(), error, SessionKind::Settings);
        // The same failure returns with each look, so it is told only when its text changes.
        // lookEnded clears the text once a unit answers, and a later failure is told again.
        if (text != m_openFailure) {
            m_openFailure = text;
            emit told(QStringLiteral("%1: %2; waiting for it").arg(m_portName, text));
            emit changed(status());
        }
        lookLater();
    }
}

void BenchStation::lookEnded(LinkFailure failure, const QString&)
{
    if (m_state == State::Closed)
        return;
    // A session without a failure is not enough: the unit must also have answered.
    const bool here = failure == LinkFailure::None && m_presence && m_presence->answered();
    if (here && !m_openFailure.isEmpty()) {
        m_openFailure.clear();
        emit changed(status());
    }
    // No answer means the socket is empty, so whatever answers next counts as a new unit.
    if (!here) {
        m_gone = true;
        if (m_state == State::Finished)
            setState(State::Looking);
        lookLater();
        return;
    }
    // A unit that ends clears m_gone, and its answers to later looks end here. Once it is taken
    // away a look goes unanswered and sets m_gone, so the next answer makes the port ready.
    if (!m_gone) {
        lookLater(); // still the unit just ended
        return;
    }
    // begin does nothing in another state, so Ready is set before the bench is told. No timer is
    // armed: the line rests until begin or close.
    setState(State::Ready);
    emit unitInPlace();
}

void BenchStation::takeNext()
{
    if (m_state != State::Finished && m_state != State::Looking)
        return;
    // Units swapped between two looks leave no unanswered look behind, so the caller's word sets
    // m_gone instead. A look already on the line is judged by it when it ends.
    m_gone = true;
    if (!(m_runner && m_runner->isRunning()))
        look();
}

void BenchStation::begin(const QString& unitId)
{
    if (m_state != State::Ready)
        return;
    // What the unit before left is cleared first, so that none of its messages or records reach
    // this one. m_readExchanges stays 0 when no read goes first, and the write then has the whole
    // progress to itself.
    m_unitId = unitId;
    m_messages.clear();
    m_percent = 0;
    m_readExchanges = 0;
    m_record.reset();
    m_read.reset();
    m_run.reset();
    m_unitTime.start();
    // Without a history folder there is nowhere to keep a read, so the write starts at once.
    if (m_job.historyRoot.isEmpty())
        startWrite();
    else
        startRead();
}

void BenchStation::showProgress(int done, int total)
{
    // 150 of 400 gives 37. It is held to 99 so that a unit under way does not show 100, and a
    // total of 0 gives 0 without dividing.
    const int percent = total > 0 ? qBound(0, done * 100 / total, 99) : 0;
    // The total can change between read and write, so a percentage that would fall is not shown.
    if (percent > m_percent) {
        m_percent = percent;
        emit changed(status());
    }
}

void BenchStation::startRead()
{
    m_read = std::make_unique<ImageSession>(ImageSession::Mode::Read, m_transport);
    m_runner = Runner(m_runner, *m_line, *m_read, m_job.replyTimeoutMs);
    connect(m_runner.get(), &SessionRunner::stepped, this, [this](const StepResult& step) {
        m_messages << step.messages;
        // The write's own length is not known yet, so its initial maximum stands in, twice when a
        // verify follows: 100 exchanges to read and an initial maximum of 50 make a total of 200
        // with a verify.
        m_readExchanges = m_read->progressMaximum();
        showProgress(m_read->progress(), m_readExchanges + SendSession::kInitialProgressMaximum *
                                                               (m_job.verify ? 2 : 1));
    });
    connect(m_runner.get(), &SessionRunner::finished, this, &BenchStation::readEnded);
    setState(State::Reading);
    QString error;
    // A runner that did not start is taken through the same end as a read that failed later.
    if (!m_runner->start(&error))
        readEnded(m_runner->openFailure(), error);
}

void BenchStation::readEnded(LinkFailure failure, const QString& detail)
{
    const QString nothingWritten =
        QStringLiteral("the unit could not be read to keep it before writing; nothing was written");
    if (failure != LinkFailure::None) {
        endBeforeWriting(nothingWritten + QStringLiteral(": ") +
                             failureText(failure, detail, SessionKind::ReadBack),
                         false);
        return;
    }
    // The line held but the read was not completed; the session's messages say why and follow the
    // opening words.
    if (m_read->outcome() != ImageSession::Outcome::Done) {
        m_messages.prepend(nothingWritten);
        endBeforeWriting(m_messages.join(QStringLiteral(": ")), false);
        return;
    }
    const UnitImage image =
        TakenImage(m_read->registers(), m_portName, m_job.programVersion, *m_job.catalogue);
    QString error;
    // The write replaces what was read, so the record must be begun first; where that fails the
    // unit is left as it is.
    m_record = WriteRecord::Begin(m_job.historyRoot, image, true, QStringLiteral("send"),
                                  m_job.projectText, &error, m_unitId);
    if (!m_record) {
        endBeforeWriting(
            QStringLiteral("the unit's backup cannot be kept (%1); nothing was written").arg(error),
            false);
        return;
    }
    // Messages of a read that went well must not turn up in the reason of a write that fails.
    m_messages.clear();
    startWrite();
}

void BenchStation::startWrite()
{
    RunRequest request;
    request.kind = RunRequest::Kind::Send;
    request.transport = m_transport;
    request.project = m_job.project;
    request.catalogue = m_job.catalogue;
    request.brandFilter = m_job.brandFilter;
    request.verify = m_job.verify;
    request.language = m_job.language;
    request.checksLanguage = m_job.language;
    request.port = m_portName;
    request.file = m_job.file;
    request.unitId = m_unitId;
    if (m_record)
        request.before = m_record->before();
    m_run = std::make_unique<UnitRun>(std::move(request));
    m_runner = Runner(m_runner, *m_line, *m_run, m_job.replyTimeoutMs);
    connect(m_runner.get(), &SessionRunner::stepped, this, [this](const StepResult& step) {
        m_messages << step.messages;
        // The read counts as done: after 100 exchanges, 30 of the write's 200 show as 130 of 300,
        // which is 43 percent.
        showProgress(m_readExchanges + m_run->progress(),
                     m_readExchanges + m_run->progressMaximum());
    });
    connect(
        m_runner.get(), &SessionRunner::finished, this,
        [this](LinkFailure failure, const QString& detail) { writeEnded(failure, detail, false); });
    setState(State::Writing);
    QString error;
    // m_run exists by now, so it is the record dropped in endBeforeWriting that keeps endUnit from
    // adding a history entry.
    if (!m_runner->start(&error)) {
        const QString reason = failureText(m_runner->openFailure(), error, SessionKind::Send) +
                               QStringLiteral("; nothing was written");
        endBeforeWriting(reason, false);
    }
}

void BenchStation::writeEnded(LinkFailure failure, const QString& detail, bool stopped)
{
    // A stop is no fault of the line, so it is passed on by its own flag and the failure is left
    // out.
    const LineEnd line{.opened = true,
                       .failure = stopped ? LinkFailure::None : failure,
                       .stopped = stopped,
                       .lineTimeMs = m_runner->lineTimeMs()};
    RunReport report = m_run->finish(line);
    // The reason is built in order: the session's messages, how the line ended, then what the
    // verify found.
    QStringList why = m_messages;
    if (stopped)
        why << QStringLiteral("stopped");
    else if (failure != LinkFailure::None)
        why << failureText(failure, detail, SessionKind::Send);
    const SendSession* send = m_run->send();
    if (send && send->outcome() == SendSession::Outcome::Differs)
        why << DifferencesText(send->differences());
    // A unit that is done has no reason, even if its session left messages.
    const QString reason = report.done() ? QString() : why.join(QStringLiteral("; "));
    endUnit(std::move(report), reason);
}

void BenchStation::endBeforeWriting(const QString& reason, bool stopped)
{
    RunReport report;
    report.outcome =
        stopped ? ProgrammingLogEntry::Outcome::Stopped : ProgrammingLogEntry::Outcome::Failed;
    // endUnit reads the log entry without asking whether there is one, so it must be made here.
    ProgrammingLogEntry& entry = report.log.emplace();
    entry.action = QStringLiteral("send");
    entry.outcome = report.outcome;
    entry.port = m_portName;
    // Without a read, or when the read did not get as far as the engine, -1 stands for a number
    // not known.
    entry.unitMotorNr = m_read ? m_read->unitMotorNr().value_or(-1) : -1;
    entry.projectMotorNr = m_job.project->motornr;
    entry.file = m_job.file;
    entry.unitId = m_unitId;
    entry.seconds = m_runner ? double(m_runner->lineTimeMs()) / 1000.0 : 0.0;
    // Nothing was written: the record of the write, begun, is no way back.
    m_record.reset();
    endUnit(std::move(report), reason);
}

void BenchStation::endUnit(RunReport report, const QString& reason)
{
    BenchRecord record;
    record.run = CompletedLogEntry(*report.log, *m_job.catalogue);
    // The reason goes into a report line and a status line, so its line breaks become spaces.
    record.reason = QString(reason).replace(QLatin1Char('\n'), QLatin1Char(' '));
    record.seconds = double(m_unitTime.elapsed()) / 1000.0;
    record.status = StatusOf(report, m_run.get());
    QString error;
    // A log or history that cannot be written is told to the operator but leaves the unit's status
    // as settled above.
    if (!LogProgrammingRun(m_job.docsFolder, record.run, *m_job.catalogue, &error))
        emit told(QStringLiteral("%1: the programming log could not be written: %2")
                      .arg(m_portName, error));
    if (m_record && m_run) {
        if (!m_record->end(*m_run, report, record.run, &error))
            emit told(QStringLiteral("%1: the unit's history could not be written: %2")
                          .arg(m_portName, error));
        record.history = QDir::cleanPath(m_record->folder());
        // Only a write that changed something and was not completed has a part-written state to
        // describe.
        if (report.written > 0 && !report.done())
            record.left = PartlyWrittenText(m_run->plannedWrites(), m_run->writesMade());
    }
    m_record.reset();
    const bool verified = report.verified != ProgrammingLogEntry::Verified::None;
    m_lastOutcome = report.done()
                        ? (verified ? QStringLiteral("done, verified") : QStringLiteral("done"))
                        : LogOutcomeWord(report.outcome) + QStringLiteral(": ") + record.reason;
    // The unit just ended still stands in the socket, so the looks from here on wait for it to
    // leave.
    m_gone = false;
    m_percent = 0;
    // A close that came while the unit was under way was put off until now.
    setState(m_closing ? State::Closed : State::Finished);
    emit unitEnded(record);
    // Looking goes on so that the unit's leaving is noticed; on a closed port this does nothing.
    lookLater();
}

void BenchStation::stop()
{
    // Set before the unit is ended below, so that endUnit closes the port instead of leaving it
    // finished.
    m_closing = true;
    m_lookTimer.stop();
    // The unit's end is recorded within this call, not left to the runner's signal. A read that is
    // cut has written nothing, while a write goes through writeEnded, which reports how far it
    // came.
    if (m_state == State::Reading) {
        m_runner->cancel();
        endBeforeWriting(QStringLiteral("stopped before writing"), true);
    } else if (m_state == State::Writing) {
        m_runner->cancel();
        writeEnded(LinkFailure::None, QString(), true);
    }
    close();
}

void BenchStation::close()
{
    m_closing = true;
    // A unit under way is left to finish; m_closing then makes endUnit close the port.
    if (busy())
        return;
    m_lookTimer.stop();
    if (m_runner)
        m_runner->cancel();
    // A port already closed does not announce it again when stop has ended a unit just before.
    if (m_state != State::Closed)
        setState(State::Closed);
}

QString BenchStation::statusText() const
{
    switch (m_state) {
    case State::Looking:
        // A line that does not open is shown ahead of the last unit's outcome, since it is what
        // the port waits for.
        if (!m_openFailure.isEmpty())
            return QStringLiteral("waiting: ") + m_openFailure;
        return m_lastOutcome.isEmpty()
                   ? QStringLiteral("waiting for a unit")
                   : m_lastOutcome + QStringLiteral("; waiting for the next unit");
    case State::Ready:
        return QStringLiteral("unit in place");
    case State::Reading:
    case State::Writing:
        // The last percent sign has no digit after it, so arg leaves it: 37 gives "programming 37
        // %".
        return QStringLiteral("programming %1 %").arg(m_percent);
    case State::Finished:
        return m_lastOutcome + QStringLiteral("; take the unit away for the next one");
    case State::Closed:
        break;
    }
    // A closed port goes on showing how its last unit ended.
    return m_lastOutcome.isEmpty() ? QStringLiteral("closed") : m_lastOutcome;
}

QString BenchStation::failureText(LinkFailure failure, const QString& detail,
                                  SessionKind kind) const
{
    // Line breaks and runs of spaces become single spaces, so that the text fits into one line.
    QString text = LinkFailureText(kind, m_transport, failure, detail, 0).simplified();
    // It goes on in a sentence of the bench's.
    if (text.endsWith(QLatin1Char('.')))
        text.chop(1);
    return text;
}
