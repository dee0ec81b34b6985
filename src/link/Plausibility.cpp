/*
 * Judges whether a register's value is one a unit can hold, and words the complaint when it is
 * not. Check() picks the rule by register number, and ImplausibleAnswer() adds the sign test and
 * the separate rule for servo positions. ReadServoOrTimingTable() applies that to a whole table
 * twice: first to find out which kind it holds, then to list the entries that do not fit that
 * kind.
 */
#include "Plausibility.h"

#include "Conversion.h"
#include "ExpertValues.h"
#include "ProblemList.h"
#include "Project.h"
#include "Protocol.h"

#include <cstdlib>

namespace {

constexpr int kMaxTableValue = 16383;
// A power-jet point counts 50 rpm steps from the table's first rpm.
constexpr int kMaxJetPoint = (kMaxRpm - kTableBaseRpm) / 50;
// Two seven-bit limiter codes.
constexpr int kMaxLimiterPair = 127 + 128 * 127;
constexpr int kMaxShiftDelayMs = 1000;

bool IsCurveCount(int count)
{
    return count == 1 || count == 2 || count == 6;
}

// The value packs three decimal fields: curve count in the ones, 0 to 2 in the tens, 0 or 1 from
// the hundreds up. So 126 passes as 6, 2 and 1, while 103 fails because 3 is no curve count.
bool IsOptions(int value)
{
    return IsCurveCount(value % 10) && (value / 10) % 10 <= 2 && value / 100 <= 1;
}

// Only the upper end: a unit without an engine reports 0 (unsupported) or
// any small angle it was given, which the read-back takes as it is.
bool InExpertToothRange(int hundredths)
{
    return hundredths <= int(kExpertToothRange.high * 100.0f);
}

// The name is a pointer to member, so the rule is chosen without regard to language and the
// caller's texts supply the word.
struct Bounded
{
    QString UnitCheckTexts::*name; // none for a register without a name
    bool plausible;
};

// The timing values this program writes for advances of -90 to 90 degrees
// at the entry's rpm: a higher advance is a shorter delay, a lower value.
bool DecodesToACurveValue(int reg, int value, const TableDecoding& d)
{
    // The remainder gives the entry's place within its own table, so all curves share one rpm
    // scale: entry 10 of any table stands 500 rpm above the base.
    const int rpm = kTableBaseRpm + 50 * ((reg - Reg::kTableFirst) % Reg::kTableLength);
    const float correction = d.correction ? EvaluateCurve(*d.correction, rpm) : 0.0f;
    const auto valueOf = [&](float advance) {
        return TableValueOfAdvance(advance, rpm, d.tooth, d.offset, correction);
    };
    return value >= valueOf(kMaxAdvance) && value <= valueOf(-kMaxAdvance);
}

Bounded Check(int reg, int value, const std::optional<TableDecoding>& tables)
{
    const int tableEnd = Reg::kTableFirst + kCurveCount * Reg::kTableLength;
    // Counts are also accepted with ten added: 16 is taken as 6 and passes, 13 becomes 3 and
    // fails. A plain 10 is not reduced and fails too.
    if (reg == Reg::kCurveCount)
        return {&UnitCheckTexts::curveCountName, IsCurveCount(value > 10 ? value - 10 : value)};
    if (reg == Reg::kPowerJets)
        return {&UnitCheckTexts::powerJetsName,
                (value >= 0 && value <= 2) || (value >= 10 && value <= 12)};
    if (reg == Reg::kDigitalStart)
        return {&UnitCheckTexts::digitalStart, kExpertDigitalStartRange.contains(value)};
    if (reg == Reg::kToothAngle)
        return {&UnitCheckTexts::toothAngle, InExpertToothRange(value)};
    if (reg == Reg::kOptions)
        return {&UnitCheckTexts::optionsName, IsOptions(value)};
    // Several rules here test the upper end only, because ImplausibleAnswer() rejects negative
    // values for every register.
    if ((reg >= Reg::kJet1First && reg < Reg::kJet1First + 4) ||
        (reg >= Reg::kJet2First && reg < Reg::kJet2First + 4))
        return {&UnitCheckTexts::jetPointName, value <= kMaxJetPoint};
    // The delay is the value without its last decimal digit, which is not checked: 10009 gives
    // 1000 ms and passes, 10010 gives 1001 and fails.
    if (reg == Reg::kProgram)
        return {&UnitCheckTexts::program, value / 10 <= kMaxShiftDelayMs};
    if (reg >= Reg::kLimiterFirst && reg < Reg::kLimiterFirst + 3)
        return {&UnitCheckTexts::limitersName, value <= kMaxLimiterPair};
    // The plain limit applies with or without a decoding; the advance test only narrows it
    // further.
    if (reg >= Reg::kTableFirst && reg < tableEnd)
        return {&UnitCheckTexts::tableName,
                value <= kMaxTableValue && (!tables || DecodesToACurveValue(reg, value, *tables))};
    // A register without a rule has no name and passes unless its value is negative.
    return {nullptr, true};
}

} // namespace

std::optional<QString> ImplausibleAnswer(int reg, int value, bool servoTable,
                                         const UnitCheckTexts& texts,
                                         const std::optional<TableDecoding>& tables)
{
    // A servo position is tested after its 16 bits are read as signed: -10 degrees is stored as
    // -500, which arrives as 65036. The limit of 0xffff comes first so that a wider value cannot
    // pass by its low bits.
    const Bounded bounded =
        servoTable
            ? Bounded{&UnitCheckTexts::tableName,
                      value <= 0xffff && SignedRegisterValue(value) >= kMinServoValue &&
                          SignedRegisterValue(value) <= kMaxServoValue}
            : Check(reg, value, tables);
    if (bounded.plausible && value >= 0)
        return std::nullopt;
    return texts.readsAs.arg(reg).arg(bounded.name ? texts.*bounded.name : QString()).arg(value);
}

bool MayHoldServoPositions(int motorNr, int curve)
{
    // The curve counts from 0, so 2 is the third table.
    return curve == 2 && (motorNr == 190 || motorNr == 0);
}

TableReading ReadServoOrTimingTable(const std::map<int, int>& registers, int curve,
                                    const std::optional<TableDecoding>& tables,
                                    const UnitCheckTexts& texts)
{
    const int first = Reg::kTableFirst + Reg::kTableLength * curve;
    // The two bounds enclose just this table's entries in the ordered map. If none was read, the
    // range is empty and the result is a timing table without complaints.
    const auto entries = registers.lower_bound(first);
    const auto end = registers.lower_bound(first + Reg::kTableLength);
    TableReading reading;
    // One entry that is no timing value is enough to make the whole table servo, so the kind must
    // be settled before any entry is reported.
    for (auto it = entries; it != end && !reading.servo; ++it)
        reading.servo = ImplausibleAnswer(it->first, it->second, false, texts, tables).has_value();
    // For a timing table this pass finds nothing, as every entry has just passed the same test.
    // For a servo table it names the entries outside the servo range: next to a 65036, a count of
    // 6000 is listed, being above 90 x 50 = 4500.
    for (auto it = entries; it != end; ++it) {
        if (auto what = ImplausibleAnswer(it->first, it->second, reading.servo, texts, tables))
            reading.implausible << *what;
    }
    return reading;
}

QString ImplausibleAnswerText(const QStringList& whats, const UnitCheckTexts& texts)
{
    return texts.implausible.arg(JoinProblems(whats, texts.andMore));
}
