#pragma once

#include "BenchStation.h"
#include "BenchTally.h"

#include <deque>
#include <memory>
#include <optional>
#include <QObject>
#include <vector>

// A production bench: a station a port, all on one event loop, each port
// on its own so that one failed socket stops no other. It begins each unit
// that comes into place while the count allows, gives it the next unit id
// when ids are asked for, counts how units ended and says when it is over.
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
    void addPort(const QString& portName, LinkTransport transport, std::unique_ptr<Channel> line);
    // Starts every port looking for its unit.
    void start();

    // The next unit id, typed, scanned or from a list. `inPlace`: saying it
    // also says the next unit is in place (the operator scans the unit that
    // stands in a socket whose last unit ended).
    void giveId(const QString& id, bool inPlace);
    // No more ids will come: no unit begins after those given.
    void idsEnded();
    // The operator says the next unit is in place on every port whose unit ended.
    void nextUnitsInPlace();
    // An interrupt: units under way end as stopped, no more begin.
    void stop();

    const std::vector<std::unique_ptr<BenchStation>>& stations() const { return m_stations; }
    // A station's line: its state, or that its unit waits for an id.
    QString statusText(const BenchStation& station) const;
    const BenchTally& tally() const { return m_tally; }
    // The exit status of the bench so far: 0 while every unit was
    // programmed; else a verify found a difference (4) before a link
    // failed (3) before a unit was refused (1).
    int status() const { return m_status; }
    bool isOver() const { return m_over; }

signals:
    void stationChanged(const BenchStation& station);
    void unitEnded(const BenchRecord& record);
    // Something the operator is told once.
    void told(const QString& message);
    // Every unit the bench was to take has ended, or it was stopped.
    void over();

private:
    void onUnitInPlace(BenchStation* station);
    void onUnitEnded(const BenchRecord& record);
    // Begins the units in place, as far as ids and the count allow.
    void beginWaiting();
    bool mayBegin() const;
    void checkOver();

    BenchJob m_job;
    std::optional<int> m_count;
    bool m_withIds;
    std::vector<std::unique_ptr<BenchStation>> m_stations;
    std::deque<BenchStation*> m_waiting; // units in place, first come first
    std::deque<QString> m_ids;
    bool m_idsEnded = false;
    bool m_stopped = false;
    bool m_over = false;
    int m_begun = 0;
    int m_status = 0;
    BenchTally m_tally;
};
