/*
 * Plays a unit in memory for a program that talks to it in text frames. A JSON unit file is
 * checked and read into a UnitConfig, the constructor turns that into a map of registers, and
 * respond parses each frame and reads or changes that map. Generation and lock decide whether a
 * frame gets an answer at all; silence is an empty optional. In the reading of a file the order
 * counts: tables come before single registers, so that the latter can override them.
 */
#include "UnitSimulator.h"

#include "Protocol.h"

#include <array>
#include <cmath>
#include <cstdio>
#include <limits>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace {

// Only the low 16 bits are sent, as four lower-case hexadecimal digits: 3500 is 0x0dac and gives
// "#0dac;", and -1 gives "#ffff;". The array has no closing zero, so its length is passed along.
QByteArray ValueReply(int value)
{
    static constexpr char kDigits[] = "0123456789abcdef";
    const unsigned bits = unsigned(value) & 0xffffu;
    const char reply[] = {'#',
                          kDigits[bits >> 12],
                          kDigits[(bits >> 8) & 0xf],
                          kDigits[(bits >> 4) & 0xf],
                          kDigits[bits & 0xf],
                          ';'};
    return QByteArray(reply, 6);
}

// The same short answer goes out for every accepted write, whatever value was sent, so a sender
// learns what was stored only by reading it back.
const QByteArray kWriteReply = QByteArrayLiteral("#00;");

// `value` is set for the kinds 's' and 'w' and empty for all others; respond relies on this to
// tell a write from a read.
struct Parsed
{
    char kind = 0;
    int reg = 0;
    std::optional<int> value;
};

// "#l 100;", "#l0100;", "#s 103 2000;", "#r  97;", "#w  97    0;". Read
// through views: the simulator answers every command of a whole send.
std::optional<Parsed> ParseCommand(const QByteArray& command)
{
    // Four characters are the least a frame can have: '#', the kind, one digit and ';'. The check
    // also keeps the slice below within bounds.
    if (command.size() < 4 || command.front() != '#' || command.back() != ';')
        return std::nullopt;
    // Drops '#', the kind and the closing ';'. Of the 12 characters of "#s 103 2000;" the 9 of "
    // 103 2000" remain.
    const QByteArrayView body = QByteArrayView(command).sliced(2, command.size() - 3);
    Parsed parsed;
    parsed.kind = command[1];
    bool ok = false;
    const bool writes = parsed.kind == 's' || parsed.kind == 'w';
    // A write has its register in a field of four characters, " 103" in the example, and the rest
    // is the value. A read has nothing after the register, so its whole body is the number. The
    // base is ten, so "0100" is 100 and not octal.
    parsed.reg =
        body.first(writes ? std::min<qsizetype>(4, body.size()) : body.size()).trimmed().toInt(&ok);
    if (!ok)
        return std::nullopt;
    if (writes) {
        // A write with no more than four characters in its body has no value: the empty view fails
        // to convert and the frame is refused.
        const int value =
            (body.size() > 4 ? body.sliced(4) : QByteArrayView()).trimmed().toInt(&ok);
        if (!ok)
            return std::nullopt;
        parsed.value = value;
    }
    return parsed;
}

// A JSON number without a fraction that an int holds.
std::optional<int> WholeNumber(const QJsonValue& value)
{
    // A missing key gives an undefined value, which is not a double either, so callers that allow
    // a key to be absent must test for that first.
    if (!value.isDouble())
        return std::nullopt;
    // The range is tested before the cast, because converting a double that an int can't hold is
    // undefined. 7.0 passes as 7, while 2.5 and 3000000000 are refused.
    const double number = value.toDouble();
    if (number != std::trunc(number) || number < double(std::numeric_limits<int>::min()) ||
        number > double(std::numeric_limits<int>::max()))
        return std::nullopt;
    return int(number);
}

// An object of register numbers (as text) to whole numbers under `key`, if
// the object has that key.
bool ReadRegisterMap(const QJsonObject& o, const char* key, std::map<int, int>& into,
                     QString* error)
{
    // An absent key is no error and leaves `into` as it was. After a failure `into` may already
    // hold the entries before the bad one, so the caller has to discard it.
    const QJsonValue registers = o.value(QLatin1String(key));
    if (registers.isUndefined())
        return true;
    if (!registers.isObject()) {
        *error =
            QStringLiteral("\"%1\" must map register numbers to values").arg(QLatin1String(key));
        return false;
    }
    const QJsonObject map = registers.toObject();
    for (auto it = map.begin(); it != map.end(); ++it) {
        bool ok = false;
        const int number = it.key().toInt(&ok);
        const auto value = WholeNumber(it.value());
        if (!ok || !value) {
            *error = QStringLiteral("register \"%1\" must be a number with a whole number")
                         .arg(it.key());
            return false;
        }
        // Overwrites an entry that is already there, which lets "registers" replace a value that
        // "tables" has set.
        into[number] = *value;
    }
    return true;
}

} // namespace

UnitSimulator::UnitSimulator(const UnitConfig& config) : m_config(config)
{
    // Two of these registers carry a flag in their tens: six curves of the extended kind give 16,
    // and two power jets with a shift delay input give 12. The options register gets the plain
    // curve count.
    m_registers[Reg::kMotorNr] = config.motorNr;
    m_registers[Reg::kCurveCount] = config.curveCount + (config.extendedKind ? 10 : 0);
    m_registers[Reg::kPowerJets] = config.powerJets + (config.shiftDelayInput ? 10 : 0);
    m_registers[Reg::kDigitalStart] = config.digitalRpm;
    m_registers[Reg::kToothAngle] = config.toothHundredths;
    m_registers[Reg::kOptions] = config.curveCount;
    m_registers[Reg::kProgram] = config.programVariant;
    // Values given by number replace the derived ones, so a file can set a register to something
    // the named keys could not produce.
    for (const auto& [number, value] : config.registers)
        m_registers[number] = value;
    // Stuck values go in last and win over all others; respond then refuses to change them.
    for (const auto& [number, value] : config.stuckRegisters)
        m_registers[number] = value;
}

// A register nobody set reads as 0, and asking for it does not add it to the map.
int UnitSimulator::reg(int number) const
{
    auto it = m_registers.find(number);
    return it == m_registers.end() ? 0 : it->second;
}

// Sets the register directly, past the lock and the stuck registers, which bind only what arrives
// through respond.
void UnitSimulator::setRegister(int number, int value)
{
    m_registers[number] = value;
}

std::optional<QByteArray> UnitSimulator::respond(const QByteArray& command)
{
    // After cutLineAfter(2) two commands get through and the third finds 0. The count stays at 0
    // from then on, and -1 is never counted down. A command lost this way is not added to the
    // received ones.
    if (m_untilCut == 0)
        return std::nullopt; // the line is down: nothing reaches the unit
    if (m_untilCut > 0)
        --m_untilCut;
    // Recorded before parsing, so malformed frames and those met with silence are in the list too,
    // and they use up the count to the cut.
    m_received.push_back(command);
    const auto parsed = ParseCommand(command);
    if (!parsed)
        return std::nullopt;
    const bool current = m_config.generation == UnitConfig::Generation::Current;
    const bool old = !current;
    // The probe register is dealt with before the general rules, since a locked unit and an old
    // one answer here and nowhere else in the same way.
    if (parsed->reg == Reg::kProbe) {
        // Each generation and lock state answers exactly one of the four probes.
        const bool answers = (parsed->kind == 'l' && current && !m_config.locked) ||
                             (parsed->kind == 's' && current && m_config.locked) ||
                             (parsed->kind == 'r' && old && !m_config.locked) ||
                             (parsed->kind == 'w' && old && m_config.locked);
        if (!answers)
            return std::nullopt;
        // A probe by write is acknowledged but stores nothing, so probing leaves the register as
        // it was.
        return parsed->value ? kWriteReply : ValueReply(reg(Reg::kProbe));
    }
    // Beyond the probe an old unit stays silent, locked or not.
    if (old)
        return std::nullopt;
    switch (parsed->kind) {
    case 'l':
        return ValueReply(reg(parsed->reg));
    case 's':
        // The lock silences writes only; a read by 'l' was answered above without asking for it.
        if (m_config.locked)
            return std::nullopt;
        // A stuck register still gets the normal reply, so the wrong value shows only on a
        // read-back. ParseCommand gives each 's' a value, which is why it is dereferenced without
        // a test.
        if (!m_config.stuckRegisters.contains(parsed->reg))
            m_registers[parsed->reg] = *parsed->value;
        return kWriteReply;
    default:
        return std::nullopt;
    }
}

namespace {

// Each reader takes its keys of a unit file into the unit, or says what is
// wrong. A value of the wrong kind is refused, never read as the default: a
// unit file that says "locked": "yes" must not give an open unit.
using Problem = std::optional<QString>;

// Does not use the config, but takes it so that all readers have one signature and fit the list in
// FromJson. A key added to any reader must be added here as well, or files that use it are
// refused.
Problem UnknownKey(const QJsonObject& o, UnitConfig&)
{
    static const QStringList known = {QStringLiteral("motor"),
                                      QStringLiteral("curves"),
                                      QStringLiteral("extended"),
                                      QStringLiteral("power_jets"),
                                      QStringLiteral("shift_delay_input"),
                                      QStringLiteral("digital_rpm"),
                                      QStringLiteral("tooth"),
                                      QStringLiteral("program_variant"),
                                      QStringLiteral("generation"),
                                      QStringLiteral("locked"),
                                      QStringLiteral("registers"),
                                      QStringLiteral("stuck_registers"),
                                      QStringLiteral("tables")};
    for (const QString& key : o.keys()) {
        if (!known.contains(key))
            return QStringLiteral("unknown key \"%1\"").arg(key);
    }
    return std::nullopt;
}

Problem ReadWholeNumbers(const QJsonObject& o, UnitConfig& c)
{
    // Pairs each key with the field it fills. An absent key is skipped, so the field keeps the
    // default from UnitConfig.
    const std::pair<const char*, int*> whole[] = {{"motor", &c.motorNr},
                                                  {"curves", &c.curveCount},
                                                  {"power_jets", &c.powerJets},
                                                  {"digital_rpm", &c.digitalRpm},
                                                  {"program_variant", &c.programVariant}};
    for (const auto& [key, field] : whole) {
        const QJsonValue value = o.value(QLatin1String(key));
        if (value.isUndefined())
            continue;
        const auto number = WholeNumber(value);
        if (!number)
            return QStringLiteral("\"%1\" must be a whole number").arg(QLatin1String(key));
        *field = *number;
    }
    return std::nullopt;
}

Problem ReadFlags(const QJsonObject& o, UnitConfig& c)
{
    const std::pair<const char*, bool*> flags[] = {{"extended", &c.extendedKind},
                                                   {"shift_delay_input", &c.shiftDelayInput},
                                                   {"locked", &c.locked}};
    for (const auto& [key, field] : flags) {
        const QJsonValue value = o.value(QLatin1String(key));
        if (value.isUndefined())
            continue;
        // Only a JSON true or false will do: 1 and "true" are refused.
        if (!value.isBool())
            return QStringLiteral("\"%1\" must be true or false").arg(QLatin1String(key));
        *field = value.toBool();
    }
    return std::nullopt;
}

Problem ReadToothAndGeneration(const QJsonObject& o, UnitConfig& c)
{
    if (const QJsonValue tooth = o.value(QStringLiteral("tooth")); !tooth.isUndefined()) {
        // Register 104 holds four hexadecimal digits of hundredths.
        if (!tooth.isDouble() || tooth.toDouble() < 0.0 || tooth.toDouble() > 655.35)
            return QStringLiteral("\"tooth\" must be a number of degrees from 0 to 655.35");
        // The half rounds to the nearest hundredth, because the product can fall just short of a
        // whole number: 0.29 * 100.0 is slightly below 29 and would be cut to 28. The upper limit
        // of 655.35 gives 65535, the most that four hexadecimal digits hold.
        c.toothHundredths = int(tooth.toDouble() * 100.0 + 0.5);
    }
    // An absent key means the current generation. A value of another type equals neither text and
    // is refused with the same message.
    const QJsonValue generation = o.value(QStringLiteral("generation"));
    if (!generation.isUndefined() && generation != QJsonValue(QStringLiteral("current")) &&
        generation != QJsonValue(QStringLiteral("old")))
        return QStringLiteral("generation must be \"current\" or \"old\"");
    c.generation = generation == QJsonValue(QStringLiteral("old"))
                       ? UnitConfig::Generation::Old
                       : UnitConfig::Generation::Current;
    return std::nullopt;
}

Problem ReadTables(const QJsonObject& o, UnitConfig& c)
{
    const QJsonValue tables = o.value(QStringLiteral("tables"));
    if (tables.isUndefined())
        return std::nullopt;
    // The type is tested first, as toArray gives an empty array for anything else and would let it
    // pass the size test.
    if (!tables.isArray() || tables.toArray().size() > 6)
        return QStringLiteral("\"tables\" must be a list of at most six tables");
    const QJsonArray list = tables.toArray();
    for (qsizetype curve = 0; curve < list.size(); ++curve) {
        // For an entry that is no list this is an empty array, which is why the next test asks for
        // the type as well as the length.
        const QJsonArray table = list[curve].toArray();
        if (!list[curve].isArray() || table.size() > Reg::kTableLength)
            return QStringLiteral("table %1 must be a list of at most 310 values").arg(curve + 1);
        for (qsizetype j = 0; j < table.size(); ++j) {
            const auto number = WholeNumber(table[j]);
            if (!number)
                return QStringLiteral("table %1, value %2 must be a whole number")
                    .arg(curve + 1)
                    .arg(j + 1);
            // The tables lie one after another, each with room for kTableLength values, so the
            // third value of the second table goes to kTableFirst + kTableLength + 2. A shorter
            // table leaves its remaining registers unset, and they read as 0.
            c.registers[Reg::kTableFirst + Reg::kTableLength * int(curve) + int(j)] = *number;
        }
    }
    return std::nullopt;
}

} // namespace

// `error` must point to a string, as it is written on each failure without a test. It is left
// alone on success.
std::optional<UnitConfig> UnitConfig::FromJson(const QByteArray& json, QString* error)
{
    QJsonParseError parseError{};
    const QJsonDocument document = QJsonDocument::fromJson(json, &parseError);
    // Covers two cases: text that does not parse, which has a parse error to report, and valid
    // JSON of another shape, such as a list, which has none.
    if (!document.isObject()) {
        *error = parseError.error != QJsonParseError::NoError ? parseError.errorString()
                                                              : QStringLiteral("not a JSON object");
        return std::nullopt;
    }
    const QJsonObject o = document.object();
    UnitConfig c;
    // The first problem ends the reading, and the half-filled config is dropped with it. Unknown
    // keys are looked for first, so a misspelt key is reported before any wrong value.
    for (const auto& read :
         {&UnknownKey, &ReadWholeNumbers, &ReadFlags, &ReadToothAndGeneration, &ReadTables}) {
        if (const Problem problem = read(o, c)) {
            *error = *problem;
            return std::nullopt;
        }
    }
    // Comes after the tables so that single registers override table values. Both calls have set
    // the error themselves when they fail.
    if (!ReadRegisterMap(o, "registers", c.registers, error) ||
        !ReadRegisterMap(o, "stuck_registers", c.stuckRegisters, error))
        return std::nullopt;
    return c;
}
