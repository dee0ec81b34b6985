#pragma once

#include "BenchRecord.h"
#include "Channel.h"
#include "EngineCatalogue.h"
#include "ImageSession.h"
#include "Project.h"
#include "SessionRunner.h"
#include "UnitPresence.h"
#include "UnitRun.h"
#include "WriteRecord.h"

#include <memory>
#include <optional>
#include <QElapsedTimer>
#include <QFileSystemWatcher>
#include <QObject>
#include <QTimer>

// What every port of a bench does with its units: the project, how it is
// sent and where each unit is kept and logged. The project and catalogue
// must outlive the bench.
struct BenchJob
{
    const Project* project = nullptr;
    const EngineCatalogue* catalogue = nullptr;
    int brandFilter = 0;
    QString file;           // the project's file, with its full path
    QByteArray projectText; // the project as the unit's history keeps it
    bool verify = false;
    int language = 0;
    QString historyRoot; // the units' histories; empty for none
    QString docsFolder;  // where the programming log is; empty for none
    QString programVersion;
    int replyTimeoutMs = 1000;
    // Between two looks at a port that waits for its unit: gentle on the
    // line and on the machine, quick enough for an operator.
    int lookEveryMs = 1000;
};

// A port as a status line shows it.
struct StationStatus
{
    int state = 0; // BenchStation::State
    QString text;
};

// One port of a bench and the units that come to it, one after another:
// it looks for a unit, keeps what the unit holds, programs it, records it,
// then waits for the next unit (the unit gone and another in its place, or
// the operator saying so). Everything runs on the event loop; waiting is a
// timer, never a busy loop. A station lives on a thread of its own: opening
// a line waits for it to go quiet, which must hold up no other port.
class BenchStation : public QObject
{
    Q_OBJECT

public:
    enum class State
    {
        Looking,  // for a unit not programmed yet
        Ready,    // a new unit is in place and waits to be begun
        Reading,  // what the unit holds, kept before writing
        Writing,  // the send and its check
        Finished, // the unit ended; waiting for it to go
        Closed,   // no more units on this port
    };

    // `portName` as the operator named it; the line is the station's.
    BenchStation(const BenchJob& job, QString portName, LinkTransport transport,
                 std::unique_ptr<Channel> line, QObject* parent = nullptr);
    ~BenchStation() override;

    // Looks for a unit now (the first one, or the next); later again while
    // none is in place.
    void look();
    // Programs the unit that is in place (Ready), under `unitId`.
    void begin(const QString& unitId);
    // The operator says the unit in place is the next one (from Finished).
    void takeNext();
    // No more units: a unit under way ends as stopped, with its record.
    void stop();
    // No more units, once the one under way (if any) has ended.
    void close();

    // The state, and what the port is doing as a status line: "waiting for
    // a unit", "programming 37 %", "done", "failed: why". The bench reads it
    // from the copy `changed` carries: the station runs on a thread of its own.
    StationStatus status() const { return {int(m_state), statusText()}; }

signals:
    // The state or the percent changed.
    void changed(const StationStatus& status);
    // A new unit is in place (Ready).
    void unitInPlace();
    // A unit ended, done or not: its record is logged and in its history.
    void unitEnded(const BenchRecord& record);
    // Something the operator is told once: a port that does not open, a
    // unit's ways back.
    void told(const QString& message);

private:
    bool busy() const { return m_state == State::Reading || m_state == State::Writing; }
    QString statusText() const;
    void setState(State state);
    void lookLater();
    void lookEnded(LinkFailure failure, const QString& detail);
    void startRead();
    void readEnded(LinkFailure failure, const QString& detail);
    void startWrite();
    void writeEnded(LinkFailure failure, const QString& detail, bool stopped);
    // A unit that ended before any write: the record says why.
    void endBeforeWriting(const QString& reason, bool stopped);
    void endUnit(RunReport report, const QString& reason);
    void showProgress(int done, int total);
    QString failureText(LinkFailure failure, const QString& detail, SessionKind kind) const;

    const BenchJob& m_job;
    QString m_portName;
    LinkTransport m_transport;
    std::unique_ptr<Channel> m_line;
    State m_state = State::Looking;
    bool m_closing = false;
    // A unit was seen to go (or none was here yet): one that answers now is new.
    bool m_gone = true;
    QString m_openFailure; // told once while the port stays closed
    QTimer m_lookTimer;
    std::unique_ptr<QFileSystemWatcher> m_cableWatch;
    std::unique_ptr<UnitPresence> m_presence;
    std::unique_ptr<ImageSession> m_read;
    std::unique_ptr<UnitRun> m_run;
    std::unique_ptr<SessionRunner> m_runner;
    std::optional<WriteRecord> m_record;
    QString m_unitId;
    QStringList m_messages; // the session's own words of the unit under way
    QElapsedTimer m_unitTime;
    int m_percent = 0;
    int m_readExchanges = 0;
    QString m_lastOutcome; // "done", "failed: why", shown while waiting
};
