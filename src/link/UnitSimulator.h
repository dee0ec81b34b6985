#pragma once

#include <map>
#include <optional>
#include <QByteArray>
#include <QString>
#include <vector>

// What a simulated unit is: the values it reports and the tables it holds.
struct UnitConfig
{
    // A unit file holds at most an image's registers and six tables.
    static constexpr qint64 kMaxFileBytes = 1024 * 1024;

    enum class Generation
    {
        Current,
        Old
    };

    int motorNr = 0;
    int curveCount = 6;
    bool extendedKind = true;
    int powerJets = 2;
    bool shiftDelayInput = true;
    int digitalRpm = 1000;
    int toothHundredths = 3500;
    int programVariant = 0;
    Generation generation = Generation::Current;
    bool locked = false;
    // Any register's value, applied last (curve tables included).
    std::map<int, int> registers;
    // Registers that keep this value whatever is written to them: a unit that
    // stores a value wrong, for testing verify and compare.
    std::map<int, int> stuckRegisters;

    // Reads the JSON form: an object with any of "motor", "curves",
    // "power_jets", "digital_rpm", "program_variant" (whole numbers),
    // "extended", "shift_delay_input", "locked" (true or false), "tooth"
    // (degrees, 0 to 655.35), "generation" ("current" or "old"), "tables" (up
    // to six lists of up to 310 whole numbers, curve 1 first) and "registers"
    // (register number as text to a whole number, applied last),
    // "stuck_registers" (the same form: registers that keep their value
    // whatever is written). Nothing,
    // and *error set, when the text is not such a unit: an unknown key or a
    // value of the wrong kind is refused, never read as the default.
    static std::optional<UnitConfig> FromJson(const QByteArray& json, QString* error);
};

// A unit in memory that answers commands as a real one does: reads in both
// paddings, writes with a short reply, the probes of register 97 for both
// generations and their locked states. It keeps what is written to it, so a
// read-back returns what a send programmed.
class UnitSimulator
{
public:
    explicit UnitSimulator(const UnitConfig& config = UnitConfig());

    // The answer to one command frame; nothing when the unit stays silent
    // (the resync frame, a malformed command, a probe it does not know).
    std::optional<QByteArray> respond(const QByteArray& command);

    int reg(int number) const;
    void setRegister(int number, int value);
    const std::vector<QByteArray>& received() const { return m_received; }
    // A line that goes down: the next `commands` commands are answered, then
    // none reaches the unit until this is called again (-1: never down).
    void cutLineAfter(int commands) { m_untilCut = commands; }

private:
    int m_untilCut = -1;
    UnitConfig m_config;
    std::map<int, int> m_registers;
    std::vector<QByteArray> m_received;
};
