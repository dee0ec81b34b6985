// The writes of a send, apart from the session that sends them. The frames
// of whole sends are checked against the reference in the golden frame tests.
#include "SendPlan.h"
#include "Protocol.h"
#include "SendSession.h"
#include "SimulatedRun.h"

#include <algorithm>
#include <array>
#include <gtest/gtest.h>
#include <optional>

namespace {

Project SixCurves()
{
    Project p;
    p.motornr = 150;
    p.curve_count = 6;
    p.gearing = 1;
    p.gear_time = 400;
    p.expert.tooth_angle = 35;
    for (IgnitionCurve& curve : p.curves)
        curve.reset(QStringLiteral("none"));
    return p;
}

bool Writes(const std::vector<RegisterWrite>& plan, int reg)
{
    return std::any_of(plan.begin(), plan.end(),
                       [reg](const RegisterWrite& w) { return w.reg == reg; });
}

int ValueOf(const std::vector<RegisterWrite>& plan, int reg)
{
    return std::find_if(plan.begin(), plan.end(),
                        [reg](const RegisterWrite& w) { return w.reg == reg; })
        ->value;
}

} // namespace

TEST(SendPlan, writesTheSettingsThenTheTablesInUse)
{
    struct Case
    {
        UnitIdentity unit;
        LinkTransport transport;
        int curves;
        bool special190;
        std::size_t writes;
        int programValue;
    };
    // clang-format off
    const Case cases[] = {
        {{true, true, 2}, LinkTransport::Serial, 6, false, 22 + 6 * 310, 4000},
        {{true, true, 1}, LinkTransport::Serial, 2, false, 18 + 2 * 310, 4000}, // no second jet
        {{false, true, 2}, LinkTransport::Serial, 1, false, 22 + 310, 2500},    // 250 ms at most
        {{true, false, 2}, LinkTransport::Serial, 6, false, 22 + 6 * 310, 0},   // no shift input
        {{true, true, 2}, LinkTransport::Usb, 6, true, 22 + 3 * 310, 4000},     // engine 190 over USB
        {{true, true, 2}, LinkTransport::Serial, 6, true, 22 + 6 * 310, 4000},
    };
    // clang-format on
    for (const Case& c : cases) {
        Project p = SixCurves();
        p.curve_count = c.curves;
        p.special_190 = c.special190;
        const std::vector<RegisterWrite> plan = SendPlan(p, c.unit, c.transport);
        EXPECT_EQ(plan.size(), c.writes);
        EXPECT_EQ(plan.front().reg, Reg::kDigitalStart);
        EXPECT_EQ(Writes(plan, Reg::kJet2First), c.unit.powerJets == 2);
        EXPECT_EQ(ValueOf(plan, Reg::kProgram), c.programValue);
        EXPECT_EQ(plan.back().reg,
                  Reg::kTableFirst + int(c.writes) - (c.unit.powerJets == 2 ? 22 : 18) - 1);
    }
}

TEST(SendPlan, theSessionReportsALoweredShiftDelayOnlyOnceItWasSent)
{
    EngineCatalogue catalogue;
    const Project p = SixCurves();
    UnitConfig plain;
    plain.motorNr = 150;
    plain.extendedKind = false;
    SendSession session(p, catalogue, 7, LinkTransport::Serial, 0);
    EXPECT_EQ(session.loweredShiftDelayTime(), std::nullopt);
    UnitSimulator unit(plain);
    RunWithSimulator(session, unit, [](const StepResult&) {});
    ASSERT_EQ(session.outcome(), SendSession::Outcome::Done);
    EXPECT_EQ(session.loweredShiftDelayTime(), 250);
    EXPECT_EQ(p.gear_time, 400); // the project itself is only read

    UnitConfig extended = plain;
    extended.extendedKind = true;
    SendSession other(p, catalogue, 7, LinkTransport::Serial, 0);
    UnitSimulator extendedUnit(extended);
    RunWithSimulator(other, extendedUnit, [](const StepResult&) {});
    EXPECT_EQ(other.loweredShiftDelayTime(), std::nullopt);
}

// The edge of what a unit not of the extended kind takes: the unit gets 250
// ms, and the session tells the user exactly when that is less than the
// project's time.
TEST(SendPlan, aShiftDelayJustAbove250MsIsLoweredForAUnitNotOfTheExtendedKind)
{
    struct Case
    {
        int gearTime;
        std::optional<int> told;
    };
    const Case cases[] = {{250, std::nullopt}, {251, 250}, {255, 250}};
    EngineCatalogue catalogue;
    UnitConfig plain;
    plain.motorNr = 150;
    plain.extendedKind = false;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.gearTime);
        Project p = SixCurves();
        p.gear_time = c.gearTime;
        EXPECT_EQ(ValueOf(SendPlan(p, {false, true, 2}, LinkTransport::Serial), Reg::kProgram),
                  2500);

        SendSession session(p, catalogue, 7, LinkTransport::Serial, 0);
        UnitSimulator unit(plain);
        RunWithSimulator(session, unit);
        ASSERT_EQ(session.outcome(), SendSession::Outcome::Done);
        EXPECT_EQ(unit.reg(Reg::kProgram), 2500);
        EXPECT_EQ(session.loweredShiftDelayTime(), c.told);
    }
}

// Bit 1 of the valve control switches power jet 1, bit 2 power jet 2; an
// output that is off gets zeros for its points.
TEST(SendPlan, eachPowerJetFollowsItsOwnFlag)
{
    struct Case
    {
        int valveControl;
        bool jet1;
        bool jet2;
    };
    const Case cases[] = {{0, false, false}, {1, true, false}, {2, false, true}, {3, true, true}};
    const std::array<int, 4> jet1Values{20, 40, 60, 80}; // (rpm - 550) / 50
    const std::array<int, 4> jet2Values{100, 120, 140, 160};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.valveControl);
        Project p = SixCurves();
        p.valve_control = c.valveControl;
        p.v = {1550, 2550, 3550, 4550};
        p.w = {5550, 6550, 7550, 8550};
        const std::vector<RegisterWrite> plan = SendPlan(p, {true, true, 2}, LinkTransport::Serial);
        for (int i = 0; i < 4; ++i) {
            EXPECT_EQ(ValueOf(plan, Reg::kJet1First + i), c.jet1 ? jet1Values[std::size_t(i)] : 0)
                << i;
            EXPECT_EQ(ValueOf(plan, Reg::kJet2First + i), c.jet2 ? jet2Values[std::size_t(i)] : 0)
                << i;
        }
    }
}

// The spot check of a send of the changes: every settings register and at
// least 32 reads in all, some of every table, each table read at other rpms.
TEST(SendPlan, theSpotCheckCoversTheSettingsAndEveryTable)
{
    const struct
    {
        int curves;
        int jets;
    } cases[] = {{1, 0}, {2, 1}, {6, 2}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.curves);
        Project p = SixCurves();
        p.curve_count = c.curves;
        const std::vector<RegisterWrite> plan =
            SendPlan(p, {.extendedKind = true, .powerJets = c.jets}, LinkTransport::Serial);
        const std::vector<int> spot = SpotCheckRegisters(plan);
        EXPECT_GE(spot.size(), 32u);
        for (const RegisterWrite& write : plan) {
            const bool setting = write.reg < Reg::kTableFirst || write.reg >= Reg::kJet2First;
            EXPECT_TRUE(!setting || std::find(spot.begin(), spot.end(), write.reg) != spot.end())
                << write.reg;
        }
        for (int curve = 0; curve < c.curves; ++curve) {
            const int first = Reg::kTableFirst + Reg::kTableLength * curve;
            const auto inTable = std::count_if(spot.begin(), spot.end(), [&](int reg) {
                return reg >= first && reg < first + Reg::kTableLength;
            });
            EXPECT_GE(inTable, 2) << "curve " << curve + 1;
        }
        for (int reg : spot)
            EXPECT_TRUE(Writes(plan, reg)) << reg; // only registers of the plan
    }
}

// What the spot check cannot see, as the README and the manual page say it:
// the longest run of one table's entries between two of its reads (a table
// changed only there passes the check). With six curves and both jets two
// reads a table, 155 entries apart.
TEST(SendPlan, theSpotChecksBlindSpotIsWhatTheManualSays)
{
    const struct
    {
        int curves;
        int jets;
        int unread; // the most entries of a table in a row that are not read
    } cases[] = {{6, 2, 154}};
    for (const auto& c : cases) {
        Project p = SixCurves();
        p.curve_count = c.curves;
        const std::vector<int> spot = SpotCheckRegisters(
            SendPlan(p, {.extendedKind = true, .powerJets = c.jets}, LinkTransport::Serial));
        for (int curve = 0; curve < c.curves; ++curve) {
            const int first = Reg::kTableFirst + Reg::kTableLength * curve;
            std::vector<int> read;
            for (int reg : spot) {
                if (reg >= first && reg < first + Reg::kTableLength)
                    read.push_back(reg - first);
            }
            std::sort(read.begin(), read.end());
            ASSERT_FALSE(read.empty());
            // Before the first read, after the last one, and between two.
            int unread = std::max(read.front(), Reg::kTableLength - 1 - read.back());
            for (std::size_t i = 1; i < read.size(); ++i)
                unread = std::max(unread, read[i] - read[i - 1] - 1);
            EXPECT_EQ(unread, c.unread) << "curve " << curve + 1;
        }
    }
}

TEST(SendPlan, theChangesAreTheWritesAUnitHoldingTheImageLacks)
{
    const std::vector<RegisterWrite> plan{{103, 1000}, {104, 4250}, {1200, -3}, {1201, 7}};
    UnitImage image;
    image.registers = {{103, 1000}, {104, 4000}, {1200, 0xfffd}};
    // 104 differs, 1200 is held as its 16 bits, 1201 the image does not hold.
    EXPECT_EQ(ChangedWrites(plan, image), (std::vector<RegisterWrite>{{104, 4250}, {1201, 7}}));
}
