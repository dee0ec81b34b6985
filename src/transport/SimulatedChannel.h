#pragma once

#include "Channel.h"
#include "UnitSimulator.h"

// The simulated unit as a line: each command is answered from the event
// loop, as a real unit's reply arrives after the command went out.
class SimulatedChannel : public Channel
{
    Q_OBJECT

public:
    // The unit must outlive the channel; it keeps what is written to it.
    explicit SimulatedChannel(UnitSimulator& unit, QObject* parent = nullptr);

    bool open(QString* error) override;
    void close() override { m_open = false; }
    void send(const QByteArray& bytes) override;
    QString name() const override { return QStringLiteral("the simulated unit"); }

private:
    UnitSimulator& m_unit;
    bool m_open = false;
};
