/*
 * A state machine that hands out one command at a time and turns each answer into overview text
 * and a field of the result. start gives the first command; after that onReply or onSilence takes
 * what came back and returns the next step, until one is marked finished. m_probing decides what
 * m_step counts: the USB probes in probeStep or the register reads in readStep. Probing ends
 * either in probeEnd, with no register read, or in the reads, whose values finish judges.
 */
#include "SettingsSession.h"

#include "Numbers.h"
#include "Plausibility.h"
#include "Protocol.h"

namespace {

// All four address one register: a read and a write in one command form, then both in the older
// form. probeStep sends them in this order and stops at the first answer, so which probe was
// answered tells the generation and the lock state.
const QByteArray kProbeA = ReadCommand(Reg::kProbe);
const QByteArray kProbeB = WriteCommand(Reg::kProbe, 0);
const QByteArray kProbeC = OldReadCommand(Reg::kProbe);
const QByteArray kProbeD = OldWriteCommand(Reg::kProbe, 0);
// The program of the older unit generation.
const QString kOldProgram = QStringLiteral("Quorvel v2003");

StepResult Command(const QByteArray& command, int replyLength)
{
    StepResult result;
    result.command = command;
    result.replyLength = replyLength;
    return result;
}

// The register read after the reply of step s has been decoded.
QByteArray ReadAfter(int step)
{
    // Gives register 100 after step 0, 104 after step 4 and the program register after step 5.
    // ReadAfter(s) must equal RegisterOf(s + 1), or a reply would be checked as another register
    // than the one asked for.
    return step <= 4 ? ReadCommand(Reg::kMotorNr + step) : ReadCommand(Reg::kProgram);
}

// The register whose reply step s decodes.
int RegisterOf(int step)
{
    return step <= 5 ? Reg::kMotorNr + step - 1 : Reg::kProgram;
}

} // namespace

SettingsSession::SettingsSession(const EngineCatalogue& catalogue, LinkTransport transport,
                                 int language, const QString& programName,
                                 const UnitCheckTexts& checks)
    : m_catalogue(catalogue), m_transport(transport), m_texts(SettingsTextsFor(language)),
      m_checks(checks), m_programName(programName),
      m_overview(transport == LinkTransport::Usb ? m_texts.readyUsb : m_texts.readySerial)
{
}

StepResult SettingsSession::start()
{
    m_step = 0;
    m_overview = m_texts.title + QStringLiteral("\n-----------------------------\n");
    if (m_transport == LinkTransport::Usb) {
        m_probing = true;
        m_step = 1;
        return Command(kProbeA, 4);
    }
    // Without USB there is no probing: register 100 is asked at once, and its reply is the one
    // step 1 decodes.
    m_step = 1;
    return Command(ReadAfter(0), 6);
}

StepResult SettingsSession::onReply(const QByteArray& reply)
{
    // After an outcome is set, a late reply changes neither the result nor the overview.
    if (m_outcome != Outcome::Running) {
        StepResult ended;
        ended.finished = true;
        return ended;
    }
    if (m_probing)
        return probeStep(true);
    // Step 0 is the reply to the repeated probe; it is not decoded, and readStep only moves on
    // from it.
    const bool read = m_step >= 1 && m_step <= 6;
    const int value = read ? DecodeReplyValue(reply) : 0;
    if (read) {
        // An implausible value is noted but still used, so the run goes through all its registers
        // and finish can report every such answer together.
        if (const auto what = ImplausibleAnswer(RegisterOf(m_step), value, false, m_checks))
            m_implausible << *what;
    }
    return readStep(value);
}

StepResult SettingsSession::onSilence()
{
    // m_outcome stays Running here, which tells a run broken off by silence from one that reached
    // a verdict.
    if (!m_probing) {
        StepResult ended;
        ended.finished = true;
        return ended;
    }
    return probeStep(false);
}

StepResult SettingsSession::probeStep(bool answered)
{
    const QString compatible = m_texts.compatible;
    switch (m_step) {
    case 1:
        if (answered) {
            // This generation, open for programming: probe A once more, then read.
            m_overview += compatible + m_programName + QStringLiteral(".\n") +
                          m_texts.programmable + QStringLiteral("\n\n");
            // From here on acceptsSilence is false, and the next reply reaches readStep at step 0,
            // which asks for register 100.
            m_probing = false;
            m_step = 0;
            StepResult result = Command(kProbeA, 6);
            result.purgeFirst = true;
            return result;
        }
        m_step = 2;
        return Command(kProbeB, 4);
    case 2:
        if (answered)
            return probeEnd(compatible + m_programName + QStringLiteral(".\n\n") + m_texts.locked +
                            QStringLiteral("\n\n"));
        m_step = 3;
        return Command(kProbeC, 4);
    case 3:
        if (answered)
            return probeEnd(compatible + kOldProgram + QStringLiteral("\n\n    ") +
                            QStringLiteral("   ") + m_texts.askSoftware);
        m_step = 4;
        return Command(kProbeD, 4);
    default:
        if (answered)
            return probeEnd(QStringLiteral("   ") + QStringLiteral("   ") + compatible +
                            kOldProgram + QStringLiteral(".\n\n\t\t  ") + m_texts.locked +
                            QStringLiteral("\n\n"));
        // No probe answered: the last once more, and this time it must be.
        m_probing = false;
        // The overview gets no compatibility line on this path; a reply leads into the same reads
        // as after probe A.
        m_step = 0;
        return Command(kProbeD, 6);
    }
}

StepResult SettingsSession::probeEnd(const QString& text)
{
    m_overview += text + m_texts.askUnlock;
    m_probing = false;
    // No register was read on this path, so m_result still has its defaults.
    m_outcome = Outcome::Probed;
    StepResult result;
    result.finished = true;
    result.beep = true;
    result.purgeFirst = true;
    return result;
}

StepResult SettingsSession::readStep(int value)
{
    const SettingsTexts& t = m_texts;
    const bool usb = m_transport == LinkTransport::Usb;
    switch (m_step) {
    case 0: // the repeated probe before the reads (USB)
        break;
    case 1:
        m_result.motorNr = value;
        // Must run before the line below is built, which prints the engineText it sets; that stays
        // empty when the catalogue has no match.
        findMotor();
        // The two dialogs lay this line out a little differently.
        m_overview += (usb ? QString() : QStringLiteral("\n")) + t.brandLabel +
                      QStringLiteral(": ") + m_result.engineText +
                      (usb ? QStringLiteral("\n\n   ") : QStringLiteral("\n\n")) + t.curvesLabel +
                      QStringLiteral(": ");
        break;
    case 2:
        // Only a reply above 10 carries the mark of 10: 16 means 6 curves, while 10 stays 10.
        m_result.graphCount = value > 10 ? value - 10 : value;
        m_overview += QString::number(m_result.graphCount);
        break;
    case 3:
        // Here the mark counts from 10 on: 12 means shift delay and 2 outputs, 10 means shift
        // delay and none, 2 means 2 outputs without shift delay.
        m_result.shiftDelayAvailable = value >= 10;
        m_result.powerJets = m_result.shiftDelayAvailable ? value - 10 : value;
        m_overview += QStringLiteral("\n") + powerJetText() + QStringLiteral("\n") +
                      t.digitalRpmLabel + QStringLiteral(": ");
        break;
    case 4:
        m_result.minDigitalRpm = value;
        m_overview += QString::number(value) + QStringLiteral("\n") +
                      (m_result.shiftDelayAvailable ? t.shiftDelayOn : t.shiftDelayOff);
        break;
    case 5:
        // The reply is in hundredths: 2250 becomes 22.5.
        m_result.unitTooth = float(double(value) / 100.0);
        break;
    default:
        m_result.unitVariant = value % 10;
        return finish();
    }
    // The increment comes before the reply length is chosen, so m_step is then the coming step:
    // after step 4 it is 5, register 104, which is four bytes over USB.
    const int decoded = m_step++;
    // Over USB registers 100..103 answer in six bytes, 104 and 110 in four.
    return Command(ReadAfter(decoded), usb && m_step >= 5 ? 4 : 6);
}

StepResult SettingsSession::finish()
{
    StepResult result;
    // Checked first because unsupported() judges by these same values, and its branch would
    // replace the overview.
    if (!m_implausible.isEmpty()) {
        // The overview stays: it shows the user what was read.
        m_outcome = Outcome::Implausible;
        result.messages << ImplausibleAnswerText(m_implausible, m_checks);
    } else if (m_result.unsupported()) {
        m_overview =
            m_transport == LinkTransport::Usb
                ? QStringLiteral(
                      "This motorbrand isn't supported yet in this version of the program.")
                : m_texts.unsupported;
        m_outcome = Outcome::Unsupported;
    } else {
        m_outcome = Outcome::Completed;
    }
    result.finished = true;
    result.beep = true;
    return result;
}

void SettingsSession::findMotor()
{
    m_result.motorNotFound = true;
    if (const CEngine* record = m_catalogue.findByMotorNr(m_result.motorNr)) {
        m_result.engineText = m_transport == LinkTransport::Usb
                                  ? record->title()
                                  : record->engine_name;
        m_result.catalogueTooth = ToFloat(record->tooth_angle);
        m_result.motorNotFound = false;
    }
}

QString SettingsSession::powerJetText() const
{
    // A count above 2 gives an empty line in the overview.
    switch (m_result.powerJets) {
    case 0:
        return m_texts.noPowerJet;
    case 1:
        return m_texts.onePowerJet;
    case 2:
        return m_texts.twoPowerJets;
    default:
        return QString();
    }
}
