/*
 * Reads a unit's registers one command at a time and decodes the answers into a ReadBackResult.
 * The caller sends the command start gives and passes each reply to onReply until a step comes
 * back finished; both go through advance, which checks, stores and decodes the last answer and
 * picks the next register. The settings come first because later steps depend on them: the power
 * jet and curve counts decide which registers follow, and the last limiter answer triggers the
 * choice of how tables are decoded. finish then settles the outcome and the report.
 */
#include "ReadBackSession.h"

#include "Conversion.h"
#include "CorrectionCurve.h"
#include "Numbers.h"
#include "Plausibility.h"
#include "Protocol.h"
#include "TextLines.h"

namespace {

// The step is counted up once a command is made, so an answer is decoded one step above the one
// that asked for it: register 120, the first timing value, is asked for at 20 and decoded at 21.
constexpr int kFirstSampleStep = 21;
// The progress range of a serial run until the unit's curve count is known.
constexpr int kSerialProgressRange = 255;

// One more than the step of the last sample: one table gives 21 + 310 = 331, and advance stops
// after step 330, the answer of register 429.
int StepsFor(int curves)
{
    return kFirstSampleStep + Reg::kTableLength * curves;
}

const QString kSerialNoAnswer =
    QStringLiteral("An error occured.") + QString(74, QLatin1Char(' ')) +
    QStringLiteral("Check the connection of the serial interface and try again.");

} // namespace

// The project, the catalogue and the check texts are kept by reference and must outlive the
// session.
ReadBackSession::ReadBackSession(const Project& project, const EngineCatalogue& catalogue,
                                 int brandFilter, const QString& correctionsFolder,
                                 LinkTransport transport, int language,
                                 const UnitCheckTexts& checks)
    : m_project(project), m_catalogue(catalogue), m_brandFilter(brandFilter),
      m_correctionsFolder(correctionsFolder), m_transport(transport), m_language(language),
      m_texts(ReadBackTextsFor(language)), m_checks(checks),
      m_report(transport == LinkTransport::Usb ? m_texts.readyUsb : m_texts.readySerial),
      m_engineCorrection(CorrectionCurve::FlatPoints())
{
}

StepResult ReadBackSession::start()
{
    // Stands until the unit's first answer arrives.
    m_report = m_transport == LinkTransport::Usb ? m_texts.reading : kSerialNoAnswer;
    if (m_transport == LinkTransport::Serial)
        m_progressMaximum = kSerialProgressRange;
    // With m_w at 0 there is no answer to decode, and advance just asks for register 100. A later
    // call would decode the missing reply as 0, so start is for the beginning only.
    return advance(std::nullopt);
}

StepResult ReadBackSession::onReply(const QByteArray& reply)
{
    return advance(reply);
}

StepResult ReadBackSession::advance(const std::optional<QByteArray>& reply)
{
    StepResult result;
    // A reply that comes after the end changes nothing and gets no further command.
    if (m_outcome != Outcome::Running) {
        result.finished = true;
        return result;
    }
    if (m_w > 0) {
        m_report = m_texts.reading;
        const int value = DecodeReplyValue(reply.value_or(QByteArray()));
        const bool table = m_lastReg >= Reg::kTableFirst;
        const int curve = (m_lastReg - Reg::kTableFirst) / Reg::kTableLength;
        // A table that may hold servo positions is told whole once it is read.
        const bool toldWhole = table && MayHoldServoPositions(m_result.motorNr, curve);
        // By the first timing value chooseDecoding has run, so the offset and the correction are
        // set.
        const auto tables = table ? std::optional<TableDecoding>(tableDecoding()) : std::nullopt;
        // An implausible answer is noted and the run goes on, so that finish can report them
        // together.
        if (const auto what = ImplausibleAnswer(m_lastReg, value, false, m_checks, tables);
            what && !toldWhole)
            m_implausible << *what;
        // Kept raw, implausible or not; readServoTable judges the third table from these values.
        m_result.registers[m_lastReg] = value;
        decode(m_w, value);
    }
    if (m_w >= m_totalSteps - 1)
        return finish();
    // Registers 100..113, 2000..2003 for a unit with two power jets, then the tables.
    if ((m_w == 14 && m_result.powerJets != 2) || m_w == 18)
        m_w = 20;
    // Steps 0 to 13 ask for registers 100 to 113, 14 to 17 for 2000 to 2003, and 20 onwards for
    // 120 onwards. The jump to 20 above leaves out 114 to 119.
    const int reg = m_w < 14   ? Reg::kMotorNr + m_w
                    : m_w < 18 ? Reg::kJet2First - 14 + m_w
                               : Reg::kMotorNr + m_w;
    m_lastReg = reg;
    result.command =
        m_transport == LinkTransport::Usb ? ReadCommandZeroPadded(reg) : ReadCommand(reg);
    result.replyLength = 6;
    if (m_transport == LinkTransport::Serial)
        m_progress = m_w;
    ++m_w;
    if (m_transport == LinkTransport::Usb)
        m_progress = m_w;
    return result;
}

StepResult ReadBackSession::finish()
{
    StepResult result;
    // Has to come first: it can still add to m_implausible and change the samples the overview is
    // built from.
    readServoTable();
    const bool unsupported = m_result.unsupported();
    // Goes before the unknown engine, since the number that matched no engine may itself be an
    // implausible answer.
    if (!m_implausible.isEmpty()) {
        m_outcome = Outcome::Implausible;
        m_report = ImplausibleAnswerText(m_implausible, m_checks);
        result.messages << m_report;
    } else {
        m_outcome = unsupported ? Outcome::Unsupported : Outcome::Done;
        m_report =
            unsupported ? m_texts.unsupported : BuildOverview(m_result, m_transport, m_language);
    }
    m_progress = 0;
    result.finished = true;
    // Only the USB run beeps at its end; the serial run just shows the result.
    result.beep = m_transport == LinkTransport::Usb;
    return result;
}

TableDecoding ReadBackSession::tableDecoding() const
{
    return {m_result.unitTooth, m_readOffset, m_correction};
}

void ReadBackSession::readServoTable()
{
    constexpr int kThird = 2;
    ReadBackResult& r = m_result;
    // kThird is an index and curvesRead a count, so the third table is whole only from a count of
    // 3.
    if (r.curvesRead <= kThird || !MayHoldServoPositions(r.motorNr, kThird))
        return;
    const TableReading reading =
        ReadServoOrTimingTable(r.registers, kThird, tableDecoding(), m_checks);
    m_implausible << reading.implausible;
    // A unit without an engine number holds them after a send of engine
    // 190 over USB, and engine 190 after one over USB read over the serial line.
    if (!reading.servo || r.servoTable)
        return;
    // Set before the loop because advanceOfSample looks at the flag. The samples were decoded as
    // timing when they arrived and are now worked out again from the kept raw values.
    r.servoTable = true;
    for (int i = 0; i < Reg::kTableLength; ++i)
        r.samples[kThird][std::size_t(i)] =
            advanceOfSample(kThird, 550 + 50 * i, r.tableValues[kThird][std::size_t(i)]);
}

void ReadBackSession::decode(int step, int value)
{
    // Steps 1 to 14 are registers 100 to 113, and 15 to 18 are 2000 to 2003. A power jet answer of
    // 100 means 100 * 50 + 550 = 5550 rpm.
    if (step <= 6 || step == 11)
        decodeSetting(step, value);
    else if (step >= 7 && step <= 10)
        m_result.jet1Rpm[std::size_t(step - 7)] = value * 50 + 550;
    else if (step >= 12 && step <= 14)
        decodeLimiters(step, value);
    else if (step >= 15 && step <= 18)
        m_result.jet2Rpm[std::size_t(step - 15)] = value * 50 + 550;
    else if (step >= kFirstSampleStep)
        decodeSample(step, value);
}

void ReadBackSession::decodeSetting(int step, int value)
{
    ReadBackResult& r = m_result;
    switch (step) {
    case 1:
        r.motorNr = value;
        lookUpEngine();
        break;
    case 2:
        // An answer of 12 is the extended kind with two curves. Exactly 10 is still a plain count
        // here, while for the power jets below it means a shift-delay input and no jets.
        r.extendedKind = value > 10;
        r.graphCount = r.extendedKind ? value - 10 : value;
        break;
    case 3:
        r.shiftDelayAvailable = value > 9;
        r.powerJets = r.shiftDelayAvailable ? value - 10 : value;
        break;
    case 4:
        r.minDigitalRpm = value;
        break;
    case 5:
        r.unitTooth = float(double(value) / 100.0);
        break;
    case 6:
        decodeOptions(value);
        break;
    case 11:
        // An answer of 253 gives variant 3 and a shift time of 25.
        r.unitVariant = value % 10;
        r.shiftTimeMs = (value - value % 10) / 10;
        break;
    default:
        break;
    }
}

void ReadBackSession::decodeOptions(int value)
{
    ReadBackResult& r = m_result;
    // The parts are taken off from the largest down: 112 is above 100, so the spark is retarded,
    // and the 12 left gives shift kind 1 and two curves in use.
    r.sparkRetarded = value > 100;
    if (r.sparkRetarded)
        value -= 100;
    r.shiftKind = value > 19 ? 2 : value > 9 ? 1 : 0;
    value -= 10 * r.shiftKind;
    r.curvesInUse = value;
    // Every table the report and the rebuild use is read: one for a count
    // of 0 or 1, two, or all six for any count above two.
    const int tables = r.servoTable ? 3 : value <= 1 ? 1 : value == 2 ? 2 : 6;
    // Replaces the total the session began with: 331, 641, 951 or 1881 steps for one, two, three
    // or six tables. The servo flag comes from the engine number, which therefore has to be
    // decoded before the options.
    m_totalSteps = StepsFor(tables);
    m_progressMaximum = m_totalSteps;
}

void ReadBackSession::decodeLimiters(int step, int value)
{
    ReadBackResult& r = m_result;
    // One answer holds two limiters of seven bits each, the lower curve in the low bits: 2570 is
    // 20 * 128 + 10, which gives 4300 and 5300 rpm.
    const auto pair = std::size_t(2 * (step - 12));
    r.limiterRpm[pair] = (value & 127) * 100 + 3300;
    r.limiterRpm[pair + 1] = ((value / 128) & 127) * 100 + 3300;
    // The last limiter comes before any timing value and after the engine number and tooth angle,
    // which chooseDecoding needs.
    if (step == 14)
        chooseDecoding();
}

void ReadBackSession::decodeSample(int step, int value)
{
    const int curve = (step - kFirstSampleStep) / Reg::kTableLength;
    const int i = (step - kFirstSampleStep) % Reg::kTableLength;
    if (curve >= 6)
        return;
    m_result.samples[std::size_t(curve)][std::size_t(i)] =
        advanceOfSample(curve, 550 + 50 * i, value);
    m_result.tableValues[std::size_t(curve)][std::size_t(i)] = value;
    // Counted at a table's last value, so a table begun but not ended is not taken as read.
    if (i == Reg::kTableLength - 1)
        m_result.curvesRead = curve + 1;
}

void ReadBackSession::lookUpEngine()
{
    ReadBackResult& r = m_result;
    r.motorNotFound = true;
    // Set from the number alone, so it holds even when the catalogue has no such engine.
    r.servoTable = m_transport == LinkTransport::Usb && r.motorNr == 190;
    for (const CEngine* record : m_catalogue.records()) {
        // An engine the brand filter does not admit stays not found, and the run then ends as
        // unsupported.
        if (record->motor_nr == r.motorNr && record->isUsable() &&
            record->isAdmittedBy(m_brandFilter)) {
            r.engineName = record->engine_name;
            r.brandName = record->brand;
            r.catalogueTooth = ToFloat(record->tooth_angle);
            r.motorNotFound = false;
            m_correctionName = record->correction_name;
            break;
        }
    }
    if (r.motorNotFound)
        return;
    QByteArray text;
    // Name and folder are joined as they are, so the folder must end with its separator. Without a
    // readable file or any points in it the flat correction of the constructor stays.
    if (ReadTextFile(m_correctionsFolder + m_correctionName, text)) {
        if (auto points = ParseCorrection(text, kReadBackCorrectionLineRead);
            points && !points->empty())
            m_engineCorrection = std::move(*points);
    }
}

void ReadBackSession::chooseDecoding()
{
    ReadBackResult& r = m_result;
    if (r.motorNr == 0) {
        // No engine: the unit's own tooth angle with the project's offset and correction.
        m_correction = &m_project.correction.points;
        m_readOffset = m_project.expert.offset_angle;
        return;
    }
    m_correction = &m_engineCorrection;
    // Unlike lookUpEngine this search takes no brand filter, so an engine left out there can still
    // give its tooth angle and offset, with the flat correction. Without a record the unit's own
    // tooth angle stays and the offset is 0.
    if (const CEngine* record = m_catalogue.findByMotorNr(r.motorNr)) {
        r.unitTooth = ToFloat(record->tooth_angle);
        m_readOffset = ToFloat(record->offset_angle);
    }
}

float ReadBackSession::advanceOfSample(int curve, int rpm, int value) const
{
    // Servo positions need no tooth angle, offset or correction, but the register value is read as
    // signed.
    if (m_result.servoTable && curve == 2)
        return AdvanceOfServoValue(SignedRegisterValue(value));
    const float correction = m_correction ? EvaluateCurve(*m_correction, rpm) : 0.0f;
    return AdvanceOfTableValue(value, rpm, m_result.unitTooth, m_readOffset, correction);
}
