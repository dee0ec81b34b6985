/*
 * Hands units and ids to stations that run on threads of their own, and gathers what they report.
 * Their signals arrive on the bench's thread, so the queues, counters and status copies here
 * belong to that thread and need no lock; orders go the other way through onStation. A port with a
 * unit in place joins m_waiting, beginWaiting pairs it with an id and counts it begun, and
 * onUnitEnded counts it ended. Once nothing more may begin and the units begun have ended,
 * checkOver says so, one time.
 */
#include "Bench.h"

#include <algorithm>

namespace {

// How bad a unit's exit status is: a unit holding other values than
// written is worse than a line that failed, which is worse than a refusal.
int Rank(int status)
{
    // A status other than 0, 1 and 4 ranks 2, which puts 3 between a refusal and a difference.
    switch (status) {
    case 0:
        return 0;
    case 1:
        return 1;
    case 4:
        return 3;
    default:
        return 2;
    }
}

} // namespace

Bench::Bench(BenchJob job, std::optional<int> count, bool withIds, QObject* parent)
    : QObject(parent), m_job(std::move(job)), m_count(count), m_withIds(withIds)
{
    // Queued signals carry both types between threads, and Qt must know a type to copy it into an
    // event.
    qRegisterMetaType<StationStatus>();
    qRegisterMetaType<BenchRecord>();
}

Bench::~Bench()
{
    for (const auto& port : m_ports) {
        // The station and its line go on their own thread, which then ends.
        QMetaObject::invokeMethod(
            port->station, [station = port->station] { delete station; },
            Qt::BlockingQueuedConnection);
        port->thread.quit();
        port->thread.wait();
    }
}

void Bench::addPort(const QString& portName, LinkTransport transport, LineMaker makeLine)
{
    auto port = std::make_unique<Port>();
    port->name = portName;
    port->thread.setObjectName(portName);
    // The thread must run before the blocking call below, which waits for its event loop to
    // answer.
    port->thread.start();
    // The station is made on its thread: its line and timers belong there.
    auto* anchor = new QObject;
    anchor->moveToThread(&port->thread);
    BenchStation* station = nullptr;
    // Since the call blocks, the lambda may use locals by reference, and station is set when it
    // returns.
    QMetaObject::invokeMethod(
        anchor, [&] { station = new BenchStation(m_job, portName, transport, makeLine()); },
        Qt::BlockingQueuedConnection);
    anchor->deleteLater();
    port->station = station;
    port->status = station->status();
    const int index = int(m_ports.size());
    // The index is the place the port gets in m_ports at the end of this method; ports are not
    // removed, so it stays right.
    connect(station, &BenchStation::changed, this, [this, index](const StationStatus& status) {
        m_ports[std::size_t(index)]->status = status;
        emit stationChanged(index);
    });
    connect(station, &BenchStation::unitInPlace, this, [this, index] { onUnitInPlace(index); });
    connect(station, &BenchStation::unitEnded, this, &Bench::onUnitEnded);
    connect(station, &BenchStation::told, this, &Bench::told);
    m_ports.push_back(std::move(port));
}

void Bench::onStation(int port, std::function<void(BenchStation&)> work)
{
    BenchStation* station = m_ports[std::size_t(port)]->station;
    // Posted, not awaited: orders to one station run in the order they were given.
    QMetaObject::invokeMethod(
        station, [station, work = std::move(work)] { work(*station); }, Qt::QueuedConnection);
}

void Bench::start()
{
    // With a count of 0 no unit may begin, so the ports are closed and the bench is over without a
    // look.
    if (!mayBegin()) {
        beginWaiting();
        return;
    }
    for (int port = 0; port < ports(); ++port)
        onStation(port, [](BenchStation& station) { station.look(); });
}

bool Bench::mayBegin() const
{
    if (m_stopped || m_intakeEnded || (m_count && m_begun >= *m_count))
        return false;
    // An empty id queue still allows units while ids may come; beginWaiting holds the unit until
    // one does.
    return !m_withIds || !m_ids.empty() || !m_idsEnded;
}

void Bench::onUnitInPlace(int port)
{
    // A port stands in the queue at most once, so one unit cannot take two ids.
    if (std::find(m_waiting.begin(), m_waiting.end(), port) == m_waiting.end())
        m_waiting.push_back(port);
    m_ports[std::size_t(port)]->status.state = int(BenchStation::State::Ready);
    beginWaiting();
    emit stationChanged(port);
}

void Bench::beginWaiting()
{
    // Both queues are taken from the front: with ports 2 and 0 waiting and one id given, port 2
    // begins and port 0 stays.
    while (!m_waiting.empty() && mayBegin() && (!m_withIds || !m_ids.empty())) {
        const int port = m_waiting.front();
        m_waiting.pop_front();
        QString id;
        if (m_withIds) {
            id = m_ids.front();
            m_ids.pop_front();
        }
        // Counted before the station acts, so the loop's next turn sees it: with a count of 5 and
        // 4 begun, two waiting ports get one unit between them.
        ++m_begun;
        // Under way from now: the station says so once its thread runs it.
        m_ports[std::size_t(port)]->status.state = int(BenchStation::State::Reading);
        onStation(port, [id](BenchStation& station) { station.begin(id); });
    }
    if (!mayBegin() && !m_closed) {
        // No more units: ports that wait close, those under way finish.
        m_closed = true;
        m_waiting.clear();
        for (int port = 0; port < ports(); ++port)
            onStation(port, [](BenchStation& station) { station.close(); });
    }
    checkOver();
}

void Bench::giveId(const QString& id, bool inPlace)
{
    if (m_stopped)
        return;
    m_ids.push_back(id);
    // The scan of a unit whose socket's last unit ended also says it is new.
    if (inPlace && m_waiting.empty()) {
        for (int port = 0; port < ports(); ++port) {
            // One id is for one unit, so only the first finished port is told to look again.
            if (state(port) == BenchStation::State::Finished) {
                onStation(port, [](BenchStation& station) { station.takeNext(); });
                break;
            }
        }
    }
    beginWaiting();
}

void Bench::idsEnded()
{
    // Ids already queued still go to units; the ports close when the queue is empty.
    m_idsEnded = true;
    beginWaiting();
}

void Bench::endIntake()
{
    m_intakeEnded = true;
    beginWaiting();
}

void Bench::nextUnitsInPlace()
{
    // A station that is neither finished nor looking ignores this.
    for (int port = 0; port < ports(); ++port)
        onStation(port, [](BenchStation& station) { station.takeNext(); });
}

void Bench::stop()
{
    m_stopped = true;
    m_waiting.clear();
    // Marked closed here because a station's stop also closes it, so beginWaiting need not send
    // close.
    m_closed = true;
    for (int port = 0; port < ports(); ++port)
        onStation(port, [](BenchStation& station) { station.stop(); });
    checkOver();
}

void Bench::onUnitEnded(const BenchRecord& record)
{
    ++m_ended;
    m_tally.count(record.run.outcome, record.run.verified);
    // The worst status stays: a 1 after a 3 changes nothing, a 4 replaces it.
    if (Rank(record.status) > Rank(m_status))
        m_status = record.status;
    // Sent before beginWaiting, so that a listener has the last unit's record before it hears
    // over.
    emit unitEnded(record);
    beginWaiting();
}

void Bench::checkOver()
{
    if (m_over || mayBegin() || m_ended < m_begun)
        return;
    m_over = true;
    emit over();
}

BenchStation::State Bench::state(int port) const
{
    return BenchStation::State(m_ports[std::size_t(port)]->status.state);
}

QString Bench::statusText(int port) const
{
    const Port& p = *m_ports[std::size_t(port)];
    // The station knows nothing of ids, so the bench words this case itself.
    if (state(port) == BenchStation::State::Ready && m_withIds && m_ids.empty())
        return QStringLiteral("unit in place, waiting for its unit id");
    return p.status.text;
}
