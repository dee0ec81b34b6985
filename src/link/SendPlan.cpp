#include "SendPlan.h"

#include "Conversion.h"
#include "Protocol.h"

#include <algorithm>

int SentShiftDelayTime(const Project& project, bool extendedKind)
{
    Project lowered = project;
    LowerShiftDelayTimeFor(lowered, extendedKind);
    return lowered.gear_time;
}

bool IsServoTable(const Project& project, LinkTransport transport, int curve)
{
    return transport == LinkTransport::Usb && project.special_190 && curve == 2;
}

int SentTableCount(const Project& project, LinkTransport transport)
{
    if (transport == LinkTransport::Usb && project.special_190)
        return 3;
    // The session refuses any count but 1, 2 and 6; the plan never goes past the six tables.
    return std::clamp(project.curve_count, 0, kCurveCount);
}

std::vector<RegisterWrite> SendPlan(const Project& project, const UnitIdentity& unit,
                                    LinkTransport transport)
{
    Project p = project;
    p.gear_time = SentShiftDelayTime(project, unit.extendedKind);

    std::vector<RegisterWrite> plan;
    auto write = [&plan](int reg, int value) { plan.push_back({reg, value}); };
    write(Reg::kDigitalStart, DigitalStartRegisterValue(p));
    write(Reg::kToothAngle, ToothRegisterValue(p));
    write(Reg::kOptions, OptionsRegisterValue(p, unit.extendedKind));
    for (int i = 0; i < 4; ++i)
        write(Reg::kJet1First + i, JetPointValue(p.v[std::size_t(i)], p.valve_control & 1));
    write(Reg::kProgram, ProgramRegisterValue(p, unit.shiftDelayInput));
    for (int pair = 0; pair < 3; ++pair)
        write(Reg::kLimiterFirst + pair, LimiterRegisterValue(p, pair));
    for (int curve = 0; curve < kCurveCount; ++curve)
        write(Reg::kAdvanceAt16000First + curve, AdvanceAt16000Value(p, curve));
    write(Reg::kLimiterMode, LimiterModeRegisterValue(p));
    if (unit.powerJets == 2) {
        for (int i = 0; i < 4; ++i)
            write(Reg::kJet2First + i, JetPointValue(p.w[std::size_t(i)], p.valve_control & 2));
    }
    const int tables = SentTableCount(p, transport);
    for (int curve = 0; curve < tables; ++curve) {
        const bool servo = IsServoTable(p, transport, curve);
        for (int j = 0; j < Reg::kTableLength; ++j)
            write(Reg::kTableFirst + Reg::kTableLength * curve + j,
                  servo ? ServoTableValue(p, j) : TableValue(p, curve, j));
    }
    return plan;
}
