#pragma once

#include "LinkSession.h"

// One look at a port: whether a unit answers there. It asks the unit's
// engine number, which every unit answers and which changes nothing.
class UnitPresence : public SessionDriver
{
public:
    explicit UnitPresence(LinkTransport transport) : m_transport(transport) {}

    StepResult start() override;
    StepResult onReply(const QByteArray& reply) override;

    bool answered() const { return m_answered; }

private:
    LinkTransport m_transport;
    bool m_answered = false;
};
