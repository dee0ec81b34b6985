/*
 * Builds the lists of register writes that bring a unit to a project or back to its image.
 * SendOrder fixes which registers are written and in what order, and both SendPlan and RestorePlan
 * walk it to attach values. The other functions work on a finished plan: one picks registers to
 * read as a sample, one keeps the writes an image does not already hold, and HoldsProject asks
 * whether none are left.
 */
#include "SendPlan.h"

#include "Conversion.h"
#include "Plausibility.h"
#include "Protocol.h"
#include "RegisterDifference.h"

#include <algorithm>
#include <array>

UnitIdentity IdentityOf(const UnitImage& image)
{
    // Both registers carry a flag on top of a count: a curve register of 16 means the extended
    // kind with six curves, as the session subtracts 10 in the same way.
    return {.extendedKind = image.value(Reg::kCurveCount) > 10,
            .shiftDelayInput = image.value(Reg::kPowerJets) > 9,
            .powerJets = image.powerJets()};
}

int SentShiftDelayTime(const Project& project, bool extendedKind)
{
    // The lowering changes the project it is given, so it works on a copy and the caller keeps the
    // time the user set.
    Project lowered = project;
    LowerShiftDelayTimeFor(lowered, extendedKind);
    return lowered.gear_time;
}

bool IsServoTable(const Project& project, LinkTransport transport, int curve)
{
    // Curves count from 0 here, so 2 is the third table.
    return transport == LinkTransport::Usb && project.special_190 && curve == 2;
}

int SentTableCount(const Project& project, LinkTransport transport)
{
    // Three tables go out whatever curve_count says, which makes room for the servo table.
    if (transport == LinkTransport::Usb && project.special_190)
        return 3;
    // The session refuses any count but 1, 2 and 6; the plan never goes past the six tables.
    return std::clamp(project.curve_count, 0, kCurveCount);
}

std::vector<int> SendOrder(bool twoPowerJets, int tables)
{
    std::vector<int> regs{Reg::kDigitalStart, Reg::kToothAngle, Reg::kOptions};
    for (int i = 0; i < 4; ++i)
        regs.push_back(Reg::kJet1First + i);
    regs.push_back(Reg::kProgram);
    for (int pair = 0; pair < 3; ++pair)
        regs.push_back(Reg::kLimiterFirst + pair);
    // These go out for all curves, even when fewer tables follow.
    for (int curve = 0; curve < kCurveCount; ++curve)
        regs.push_back(Reg::kAdvanceAt16000First + curve);
    regs.push_back(Reg::kLimiterMode);
    // The second jet's points slip in without reordering the rest. The session finds a plan's
    // places by one forward pass over the two-jet plan, so both must keep the same relative order.
    if (twoPowerJets) {
        for (int i = 0; i < 4; ++i)
            regs.push_back(Reg::kJet2First + i);
    }
    for (int reg = Reg::kTableFirst; reg < Reg::kTableFirst + Reg::kTableLength * tables; ++reg)
        regs.push_back(reg);
    return regs;
}

namespace {

int PlannedValue(const Project& p, const UnitIdentity& unit, LinkTransport transport, int reg)
{
    // The tests run from the highest registers down: the table test below has no upper bound and
    // would otherwise take these too. Bit 2 of valve_control belongs to this jet and bit 1 to the
    // first, so a value of 3 sets both.
    if (reg >= Reg::kJet2First)
        return JetPointValue(p.w[std::size_t(reg - Reg::kJet2First)], p.valve_control & 2);
    if (reg >= Reg::kTableFirst) {
        const int curve = (reg - Reg::kTableFirst) / Reg::kTableLength;
        const int j = (reg - Reg::kTableFirst) % Reg::kTableLength;
        return IsServoTable(p, transport, curve) ? ServoTableValue(p, j) : TableValue(p, curve, j);
    }
    if (reg >= Reg::kJet1First && reg < Reg::kJet1First + 4)
        return JetPointValue(p.v[std::size_t(reg - Reg::kJet1First)], p.valve_control & 1);
    if (reg >= Reg::kLimiterFirst && reg < Reg::kLimiterFirst + 3)
        return LimiterRegisterValue(p, reg - Reg::kLimiterFirst);
    if (reg >= Reg::kAdvanceAt16000First && reg < Reg::kTableFirst)
        return AdvanceAt16000Value(p, reg - Reg::kAdvanceAt16000First);
    switch (reg) {
    case Reg::kDigitalStart:
        return DigitalStartRegisterValue(p);
    case Reg::kToothAngle:
        return ToothRegisterValue(p);
    case Reg::kOptions:
        return OptionsRegisterValue(p, unit.extendedKind);
    case Reg::kProgram:
        return ProgramRegisterValue(p, unit.shiftDelayInput);
    default:
        // Stands for kLimiterMode, the one register of SendOrder without a branch above. A
        // register added there needs its own case here, or it would silently get the limiter
        // mode's value.
        return LimiterModeRegisterValue(p);
    }
}

} // namespace

std::vector<RegisterWrite> SendPlan(const Project& project, const UnitIdentity& unit,
                                    LinkTransport transport)
{
    // All values below come from this copy, so they agree on the lowered shift delay time.
    Project p = project;
    p.gear_time = SentShiftDelayTime(project, unit.extendedKind);
    // Each table whole: one pass over its curve's points.
    const int tableCount = SentTableCount(p, transport);
    std::vector<std::vector<int>> tables;
    for (int curve = 0; curve < tableCount; ++curve)
        tables.push_back(TableValues(p, curve, IsServoTable(p, transport, curve)));
    std::vector<RegisterWrite> plan;
    for (int reg : SendOrder(unit.powerJets == 2, tableCount)) {
        // Negative for registers before the tables and past the last table for jet 2's points;
        // both get their value from PlannedValue. With k = kTableLength + 3 the value is entry 3
        // of the second table.
        const int k = reg - Reg::kTableFirst;
        const bool table = k >= 0 && k < tableCount * Reg::kTableLength;
        plan.push_back(
            {reg,
             table ? tables[std::size_t(k / Reg::kTableLength)][std::size_t(k % Reg::kTableLength)]
                   : PlannedValue(p, unit, transport, reg)});
    }
    return plan;
}

std::vector<RegisterWrite> RestorePlan(const UnitImage& image)
{
    // A table of servo positions is written as a send writes it: a negative
    // position with its sign, not as the 16 bits the unit answered.
    const TableDecoding decoding{float(double(image.value(Reg::kToothAngle)) / 100.0), 0.0f,
                                 nullptr};
    // Settled for each curve before the writes are built, since the decision needs the whole table
    // and not a single entry.
    std::array<bool, kCurveCount> servo{};
    for (int curve = 0; curve < kCurveCount; ++curve)
        servo[std::size_t(curve)] = MayHoldServoPositions(image.motorNr, curve) &&
                                    ReadServoOrTimingTable(image.registers, curve, decoding).servo;
    std::vector<RegisterWrite> plan;
    for (int reg : SendOrder(image.powerJets() == 2, image.curveCapacity())) {
        const int curve = (reg - Reg::kTableFirst) / Reg::kTableLength;
        // The lower bound is needed as well: integer division rounds towards zero, so a register
        // just below the tables would also give curve 0.
        const bool table = reg >= Reg::kTableFirst && curve < kCurveCount;
        const int value = image.value(reg);
        plan.push_back(
            {reg, table && servo[std::size_t(curve)] ? SignedRegisterValue(value) : value});
    }
    return plan;
}

std::vector<int> SpotCheckRegisters(const std::vector<RegisterWrite>& plan)
{
    constexpr int kAtLeast = 32;
    std::vector<int> settings;
    int tables = 0;
    for (const RegisterWrite& write : plan) {
        // Jet 2's points lie above the tables and count as settings, so they are all read. A table
        // is counted once, at its first entry.
        const bool table = write.reg >= Reg::kTableFirst && write.reg < Reg::kJet2First;
        if (!table)
            settings.push_back(write.reg);
        else if ((write.reg - Reg::kTableFirst) % Reg::kTableLength == 0)
            ++tables;
    }
    std::vector<int> regs = settings;
    // Also keeps the division below from dividing by zero.
    if (tables == 0)
        return regs;
    // At least two a table: a table sent from another project differs almost
    // everywhere, so a few entries find it; each read costs line time that a
    // send of one change does not have to spare.
    const int perTable = std::max(2, (kAtLeast - int(settings.size()) + tables - 1) / tables);
    // With 18 settings and six tables, 14 entries are still wanted: (14 + 5) / 6 rounds up to 3 a
    // table, 36 reads in all.
    for (int curve = 0; curve < tables; ++curve) {
        const int first = Reg::kTableFirst + Reg::kTableLength * curve;
        // Shifted from table to table, so the tables are not all read at the same rpm.
        for (int i = 0; i < perTable; ++i)
            regs.push_back(first + (curve + i * Reg::kTableLength) / perTable);
    }
    return regs;
}

std::vector<RegisterWrite> ChangedWrites(const std::vector<RegisterWrite>& plan,
                                         const UnitImage& image)
{
    std::vector<RegisterWrite> changed;
    for (const RegisterWrite& write : plan) {
        // A register the image lacks is always written. Comparing through UnitHolds keeps a servo
        // position of -5 from being sent again when the image holds it as 65531.
        if (!image.holds(write.reg) || !UnitHolds(write.value, image.value(write.reg)))
            changed.push_back(write);
    }
    return changed;
}

bool HoldsProject(const UnitImage& image, const Project& project, LinkTransport transport)
{
    // The identity comes from the same image, so the plan is the one this very unit would get.
    return ChangedWrites(SendPlan(project, IdentityOf(image), transport), image).empty();
}
