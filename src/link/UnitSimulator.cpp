#include "UnitSimulator.h"

#include "Protocol.h"

#include <array>
#include <cstdio>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace {

QByteArray ValueReply(int value)
{
    std::array<char, 16> buffer{};
    std::snprintf(buffer.data(), buffer.size(), "#%04x;", unsigned(value) & 0xffffu);
    return QByteArray(buffer.data(), 6);
}

const QByteArray kWriteReply = QByteArrayLiteral("#00;");

struct Parsed
{
    char kind = 0;
    int reg = 0;
    std::optional<int> value;
};

// "#l 100;", "#l0100;", "#s 103 2000;", "#r  97;", "#w  97    0;"
std::optional<Parsed> ParseCommand(const QByteArray& command)
{
    if (command.size() < 4 || command.front() != '#' || command.back() != ';')
        return std::nullopt;
    const QByteArray body = command.mid(2, command.size() - 3);
    Parsed parsed;
    parsed.kind = command[1];
    bool ok = false;
    const bool writes = parsed.kind == 's' || parsed.kind == 'w';
    parsed.reg = body.left(writes ? 4 : body.size()).trimmed().toInt(&ok);
    if (!ok)
        return std::nullopt;
    if (writes) {
        const int value = body.mid(4).trimmed().toInt(&ok);
        if (!ok)
            return std::nullopt;
        parsed.value = value;
    }
    return parsed;
}

} // namespace

UnitSimulator::UnitSimulator(const UnitConfig& config) : m_config(config)
{
    m_registers[Reg::kMotorNr] = config.motorNr;
    m_registers[Reg::kCurveCount] = config.curveCount + (config.extendedKind ? 10 : 0);
    m_registers[Reg::kPowerJets] = config.powerJets + (config.shiftDelayInput ? 10 : 0);
    m_registers[Reg::kDigitalStart] = config.digitalRpm;
    m_registers[Reg::kToothAngle] = config.toothHundredths;
    m_registers[Reg::kOptions] = config.curveCount;
    m_registers[Reg::kProgram] = config.programVariant;
    for (const auto& [number, value] : config.registers)
        m_registers[number] = value;
}

int UnitSimulator::reg(int number) const
{
    auto it = m_registers.find(number);
    return it == m_registers.end() ? 0 : it->second;
}

void UnitSimulator::setRegister(int number, int value)
{
    m_registers[number] = value;
}

std::optional<QByteArray> UnitSimulator::respond(const QByteArray& command)
{
    m_received.push_back(command);
    const auto parsed = ParseCommand(command);
    if (!parsed)
        return std::nullopt;
    const bool current = m_config.generation == UnitConfig::Generation::Current;
    const bool old = !current;
    if (parsed->reg == Reg::kProbe) {
        // Each generation and lock state answers exactly one of the four probes.
        const bool answers = (parsed->kind == 'l' && current && !m_config.locked) ||
                             (parsed->kind == 's' && current && m_config.locked) ||
                             (parsed->kind == 'r' && old && !m_config.locked) ||
                             (parsed->kind == 'w' && old && m_config.locked);
        if (!answers)
            return std::nullopt;
        return parsed->value ? kWriteReply : ValueReply(reg(Reg::kProbe));
    }
    if (old)
        return std::nullopt;
    switch (parsed->kind) {
    case 'l':
        return ValueReply(reg(parsed->reg));
    case 's':
        if (m_config.locked)
            return std::nullopt;
        m_registers[parsed->reg] = *parsed->value;
        return kWriteReply;
    default:
        return std::nullopt;
    }
}

std::optional<UnitConfig> UnitConfig::FromJson(const QByteArray& json, QString* error)
{
    QJsonParseError parseError{};
    const QJsonDocument document = QJsonDocument::fromJson(json, &parseError);
    if (!document.isObject()) {
        *error = parseError.error != QJsonParseError::NoError ? parseError.errorString()
                                                              : QStringLiteral("not a JSON object");
        return std::nullopt;
    }
    const QJsonObject o = document.object();
    static const QStringList known = {
        QStringLiteral("motor"),          QStringLiteral("curves"),       QStringLiteral("extended"),
        QStringLiteral("power_jets"),     QStringLiteral("shift_delay_input"),
        QStringLiteral("digital_rpm"),    QStringLiteral("tooth"),        QStringLiteral("program_variant"),
        QStringLiteral("generation"),     QStringLiteral("locked"),       QStringLiteral("registers"),
        QStringLiteral("tables")};
    for (const QString& key : o.keys()) {
        if (!known.contains(key)) {
            *error = QStringLiteral("unknown key \"%1\"").arg(key);
            return std::nullopt;
        }
    }
    UnitConfig c;
    c.motorNr = o.value(QStringLiteral("motor")).toInt(c.motorNr);
    c.curveCount = o.value(QStringLiteral("curves")).toInt(c.curveCount);
    c.extendedKind = o.value(QStringLiteral("extended")).toBool(c.extendedKind);
    c.powerJets = o.value(QStringLiteral("power_jets")).toInt(c.powerJets);
    c.shiftDelayInput = o.value(QStringLiteral("shift_delay_input")).toBool(c.shiftDelayInput);
    c.digitalRpm = o.value(QStringLiteral("digital_rpm")).toInt(c.digitalRpm);
    c.toothHundredths = int(o.value(QStringLiteral("tooth")).toDouble(c.toothHundredths / 100.0) * 100.0 + 0.5);
    c.programVariant = o.value(QStringLiteral("program_variant")).toInt(c.programVariant);
    c.locked = o.value(QStringLiteral("locked")).toBool(c.locked);
    const QString generation = o.value(QStringLiteral("generation")).toString(QStringLiteral("current"));
    if (generation != QLatin1String("current") && generation != QLatin1String("old")) {
        *error = QStringLiteral("generation must be \"current\" or \"old\"");
        return std::nullopt;
    }
    c.generation = generation == QLatin1String("old") ? Generation::Old : Generation::Current;
    const QJsonArray tables = o.value(QStringLiteral("tables")).toArray();
    for (qsizetype curve = 0; curve < qMin<qsizetype>(tables.size(), 6); ++curve) {
        const QJsonArray table = tables[curve].toArray();
        for (qsizetype j = 0; j < qMin<qsizetype>(table.size(), Reg::kTableLength); ++j)
            c.registers[Reg::kTableFirst + Reg::kTableLength * int(curve) + int(j)] = table[j].toInt();
    }
    const QJsonObject registers = o.value(QStringLiteral("registers")).toObject();
    for (auto it = registers.begin(); it != registers.end(); ++it) {
        bool ok = false;
        const int number = it.key().toInt(&ok);
        if (!ok || !it.value().isDouble()) {
            *error = QStringLiteral("register \"%1\" must be a number with a number").arg(it.key());
            return std::nullopt;
        }
        c.registers[number] = it.value().toInt();
    }
    return c;
}
