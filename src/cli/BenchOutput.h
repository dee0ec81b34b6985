#pragma once

#include "Bench.h"

#include <map>
#include <QObject>
#include <QTimer>

// The bench's live status on stderr: for a person at a terminal one line a
// port, redrawn in place at most ten times a second, with messages above
// it; else a line each time a port's state changes, never one per percent.
class StatusBoard : public QObject
{
    Q_OBJECT

public:
    explicit StatusBoard(const Bench& bench, QObject* parent = nullptr);
    ~StatusBoard() override;

    void changed(int port);
    // Whether the board is redrawn in place (with the totals under the ports).
    bool live() const { return m_terminal; }
    // A line above the ports' lines.
    void say(const QString& text);
    // The board as it is now, for the last time.
    void finish();

private:
    void draw();
    void erase();

    const Bench& m_bench;
    bool m_terminal;
    int m_drawn = 0;
    QTimer m_redraw;
    std::map<int, BenchStation::State> m_lastState;
};

// The bench's report: a CSV file of a heading line, then a line a unit,
// each added as the unit ends, under a lock, never read and replaced.
class BenchReport
{
public:
    explicit BenchReport(QString path) : m_path(std::move(path)) {}
    // Whether the file is new, empty or a report of these columns, to go
    // on with; false, with why on stderr, when it is another file.
    bool usable() const;
    // Adds the unit's line; false, with why on stderr, when it cannot.
    bool add(const BenchRecord& record) const;

private:
    QString m_path;
};

// The totals as the bench says them: "programmed 3, verified 3, failed 1".
QString TotalsText(const BenchTally& tally);
// A unit's line on standard output.
QString UnitLine(const BenchRecord& record);
