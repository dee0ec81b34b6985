#pragma once

#include "BenchStation.h"
#include "BenchTally.h"

#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <QObject>
#include <QThread>
#include <vector>

// A production bench: a station a port, each on a thread of its own so
// that one port's waits and one failed socket hold up no other. It begins
// each unit that comes into place while the count allows, gives it the next
// unit id when ids are asked for, counts how units ended and says when it
// is over. It is used from one thread; the stations tell it what they do.
class Bench : public QObject
{
    Q_OBJECT

public:
    // `count`: the units to take over all ports, done or failed; none for
    // no limit. `withIds`: every unit takes a unit id, and none begins
    // without one.
    Bench(BenchJob job, std::optional<int> count, bool withIds, QObject* parent = nullptr);
    ~Bench() override;

    const BenchJob& job() const { return m_job; }
    // A port; its line is made on the port's thread, where it is used.
    using LineMaker = std::function<std::unique_ptr<Channel>()>;
    void addPort(const QString& portName, LinkTransport transport, LineMaker makeLine);
    // Starts every port looking for its unit.
    void start();

    // The next unit id, typed, scanned or from a list. `inPlace`: saying it
    // also says the next unit is in place (the operator scans the unit that
    // stands in a socket whose last unit ended).
    void giveId(const QString& id, bool inPlace);
    // No more ids will come: no unit begins after those given.
    void idsEnded();
    // No more units begin; those under way end.
    void endIntake();
    // The operator says the next unit is in place on every port whose unit ended.
    void nextUnitsInPlace();
    // An interrupt: units under way end as stopped, no more begin.
    void stop();

    int ports() const { return int(m_ports.size()); }
    const QString& portName(int port) const { return m_ports[std::size_t(port)]->name; }
    // A port's line: its state, or that its unit waits for an id.
    QString statusText(int port) const;
    BenchStation::State state(int port) const;
    const BenchTally& tally() const { return m_tally; }
    // The exit status of the bench so far: 0 while every unit was
    // programmed; else a verify found a difference (4) before a link
    // failed (3) before a unit was refused (1).
    int status() const { return m_status; }
    bool isOver() const { return m_over; }

signals:
    void stationChanged(int port);
    void unitEnded(const BenchRecord& record);
    // Something the operator is told once.
    void told(const QString& message);
    // Every unit the bench was to take has ended, or it was stopped.
    void over();

private:
    struct Port
    {
        QString name;
        QThread thread;
        BenchStation* station = nullptr; // lives on `thread`
        StationStatus status;
    };

    void onUnitInPlace(int port);
    void onUnitEnded(const BenchRecord& record);
    // Begins the units in place, as far as ids and the count allow.
    void beginWaiting();
    bool mayBegin() const;
    void checkOver();
    // Runs `work` on the station of `port`, on its thread.
    void onStation(int port, std::function<void(BenchStation&)> work);

    BenchJob m_job;
    std::optional<int> m_count;
    bool m_withIds;
    std::vector<std::unique_ptr<Port>> m_ports;
    std::deque<int> m_waiting; // ports whose unit is in place, first come first
    std::deque<QString> m_ids;
    bool m_idsEnded = false;
    bool m_intakeEnded = false;
    bool m_stopped = false;
    bool m_closed = false;
    bool m_over = false;
    int m_begun = 0;
    int m_ended = 0;
    int m_status = 0;
    BenchTally m_tally;
};
