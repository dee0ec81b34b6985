#include "SendSession.h"

#include "ChangeSummary.h"
#include "Conversion.h"
#include "LimiterLabel.h"
#include "Plausibility.h"
#include "Protocol.h"

#include <algorithm>
#include <cstdint>
#include <iterator>
#include <utility>

namespace {

constexpr int kSerialRangeBeforeCountIsKnown = 255;

int ScaledProgress(int place, int maximum, int totalSteps)
{
    return int(std::int64_t(place) * maximum / std::max(totalSteps, 1));
}

// The progress range is set when the unit tells its curve count, before it
// tells its power jets: it holds the writes to a unit with two.
std::vector<RegisterWrite> PlanForTwoJets(const Project& project, UnitIdentity unit,
                                          LinkTransport transport)
{
    unit.powerJets = 2;
    return SendPlan(project, unit, transport);
}

// The places of a plan's writes on that range, after `first`: a unit with
// fewer power jets leaves the second jet's places empty, so the bar still
// ends full.
std::vector<int> WritePlaces(const std::vector<RegisterWrite>& plan, int first,
                             const std::vector<RegisterWrite>& planForTwoJets)
{
    std::vector<int> places;
    std::size_t at = 0;
    for (const RegisterWrite& write : plan) {
        while (planForTwoJets.at(at).reg != write.reg)
            ++at;
        places.push_back(first + int(at++));
    }
    return places;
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
    using Identify = void (SendSession::*)(int, StepResult&);
    const std::pair<int, Identify> reads[] = {
        {Reg::kMotorNr, &SendSession::takeMotorNr},
        {Reg::kCurveCount, &SendSession::takeCurveCount},
        {Reg::kPowerJets, &SendSession::takePowerJets},
        {Reg::kDigitalStart, &SendSession::takeDigitalStart},
        {Reg::kToothAngle, &SendSession::takeToothAngle},
    };
    for (const auto& [reg, identify] : reads) {
        const int place = int(m_exchanges.size());
        // Over USB the first four answers are read whole, the fifth as a write's.
        m_exchanges.push_back({.kind = Exchange::Kind::Identify,
                               .write = {reg, 0},
                               .place = place,
                               .replyLength = place < 4 ? 6 : 4,
                               .identify = identify});
    }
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
    if (m_next > 0)
        takeReply(m_exchanges.at(m_next - 1), DecodeReplyValue(reply.value_or(QByteArray())),
                  result);
    // The plan follows once the unit has told what it is; a send of the
    // changes decides what to write once the spot check is read.
    const bool allAnswered = !m_aborted && m_next == m_exchanges.size();
    if (allAnswered && m_exchanges.back().kind == Exchange::Kind::Identify)
        addPlanExchanges();
    else if (allAnswered && m_exchanges.back().kind == Exchange::Kind::Spot)
        addChangeExchanges(result);
    if (m_next == m_exchanges.size() || m_aborted) {
        finish(result);
        return result;
    }
    issue(m_exchanges.at(m_next++), result);
    return result;
}

void SendSession::takeReply(const Exchange& exchange, int value, StepResult& result)
{
    if (exchange.kind == Exchange::Kind::Write)
        return;
    const bool plausible = isPlausible(exchange.write.reg, value);
    if (exchange.kind == Exchange::Kind::Spot) {
        // Nothing is written after an answer no unit gives.
        if (plausible)
            takeSpotCheck(exchange.write, value);
        else
            m_aborted = true;
        return;
    }
    if (exchange.kind == Exchange::Kind::Check) {
        if (plausible)
            checkHeld(exchange.write, value);
        return;
    }
    m_identity[exchange.write.reg] = value;
    // Nothing is written after an answer no unit gives.
    if (plausible)
        (this->*exchange.identify)(value, result);
    else
        m_aborted = true;
}

void SendSession::issue(const Exchange& exchange, StepResult& result)
{
    const bool write = exchange.kind == Exchange::Kind::Write;
    result.command = write ? WriteCommand(exchange.write.reg, exchange.write.value)
                           : ReadCommand(exchange.write.reg);
    result.replyLength = exchange.replyLength;
    if (write)
        ++m_writesSent;
    if (write && exchange.write.reg == Reg::kProgram)
        m_programWritten = true;
    showProgress(exchange.place);
}

void SendSession::showProgress(int place)
{
    const int percent = int(double(place) / (double(m_totalSteps) / 100.0));
    if (percent != m_progressPercent) {
        m_progressPercent = percent;
        m_progressText =
            m_texts.progress + QStringLiteral(": ") + QString::number(percent) + QLatin1Char('%');
    }
    m_status = m_progressText;
    m_progress = m_sharedRange ? ScaledProgress(place, m_progressMaximum, m_totalSteps) : place;
}

void SendSession::addPlanExchanges()
{
    const UnitIdentity unit{m_extendedKind, m_shiftDelayAvailable, m_powerJets};
    m_plan = SendPlan(m_project, unit, m_transport);
    if (m_expected) {
        addSpotChecks();
        return;
    }
    const std::vector<int> places =
        WritePlaces(m_plan, int(m_exchanges.size()), PlanForTwoJets(m_project, unit, m_transport));
    if (m_mode != Mode::Compare) {
        for (std::size_t i = 0; i < m_plan.size(); ++i)
            m_exchanges.push_back({.kind = Exchange::Kind::Write,
                                   .write = m_plan[i],
                                   .place = places[i],
                                   .replyLength = 4});
    }
    if (m_mode == Mode::Send)
        return;
    // The reads follow the last write and take whole replies; a compare has
    // no writes. The progress range stays the send's: both phases share it.
    m_sharedRange = true;
    const int firstRead = m_totalSteps;
    m_totalSteps += int(m_plan.size());
    for (std::size_t i = 0; i < m_plan.size(); ++i)
        m_exchanges.push_back({.kind = Exchange::Kind::Check,
                               .write = m_plan[i],
                               .place = firstRead + int(i),
                               .replyLength = 6});
}

void SendSession::addSpotChecks()
{
    // The identity registers the image holds must be the unit's as well.
    for (const auto& [reg, value] : m_identity) {
        if (!m_expected->holds(reg) || m_expected->value(reg) != value)
            m_spotDiffers = true;
    }
    for (int reg : SpotCheckRegisters(m_plan)) {
        // A register the image does not know is written anyway.
        if (!m_expected->holds(reg))
            continue;
        m_exchanges.push_back({.kind = Exchange::Kind::Spot,
                               .write = {reg, m_expected->value(reg)},
                               .place = int(m_exchanges.size()),
                               .replyLength = 6});
    }
    m_totalSteps = int(m_exchanges.size()) + int(m_plan.size());
    m_progressMaximum = m_totalSteps;
}

void SendSession::takeSpotCheck(const RegisterWrite& expected, int value)
{
    if (!m_expected->holds(expected.reg) || expected.value != value)
        m_spotDiffers = true;
}

void SendSession::addChangeExchanges(StepResult& result)
{
    m_changesOnly = !m_spotDiffers;
    if (m_mode == Mode::Compare) {
        compareWithImage();
        return;
    }
    if (!m_changesOnly)
        result.messages << m_imageTexts->notAsLastSeen;
    addWrites(m_changesOnly ? ChangedWrites(m_plan, *m_expected) : m_plan);
}

void SendSession::compareWithImage()
{
    if (!m_changesOnly) {
        addExchanges(Exchange::Kind::Check, m_plan);
        return;
    }
    // The unit holds the image: the plan's differences from it are the
    // unit's, and only what the image does not know is read.
    m_differences = PlanDifferences(m_plan, m_expected->registers);
    std::vector<RegisterWrite> unknown;
    std::copy_if(m_plan.begin(), m_plan.end(), std::back_inserter(unknown),
                 [this](const RegisterWrite& write) { return !m_expected->holds(write.reg); });
    addExchanges(Exchange::Kind::Check, unknown);
}

void SendSession::addWrites(const std::vector<RegisterWrite>& writes)
{
    addExchanges(Exchange::Kind::Write, writes);
    if (m_mode == Mode::SendAndVerify)
        addExchanges(Exchange::Kind::Check, m_verifyAll ? m_plan : writes);
}

void SendSession::addExchanges(Exchange::Kind kind, const std::vector<RegisterWrite>& writes)
{
    for (const RegisterWrite& write : writes)
        m_exchanges.push_back({.kind = kind,
                               .write = write,
                               .place = int(m_exchanges.size()),
                               .replyLength = kind == Exchange::Kind::Write ? 4 : 6});
    m_totalSteps = int(m_exchanges.size());
    m_progressMaximum = m_totalSteps;
}

void SendSession::expectImage(const UnitImage& image, const ImageTexts& texts)
{
    m_expected = &image;
    m_imageTexts = &texts;
}

std::vector<RegisterWrite> SendSession::writes(std::size_t firstExchanges) const
{
    std::vector<RegisterWrite> writes;
    for (std::size_t i = 0; i < firstExchanges && i < m_exchanges.size(); ++i) {
        if (m_exchanges[i].kind == Exchange::Kind::Write)
            writes.push_back(m_exchanges[i].write);
    }
    return writes;
}

std::map<int, int> SendSession::knownUnitRegisters() const
{
    std::map<int, int> regs = m_identity;
    if (m_changesOnly)
        regs.insert(m_expected->registers.begin(), m_expected->registers.end());
    // The unit keeps 16 bits: the servo table's negative positions read back so.
    for (const RegisterWrite& write : m_plan)
        regs[write.reg] = write.value & 0xffff;
    return regs;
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

void SendSession::takeMotorNr(int value, StepResult& result)
{
    const Project& p = m_project;
    m_motorNr = value;
    // A unit without an engine number takes any engine.
    if (value != p.motornr && value != 0)
        refuse(wrongEngineText(), result);
    // Without an engine the tooth angle, digital start and program would be
    // mere defaults: the unit would be rewritten with values nobody chose.
    else if (p.motornr == 0 && !p.expert.own_values)
        refuse(m_checks.noEngineValues, result);
}

void SendSession::takeCurveCount(int value, StepResult& result)
{
    const Project& p = m_project;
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
        const UnitIdentity unit{.extendedKind = m_extendedKind};
        m_totalSteps = int(m_exchanges.size()) + int(PlanForTwoJets(p, unit, m_transport).size());
        m_progressMaximum = m_totalSteps;
    }
}

void SendSession::takePowerJets(int value, StepResult& result)
{
    const Project& p = m_project;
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
}

void SendSession::takeDigitalStart(int value, StepResult&)
{
    m_minDigitalRpm = value;
}

void SendSession::takeToothAngle(int value, StepResult& result)
{
    m_unitTooth = float(double(value) / 100.0);
    refuseUnreadableLimiters(result);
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

std::optional<int> SendSession::loweredShiftDelayTime() const
{
    if (!m_programWritten)
        return std::nullopt;
    const int sent = SentShiftDelayTime(m_project, m_extendedKind);
    if (sent == m_project.gear_time)
        return std::nullopt;
    return sent;
}

int SendSession::writesPlanned() const
{
    return int(std::count_if(m_exchanges.begin(), m_exchanges.end(),
                             [](const Exchange& e) { return e.kind == Exchange::Kind::Write; }));
}

int SendSession::spotChecks() const
{
    return int(std::count_if(m_exchanges.begin(), m_exchanges.end(),
                             [](const Exchange& e) { return e.kind == Exchange::Kind::Spot; }));
}

bool SendSession::unitIdentified() const
{
    return m_identity.count(Reg::kMotorNr) != 0;
}
