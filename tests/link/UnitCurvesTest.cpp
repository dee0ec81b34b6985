// What a compare draws of a curve the unit holds otherwise: the unit's table,
// decoded back with the project's angles, entry by entry.
#include "UnitCurves.h"
#include "Conversion.h"
#include "Protocol.h"
#include "SendPlan.h"
#include "TwoCurves.h"

#include <gtest/gtest.h>

namespace {

// What a compare of `project` finds on a unit that was sent `unit`: every
// register of the plan that holds another value, as the 16-bit reply.
std::vector<RegisterDifference> CompareWithUnitOf(const Project& project, const Project& unit,
                                                  LinkTransport transport = LinkTransport::Serial)
{
    const std::vector<RegisterWrite> mine = SendPlan(project, {}, transport);
    const std::vector<RegisterWrite> held = SendPlan(unit, {}, transport);
    std::vector<RegisterDifference> differences;
    for (std::size_t i = 0; i < mine.size(); ++i) {
        const int reply = held[i].value & 0xffff;
        if (!UnitHolds(mine[i].value, reply))
            differences.push_back({mine[i].reg, mine[i].value, reply});
    }
    return differences;
}

// The rebuilt curve follows `expected` within its tolerance, quarter-degree
// rounding and one timer count, from the digital start on.
void ExpectFollows(const std::vector<CurvePoint>& points, const std::vector<CurvePoint>& expected)
{
    for (int rpm = 1000; rpm <= 16000; rpm += 500)
        EXPECT_NEAR(EvaluateCurve(points, rpm), EvaluateCurve(expected, rpm), 0.4) << rpm << " rpm";
}

} // namespace

TEST(UnitCurves, onlyCurvesWhoseTableDiffersAreShown)
{
    const Project project = TwoCurves();
    EXPECT_TRUE(DifferingUnitCurves(project, LinkTransport::Serial, {}).empty());

    Project settingsOnly = project;
    settingsOnly.curves[0].limiter = QStringLiteral("9000");
    settingsOnly.expert.digital_start_rpm = 2000;
    const auto settings = CompareWithUnitOf(project, settingsOnly);
    ASSERT_EQ(settings.size(), 2u); // register 103 and 111
    EXPECT_TRUE(DifferingUnitCurves(project, LinkTransport::Serial, settings).empty());

    Project secondCurve = project;
    secondCurve.curves[1].points = {{0, 10}, {8000, 22}, {16000, 14}};
    const std::vector<UnitCurve> curves = DifferingUnitCurves(
        project, LinkTransport::Serial, CompareWithUnitOf(project, secondCurve));
    ASSERT_EQ(curves.size(), 1u);
    EXPECT_EQ(curves[0].curve, 1);
}

TEST(UnitCurves, theUnitsCurveIsItsTableDecodedWithTheProjectsAngles)
{
    const Project project = TwoCurves();
    Project unit = project;
    unit.curves[0].points = {{0, 5}, {3000, 12}, {9000, 30}, {16000, 18}};
    unit.curves[1].points = {{0, 2}, {16000, 24}};
    const std::vector<UnitCurve> curves =
        DifferingUnitCurves(project, LinkTransport::Serial, CompareWithUnitOf(project, unit));
    ASSERT_EQ(curves.size(), 2u);
    for (const UnitCurve& curve : curves) {
        SCOPED_TRACE(curve.curve);
        ExpectFollows(curve.points, unit.curves[std::size_t(curve.curve)].points);
    }
    // One register that differs bends the unit's curve there only: 100 timer
    // counts less delay at 8050 rpm are 7.73 degrees more advance.
    const int j = 150;
    const int sent = TableValue(project, 1, j);
    const std::vector<UnitCurve> one =
        DifferingUnitCurves(project, LinkTransport::Serial,
                            {{Reg::kTableFirst + Reg::kTableLength + j, sent, sent - 100}});
    ASSERT_EQ(one.size(), 1u);
    EXPECT_NEAR(EvaluateCurve(one[0].points, 8050), 10 + 100 * 8050 / 104166.67, 0.4);
    for (int rpm : {2000, 7000, 9000, 16000})
        EXPECT_NEAR(EvaluateCurve(one[0].points, rpm), 10, 0.4) << rpm;
}

TEST(UnitCurves, theServoTablesNegativePositionsComeBackSigned)
{
    Project project = TwoCurves();
    project.special_190 = true;
    project.curve_count = 6;
    Project unit = project;
    unit.curves[2].points = {{0, -10}, {16000, -10}};
    const std::vector<UnitCurve> curves = DifferingUnitCurves(
        project, LinkTransport::Usb, CompareWithUnitOf(project, unit, LinkTransport::Usb));
    ASSERT_EQ(curves.size(), 1u);
    EXPECT_EQ(curves[0].curve, 2);
    ExpectFollows(curves[0].points, unit.curves[2].points);
}

// A rebuild as Set Data does it would flatten the curve below the digital
// start and simplify it within a tolerance: the very places a compare lists.
TEST(UnitCurves, theUnitsCurveIsEveryTableEntryAsItIsHeld)
{
    const Project project = TwoCurves();
    Project unit = project;
    unit.curves[0].points = {{0, 15}, {800, 2}, {16000, 20}};
    const std::vector<UnitCurve> curves =
        DifferingUnitCurves(project, LinkTransport::Serial, CompareWithUnitOf(project, unit));
    ASSERT_EQ(curves.size(), 1u);
    ASSERT_EQ(curves[0].points.size(), std::size_t(Reg::kTableLength));
    for (const auto& [j, rpm] : {std::pair{0, 550}, {5, 800}, {9, 1000}, {309, 16000}}) {
        SCOPED_TRACE(rpm);
        EXPECT_EQ(curves[0].points[std::size_t(j)].rpm, float(rpm));
        EXPECT_NEAR(curves[0].points[std::size_t(j)].advance,
                    EvaluateCurve(unit.curves[0].points, rpm), 0.1);
    }
}

TEST(UnitCurves, aTableRegisterStandsForTheAdvancesOfProjectAndUnit)
{
    const Project project = TwoCurves();
    const int j = 150; // 8050 rpm
    const int sent = TableValue(project, 1, j);
    const auto advances = AdvancesOf(project, LinkTransport::Serial,
                                     {Reg::kTableFirst + Reg::kTableLength + j, sent, sent - 100});
    ASSERT_TRUE(advances);
    EXPECT_NEAR(advances->project, 10, 0.05);
    EXPECT_NEAR(advances->unit, 10 + 100 * 8050 / 104166.67, 0.05);
    EXPECT_FALSE(AdvancesOf(project, LinkTransport::Serial, {Reg::kLimiterFirst, 1, 2}));
}
