/*
 * Walks a unit through a queue of register exchanges, handing out one command per step. advance()
 * first takes the reply to the exchange before m_next, then sends the one at m_next. The queue
 * begins with the identity reads; once they are answered, addExchanges() appends what the mode
 * needs, and finish() settles the outcome when the queue runs out or the unit is refused. start()
 * has to come first and only once, because a later call would count as an empty reply to the last
 * command.
 */
#include "ImageSession.h"

#include "Plausibility.h"
#include "Protocol.h"

#include <algorithm>

ImageSession::ImageSession(Mode mode, LinkTransport transport, const UnitImage* image,
                           const ImageTexts& texts, const UnitCheckTexts& checks)
    : m_mode(mode), m_transport(transport), m_image(image), m_texts(texts), m_checks(checks)
{
    // The identity reads go first because addExchanges() picks the remaining registers, or refuses
    // the unit, from their answers in m_read.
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
    // A session that has ended ignores further replies and gives no command, so its outcome cannot
    // change any more.
    if (m_outcome != Outcome::Running) {
        result.finished = true;
        return result;
    }
    if (m_next > 0)
        take(m_exchanges.at(m_next - 1), DecodeReplyValue(reply.value_or(QByteArray())));
    // The flag is set before the queue grows, so this runs once. With registers 100 to 104 queued,
    // it happens when m_next is 5, after the fifth answer was taken.
    if (!m_identified && m_next == m_exchanges.size()) {
        m_identified = true;
        addExchanges(result);
    }
    // If addExchanges() added nothing, the queue is already at its end here, so implausible
    // identity answers end the run before a write.
    if (m_next == m_exchanges.size() || m_outcome != Outcome::Running) {
        finish(result);
        return result;
    }
    const Exchange& exchange = m_exchanges.at(m_next++);
    result.command = exchange.write ? WriteCommand(exchange.reg.reg, exchange.reg.value)
                                    : ReadCommand(exchange.reg.reg);
    // Over USB, replies to writes are read as short frames, to reads whole.
    result.replyLength = exchange.write ? 4 : 6;
    // Counted when the command is handed out, not when the unit confirms it.
    if (exchange.write)
        ++m_writesSent;
    return result;
}

std::vector<RegisterWrite> ImageSession::writes(std::size_t firstExchanges) const
{
    std::vector<RegisterWrite> writes;
    for (std::size_t i = 0; i < firstExchanges && i < m_exchanges.size(); ++i) {
        if (m_exchanges[i].write)
            writes.push_back(m_exchanges[i].reg);
    }
    return writes;
}

void ImageSession::take(const Exchange& exchange, int value)
{
    // The reply to a write is not evaluated; the reads queued after the whole plan show what the
    // unit holds.
    if (exchange.write)
        return;
    const int reg = exchange.reg.reg;
    // In a restore, m_read keeps only the identity answers, and the servo test below takes the
    // motor number from there.
    if (!m_identified || m_mode == Mode::Read) {
        // The image a read makes is held to the image's rules once it is whole.
        if (!m_identified)
            checkAnswer(reg, value);
        m_read[reg] = value;
        return;
    }
    // A restore reads back what the image held: a table that may hold servo
    // positions is compared only, as either kind was written into it.
    const int curve = (reg - Reg::kTableFirst) / Reg::kTableLength;
    if (reg < Reg::kTableFirst || !MayHoldServoPositions(m_read[Reg::kMotorNr], curve))
        checkAnswer(reg, value);
    // A difference does not stop the run, so the list covers every register that reads back wrong.
    if (!UnitHolds(exchange.reg.value, value))
        m_differences.push_back({reg, exchange.reg.value, value});
}

void ImageSession::checkAnswer(int reg, int value)
{
    if (const auto what = ImplausibleAnswer(reg, value, false, m_checks))
        m_implausible << *what;
}

void ImageSession::addExchanges(StepResult& result)
{
    // Nothing is written after an answer no unit gives.
    if (!m_implausible.isEmpty())
        return;
    if (m_mode == Mode::Read) {
        for (int reg : ImageRegisters(m_read[Reg::kCurveCount], m_read[Reg::kPowerJets])) {
            // A read may come without an image, and then nothing counts as known. Registers
            // skipped as known are merged in again by imageRead().
            const bool known = m_image && m_image->holds(reg);
            if ((reg > Reg::kToothAngle || reg < Reg::kMotorNr) && !known)
                m_exchanges.push_back({false, {reg, 0}});
        }
        return;
    }
    // A restore must have been given an image, which is dereferenced from here on. This check has
    // to come before the plan is queued, so that a refused unit gets no write.
    if (const auto refusal = ImageMismatch(*m_image, m_read, m_texts)) {
        result.messages << *refusal;
        m_outcome = Outcome::Refused;
        return;
    }
    const std::vector<RegisterWrite> plan = RestorePlan(*m_image);
    // All writes precede the first read-back. A plan of 3 writes adds 6 exchanges, so with the 5
    // identity reads the queue holds 11.
    for (const RegisterWrite& write : plan)
        m_exchanges.push_back({true, write});
    for (const RegisterWrite& write : plan)
        m_exchanges.push_back({false, write});
}

void ImageSession::finish(StepResult& result)
{
    // The whole-image check runs only when no single answer failed before, as an image cut short
    // by bad identity answers would be incomplete anyway.
    if (m_mode == Mode::Read && m_implausible.isEmpty())
        m_implausible = ImplausibleImageRegisters(imageRead(), m_checks);
    // Implausible answers outrank differences, which are dropped because they came over the same
    // bad line. A refusal set earlier passes through both branches unchanged.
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

std::map<int, int> ImageSession::imageRead() const
{
    std::map<int, int> regs = m_read;
    // insert() leaves existing keys alone, so a value just read from the unit wins over the one
    // the image held.
    if (m_image)
        regs.insert(m_image->registers.begin(), m_image->registers.end());
    return regs;
}

int ImageSession::writesPlanned() const
{
    return int(std::count_if(m_exchanges.begin(), m_exchanges.end(),
                             [](const Exchange& e) { return e.write; }));
}

std::optional<int> ImageSession::unitMotorNr() const
{
    const auto found = m_read.find(Reg::kMotorNr);
    return found == m_read.end() ? std::nullopt : std::optional<int>(found->second);
}
