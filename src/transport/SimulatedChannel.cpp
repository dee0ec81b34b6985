/*
 * Hands bytes sent while open to the simulated unit at once and emits its answer, if any, from a
 * zero timer, unless closed by then.
 */
#include "SimulatedChannel.h"

#include <QTimer>

SimulatedChannel::SimulatedChannel(UnitSimulator& unit, QObject* parent)
    : Channel(parent), m_unit(unit)
{
}

bool SimulatedChannel::open(QString*)
{
    m_open = true;
    return true;
}

void SimulatedChannel::send(const QByteArray& bytes)
{
    if (!m_open)
        return;
    const auto reply = m_unit.respond(bytes);
    if (!reply)
        return;
    QTimer::singleShot(0, this, [this, frame = *reply] {
        if (m_open)
            emit received(frame);
    });
}
