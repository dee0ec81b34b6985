#pragma once

#include "ImageTexts.h"
#include "LinkSession.h"
#include "RegisterDifference.h"
#include "SendPlan.h"
#include "SessionTexts.h"
#include "UnitImage.h"

#include <map>
#include <optional>
#include <vector>

// Reads a unit's image, or puts an image back into a unit. Both start by
// reading registers 100 to 104. A read then reads every register of the
// image of such a unit that `image` (when given) does not hold already, and
// takes only an image the image's file would take (ImplausibleImageRegisters);
// a restore refuses a unit of another kind before it writes anything, else
// walks the restore plan and reads every register it wrote back. The image
// is only read and must outlive the session.
class ImageSession : public SessionDriver
{
public:
    enum class Mode
    {
        Read,
        Restore
    };

    enum class Outcome
    {
        Running,
        Done,
        Refused,
        Differs,    // the unit holds other values than written (differences())
        Implausible // answers no unit gives: a bad line; nothing read counts
    };

    ImageSession(Mode mode, LinkTransport transport, const UnitImage* image = nullptr,
                 const ImageTexts& texts = ImageTextsFor(0),
                 const UnitCheckTexts& checks = UnitCheckTextsFor(0));

    StepResult start() override;
    StepResult onReply(const QByteArray& reply) override;

    Outcome outcome() const { return m_outcome; }
    int progress() const { return int(m_next); }
    int progressMaximum() const { return int(m_exchanges.size()); }
    int writesSent() const { return m_writesSent; }
    // The register writes a restore is to make (0 before the unit is identified).
    int writesPlanned() const;
    // Those writes, and of them the ones made so far, in order: the last one
    // made may not have reached the unit.
    std::vector<RegisterWrite> plannedWrites() const { return writes(m_exchanges.size()); }
    std::vector<RegisterWrite> writesMade() const { return writes(m_next); }
    // The unit's engine as it answered; none before it was read.
    std::optional<int> unitMotorNr() const;
    // Every register read, with its answer (a read: the image's registers).
    const std::map<int, int>& registers() const { return m_read; }
    const std::vector<RegisterDifference>& differences() const { return m_differences; }

private:
    struct Exchange
    {
        bool write = false;
        RegisterWrite reg;
    };

    std::vector<RegisterWrite> writes(std::size_t firstExchanges) const;
    StepResult advance(const std::optional<QByteArray>& reply);
    void take(const Exchange& exchange, int value);
    void checkAnswer(int reg, int value);
    // The image a read makes: what it read, and what `image` held already.
    std::map<int, int> imageRead() const;
    void addExchanges(StepResult& result);
    void finish(StepResult& result);

    Mode m_mode;
    LinkTransport m_transport;
    const UnitImage* m_image;
    const ImageTexts& m_texts;
    const UnitCheckTexts& m_checks;

    std::vector<Exchange> m_exchanges;
    std::size_t m_next = 0;
    bool m_identified = false;
    int m_writesSent = 0;
    Outcome m_outcome = Outcome::Running;
    std::map<int, int> m_read;
    std::vector<RegisterDifference> m_differences;
    QStringList m_implausible;
};
