#pragma once

#include "EngineCatalogue.h"
#include "LinkSession.h"
#include "SessionTexts.h"

// What a unit told about itself.
struct SettingsResult
{
    int motorNr = 0;
    bool motorNotFound = true;
    float catalogueTooth = 0.0f;
    QString engineText;
    int graphCount = 0;
    int powerJets = 0;
    bool shiftDelayAvailable = false;
    int minDigitalRpm = 0;
    float unitTooth = 0.0f;
    int unitVariant = 0;

    // A unit whose engine the catalogue does not have (or has without a
    // tooth angle). A unit without an engine number (0) counts as supported
    // when it reports a tooth angle.
    bool unsupported() const
    {
        return motorNr > 0 ? motorNotFound || catalogueTooth == 0.0f : unitTooth == 0.0f;
    }
};

// Asks a unit what it was built for: engine, curves, power-jet outputs,
// shift-delay input, digital start, tooth angle and program. Over USB it
// first probes register 97 for the unit's generation and lock state.
class SettingsSession : public SessionDriver
{
public:
    enum class Outcome
    {
        Running,
        Completed,
        Unsupported,
        Probed,
        // Answers no unit of this kind can give: the run's message names them.
        Implausible
    };

    // programName (application name and version) is named in the probe's
    // compatibility line. The catalogue must outlive the session. Answers no
    // unit gives are told in `checks` (English unless the window gives its
    // language's words).
    SettingsSession(const EngineCatalogue& catalogue, LinkTransport transport, int language,
                    const QString& programName,
                    const UnitCheckTexts& checks = UnitCheckTextsFor(0));

    StepResult start() override;
    StepResult onReply(const QByteArray& reply) override;
    // During the USB probes a silent unit is an answer too; elsewhere it is
    // a failure of the line, which the transport reports.
    bool acceptsSilence() const override { return m_probing; }
    StepResult onSilence() override;

    Outcome outcome() const { return m_outcome; }
    const SettingsResult& result() const { return m_result; }
    const QString& overviewText() const { return m_overview; }

private:
    StepResult probeStep(bool answered);
    StepResult readStep(int value);
    StepResult probeEnd(const QString& text);
    StepResult finish();
    void findMotor();
    QString powerJetText() const;

    const EngineCatalogue& m_catalogue;
    LinkTransport m_transport;
    const SettingsTexts& m_texts;
    const UnitCheckTexts& m_checks;
    QString m_programName;
    int m_step = 0;
    bool m_probing = false;
    Outcome m_outcome = Outcome::Running;
    QString m_overview;
    SettingsResult m_result;
    QStringList m_implausible;
};
