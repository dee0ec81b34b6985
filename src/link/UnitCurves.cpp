/*
 * Turns the register differences of a compare back into advance angles. DifferingUnitCurves lays
 * the differences over the registers a send would write, which gives the unit's content, and
 * decodes each table that differs. AdvancesOf decodes both sides of a single difference. Both go
 * through AdvanceOfRegister, so a curve and a single value are decoded alike.
 */
#include "UnitCurves.h"

#include "Conversion.h"
#include "Protocol.h"
#include "SendPlan.h"

#include <array>
#include <map>

namespace {

float AdvanceOfRegister(const Project& project, LinkTransport transport, int reg, int value)
{
    // Holds only for a register inside the tables. Register 500 is 380 past the first one, 120; at
    // 310 entries a table that is curve 1, entry 70, so 550 + 50 * 70 = 4050 rpm.
    const int curve = (reg - Reg::kTableFirst) / Reg::kTableLength;
    const int rpm = kTableBaseRpm + 50 * ((reg - Reg::kTableFirst) % Reg::kTableLength);
    if (IsServoTable(project, transport, curve))
        return AdvanceOfServoValue(SignedRegisterValue(value));
    // The curve at index kCurveCount, one past the last timing curve, is the correction.
    return AdvanceOfTableValue(value, rpm, project.expert.tooth_angle, project.expert.offset_angle,
                               project.EvaluateCurve(kCurveCount, rpm));
}

// Table `curve` of what the unit holds, decoded into advance angles.
std::array<float, Reg::kTableLength> DecodedTable(const Project& project, LinkTransport transport,
                                                  int curve, const std::map<int, int>& unit)
{
    const int first = Reg::kTableFirst + Reg::kTableLength * curve;
    std::array<float, Reg::kTableLength> samples{};
    // at() throws on a missing register, so `unit` must cover the whole table.
    for (int j = 0; j < Reg::kTableLength; ++j)
        samples[std::size_t(j)] =
            AdvanceOfRegister(project, transport, first + j, unit.at(first + j));
    return samples;
}

} // namespace

std::vector<UnitCurve> DifferingUnitCurves(const Project& project, LinkTransport transport,
                                           const std::vector<RegisterDifference>& differences)
{
    std::map<int, int> held;
    for (const RegisterDifference& d : differences)
        held[d.reg] = d.held;
    // What the unit holds where no difference was found: what a send gives.
    std::map<int, int> unit;
    for (const RegisterWrite& write : SendPlan(project, UnitIdentity{}, transport)) {
        // The value found on the unit wins over the planned one.
        const auto found = held.find(write.reg);
        unit[write.reg] = found != held.end() ? found->second : write.value;
    }

    std::vector<UnitCurve> curves;
    for (int curve = 0; curve < SentTableCount(project, transport); ++curve) {
        const int first = Reg::kTableFirst + Reg::kTableLength * curve;
        // The map is sorted, so the first difference at or after the table's start decides: if it
        // lies past the table's end, the table has none.
        const auto differs = held.lower_bound(first);
        if (differs == held.end() || differs->first >= first + Reg::kTableLength)
            continue;
        // The samples as the unit holds them, not rebuilt into a simplified
        // curve: a rebuild would flatten and round away the very differences
        // the compare found (below the digital start, within its tolerance).
        const auto samples = DecodedTable(project, transport, curve, unit);
        UnitCurve asHeld{curve, {}};
        for (int j = 0; j < Reg::kTableLength; ++j)
            asHeld.points.push_back({float(kTableBaseRpm + 50 * j), samples[std::size_t(j)]});
        curves.push_back(std::move(asHeld));
    }
    return curves;
}

std::optional<TableAdvances> AdvancesOf(const Project& project, LinkTransport transport,
                                        const RegisterDifference& difference)
{
    const int tableEnd = Reg::kTableFirst + Reg::kTableLength * kCurveCount;
    // Without this check register 119 would be decoded as curve 0 at 500 rpm.
    if (difference.reg < Reg::kTableFirst || difference.reg >= tableEnd)
        return std::nullopt;
    return TableAdvances{AdvanceOfRegister(project, transport, difference.reg, difference.sent),
                         AdvanceOfRegister(project, transport, difference.reg, difference.held)};
}
