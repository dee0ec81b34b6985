#include "SendSession.h"

#include "Conversion.h"
#include "Plausibility.h"
#include "Protocol.h"
#include "TextSnippets.h"

#include <algorithm>
#include <cstdint>

namespace {

// Steps of a run: reads of registers 100..104, the settings writes, the
// power jet 2 writes (skipped for a unit without two outputs), the tables.
constexpr int kFirstWrite = 5;
constexpr int kFirstJet2Step = 23;
constexpr int kFirstTableStep = 27;
constexpr int kSerialRangeBeforeCountIsKnown = 255;

int StepsFor(int curveCount)
{
    return kFirstTableStep + Reg::kTableLength * curveCount;
}

int ScaledProgress(int step, int maximum, int totalSteps)
{
    return int(std::int64_t(step) * maximum / std::max(totalSteps, 1));
}

} // namespace

SendSession::SendSession(const Project& project, const EngineCatalogue& catalogue, int brandFilter,
                         LinkTransport transport, int language, Mode mode,
                         const UnitCheckTexts& checks)
    : m_project(project), m_catalogue(catalogue), m_brandFilter(brandFilter),
      m_transport(transport), m_texts(SendTextsFor(language)), m_checks(checks), m_mode(mode),
      m_progressMaximum(transport == LinkTransport::Usb ? kInitialProgressMaximum
                                                        : kSerialRangeBeforeCountIsKnown),
      m_status(transport == LinkTransport::Usb ? m_texts.readyUsb : m_texts.readySerial)
{
}

StepResult SendSession::start()
{
    return advance(std::nullopt);
}

StepResult SendSession::onReply(const QByteArray& reply)
{
    return advance(reply);
}

StepResult SendSession::advance(const std::optional<QByteArray>& reply)
{
    StepResult result;
    if (m_outcome != Outcome::Running) {
        result.finished = true;
        return result;
    }
    const int value = DecodeReplyValue(reply.value_or(QByteArray()));
    if (m_step >= 1 && m_step <= kFirstWrite) {
        // Nothing is written after an answer no unit gives.
        if (isPlausible(Reg::kMotorNr + m_step - 1, value))
            checkReply(value, result);
        else
            m_aborted = true;
    } else if (m_firstCheckStep && m_step > *m_firstCheckStep) {
        const RegisterWrite& write = m_plan.at(std::size_t(m_step - 1 - *m_firstCheckStep));
        if (isPlausible(write.reg, value))
            checkHeld(write, value);
    }

    if (m_step >= m_totalSteps || m_aborted) {
        finish(result);
        return result;
    }

    result.command = command();
    const int percent = int(double(m_step) / (double(m_totalSteps) / 100.0));
    m_status =
        m_texts.progress + QStringLiteral(": ") + QString::number(percent) + QLatin1Char('%');
    m_progress =
        m_firstCheckStep ? ScaledProgress(m_step, m_progressMaximum, m_totalSteps) : m_step;
    ++m_step;
    if (m_step == kFirstJet2Step && m_powerJets != 2)
        m_step = kFirstTableStep;
    // The reads of the plan's registers take whole replies.
    const bool checking = m_firstCheckStep && m_step > *m_firstCheckStep;
    result.replyLength = m_step < kFirstWrite || checking ? 6 : 4;
    return result;
}

bool SendSession::isPlausible(int reg, int value)
{
    const int tableIndex = (reg - Reg::kTableFirst) / Reg::kTableLength;
    const bool servo = reg >= Reg::kTableFirst && IsServoTable(m_project, m_transport, tableIndex);
    const auto what = ImplausibleAnswer(reg, value, servo, m_checks, tableDecoding());
    if (what)
        m_implausible << *what;
    return !what;
}

TableDecoding SendSession::tableDecoding() const
{
    // A compare reads the tables with the tooth angle the unit reported; after
    // a send the unit holds the project's.
    const Project& p = m_project;
    const float tooth =
        m_mode == Mode::Compare ? m_unitTooth : float(double(ToothRegisterValue(p)) / 100.0);
    return {tooth, p.expert.offset_angle, &p.correction.points};
}

void SendSession::finish(StepResult& result)
{
    if (!m_implausible.isEmpty()) {
        // A bad line, not a unit that differs: nothing the run found counts.
        m_outcome = Outcome::Implausible;
        m_differences.clear();
        result.messages << ImplausibleAnswerText(m_implausible, m_checks);
    } else if (m_aborted) {
        m_outcome = Outcome::Refused;
    } else {
        m_outcome = m_differences.empty() ? Outcome::Done : Outcome::Differs;
    }
    // Only a run whose unit holds the plan reports success; a refused run's
    // status keeps its last text.
    if (m_outcome == Outcome::Done)
        m_status = m_texts.done + QLatin1Char('.');
    else if (m_outcome == Outcome::Differs)
        m_status = m_mode == Mode::Compare ? m_checks.differsFromProject : m_checks.notHeld;
    else if (m_outcome == Outcome::Implausible)
        m_status = m_checks.badAnswers;
    m_progress = 0;
    result.finished = true;
    result.beep = true;
}

void SendSession::checkHeld(const RegisterWrite& write, int value)
{
    if (!UnitHolds(write.value, value))
        m_differences.push_back({write.reg, write.value, value});
}

void SendSession::checkReply(int value, StepResult& result)
{
    const Project& p = m_project;
    switch (m_step) {
    case 1:
        m_motorNr = value;
        // A unit without an engine number takes any engine.
        if (value != p.motornr && value != 0)
            refuse(wrongEngineText(), result);
        // Without an engine the tooth angle, digital start and program would be
        // mere defaults: the unit would be rewritten with values nobody chose.
        else if (p.motornr == 0 && !p.expert.own_values)
            refuse(m_checks.noEngineValues, result);
        break;
    case 2:
        m_extendedKind = value > 10;
        m_graphCount = m_extendedKind ? value - 10 : value;
        if (m_graphCount < p.curve_count) {
            refuse(QStringList{m_texts.curves1, QString::number(m_graphCount), m_texts.curves2,
                               QString::number(p.curve_count), m_texts.curves3}
                       .join(QLatin1Char(' ')),
                   result);
        } else if (p.curve_count != 1 && p.curve_count != 2 && p.curve_count != 6) {
            // A project from a file may say any count; the unit takes these three.
            refuse(m_checks.badCurveCount.arg(p.curve_count), result);
        } else {
            m_totalSteps = StepsFor(SentTableCount(p, m_transport));
            m_progressMaximum = m_totalSteps;
        }
        break;
    case 3:
        m_shiftDelayAvailable = value > 9;
        m_powerJets = m_shiftDelayAvailable ? value - 10 : value;
        if (std::int64_t(m_powerJets) * m_powerJets < p.valve_control) {
            refuse(QStringList{m_texts.jets1, QString::number(m_powerJets), m_texts.jets2,
                               QString::number(std::min(p.valve_control, 2)), m_texts.jets3}
                       .join(QLatin1Char(' ')),
                   result);
        }
        if (!m_shiftDelayAvailable && p.gearing != 0)
            refuse(m_texts.noShiftDelay, result);
        break;
    case 4:
        m_minDigitalRpm = value;
        break;
    case 5:
        m_unitTooth = float(double(value) / 100.0);
        if (!m_aborted)
            refuseUnreadableLimiters(result);
        break;
    default:
        break;
    }
}

void SendSession::refuseUnreadableLimiters(StepResult& result)
{
    // Every curve's limiter is written, in use or not: a label that says
    // nothing would reach the unit as its lowest limiter.
    QStringList unreadable;
    for (int k = 0; k < kCurveCount; ++k) {
        const QString& label = m_project.curves.at(std::size_t(k)).limiter;
        if (!IsReadableLimiterLabel(label))
            unreadable << m_checks.limiterNotNumber.arg(k + 1).arg(label);
    }
    if (!unreadable.isEmpty())
        refuse(unreadable.join(QLatin1Char('\n')), result);
}

void SendSession::refuse(const QString& message, StepResult& result)
{
    result.messages << message;
    m_aborted = true;
}

QString SendSession::wrongEngineText() const
{
    QString brand;
    QString engine;
    for (const CEngine* record : m_catalogue.records()) {
        if (record->motor_nr == m_motorNr && record->isUsable() &&
            record->isAdmittedBy(m_brandFilter)) {
            brand = record->brand;
            engine = record->engine_name;
            break;
        }
    }
    const Project& p = m_project;
    return m_texts.wrongEngine1 + QLatin1Char(' ') + p.brand_name + QLatin1Char(' ') +
           p.engine_name + QStringLiteral(".\n") + m_texts.wrongEngine2 + QLatin1Char(' ') + brand +
           QLatin1Char(' ') + engine + QLatin1Char('!');
}

QByteArray SendSession::command()
{
    if (m_step < kFirstWrite)
        return ReadCommand(Reg::kMotorNr + m_step);
    if (m_step == kFirstWrite)
        startPlan();
    if (m_firstCheckStep && m_step >= *m_firstCheckStep)
        return ReadCommand(m_plan.at(std::size_t(m_step - *m_firstCheckStep)).reg);
    const RegisterWrite& write = m_plan.at(m_nextWrite++);
    if (write.reg == Reg::kProgram)
        m_programWritten = true;
    return WriteCommand(write.reg, write.value);
}

void SendSession::startPlan()
{
    m_plan = SendPlan(m_project, {m_extendedKind, m_shiftDelayAvailable, m_powerJets}, m_transport);
    if (m_mode == Mode::Send)
        return;
    // The reads follow the last write; a compare has no writes. The progress
    // range stays the send's: both phases share it.
    m_firstCheckStep = m_totalSteps;
    m_totalSteps += int(m_plan.size());
    if (m_mode == Mode::Compare)
        m_step = *m_firstCheckStep;
}

std::optional<int> SendSession::loweredShiftDelayTime() const
{
    if (!m_programWritten)
        return std::nullopt;
    const int sent = SentShiftDelayTime(m_project, m_extendedKind);
    if (sent == m_project.gear_time)
        return std::nullopt;
    return sent;
}
