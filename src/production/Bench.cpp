#include "Bench.h"

#include <algorithm>

namespace {

// How bad a unit's exit status is: a unit holding other values than
// written is worse than a line that failed, which is worse than a refusal.
int Rank(int status)
{
    switch (status) {
    case 4:
        return 3;
    case 3:
        return 2;
    case 1:
        return 1;
    default:
        return status == 0 ? 0 : 2;
    }
}

} // namespace

Bench::Bench(BenchJob job, std::optional<int> count, bool withIds, QObject* parent)
    : QObject(parent), m_job(std::move(job)), m_count(count), m_withIds(withIds)
{
}

Bench::~Bench() = default;

void Bench::addPort(const QString& portName, LinkTransport transport, std::unique_ptr<Channel> line)
{
    auto station = std::make_unique<BenchStation>(m_job, portName, transport, std::move(line));
    BenchStation* s = station.get();
    connect(s, &BenchStation::changed, this, [this, s] { emit stationChanged(*s); });
    connect(s, &BenchStation::unitInPlace, this, [this, s] { onUnitInPlace(s); });
    connect(s, &BenchStation::unitEnded, this, &Bench::onUnitEnded);
    connect(s, &BenchStation::told, this, &Bench::told);
    m_stations.push_back(std::move(station));
}

void Bench::start()
{
    if (!mayBegin()) {
        checkOver();
        return;
    }
    for (const auto& station : m_stations)
        station->look();
}

bool Bench::mayBegin() const
{
    if (m_stopped || (m_count && m_begun >= *m_count))
        return false;
    return !m_withIds || !m_ids.empty() || !m_idsEnded;
}

void Bench::onUnitInPlace(BenchStation* station)
{
    if (std::find(m_waiting.begin(), m_waiting.end(), station) == m_waiting.end())
        m_waiting.push_back(station);
    beginWaiting();
    emit stationChanged(*station);
}

void Bench::beginWaiting()
{
    while (!m_waiting.empty() && mayBegin() && (!m_withIds || !m_ids.empty())) {
        BenchStation* station = m_waiting.front();
        m_waiting.pop_front();
        QString id;
        if (m_withIds) {
            id = m_ids.front();
            m_ids.pop_front();
        }
        ++m_begun;
        station->begin(id);
    }
    if (!mayBegin()) {
        // No more units: ports that wait close, those under way finish.
        m_waiting.clear();
        for (const auto& station : m_stations)
            station->close();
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
        for (const auto& station : m_stations) {
            if (station->state() == BenchStation::State::Finished) {
                station->takeNext();
                break;
            }
        }
    }
    beginWaiting();
}

void Bench::idsEnded()
{
    m_idsEnded = true;
    beginWaiting();
}

void Bench::nextUnitsInPlace()
{
    for (const auto& station : m_stations)
        station->takeNext();
}

void Bench::stop()
{
    m_stopped = true;
    m_waiting.clear();
    for (const auto& station : m_stations)
        station->stop();
    checkOver();
}

void Bench::onUnitEnded(const BenchRecord& record)
{
    m_tally.count(record.run.outcome, record.run.verified);
    if (Rank(record.status) > Rank(m_status))
        m_status = record.status;
    emit unitEnded(record);
    beginWaiting();
}

void Bench::checkOver()
{
    if (m_over || mayBegin())
        return;
    const bool underWay = std::any_of(m_stations.begin(), m_stations.end(),
                                      [](const auto& station) { return station->busy(); });
    if (underWay)
        return;
    m_over = true;
    emit over();
}

QString Bench::statusText(const BenchStation& station) const
{
    if (station.state() == BenchStation::State::Ready && m_withIds && m_ids.empty())
        return QStringLiteral("unit in place, waiting for its unit id");
    return station.statusText();
}
