#include "CurvePoint.h"

#include <cmath>
#include <gtest/gtest.h>
#include <limits>
#include <span>
#include <vector>

TEST(EvaluateCurve, interpolatesLinearlyAndHitsPointsExactly)
{
    const std::vector<CurvePoint> curve = {{0, 0}, {8000, 2}, {16000, 2.5f}};
    struct Case
    {
        int rpm;
        float expected;
    };
    const Case cases[] = {{0, 0.0f}, {4000, 1.0f}, {8000, 2.0f}, {12000, 2.25f}, {16000, 2.5f}};
    for (const Case& c : cases)
        EXPECT_EQ(EvaluateCurve(curve, c.rpm), c.expected) << c.rpm;
}

TEST(EvaluateCurve, roundsOnceToFloatAfterADoubleInterpolation)
{
    // 10 + (20 - 10) * 1 / 3 in double, then one rounding: not the float sum of floats.
    const std::vector<CurvePoint> curve = {{0, 10}, {3, 20}, {16000, 20}};
    EXPECT_EQ(EvaluateCurve(curve, 1), static_cast<float>(10.0 + 10.0 * 1.0 / 3.0));
}

TEST(EvaluateCurve, handlesEndsAndDegenerateTables)
{
    const std::vector<CurvePoint> curve = {{1000, 5}, {2000, 7}};
    EXPECT_EQ(EvaluateCurve(curve, 500), 5.0f);   // below the first point
    EXPECT_EQ(EvaluateCurve(curve, 2000), 7.0f);  // at the last point
    EXPECT_EQ(EvaluateCurve(curve, 20000), 7.0f); // above the last point
    EXPECT_EQ(EvaluateCurve({}, 100), 0.0f);
    const std::vector<CurvePoint> single = {{0, 3}};
    EXPECT_EQ(EvaluateCurve(single, 100), 3.0f);
    const std::vector<CurvePoint> vertical = {{0, 0}, {1000, 4}, {1000, 9}, {16000, 9}};
    EXPECT_EQ(EvaluateCurve(vertical, 1000), 9.0f); // the step's upper point
}

TEST(EvaluateCurve, takesFallingTablesAsWritten)
{
    // The first point whose rpm lies above the asked one is the upper neighbour.
    // A sorted search would find (8000, 8) here; the table as written never does.
    const std::vector<CurvePoint> falling = {{0, 0}, {16000, 0}, {8000, 8}};
    EXPECT_EQ(EvaluateCurve(falling, 8000), 0.0f);
    EXPECT_EQ(EvaluateCurve(falling, 16000), 8.0f); // no point above: the last one
}

// A walk over rising rpms gives what each lookup from the start gives, also
// on tables with falling, repeated or unordered rpm; a lower rpm starts over.
TEST(CurveWalk, givesEveryValueEvaluateCurveGives)
{
    const std::vector<std::vector<CurvePoint>> tables = {
        {},
        {{1000, 5}},
        {{0, 8}, {8000, 30}, {16000, 25}},
        {{0, 8}, {4000, 12}, {4000, 20}, {9000, 31}, {16000, 26}},
        {{8000, 30}, {2000, 10}, {12000, 28}, {5000, 40}, {16000, 20}},
        {{16000, 1}, {0, 2}, {9000, 3}},
    };
    for (const auto& table : tables) {
        CurveWalk walk(table);
        for (int rpm = 0; rpm <= 16500; rpm += 50)
            ASSERT_EQ(walk.at(rpm), EvaluateCurve(table, rpm)) << table.size() << " at " << rpm;
        for (const int rpm : {9000, 100, 12000, 3000})
            ASSERT_EQ(walk.at(rpm), EvaluateCurve(table, rpm)) << table.size() << " at " << rpm;
    }
}

namespace {

// What a lookup must give, its upper neighbour found by a plain walk over the
// points as written; the value between two neighbours is a two-point table's.
float LookupByWalk(std::span<const CurvePoint> table, int rpm)
{
    const auto c = float(rpm);
    if (table.empty())
        return 0.0f;
    if (table.front().rpm > c)
        return table.front().advance;
    std::size_t above = 1;
    while (above < table.size() && !(table[above].rpm > c))
        ++above;
    if (above == table.size())
        return table.back().advance;
    return EvaluateCurve(table.subspan(above - 1, 2), rpm);
}

// Tables of every length up to 40, so the upper neighbour falls at every
// place of the search's rounds of points and in the points after the last
// whole round; rpms rising, falling, in a saw, with steps and with NaN
// (which no rpm lies below).
std::vector<std::vector<CurvePoint>> LongTables()
{
    const float nan = std::numeric_limits<float>::quiet_NaN();
    std::vector<std::vector<CurvePoint>> tables;
    for (int n = 1; n <= 40; ++n) {
        std::vector<CurvePoint> rising, falling, saw, steps, withNan;
        for (int i = 0; i < n; ++i) {
            const float advance = 1.0f + 0.5f * float(i);
            rising.push_back({400.0f * float(i), advance});
            falling.push_back({400.0f * float(n - i), advance});
            saw.push_back({3000.0f * float(i % 5), advance});
            steps.push_back({2000.0f * float(i / 3), advance});
            withNan.push_back({i % 7 == 3 ? nan : 400.0f * float(i), advance});
        }
        for (auto* table : {&rising, &falling, &saw, &steps, &withNan})
            tables.push_back(std::move(*table));
    }
    return tables;
}

} // namespace

TEST(EvaluateCurve, findsTheFirstPointAboveAnywhereInALongTable)
{
    for (const auto& table : LongTables()) {
        CurveWalk walk(table);
        for (int rpm = -100; rpm <= 16500; rpm += 50) {
            const float expected = LookupByWalk(table, rpm);
            ASSERT_EQ(EvaluateCurve(table, rpm), expected) << table.size() << " at " << rpm;
            ASSERT_EQ(walk.at(rpm), expected) << table.size() << " walked to " << rpm;
        }
    }
}
