#pragma once

#include "CurvePoint.h"
#include "EngineCatalogue.h"
#include "LinkSession.h"
#include "Plausibility.h"
#include "Project.h"
#include "SessionTexts.h"

#include <array>
#include <map>
#include <vector>

// Everything a read-back learned about a unit.
struct ReadBackResult
{
    int motorNr = 0;
    bool motorNotFound = true;
    float catalogueTooth = 0.0f;
    QString engineName;
    QString brandName;
    int graphCount = 0;
    bool extendedKind = false;
    int powerJets = 0;
    bool shiftDelayAvailable = false;
    int minDigitalRpm = 0;
    float unitTooth = 0.0f;
    int curvesInUse = 0;
    int shiftKind = 0; // 0 off, 1 make contact, 2 break contact
    bool sparkRetarded = false;
    std::array<int, 4> jet1Rpm{};
    std::array<int, 4> jet2Rpm{};
    int unitVariant = 0;
    int shiftTimeMs = 0;
    std::array<int, 6> limiterRpm{};
    // Decoded advance of curve c at 550 + 50 i rpm (servo positions for the
    // third curve of engine 190 over USB).
    std::array<std::array<float, 310>, 6> samples{};
    // The timing values as the unit answered them.
    std::array<std::array<int, 310>, 6> tableValues{};
    // How many curve tables were read whole.
    int curvesRead = 0;
    // Every register read, as the unit answered it: what a send of the
    // changes may take the unit to hold.
    std::map<int, int> registers;
    // The unit is engine 190 read over USB: its third table holds servo positions.
    bool servoTable = false;

    // A unit whose engine the catalogue does not have. A unit without an
    // engine number (0) counts as supported when it reports a tooth angle.
    bool unsupported() const { return motorNr > 0 ? motorNotFound : unitTooth == 0.0f; }
};

// Reads back what a unit holds: its identification and options, the power
// jet points, the limiters and every table of the curves it uses, decoded
// back into advance angles. Writes nothing to the unit.
class ReadBackSession : public SessionDriver
{
public:
    enum class Outcome
    {
        Running,
        Done,
        Unsupported,
        // Answers no unit of this kind can give: the report names them and
        // nothing of the run may become a project.
        Implausible
    };

    // The project gives the offset and correction for a unit without an
    // engine number; correctionsFolder holds the engines' correction files.
    // Answers no unit gives are told in `checks` (English unless the window
    // gives its language's words).
    ReadBackSession(const Project& project, const EngineCatalogue& catalogue, int brandFilter,
                    const QString& correctionsFolder, LinkTransport transport, int language,
                    const UnitCheckTexts& checks = UnitCheckTextsFor(0));

    StepResult start() override;
    StepResult onReply(const QByteArray& reply) override;

    Outcome outcome() const { return m_outcome; }
    const ReadBackResult& result() const { return m_result; }
    // What the dialog's report shows: ready, reading, the overview or the
    // unsupported text.
    const QString& reportText() const { return m_report; }
    int progress() const { return m_progress; }
    // 0 to 322 when the dialog opens; a serial run starts at 0 to 255; from
    // the curve count on, 0 to the run's total steps.
    int progressMaximum() const { return m_progressMaximum; }
    int totalSteps() const { return m_totalSteps; }

private:
    StepResult advance(const std::optional<QByteArray>& reply);
    void decode(int step, int value);
    void decodeSetting(int step, int value);
    void decodeOptions(int value);
    void decodeLimiters(int step, int value);
    void decodeSample(int step, int value);
    StepResult finish();
    TableDecoding tableDecoding() const;
    void readServoTable();
    void lookUpEngine();
    void chooseDecoding();
    float advanceOfSample(int curve, int rpm, int value) const;

    const Project& m_project;
    const EngineCatalogue& m_catalogue;
    int m_brandFilter;
    QString m_correctionsFolder;
    LinkTransport m_transport;
    int m_language;
    const ReadBackTexts& m_texts;
    const UnitCheckTexts& m_checks;

    int m_w = 0;
    int m_lastReg = 0; // the register the awaited reply answers
    QStringList m_implausible;
    int m_totalSteps = 322;
    int m_progress = 0;
    int m_progressMaximum = 322;
    Outcome m_outcome = Outcome::Running;
    QString m_report;
    ReadBackResult m_result;
    QString m_correctionName;
    std::vector<CurvePoint> m_engineCorrection;
    const std::vector<CurvePoint>* m_correction = nullptr;
    float m_readOffset = 0.0f;
};

// The "CDI-unit overview": the report of a read-back, every line ended by CR LF.
QString BuildOverview(const ReadBackResult& result, LinkTransport transport, int language);
