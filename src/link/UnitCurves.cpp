#include "UnitCurves.h"

#include "ApplyUnitData.h"
#include "Conversion.h"
#include "Protocol.h"
#include "SendPlan.h"

#include <array>
#include <map>

namespace {

// A reply has 16 bits: the servo table's negative positions come back as
// their two's complement.
int SignedReply(int reply)
{
    return reply > 0x7fff ? reply - 0x10000 : reply;
}

// Table `curve` of what the unit holds, decoded into advance angles.
std::array<float, Reg::kTableLength> DecodedTable(const Project& project, LinkTransport transport,
                                                  int curve, const std::map<int, int>& unit)
{
    const int first = Reg::kTableFirst + Reg::kTableLength * curve;
    const bool servo = IsServoTable(project, transport, curve);
    std::array<float, Reg::kTableLength> samples{};
    for (int j = 0; j < Reg::kTableLength; ++j) {
        const int rpm = kTableBaseRpm + 50 * j;
        const int value = unit.at(first + j);
        samples[std::size_t(j)] =
            servo ? AdvanceOfServoValue(SignedReply(value))
                  : AdvanceOfTableValue(value, rpm, project.expert.tooth_angle,
                                        project.expert.offset_angle,
                                        project.EvaluateCurve(kCurveCount, rpm));
    }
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
        const auto found = held.find(write.reg);
        unit[write.reg] = found != held.end() ? found->second : write.value;
    }

    std::vector<UnitCurve> curves;
    for (int curve = 0; curve < SentTableCount(project, transport); ++curve) {
        const int first = Reg::kTableFirst + Reg::kTableLength * curve;
        const auto differs = held.lower_bound(first);
        if (differs == held.end() || differs->first >= first + Reg::kTableLength)
            continue;
        curves.push_back({curve, RebuildCurve(DecodedTable(project, transport, curve, unit),
                                              unit.at(Reg::kDigitalStart))});
    }
    return curves;
}
