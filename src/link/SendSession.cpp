#include "SendSession.h"

#include "Conversion.h"
#include "Protocol.h"

#include <algorithm>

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

} // namespace

SendSession::SendSession(const Project& project, const EngineCatalogue& catalogue, int brandFilter,
                         LinkTransport transport, int language)
    : m_project(project), m_catalogue(catalogue), m_brandFilter(brandFilter),
      m_transport(transport), m_texts(SendTextsFor(language)),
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
    if (m_step >= 1 && m_step <= kFirstWrite)
        checkReply(DecodeReplyValue(reply.value_or(QByteArray())), result);

    if (m_step >= m_totalSteps || m_aborted) {
        m_outcome = m_aborted ? Outcome::Refused : Outcome::Done;
        // A refused run reports no success: the status keeps its last text.
        if (!m_aborted)
            m_status = m_texts.done + QLatin1Char('.');
        m_progress = 0;
        result.finished = true;
        result.beep = true;
        return result;
    }

    result.command = command();
    const int percent = int(double(m_step) / (double(m_totalSteps) / 100.0));
    m_status =
        m_texts.progress + QStringLiteral(": ") + QString::number(percent) + QLatin1Char('%');
    m_progress = m_step;
    ++m_step;
    if (m_step == kFirstJet2Step && m_powerJets != 2)
        m_step = kFirstTableStep;
    result.replyLength = m_step < kFirstWrite ? 6 : 4;
    return result;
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
            refuse(QStringLiteral(
                       "The project has %1 curves; a CDI-unit is programmed with 1, 2 or 6.")
                       .arg(p.curve_count),
                   result);
        } else {
            m_totalSteps = StepsFor(SentTableCount(p, m_transport));
            m_progressMaximum = m_totalSteps;
        }
        break;
    case 3:
        m_shiftDelayAvailable = value > 9;
        m_powerJets = m_shiftDelayAvailable ? value - 10 : value;
        if (m_powerJets * m_powerJets < p.valve_control) {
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
        break;
    default:
        break;
    }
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
        m_plan =
            SendPlan(m_project, {m_extendedKind, m_shiftDelayAvailable, m_powerJets}, m_transport);
    const RegisterWrite& write = m_plan.at(m_nextWrite++);
    if (write.reg == Reg::kProgram)
        m_programWritten = true;
    return WriteCommand(write.reg, write.value);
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
