#pragma once

#include "EngineCatalogue.h"
#include "LinkSession.h"
#include "Project.h"
#include "SessionTexts.h"

// Programs a unit with a project: reads registers 100 to 104 to identify the
// unit and refuses a unit that does not fit the project, then writes the
// settings registers and the curve tables, one command per reply.
class SendSession
{
public:
    enum class Outcome
    {
        Running,
        Done,
        Refused
    };

    // The project is read, and its shift delay time lowered for a unit that
    // takes no more than 250 ms. Project and catalogue must outlive the session.
    SendSession(Project& project, const EngineCatalogue& catalogue, int brandFilter,
                LinkTransport transport, int language);

    // Step 0: the first read. The transport has written the resync frame.
    StepResult start();
    // The reply to the last command (a whole frame).
    StepResult onReply(const QByteArray& reply);

    Outcome outcome() const { return m_outcome; }
    const QString& statusText() const { return m_status; }
    int progress() const { return m_progress; }
    int progressMaximum() const { return m_progressMaximum; }
    int step() const { return m_step; }
    int totalSteps() const { return m_totalSteps; }

    // What the unit reported.
    int unitMotorNr() const { return m_motorNr; }
    int unitCurveCount() const { return m_graphCount; }
    int unitPowerJets() const { return m_powerJets; }
    bool unitExtendedKind() const { return m_extendedKind; }
    bool unitShiftDelayInput() const { return m_shiftDelayAvailable; }

private:
    StepResult advance(const std::optional<QByteArray>& reply);
    void checkReply(int value, StepResult& result);
    QByteArray command();
    QString wrongEngineText() const;
    void refuse(const QString& message, StepResult& result);

    Project& m_project;
    const EngineCatalogue& m_catalogue;
    int m_brandFilter;
    LinkTransport m_transport;
    const SendTexts& m_texts;

    int m_step = 0;
    int m_totalSteps = 1872;
    int m_progress = 0;
    int m_progressMaximum = 1872;
    bool m_aborted = false;
    Outcome m_outcome = Outcome::Running;
    QString m_status;

    int m_motorNr = 0;
    int m_graphCount = 0;
    int m_powerJets = 0;
    bool m_extendedKind = false;
    bool m_shiftDelayAvailable = false;
    int m_minDigitalRpm = 0;
    float m_unitTooth = 0.0f;
};
