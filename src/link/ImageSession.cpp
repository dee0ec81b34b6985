#include "ImageSession.h"

#include "Plausibility.h"
#include "Protocol.h"

ImageSession::ImageSession(Mode mode, LinkTransport transport, const UnitImage* image,
                           const ImageTexts& texts, const UnitCheckTexts& checks)
    : m_mode(mode), m_transport(transport), m_image(image), m_texts(texts), m_checks(checks)
{
    for (int reg = Reg::kMotorNr; reg <= Reg::kToothAngle; ++reg)
        m_exchanges.push_back({false, {reg, 0}});
}

StepResult ImageSession::start()
{
    return advance(std::nullopt);
}

StepResult ImageSession::onReply(const QByteArray& reply)
{
    return advance(reply);
}

StepResult ImageSession::advance(const std::optional<QByteArray>& reply)
{
    StepResult result;
    if (m_outcome != Outcome::Running) {
        result.finished = true;
        return result;
    }
    if (m_next > 0)
        take(m_exchanges.at(m_next - 1), DecodeReplyValue(reply.value_or(QByteArray())));
    if (!m_identified && m_next == m_exchanges.size()) {
        m_identified = true;
        addExchanges(result);
    }
    if (m_next == m_exchanges.size() || m_outcome != Outcome::Running) {
        finish(result);
        return result;
    }
    const Exchange& exchange = m_exchanges.at(m_next++);
    result.command = exchange.write ? WriteCommand(exchange.reg.reg, exchange.reg.value)
                                    : ReadCommand(exchange.reg.reg);
    // Over USB, replies to writes are read as short frames, to reads whole.
    result.replyLength = exchange.write ? 4 : 6;
    if (exchange.write)
        ++m_writesSent;
    return result;
}

void ImageSession::take(const Exchange& exchange, int value)
{
    if (exchange.write)
        return;
    const int reg = exchange.reg.reg;
    // Timing tables are checked against their register's range: how they
    // decode is the read-back's concern, and an image keeps them as they are.
    const int servoFirst = Reg::kTableFirst + 2 * Reg::kTableLength;
    const bool servo = m_transport == LinkTransport::Usb && m_read[Reg::kMotorNr] == 190 &&
                       reg >= servoFirst && reg < servoFirst + Reg::kTableLength;
    if (const auto what = ImplausibleAnswer(reg, value, servo, m_checks))
        m_implausible << *what;
    if (!m_identified) {
        m_read[reg] = value;
        return;
    }
    if (m_mode == Mode::Read)
        m_read[reg] = value;
    else if (!UnitHolds(exchange.reg.value, value))
        m_differences.push_back({reg, exchange.reg.value, value});
}

void ImageSession::addExchanges(StepResult& result)
{
    // Nothing is written after an answer no unit gives.
    if (!m_implausible.isEmpty())
        return;
    if (m_mode == Mode::Read) {
        for (int reg : ImageRegisters(m_read[Reg::kCurveCount], m_read[Reg::kPowerJets])) {
            const bool known = m_image && m_image->holds(reg);
            if ((reg > Reg::kToothAngle || reg < Reg::kMotorNr) && !known)
                m_exchanges.push_back({false, {reg, 0}});
        }
        return;
    }
    if (const auto refusal = ImageMismatch(*m_image, m_read, m_texts)) {
        result.messages << *refusal;
        m_outcome = Outcome::Refused;
        return;
    }
    const std::vector<RegisterWrite> plan = RestorePlan(*m_image);
    for (const RegisterWrite& write : plan)
        m_exchanges.push_back({true, write});
    for (const RegisterWrite& write : plan)
        m_exchanges.push_back({false, write});
}

void ImageSession::finish(StepResult& result)
{
    if (!m_implausible.isEmpty()) {
        m_outcome = Outcome::Implausible;
        m_differences.clear();
        result.messages << ImplausibleAnswerText(m_implausible, m_checks);
    } else if (m_outcome == Outcome::Running) {
        m_outcome = m_differences.empty() ? Outcome::Done : Outcome::Differs;
    }
    result.finished = true;
    result.beep = true;
}
