#pragma once

#include "EngineCatalogue.h"
#include "ImageTexts.h"
#include "LinkSession.h"
#include "Plausibility.h"
#include "Project.h"
#include "RegisterDifference.h"
#include "SendPlan.h"
#include "SessionTexts.h"
#include "UnitImage.h"

#include <map>
#include <optional>
#include <vector>

// Programs a unit with a project: reads registers 100 to 104 to identify the
// unit and refuses a unit that does not fit the project, then walks the send
// plan for that unit (the settings registers and the curve tables), one
// command per reply. The project is only read.
// The protocol has no checksum: a verifying send reads every register of the
// plan back after the last write, and a compare reads them without writing.
class SendSession : public SessionDriver
{
public:
    enum class Outcome
    {
        Running,
        Done,
        Refused,
        // The unit holds other values than the plan's (differences() names them).
        Differs,
        // Answers no unit of this kind gives: a bad line. The message names
        // them; nothing the run found counts.
        Implausible
    };

    enum class Mode
    {
        Send,
        SendAndVerify,
        Compare
    };

    // The progress range a dialog shows before the unit told its curve count.
    static constexpr int kInitialProgressMaximum = 1872;

    // Project and catalogue must outlive the session. What this program adds
    // to the dialog's texts (a project no unit takes, what a verify or compare
    // found) is said in `checks`: English unless the window gives its
    // language's words.
    SendSession(const Project& project, const EngineCatalogue& catalogue, int brandFilter,
                LinkTransport transport, int language, Mode mode = Mode::Send,
                const UnitCheckTexts& checks = UnitCheckTextsFor(0));

    // A send of the changes only: the unit is expected to hold `image`
    // (which must outlive the session). After the identity reads the session
    // reads a spot check of the plan; where the unit holds what the image
    // says, only the registers whose planned value differs from the image's
    // are written (and, verifying, read back); else the unit is told so in
    // `texts` and everything is sent. Called before start(). A compare
    // writes nothing: where the spot check finds the image, the differences
    // are the plan's from the image (only what it does not hold is read);
    // else every register of the plan is read, as without it.
    void expectImage(const UnitImage& image, const ImageTexts& texts = ImageTextsFor(0));
    // A verifying send of the changes reads back every register of the plan,
    // so that nothing it says is only assumed.
    void verifyEveryRegister() { m_verifyAll = true; }
    bool verifiesEveryRegister() const { return m_verifyAll && m_mode == Mode::SendAndVerify; }

    // The first read. The transport has written the resync frame.
    StepResult start() override;
    // The reply to the last command (a whole frame).
    StepResult onReply(const QByteArray& reply) override;

    Outcome outcome() const { return m_outcome; }
    const QString& statusText() const { return m_status; }
    int progress() const { return m_progress; }
    int progressMaximum() const { return m_progressMaximum; }
    int totalSteps() const { return m_totalSteps; }
    // The register writes the run made: the whole plan once it went through.
    int writesSent() const { return m_writesSent; }
    // The register writes the run is to make, as far as it knows them yet
    // (0 before the unit is identified).
    int writesPlanned() const;
    // Those writes, and of them the ones made so far, in order: the last one
    // made may not have reached the unit.
    std::vector<RegisterWrite> plannedWrites() const { return writes(m_exchanges.size()); }
    std::vector<RegisterWrite> writesMade() const { return writes(m_next); }
    // What a full send to this unit writes, and of it the registers the spot
    // check read: after a send of the changes the rest is only as the image held it.
    int planSize() const { return int(m_plan.size()); }
    int spotChecks() const;

    // What the unit reported.
    int unitMotorNr() const { return m_motorNr; }
    // The identity registers as the unit answered them in this run.
    const std::map<int, int>& identity() const { return m_identity; }
    // Whether the unit answered register 100 (its engine) in this run.
    bool unitIdentified() const;
    Mode mode() const { return m_mode; }
    // The image a send of the changes expected; none otherwise.
    const UnitImage* expectedImage() const { return m_expected; }
    int unitCurveCount() const { return m_graphCount; }
    int unitPowerJets() const { return m_powerJets; }
    bool unitExtendedKind() const { return m_extendedKind; }
    bool unitShiftDelayInput() const { return m_shiftDelayAvailable; }
    // The shift delay time the unit was sent, once it was sent and when it
    // is lower than the project's (a unit that takes no more than 250 ms):
    // the project should take it over.
    std::optional<int> loweredShiftDelayTime() const;
    // Whether only the changes from the expected image were sent (a
    // compare: taken from the image, the spot check found it).
    bool changesOnly() const { return m_changesOnly; }
    // What the unit holds as far as the run knows: the identity registers,
    // the plan's values and, after a send of the changes, the image's
    // other registers. Whole after a verified send that is done.
    std::map<int, int> knownUnitRegisters() const;
    // The registers a verify or compare found different, in the plan's order.
    const std::vector<RegisterDifference>& differences() const { return m_differences; }

private:
    std::vector<RegisterWrite> writes(std::size_t firstExchanges) const;

    // One command of a run and what its reply means.
    struct Exchange
    {
        enum class Kind
        {
            Identify, // a read of what the unit is
            Write,    // a write of the plan
            Check,    // a read of a register the plan writes
            Spot      // a read of a register the expected image holds
        };
        Kind kind = Kind::Identify;
        // The register, with the value a write sends and a check expects.
        RegisterWrite write;
        // Where the exchange stands on the progress range.
        int place = 0;
        int replyLength = 4;
        // What an identity read's answer tells.
        void (SendSession::*identify)(int value, StepResult& result) = nullptr;
    };

    StepResult advance(const std::optional<QByteArray>& reply);
    void takeReply(const Exchange& exchange, int value, StepResult& result);
    void issue(const Exchange& exchange, StepResult& result);
    void showProgress(int place);
    void takeMotorNr(int value, StepResult& result);
    void takeCurveCount(int value, StepResult& result);
    void takePowerJets(int value, StepResult& result);
    void takeDigitalStart(int value, StepResult& result);
    void takeToothAngle(int value, StepResult& result);
    void checkHeld(const RegisterWrite& write, int value);
    // Notes an answer no unit gives; false for such an answer.
    bool isPlausible(int reg, int value);
    TableDecoding tableDecoding() const;
    void addPlanExchanges();
    void addSpotChecks();
    void compareWithImage();
    void addWrites(const std::vector<RegisterWrite>& writes);
    // Writes, or reads of registers the plan writes, after what is planned so far.
    void addExchanges(Exchange::Kind kind, const std::vector<RegisterWrite>& writes);
    void takeSpotCheck(const RegisterWrite& expected, int value);
    void addChangeExchanges(StepResult& result);
    void finish(StepResult& result);
    QString wrongEngineText() const;
    void refuseUnreadableLimiters(StepResult& result);
    void refuse(const QString& message, StepResult& result);

    const Project& m_project;
    const EngineCatalogue& m_catalogue;
    int m_brandFilter;
    LinkTransport m_transport;
    const SendTexts& m_texts;
    const UnitCheckTexts& m_checks;
    Mode m_mode;

    int m_totalSteps = kInitialProgressMaximum;
    int m_progress = 0;
    int m_progressMaximum = kInitialProgressMaximum;
    bool m_aborted = false;
    Outcome m_outcome = Outcome::Running;
    QString m_status;
    // The progress text of the last percent shown: a send has thousands of
    // steps but only a hundred percents to write out.
    int m_progressPercent = -1;
    QString m_progressText;

    int m_motorNr = 0;
    int m_graphCount = 0;
    int m_powerJets = 0;
    bool m_extendedKind = false;
    bool m_shiftDelayAvailable = false;
    int m_minDigitalRpm = 0;
    float m_unitTooth = 0.0f;

    // The identity reads from the start; the plan's writes and reads follow
    // once the unit has told what it is.
    std::vector<Exchange> m_exchanges;
    std::size_t m_next = 0;
    bool m_programWritten = false;
    int m_writesSent = 0;
    // The writes and the reads of a verify or compare share the send's range.
    bool m_sharedRange = false;
    std::vector<RegisterDifference> m_differences;
    QStringList m_implausible;

    // A send of the changes: the image the unit should hold and what the
    // spot check found.
    const UnitImage* m_expected = nullptr;
    const ImageTexts* m_imageTexts = nullptr;
    std::map<int, int> m_identity;
    std::vector<RegisterWrite> m_plan;
    bool m_spotDiffers = false;
    bool m_changesOnly = false;
    bool m_verifyAll = false;
};
