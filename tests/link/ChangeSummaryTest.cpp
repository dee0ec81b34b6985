// What a send would change, said before it is written: ranges of the curves
// in degrees, largest first, then the other registers old → new.
#include "ChangeSummary.h"
#include "Conversion.h"
#include "Protocol.h"
#include "TwoCurves.h"

#include <gtest/gtest.h>

#include <QRegularExpression>

namespace {

std::map<int, int> RegistersOf(const std::vector<RegisterWrite>& plan)
{
    std::map<int, int> registers;
    for (const RegisterWrite& write : plan)
        registers[write.reg] = write.value & 0xffff;
    return registers;
}

// What a send of `project` changes on a unit that was sent `unit`.
QStringList ChangesFrom(const Project& project, const Project& unit, int language = 0)
{
    const auto plan = SendPlan(project, {}, LinkTransport::Serial);
    const auto held = RegistersOf(SendPlan(unit, {}, LinkTransport::Serial));
    return ChangeSummary(project, LinkTransport::Serial, PlanDifferences(plan, held), language);
}

// Table entry j of curve (0-based) as the unit holds it `counts` timer
// counts later than the project's: each count at rpm is rpm / 104166.67
// degrees less advance on the unit.
RegisterDifference Later(const Project& project, int curve, int j, int counts)
{
    const int sent = TableValue(project, curve, j);
    return {Reg::kTableFirst + Reg::kTableLength * curve + j, sent, sent + counts};
}

} // namespace

TEST(ChangeSummary, aOnePointEditNamesItsCurveAndTheRangeItMoves)
{
    const Project unit = TwoCurves();
    Project project = unit;
    // A point at 6000 rpm, between two of the same advance as the curve.
    project.curves[1].points = {{0, 10}, {4000, 10}, {6000, 11.5f}, {8000, 10}, {16000, 10}};
    const QStringList lines = ChangesFrom(project, unit);
    ASSERT_EQ(lines.size(), 1) << lines.join(QLatin1Char('|')).toStdString();
    const QRegularExpressionMatch m =
        QRegularExpression(
            QStringLiteral(R"(^curve 2, (\d,\d{3})–(\d,\d{3}) rpm: up to \+(\d\.\d\d)°$)"))
            .match(lines[0]);
    ASSERT_TRUE(m.hasMatch()) << lines[0].toStdString();
    const auto rpm = [&](int group) { return m.captured(group).remove(QLatin1Char(',')).toInt(); };
    EXPECT_GE(rpm(1), 4050);
    EXPECT_LE(rpm(1), 4500);
    EXPECT_GE(rpm(2), 7500);
    EXPECT_LE(rpm(2), 7950);
    EXPECT_NEAR(m.captured(3).toDouble(), 1.5, 0.06);
}

TEST(ChangeSummary, adjacentEntriesOfACurveFormOneRangeAndTheLargestChangeComesFirst)
{
    const Project p = TwoCurves();
    const std::vector<RegisterDifference> differences = {
        // Curve 1 at 1,050 to 1,150 rpm, one count earlier each.
        Later(p, 0, 10, -1), Later(p, 0, 11, -1), Later(p, 0, 12, -1),
        // Curve 1 about 6,250 rpm, 25 counts there: 1.50 degrees.
        Later(p, 0, 113, 1), Later(p, 0, 114, 25), Later(p, 0, 115, 1),
        // The last entry of curve 1 and the first of curve 2 are adjacent
        // registers, not one range.
        Later(p, 0, 309, 1), Later(p, 1, 0, 1),
        // Curve 2 at 12,500 rpm alone: 0.60 degrees.
        Later(p, 1, 239, 5)};
    EXPECT_EQ(ChangeSummary(p, LinkTransport::Serial, differences),
              (QStringList{QStringLiteral("curve 1, 6,200–6,300 rpm: up to +1.50°"),
                           QStringLiteral("curve 2, 12,500 rpm: +0.60°"),
                           QStringLiteral("curve 1, 16,000 rpm: +0.15°"),
                           QStringLiteral("curve 1, 1,050–1,150 rpm: up to -0.01°"),
                           QStringLiteral("curve 2, 550 rpm: +0.01°")}));
}

TEST(ChangeSummary, otherRegistersFollowTheCurvesAsOldToNewWithTheirMeaning)
{
    const Project unit = TwoCurves();
    Project project = unit;
    project.curves[0].limiter = QStringLiteral("9000");
    project.expert.digital_start_rpm = 2000;
    project.curves[0].points[2].advance = 21; // at 16000 rpm
    const QStringList lines = ChangesFrom(project, unit);
    // Table entries that round alike may split curve 1's change into ranges.
    ASSERT_GE(lines.size(), 4) << lines.join(QLatin1Char('|')).toStdString();
    for (const QString& line : lines.first(lines.size() - 3))
        EXPECT_TRUE(line.startsWith(QStringLiteral("curve 1, "))) << line.toStdString();
    EXPECT_EQ(lines.last(3),
              (QStringList{QStringLiteral("digital start: %1 → %2")
                               .arg(DigitalStartRegisterValue(unit))
                               .arg(DigitalStartRegisterValue(project)),
                           QStringLiteral("rev limiters of curves 1 and 2: %1 → %2")
                               .arg(LimiterRegisterValue(unit, 0))
                               .arg(LimiterRegisterValue(project, 0)),
                           // Curve 1's advance at 16000 rpm, in degrees.
                           QStringLiteral("curve 1 at 16000 rpm: 24.50° → 25.50°")}));
    EXPECT_EQ(ChangeSummary(project, LinkTransport::Serial, {{99, 2, 1}}),
              QStringList{QStringLiteral("register 99: 1 → 2")});
}

TEST(ChangeSummary, theWindowGetsItsLanguagesWordsAndNumbers)
{
    const Project p = TwoCurves();
    const std::vector<RegisterDifference> differences = {
        Later(p, 0, 113, 1),
        Later(p, 0, 114, 25),
        {Reg::kLimiterFirst, 6, 5},
        {Reg::kAdvanceAt16000First + 1, 1250, 1200}};
    EXPECT_EQ(ChangeSummary(p, LinkTransport::Serial, differences, 2),
              (QStringList{QStringLiteral("Kurve 1, 6.200–6.250 U/min: bis zu +1,50°"),
                           QStringLiteral("Drehzahlbegrenzer der Kurven 1 und 2: 5 → 6"),
                           QStringLiteral("Kurve 2 bei 16000 U/min: 12,00° → 12,50°")}));
}

TEST(ChangeSummary, nothingChangedIsOneLineSayingSo)
{
    const Project p = TwoCurves();
    EXPECT_EQ(ChangesFrom(p, p),
              QStringList{QStringLiteral("Nothing changes: the unit already holds the project.")});
}

TEST(ChangeSummary, aRegisterTheUnitIsNotKnownToHoldIsLeftOut)
{
    const std::vector<RegisterWrite> plan = {{103, 1000}, {104, 3500}, {740, -20}};
    // The servo table's negative position is held as its 16 bits.
    const std::map<int, int> unit = {{103, 1200}, {740, 0x10000 - 20}};
    EXPECT_EQ(PlanDifferences(plan, unit), (std::vector<RegisterDifference>{{103, 1000, 1200}}));
}
