/*
 * Asks a unit for its engine number and finishes at the first reply, whose bytes are not looked
 * at: any reply counts.
 */
#include "UnitPresence.h"

#include "Protocol.h"

StepResult UnitPresence::start()
{
    StepResult step;
    step.command = m_transport == LinkTransport::Usb ? ReadCommandZeroPadded(Reg::kMotorNr)
                                                     : ReadCommand(Reg::kMotorNr);
    step.replyLength = 6;
    return step;
}

StepResult UnitPresence::onReply(const QByteArray&)
{
    m_answered = true;
    StepResult step;
    step.finished = true;
    return step;
}
