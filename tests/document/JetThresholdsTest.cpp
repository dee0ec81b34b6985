/*
 * Checks how a step up or down on one of a jet's four thresholds changes all of them. The
 * thresholds form two windows, v1 to v2 (A) and v3 to v4 (B), with 0 for a value that is not set.
 * Each row of the table holds a start, the threshold stepped, the number of steps and the state
 * expected; one parameterised test runs them all against the same top, and a last test uses other
 * tops.
 */
#include "JetThresholds.h"

#include <gtest/gtest.h>
#include <ostream>

namespace {

// Thresholds pushed together stay 50 rpm apart, so this top also fixes the highest place of the
// others: with both windows set the chain can go no higher than 15850, 15900, 15950, 16000. With
// window B unset, v1 may reach 15950 and v2 16000. The lowest places do not depend on the top:
// 550, 600, 650, 700.
constexpr int kTop = 16000;

// The values are handed to StepJetThreshold as plain numbers, so they have to keep counting from 0
// in the order of the chain.
enum Which
{
    V1 = 0,
    V2 = 1,
    V3 = 2,
    V4 = 3
};

// Both states are given in full, so a row also checks that the thresholds which should stay put do
// so.
struct StepCase
{
    const char* what;
    // For a step of v1, window B counts as set when only v4 has a value: from {1950, 2000, 0,
    // 5000} one step up gives v3 2100 and leaves v4 alone. For v3 either way and for v4 up, a
    // missing v3 is enough to build window B anew above v2, and the old v4 is lost: 3000 becomes
    // 1100 over a v2 of 1000.
    JetThresholds start;
    // Window B rests on window A: on an unset jet a step of v3 or v4 changes nothing. v1 and v2
    // can be stepped with or without window B.
    int which;
    // Counted in steps of 50 rpm: 2 takes v1 from 550 to 650. On an unset jet one step of v1 or v2
    // creates window A at 550 and 600 whatever its sign, while 0 creates nothing.
    int delta;
    // A push goes only as far as it must: v4 down from {550, 900, 950, 1000} gives 950, which
    // moves v3 to 900 and v2 to 850 and stops there, as v1 is low enough already.
    JetThresholds expected;
};

// GoogleTest prints a row through this operator when its test fails, and finds it because it
// stands in the namespace of StepCase.
std::ostream& operator<<(std::ostream& out, const StepCase& c)
{
    return out << c.what;
}

// Each row is one rule of the threshold chain, worked out by hand for a top
// of 16000 rpm. Starting values other than the chain's own (v1 < v2 < v3 < v4)
// come from files and are stepped as they are.
const StepCase kStepCases[] = {
    // ---- v1 up, window B unset
    {"v1 up on an unset jet creates window A at the bottom", {0, 0, 0, 0}, V1, 1, {550, 600, 0, 0}},
    {"v1 up below v2 moves v1 alone", {550, 1000, 0, 0}, V1, 1, {600, 1000, 0, 0}},
    {"v1 up onto v2 pushes v2 along", {950, 1000, 0, 0}, V1, 1, {1000, 1050, 0, 0}},
    {"v1 up by two steps moves 100 rpm", {550, 1000, 0, 0}, V1, 2, {650, 1000, 0, 0}},
    {"v1 up pushes v2 up to the top", {15900, 15950, 0, 0}, V1, 1, {15950, 16000, 0, 0}},
    {"v1 up at 15950 stays below the top", {15950, 16000, 0, 0}, V1, 1, {15950, 16000, 0, 0}},
    {"v1 up past the top clamps window A under it",
     {15800, 16000, 0, 0},
     V1,
     5,
     {15950, 16000, 0, 0}},
    // ---- v1 up, window B set
    {"v1 up with window B below v2 moves v1 alone",
     {550, 1000, 2000, 3000},
     V1,
     1,
     {600, 1000, 2000, 3000}},
    {"v1 up pushes the whole chain", {550, 600, 650, 700}, V1, 1, {600, 650, 700, 750}},
    {"v1 up pushes v2 and v3 but not a distant v4",
     {950, 1000, 1050, 3000},
     V1,
     1,
     {1000, 1050, 1100, 3000}},
    {"v1 up just under the clamp pushes v4 to the top",
     {15800, 15850, 15900, 15950},
     V1,
     1,
     {15850, 15900, 15950, 16000}},
    {"v1 up reaching top-100 packs the chain under the top",
     {15800, 15850, 15900, 16000},
     V1,
     2,
     {15850, 15900, 15950, 16000}},
    {"v1 up far past the top packs the chain under the top",
     {550, 1000, 2000, 3000},
     V1,
     400,
     {15850, 15900, 15950, 16000}},
    {"a lone v4 counts as window B set", {1950, 2000, 0, 5000}, V1, 1, {2000, 2050, 2100, 5000}},
    // ---- v1 down
    {"v1 down moves v1 alone", {1000, 2000, 0, 0}, V1, -1, {950, 2000, 0, 0}},
    {"v1 down stops at 550", {550, 600, 0, 0}, V1, -1, {550, 600, 0, 0}},
    {"v1 down below 550 keeps a higher v2", {600, 650, 700, 750}, V1, -2, {550, 650, 700, 750}},
    {"v1 down on an unset jet creates window A at the bottom",
     {0, 0, 0, 0},
     V1,
     -1,
     {550, 600, 0, 0}},
    // ---- v2 up, window B unset
    {"v2 up on an unset jet creates window A at the bottom", {0, 0, 0, 0}, V2, 1, {550, 600, 0, 0}},
    {"v2 up moves v2 alone", {550, 600, 0, 0}, V2, 1, {550, 650, 0, 0}},
    {"v2 up at the top stays at the top", {550, 16000, 0, 0}, V2, 1, {550, 16000, 0, 0}},
    {"v2 up past the top clamps to it", {550, 15950, 0, 0}, V2, 3, {550, 16000, 0, 0}},
    // ---- v2 up, window B set
    {"v2 up below v3 moves v2 alone", {550, 1000, 2000, 3000}, V2, 1, {550, 1050, 2000, 3000}},
    {"v2 up onto v3 pushes v3 and v4", {550, 600, 650, 700}, V2, 1, {550, 650, 700, 750}},
    {"v2 up to top-100 pushes v3 but leaves v4 at the top",
     {550, 15850, 15900, 16000},
     V2,
     1,
     {550, 15900, 15950, 16000}},
    {"v2 up reaching top-50 packs v2 v3 v4 under the top",
     {550, 15800, 15900, 15950},
     V2,
     3,
     {550, 15900, 15950, 16000}},
    // ---- v2 down
    {"v2 down moves v2 alone", {550, 1000, 0, 0}, V2, -1, {550, 950, 0, 0}},
    {"v2 down onto v1 pushes v1 down", {900, 950, 0, 0}, V2, -1, {850, 900, 0, 0}},
    {"v2 down with window B pushes v1 down",
     {1000, 1050, 2000, 3000},
     V2,
     -1,
     {950, 1000, 2000, 3000}},
    {"v2 down below 600 resets window A to the bottom", {550, 600, 0, 0}, V2, -1, {550, 600, 0, 0}},
    {"v2 down below 600 keeps window B", {550, 650, 2000, 3000}, V2, -2, {550, 600, 2000, 3000}},
    {"v2 down on an unset jet creates window A at the bottom",
     {0, 0, 0, 0},
     V2,
     -1,
     {550, 600, 0, 0}},
    // ---- v3 up
    {"v3 up without window A does nothing", {0, 0, 0, 0}, V3, 1, {0, 0, 0, 0}},
    {"v3 up without v2 does nothing", {550, 0, 0, 3000}, V3, 1, {550, 0, 0, 3000}},
    {"v3 up creates window B just above v2", {550, 1000, 0, 0}, V3, 1, {550, 1000, 1050, 1100}},
    {"v3 up creates window B at top-100 exactly",
     {550, 15900, 0, 0},
     V3,
     1,
     {550, 15900, 15950, 16000}},
    {"v3 up with v2 near the top moves v2 down for window B",
     {1000, 16000, 0, 0},
     V3,
     1,
     {1000, 15900, 15950, 16000}},
    {"v3 up with window A at the top moves v1 down too",
     {15900, 15950, 0, 0},
     V3,
     1,
     {15850, 15900, 15950, 16000}},
    {"v3 up moves v3 alone", {550, 600, 650, 2000}, V3, 1, {550, 600, 700, 2000}},
    {"v3 up onto v4 pushes v4", {550, 600, 650, 700}, V3, 1, {550, 600, 700, 750}},
    {"v3 up past top-50 packs window B under the top",
     {550, 600, 15900, 15950},
     V3,
     2,
     {550, 600, 15950, 16000}},
    // ---- v3 down
    {"v3 down without window A does nothing", {0, 0, 0, 0}, V3, -1, {0, 0, 0, 0}},
    {"v3 down without window B creates it just above v2",
     {550, 1000, 0, 0},
     V3,
     -1,
     {550, 1000, 1050, 1100}},
    {"v3 down without window B and v2 near the top",
     {15900, 15950, 0, 0},
     V3,
     -1,
     {15850, 15900, 15950, 16000}},
    {"v3 down with only v4 set creates window B above v2",
     {550, 1000, 0, 3000},
     V3,
     -1,
     {550, 1000, 1050, 1100}},
    {"v3 down moves v3 alone", {550, 1000, 2000, 3000}, V3, -1, {550, 1000, 1950, 3000}},
    {"v3 down onto v2 pushes v2 and v1 down",
     {900, 950, 1000, 3000},
     V3,
     -1,
     {850, 900, 950, 3000}},
    {"v3 down onto v2 leaves a lower v1", {550, 950, 1000, 3000}, V3, -1, {550, 900, 950, 3000}},
    {"v3 down below 650 resets windows A and v3 but not v4",
     {600, 650, 700, 3000},
     V3,
     -2,
     {550, 600, 650, 3000}},
    // ---- v4 up
    {"v4 up without window A does nothing", {0, 0, 0, 0}, V4, 1, {0, 0, 0, 0}},
    {"v4 up without v3 creates window B just above v2",
     {550, 1000, 0, 0},
     V4,
     1,
     {550, 1000, 1050, 1100}},
    {"v4 up with only v4 set creates window B above v2",
     {550, 1000, 0, 3000},
     V4,
     1,
     {550, 1000, 1050, 1100}},
    {"v4 up without v3 and v2 near the top keeps v1 lower",
     {1000, 16000, 0, 0},
     V4,
     1,
     {1000, 15900, 15950, 16000}},
    {"v4 up without v3 and window A at the top moves v1 down",
     {15900, 15950, 0, 0},
     V4,
     1,
     {15850, 15900, 15950, 16000}},
    {"v4 up moves v4 alone", {550, 1000, 2000, 3000}, V4, 1, {550, 1000, 2000, 3050}},
    {"v4 up past the top clamps to it", {550, 1000, 2000, 15950}, V4, 2, {550, 1000, 2000, 16000}},
    // ---- v4 down
    {"v4 down without window A does nothing", {0, 0, 0, 0}, V4, -1, {0, 0, 0, 0}},
    {"v4 down without v3 does nothing", {550, 1000, 0, 3000}, V4, -1, {550, 1000, 0, 3000}},
    {"v4 down moves v4 alone", {550, 1000, 2000, 3000}, V4, -1, {550, 1000, 2000, 2950}},
    {"v4 down onto v3 pushes the whole chain down",
     {850, 900, 950, 1000},
     V4,
     -1,
     {800, 850, 900, 950}},
    {"v4 down onto v3 pushes only as far as needed",
     {550, 900, 950, 1000},
     V4,
     -1,
     {550, 850, 900, 950}},
    {"v4 down below 700 resets both windows to the bottom",
     {600, 650, 700, 750},
     V4,
     -2,
     {550, 600, 650, 700}},
    // ---- a spin change of 0
    {"delta 0 on v1 of an unset jet does nothing", {0, 0, 0, 0}, V1, 0, {0, 0, 0, 0}},
    {"delta 0 on v2 of an unset jet does nothing", {0, 0, 0, 0}, V2, 0, {0, 0, 0, 0}},
    {"delta 0 on v3 does nothing", {550, 1000, 0, 0}, V3, 0, {550, 1000, 0, 0}},
    {"delta 0 on v4 does nothing", {600, 650, 700, 750}, V4, 0, {600, 650, 700, 750}},
};

class StepJetThresholdTest : public ::testing::TestWithParam<StepCase>
{
};

// The rows near either end show the clamp at work. Three steps up take v2 from 15800 to 15950,
// which leaves no room for v3 and v4 below 16000, so v2 is held at 15900 and the others are packed
// above it. Two steps down take v3 from 700 to 600, under its lowest place, so v1, v2 and v3 go to
// 550, 600 and 650, while v4 keeps its 3000.
TEST_P(StepJetThresholdTest, keepsTheThresholdChain)
{
    const StepCase& c = GetParam();
    // The step changes the thresholds in place, so it works on a copy and the row stays as it was.
    JetThresholds t = c.start;
    StepJetThreshold(t, c.which, c.delta, kTop);
    EXPECT_EQ(t, c.expected);
}

// Each row becomes a test of its own, numbered from 0 in table order, so a row put in the middle
// renumbers those after it.
INSTANTIATE_TEST_SUITE_P(Rules, StepJetThresholdTest, ::testing::ValuesIn(kStepCases));

// The top is the project's, not a fixed 16000.
TEST(StepJetThreshold, clampsToTheGivenTop)
{
    // One step takes v1 to 11950, its highest place under 12000 without window B, and pushes v2
    // onto the top.
    JetThresholds t = {11900, 11950, 0, 0};
    StepJetThreshold(t, V1, 1, 12000);
    EXPECT_EQ(t, (JetThresholds{11950, 12000, 0, 0}));

    t = {550, 1000, 0, 0};
    // 1100 leaves just enough room above v2 for 1050 and 1100, so v2 does not have to move.
    StepJetThreshold(t, V3, 1, 1100);
    EXPECT_EQ(t, (JetThresholds{550, 1000, 1050, 1100}));

    t = {550, 1000, 0, 0};
    // Here v2 already stands at the top: window B takes 950 and 1000, and v2 gives way to 900. v1
    // stays, being well below that.
    StepJetThreshold(t, V3, 1, 1000);
    EXPECT_EQ(t, (JetThresholds{550, 900, 950, 1000}));
}

} // namespace
