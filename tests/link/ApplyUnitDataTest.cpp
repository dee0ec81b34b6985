// Applying a unit's data to the project: the curve rebuild from 310 samples,
// "Set Data" after a read-back and "Set Settings" after a settings query.
#include "DocumentSetUp.h"
#include "EditorFixture.h"
#include "TestSupport.h"
#include "UnitDataSteps.h"

#include <cmath>
#include <gtest/gtest.h>

namespace {

using Samples = std::array<float, 310>;

// Sample i stands for 550 + 50 i rpm, so the 310 samples run from 550 to 16000 rpm. With one value
// throughout, the rebuild has no bend to keep, and whatever else appears in the points comes from
// the origin or the digital start.
Samples Flat(float advance)
{
    Samples samples;
    samples.fill(advance);
    return samples;
}

// 5 degrees at 550 rpm rising straight to 25 at 6000 rpm (sample 109), flat after.
Samples Bend()
{
    // The slope is 20 degrees over 109 samples, or 5450 rpm. Sample 109 gets 25 from the sloping
    // branch, the same value as the flat part, so the corner lies exactly on a sample and not
    // between two.
    Samples samples;
    for (int i = 0; i < 310; ++i)
        samples[std::size_t(i)] = i <= 109 ? float(5.0 + 20.0 * i / 109.0) : 25.0f;
    return samples;
}

// The tolerance of the rebuild at sample i, in degrees.
double Tolerance(int i)
{
    // Grows with the sample's position: about 0.0064 degrees at sample 0 and 0.143 at sample 309.
    // A deviation that is smoothed away at high rpm can therefore be kept as a point at low rpm.
    return (i + 1) / 310.0 * 0.137 + 0.006;
}

// Takes pairs so that an expected curve can be written as a plain list of rpm and advance. The
// results are compared exactly, which works because the expected advances are quarter degrees and
// those are exact in a float.
std::vector<CurvePoint> Points(std::initializer_list<std::pair<float, float>> list)
{
    std::vector<CurvePoint> points;
    for (const auto& [rpm, advance] : list)
        points.push_back({rpm, advance});
    return points;
}

} // namespace

// ---------------------------------------------------------------- RebuildCurve

TEST(RebuildCurve, equalSamplesWithADigitalStartGiveFourPoints)
{
    // 10.3 degrees rounds to 10.25.
    for (int d : {600, 2000, 9975, 15999}) {
        // Below the digital start the curve is flat, so the point at 0 rpm has 10.25 instead of
        // the 0 it has without one. The start also gets a point of its own, even at 9975 and
        // 15999, which are not on the 50 rpm grid of the samples.
        EXPECT_EQ(
            RebuildCurve(Flat(10.3f), d),
            Points({{0.0f, 10.25f}, {550.0f, 10.25f}, {float(d), 10.25f}, {16000.0f, 10.25f}}))
            << d;
    }
}

TEST(RebuildCurve, aBendIsKeptAsItsCorner)
{
    // A digital start of 0 leaves the curve alone: it begins at the origin with 0 degrees and
    // climbs to the first sample at 550 rpm. The 310 samples shrink to the two ends of the slope
    // and the end of the range.
    EXPECT_EQ(RebuildCurve(Bend(), 0),
              Points({{0.0f, 0.0f}, {550.0f, 5.0f}, {6000.0f, 25.0f}, {16000.0f, 25.0f}}));
}

TEST(RebuildCurve, theToleranceIsTestedOnAbscissasFiftyRpmAboveTheSamples)
{
    // Samples on the line 0.01 x (600 + 50 i) through the origin up to 25 degrees
    // (sample 38), flat after: the origin reaches the bend without a point between.
    Samples samples;
    // Sample 0 is 6 degrees and belongs to 550 rpm, but it lies on the line from the origin only
    // if it is tested at 600 rpm. The points themselves keep the samples' own rpm: sample 38 has
    // 25 degrees and comes out at 550 + 50 x 38 = 2450. Testing at 2450 as well would put the
    // samples off the line, and further points or a point at 550 could appear.
    for (int i = 0; i < 310; ++i)
        samples[std::size_t(i)] = i <= 38 ? float(0.01 * (600 + 50 * i)) : 25.0f;
    EXPECT_EQ(RebuildCurve(samples, 0),
              Points({{0.0f, 0.0f}, {2450.0f, 25.0f}, {16000.0f, 25.0f}}));
}

TEST(RebuildCurve, aBumpJustInsideTheToleranceIsSmoothedAwayJustOutsideItIsKept)
{
    // Sample 154 (8250 rpm) has the tolerance 155 / 310 x 0.137 + 0.006 = 0.0745.
    const struct
    {
        // Added to one sample of a flat 10 degree curve. The two values lie 0.0002 degrees to
        // either side of the tolerance, so a small change in its formula or in the sample index it
        // uses turns one of the rows.
        float bump;
        std::vector<CurvePoint> points;
    } cases[] = {
        {0.0743f, Points({{0.0f, 0.0f}, {550.0f, 10.0f}, {16000.0f, 10.0f}})},
        {0.0747f, Points({{0.0f, 0.0f},
                          {550.0f, 10.0f},
                          {8200.0f, 10.0f},
                          {8250.0f, 10.0f},
                          {16000.0f, 10.0f}})},
    };
    // The kept bump can't be seen in the advances, since 10.0747 is rounded to 10.0 like its
    // neighbours. It shows in the extra points at 8200 and 8250 rpm, which means the tolerance is
    // applied to the samples before the rounding.
    for (const auto& c : cases) {
        Samples samples = Flat(10.0f);
        samples[154] += c.bump;
        EXPECT_EQ(RebuildCurve(samples, 0), c.points) << c.bump;
    }
}

TEST(RebuildCurve, digitalStart)
{
    // The digital start gives its value to all points below it, and a point is inserted only if
    // none is there and the start is within the range. The value is taken from the curve before
    // rounding: at 275 rpm half of 10.3 is 5.15 and becomes 5.25, whereas half of the rounded
    // 10.25 would be 5.125 and become 5.0.
    const struct
    {
        const char* what;
        Samples samples;
        int digitalStart;
        std::vector<CurvePoint> points;
    } cases[] = {
        {"zero: nothing flattened", Bend(), 0,
         Points({{0.0f, 0.0f}, {550.0f, 5.0f}, {6000.0f, 25.0f}, {16000.0f, 25.0f}})},
        {"on a rebuilt point: nothing inserted", Bend(), 6000,
         Points({{0.0f, 25.0f}, {550.0f, 25.0f}, {6000.0f, 25.0f}, {16000.0f, 25.0f}})},
        {"on the first sample: nothing inserted", Flat(10.3f), 550,
         Points({{0.0f, 10.25f}, {550.0f, 10.25f}, {16000.0f, 10.25f}})},
        {"between points: the curve's own value", Bend(), 3275, // 5 + 20 x 2725 / 5450 = 15
         Points({{0.0f, 15.0f},
                 {550.0f, 15.0f},
                 {3275.0f, 15.0f},
                 {6000.0f, 25.0f},
                 {16000.0f, 25.0f}})},
        {"below the first sample: on the line from the origin", Flat(10.3f), 275, // 5.15 -> 5.25
         Points({{0.0f, 5.25f}, {275.0f, 5.25f}, {550.0f, 10.25f}, {16000.0f, 10.25f}})},
        {"at the end", Bend(), 16000,
         Points({{0.0f, 25.0f}, {550.0f, 25.0f}, {6000.0f, 25.0f}, {16000.0f, 25.0f}})},
        {"above the end: flat, no point", Bend(), 20000,
         Points({{0.0f, 25.0f}, {550.0f, 25.0f}, {6000.0f, 25.0f}, {16000.0f, 25.0f}})},
    };
    // Each row compares the whole list, so a point too many fails as surely as a wrong advance.
    for (const auto& c : cases)
        EXPECT_EQ(RebuildCurve(c.samples, c.digitalStart), c.points) << c.what;
}

TEST(RebuildCurve, aboveTheEndTheWholeCurveTakesItsLastValue)
{
    // A falling curve tells the last value from the highest one, which the rising Bend() cannot do
    // because its end is also its top.
    Samples falling;
    for (int i = 0; i < 310; ++i)
        falling[std::size_t(i)] = float(30.0 - 20.0 * i / 309.0); // 30 down to 10
    // 16050 rpm lies one sample step above the end. The start has no place on the curve there, so
    // the value at 16000 rpm, 10 degrees, is used for every point.
    const std::vector<CurvePoint> points = RebuildCurve(falling, 16050);
    EXPECT_EQ(points.back(), (CurvePoint{16000.0f, 10.0f}));
    for (const CurvePoint& point : points)
        EXPECT_EQ(point.advance, 10.0f) << point.rpm;
    // Flattening changes the advances and leaves the number of points as it is with no digital
    // start; nothing is merged although all the points now have the same advance.
    EXPECT_EQ(points.size(), RebuildCurve(falling, 0).size());
}

TEST(RebuildCurve, roundsToQuarterDegreesHalvesDownTowardZero)
{
    // Exact halves go down: 10.375 lies midway between 10.25 and 10.5 and gives 10.25, while
    // 10.376 gives 10.5. Negative samples do not go to the nearest quarter: -0.3 gives 0 although
    // -0.25 is nearer, and -0.4 gives -0.25 although -0.5 is nearer.
    const struct
    {
        float sample;
        float rounded;
    } cases[] = {
        {10.3f, 10.25f}, {10.375f, 10.25f}, {10.376f, 10.5f}, {10.125f, 10.0f}, {10.126f, 10.25f},
        {12.0f, 12.0f},  {0.124f, 0.0f},    {-0.1f, 0.0f},    {-0.3f, 0.0f},    {-0.4f, -0.25f},
    };
    for (const auto& c : cases) {
        // The digital start is 0, so the first point remains the origin and the rounded sample is
        // read from the last point.
        const std::vector<CurvePoint> points = RebuildCurve(Flat(c.sample), 0);
        EXPECT_EQ(points.front(), (CurvePoint{0.0f, 0.0f})) << c.sample;
        EXPECT_EQ(points.back().rpm, 16000.0f) << c.sample;
        EXPECT_EQ(points.back().advance, c.rounded) << c.sample;
        if (c.rounded == 0.0f) {
            // The comparison above accepts -0 as equal to 0, so the sign has to be tested
            // separately. It matters for -0.1 and -0.3, which reach zero from below.
            EXPECT_FALSE(std::signbit(points.back().advance)) << c.sample << " must not become -0";
        }
    }
}

TEST(RebuildCurve, aSmoothCurveIsFollowedWithinTheTolerance)
{
    // Rises from 8 degrees towards 30 and flattens as it goes, so no stretch is exactly straight
    // and the tolerance alone decides where points are set.
    Samples samples;
    for (int i = 0; i < 310; ++i)
        samples[std::size_t(i)] = float(30.0 - 22.0 * std::exp(-i / 60.0));
    const std::vector<CurvePoint> points = RebuildCurve(samples, 0);
    // Stops the test here if the curve collapsed, since the checks that follow would say little
    // about two or three points.
    ASSERT_GE(points.size(), 4u);
    EXPECT_LT(points.size(), 60u); // a short polyline, not the samples
    // The rpm must rise strictly. Two points at the same rpm would give no single advance there
    // and leave nothing to interpolate over.
    for (std::size_t k = 1; k < points.size(); ++k)
        EXPECT_LT(points[k - 1].rpm, points[k].rpm);
    // Rounding moves each end of a segment by at most 0.125 degrees, half a quarter, and so no
    // spot between them by more than that. The 1e-4 allows for float arithmetic.
    for (int i = 0; i < 310; ++i) {
        // Within the tolerance, plus the rounding to a quarter degree.
        EXPECT_NEAR(Along(points, 550 + 50 * i), samples[std::size_t(i)],
                    Tolerance(i) + 0.125 + 1e-4)
            << 550 + 50 * i << " rpm";
    }
}

// ---------------------------------------------------------------- SetData

namespace {

// Builds complete results of a unit in code, so no device or protocol takes part. A test changes
// the few fields it is about, passes the result to SetData or SetSettings and compares the project
// in the editor.
class Apply : public EditorFixture
{
protected:
    // A supported read-back of engine 100 with two curves, no power jets set,
    // no limiters and flat samples of 10 + c degrees for curve c.
    static ReadBackResult ReadBack(int motor = 100)
    {
        // The defaults stand for nothing set: a jet whose four thresholds are 550 is off, and a
        // limiter of 16000 rpm is shown as the none word. With minDigitalRpm at 0 the rebuilt
        // curves still begin at the origin.
        ReadBackResult r;
        r.motorNr = motor;
        r.motorNotFound = false;
        r.catalogueTooth = 35.0f;
        r.graphCount = 6;
        r.extendedKind = true;
        r.powerJets = 2;
        r.shiftDelayAvailable = true;
        r.minDigitalRpm = 0;
        r.unitTooth = 35.0f;
        r.curvesInUse = 2;
        r.curvesRead = 2;
        r.jet1Rpm = {550, 550, 550, 550};
        r.jet2Rpm = {550, 550, 550, 550};
        r.limiterRpm = {16000, 16000, 16000, 16000, 16000, 16000};
        // Fills all six curves although curvesRead says two. A rebuild that went past the curves
        // read would then show up as 12 degrees in the third curve instead of passing unnoticed.
        for (int c = 0; c < kCurveCount; ++c)
            r.samples[std::size_t(c)] = Flat(10.0f + float(c));
        return r;
    }

    static SettingsResult Settings(int motor = 100)
    {
        // Differs from ReadBack() on purpose where both carry a field: one power jet instead of
        // two, no shift delay input and a digital start of 1500. A settings query brings no
        // samples, so no curve can be rebuilt from it.
        SettingsResult s;
        s.motorNr = motor;
        s.motorNotFound = false;
        s.catalogueTooth = 35.0f;
        s.graphCount = 2;
        s.powerJets = 1;
        s.shiftDelayAvailable = false;
        s.minDigitalRpm = 1500;
        s.unitTooth = 35.0f;
        s.unitVariant = 0;
        return s;
    }

    // Refers to the project inside the editor, so a reference bound before a command shows the
    // state after it. Copy the project where the earlier state is needed for a comparison.
    const Project& project() const { return editor->project(); }

    // Marks every curve so that a rebuilt one shows.
    void markCurves()
    {
        // A flat 1 degree can't be mistaken for a rebuilt curve, as ReadBack() gives curve k a
        // value of 10 + k.
        SetUpDocument(*editor, [](Project& d) {
            for (IgnitionCurve& curve : d.curves)
                curve.points = Points({{0.0f, 1.0f}, {16000.0f, 1.0f}});
        });
    }
};

} // namespace

TEST_F(Apply, powerJetFlags)
{
    // A jet is on if the unit has it and its off A threshold is not 550. The valve control adds 1
    // for jet 1 and 2 for jet 2, so both give 3. Availability follows the unit's count alone: one
    // jet with its threshold at 550 is off yet available. The rows with engine 80 show that the
    // unit's count overrides an engine without jets.
    const struct
    {
        int motor; // 100 has power jets, 80 has none
        int jets;
        int jet1OffA, jet2OffA;
        int jet1On, jet2On, valveControl;
        bool available;
    } cases[] = {
        {100, 0, 2000, 2000, 0, 0, 0, false}, {100, 1, 2000, 2000, 1, 0, 1, true},
        {100, 1, 550, 2000, 0, 0, 0, true},   {100, 2, 2000, 550, 1, 0, 1, true},
        {100, 2, 550, 2000, 0, 1, 2, true},   {100, 2, 2000, 2000, 1, 1, 3, true},
        {80, 2, 2000, 2000, 1, 1, 3, true},   {80, 1, 2000, 2000, 1, 0, 1, true},
        {80, 0, 2000, 2000, 0, 0, 0, false},
    };
    for (const auto& c : cases) {
        makeEditor();
        ReadBackResult r = ReadBack(c.motor);
        r.powerJets = c.jets;
        // Index 1 is the off threshold of window A; the other three stay at 550 and have no
        // influence on the flags.
        r.jet1Rpm[1] = c.jet1OffA;
        r.jet2Rpm[1] = c.jet2OffA;
        SetData(*editor, r);
        const Project& p = project();
        const std::string id = std::to_string(c.motor) + "/" + std::to_string(c.jets) + "/" +
                               std::to_string(c.jet1OffA) + "/" + std::to_string(c.jet2OffA);
        EXPECT_EQ(p.jet1_on, c.jet1On) << id;
        EXPECT_EQ(p.jet2_on, c.jet2On) << id;
        EXPECT_EQ(p.valve_control, c.valveControl) << id;
        EXPECT_EQ(p.power_jet_available, c.available) << id;
    }
}

TEST_F(Apply, anUnknownPowerJetCountLeavesTheJets)
{
    // Jet 2 alone is on, the opposite of what the read-back would produce with its threshold of
    // 2000 for jet 1. The flags can thus only survive if the count of 9 is not acted upon.
    SetUpDocument(*editor, [](Project& d) {
        d.jet1_on = 0;
        d.jet2_on = 1;
    });
    ReadBackResult r = ReadBack();
    r.powerJets = 9;
    r.jet1Rpm[1] = 2000;
    SetData(*editor, r);
    EXPECT_EQ(project().jet1_on, 0);
    EXPECT_EQ(project().jet2_on, 1);
    // Not derived from the jets here: jet 2 alone would give 2. Choosing engine 100 sets this
    // flag, and the unknown count then leaves it.
    EXPECT_EQ(project().valve_control, 1); // engine 100's own flags
    EXPECT_TRUE(project().power_jet_available);
}

TEST_F(Apply, powerJetThresholds)
{
    using T = std::array<int, 4>;
    // The four thresholds are two windows, indices 0 and 1 for A and 2 and 3 for B, with the off
    // value second. Window B is cleared if its off value is 700 and kept at 750, for each jet on
    // its own. An off A of 550 clears all four values, even a window B of 3000 to 4000.
    const struct
    {
        const char* what;
        int jets;
        T jet1, jet2;
        T v, w;
    } cases[] = {
        {"both windows of both jets",
         2,
         {1000, 2000, 3000, 4000},
         {1100, 2100, 3100, 4100},
         {1000, 2000, 3000, 4000},
         {1100, 2100, 3100, 4100}},
        {"window B off at 700 is cleared",
         2,
         {600, 650, 650, 700},
         {1000, 2000, 650, 700},
         {600, 650, 0, 0},
         {1000, 2000, 0, 0}},
        {"window B off at 750 is kept",
         2,
         {600, 650, 700, 750},
         {600, 650, 700, 750},
         {600, 650, 700, 750},
         {600, 650, 700, 750}},
        {"off A at 550 clears the jet",
         2,
         {550, 550, 3000, 4000},
         {550, 550, 3000, 4000},
         {0, 0, 0, 0},
         {0, 0, 0, 0}},
        {"jet 2 only from a unit with two",
         1,
         {1000, 2000, 3000, 4000},
         {1100, 2100, 3100, 4100},
         {1000, 2000, 3000, 4000},
         {0, 0, 0, 0}},
    };
    // One editor serves all the rows, so the zeros are expected right after rows that left
    // thresholds in the project.
    for (const auto& c : cases) {
        ReadBackResult r = ReadBack();
        r.powerJets = c.jets;
        r.jet1Rpm = c.jet1;
        r.jet2Rpm = c.jet2;
        SetData(*editor, r);
        EXPECT_EQ(project().v, c.v) << c.what;
        EXPECT_EQ(project().w, c.w) << c.what;
    }
}

TEST_F(Apply, shiftDelay)
{
    // With an input and the extended kind, mode and spark come from the unit. Without the extended
    // kind they are fixed at 2 and retarded, whatever kind and retarded say: the third row gives
    // kind 1 and false. Without an input the mode is 0, but the spark still follows the unit. The
    // time survives only if the mode is not 0.
    const struct
    {
        bool input, extended;
        int kind;
        bool retarded;
        int ms;
        int gearing;
        bool spark;
        int gearTime;
    } cases[] = {
        {true, true, 1, false, 50, 1, false, 50},   {true, true, 2, true, 120, 2, true, 120},
        {true, true, 0, true, 80, 0, true, 0},      // off: the mode command clears the time
        {true, false, 1, false, 300, 2, true, 300}, // such a unit breaks contact and retards
        {false, true, 2, true, 90, 0, true, 0},     {false, false, 1, false, 90, 0, false, 0},
    };
    for (const auto& c : cases) {
        ReadBackResult r = ReadBack();
        r.shiftDelayAvailable = c.input;
        r.extendedKind = c.extended;
        r.shiftKind = c.kind;
        r.sparkRetarded = c.retarded;
        r.shiftTimeMs = c.ms;
        SetData(*editor, r);
        const Project& p = project();
        const std::string id =
            std::to_string(c.input) + std::to_string(c.extended) + std::to_string(c.kind);
        EXPECT_EQ(p.gearing, c.gearing) << id;
        EXPECT_EQ(p.spark, c.spark) << id;
        EXPECT_EQ(p.gear_time, c.gearTime) << id;
        // The menu follows: the commands ran.
        for (int mode = 0; mode < 3; ++mode)
            EXPECT_EQ(MarksOf(editor->project(), editor->state().portChoice())
                          .shiftDelayMode[std::size_t(mode)],
                      mode == c.gearing)
                << id;
        // Retarded and no spark are two marks for one flag, so exactly one of them may be set.
        EXPECT_EQ(MarksOf(editor->project(), editor->state().portChoice()).retarded, c.spark) << id;
        EXPECT_EQ(MarksOf(editor->project(), editor->state().portChoice()).noSpark, !c.spark) << id;
    }
}

TEST_F(Apply, limiterLabelsUseTheNoneWordOfTheLanguage)
{
    // 16000 rpm is the end of the range and counts as no limiter; 15900 is still written as a
    // number.
    ReadBackResult r = ReadBack();
    r.limiterRpm = {3300, 8000, 15900, 16000, 16000, 16000};
    for (const auto& [language, none] : {std::pair{0, "none"}, std::pair{1, "geen"}}) {
        // The language has to be applied before the data, because the word is stored in the curve
        // as text when SetData runs.
        editor->ApplyLanguage(language);
        SetData(*editor, r);
        const QString expected[] = {QStringLiteral("3300"),    QStringLiteral("8000"),
                                    QStringLiteral("15900"),   QString::fromLatin1(none),
                                    QString::fromLatin1(none), QString::fromLatin1(none)};
        for (std::size_t k = 0; k < 6; ++k)
            EXPECT_EQ(project().curves[k].limiter, expected[k]) << language << " curve " << k + 1;
    }
}

TEST_F(Apply, curveCountFromTheCurvesInUse)
{
    // The second number is the count expected afterwards. 3 and 0 are not taken over, so those
    // rows keep the 2 that is set before each case.
    const int cases[][2] = {{1, 1}, {2, 2}, {6, 6}, {3, 2}, {0, 2}};
    for (const auto& c : cases) {
        // Needed since the row with 6 comes before the row with 3: the expected 2 must come from
        // here and not from whatever an earlier case left.
        editor->run(OptionCommands::setCurveCount(2));
        ReadBackResult r = ReadBack();
        r.curvesInUse = c[0];
        r.curvesRead = c[0] > 2 ? 6 : c[0] == 2 ? 2 : 1;
        SetData(*editor, r);
        EXPECT_EQ(project().curve_count, c[1]) << c[0];
    }
}

TEST_F(Apply, rebuildsOnlyTheCurvesThatWereRead)
{
    // For engine 100 the smaller of the curves in use and the curves read is rebuilt: 3 in use and
    // 6 read give 3, 6 in use and 1 read give 1. Engine 190 goes by the tables read, so 3 are
    // rebuilt with 2 in use.
    const struct
    {
        const char* what;
        int motor;
        int inUse;
        int read;
        int rebuilt;
    } cases[] = {
        {"two curves", 100, 2, 2, 2},
        {"six curves", 100, 6, 6, 6},
        {"an odd count read whole", 100, 3, 6, 3},
        {"never from tables not read", 100, 6, 1, 1},
        {"no curves", 100, 0, 1, 0},
        {"engine 190 over USB: three tables", 190, 2, 3, 3},
        {"engine 190 over the serial line: two tables", 190, 2, 2, 2},
    };
    for (const auto& c : cases) {
        // Marked again for each row, as the previous one has overwritten some of the curves.
        markCurves();
        ReadBackResult r = ReadBack(c.motor);
        r.curvesInUse = c.inUse;
        r.curvesRead = c.read;
        SetData(*editor, r);
        for (int k = 0; k < kCurveCount; ++k) {
            const auto& points = project().curves[std::size_t(k)].points;
            if (k < c.rebuilt) {
                // Curve k was read as a flat 10 + k degrees, a whole number, so rounding plays no
                // part in the comparison.
                const float a = 10.0f + float(k);
                EXPECT_EQ(points, Points({{0.0f, 0.0f}, {550.0f, a}, {16000.0f, a}}))
                    << c.what << ", curve " << k + 1;
            } else {
                // The mark must still be there: choosing the engine doesn't touch the points
                // either.
                EXPECT_EQ(points, Points({{0.0f, 1.0f}, {16000.0f, 1.0f}}))
                    << c.what << ", curve " << k + 1;
            }
        }
    }
}

TEST_F(Apply, curvesAreFlattenedBelowTheUnitsDigitalStart)
{
    // Engine 100 has a digital start of 1200 and the unit reports 3000. The flat 10 degrees then
    // reach down to 0 rpm, and the inserted point lies at 3000 and not at 1200.
    ReadBackResult r = ReadBack();
    r.minDigitalRpm = 3000;
    SetData(*editor, r);
    // The engine brings its own digital start; the curves follow the unit's.
    EXPECT_EQ(project().expert.digital_start_rpm, 1200);
    EXPECT_EQ(project().curves[0].points,
              Points({{0.0f, 10.0f}, {550.0f, 10.0f}, {3000.0f, 10.0f}, {16000.0f, 10.0f}}));
}

TEST_F(Apply, aKnownEngineIsSelected)
{
    // Tooth angle, digital start and variant differ from the catalogue's 62, 3000 and 1 for engine
    // 120, so a value taken from the unit by mistake would be seen.
    ReadBackResult r = ReadBack(120);
    r.unitTooth = 99.0f;
    r.minDigitalRpm = 4444;
    r.unitVariant = 2;
    SetData(*editor, r);
    const Project& p = project();
    EXPECT_EQ(p.motornr, 120);
    EXPECT_EQ(p.engine_name, QStringLiteral("Twin 120"));
    EXPECT_FLOAT_EQ(p.expert.tooth_angle, 62.0f);
    EXPECT_EQ(p.expert.digital_start_rpm, 3000);
    EXPECT_EQ(p.expert.program_variant, 1);
}

TEST_F(Apply, aUnitWithoutEngineBringsToothDigitalStartAndProgram)
{
    // The rows fit one rule: the grid step is the smallest of 1, 2.5, 5 and 10 that needs no more
    // than ten steps. 27.3 would need 11 steps of 2.5, so it takes 5, with 6 steps and the top at
    // 30. Angles of 10, 25, 50 and 100 need exactly ten and keep the smaller step. Margin and
    // latency depend on the variant alone.
    const struct
    {
        float tooth;
        int variant;
        float gridStep;
        int steps;
        float top;
        float margin, latency;
    } cases[] = {
        {8.0f, 0, 1.0f, 8, 8.0f, 1.0f, 4.0f},     {10.0f, 1, 1.0f, 10, 10.0f, -1.0f, 15.0f},
        {12.5f, 1, 2.5f, 5, 12.5f, -1.0f, 15.0f}, {25.0f, 0, 2.5f, 10, 25.0f, 1.0f, 4.0f},
        {27.3f, 0, 5.0f, 6, 30.0f, 1.0f, 4.0f},   {50.0f, 2, 5.0f, 10, 50.0f, 0.0f, 0.0f},
        {62.0f, 2, 10.0f, 7, 70.0f, 0.0f, 0.0f},  {100.0f, 1, 10.0f, 10, 100.0f, -1.0f, 15.0f},
        {35.0f, 5, 5.0f, 7, 35.0f, 7.0f, 9.0f}, // another variant leaves margin and latency
    };
    // Both routes must treat a unit without an engine alike, so they share one table.
    for (bool settings : {false, true}) {
        for (const auto& c : cases) {
            // Set anew for each row, since the row before may have replaced the margin and
            // latency. The values 7 and 9 occur in no row with variant 0, 1 or 2, which shows that
            // variant 5 leaves them. Offset and correction must outlast every row.
            SetUpDocument(*editor, [&](Project& d) {
                d.expert.offset_angle = 2.5f;
                d.expert.correction_name = QStringLiteral("mine.cor");
                d.correction.points = Points({{0.0f, 0.0f}, {16000.0f, 3.0f}});
                d.angle_scale.limit_margin = 7.0f;
                d.angle_scale.latency_factor = 9.0f;
            });
            const Project& p = project();
            if (settings) {
                // Engine number 0 means that the unit names no engine. motorNotFound stays false
                // here and is true in the read-back below, and both are accepted.
                SettingsResult s = Settings(0);
                s.unitTooth = c.tooth;
                s.unitVariant = c.variant;
                s.minDigitalRpm = 2750;
                SetSettings(*editor, s);
            } else {
                ReadBackResult r = ReadBack(0);
                r.motorNotFound = true;
                r.unitTooth = c.tooth;
                r.unitVariant = c.variant;
                r.minDigitalRpm = 2750;
                SetData(*editor, r);
            }
            const std::string id =
                (settings ? "SetSettings " : "SetData ") + std::to_string(c.tooth);
            EXPECT_FLOAT_EQ(p.expert.tooth_angle, c.tooth) << id;
            EXPECT_EQ(p.expert.digital_start_rpm, 2750) << id;
            EXPECT_EQ(p.expert.program_variant, c.variant) << id;
            EXPECT_FLOAT_EQ(p.angle_scale.grid_step, c.gridStep) << id;
            EXPECT_EQ(p.angle_scale.step_count, c.steps) << id;
            EXPECT_FLOAT_EQ(p.angle_scale.axis_top, c.top) << id;
            EXPECT_FLOAT_EQ(p.angle_scale.limit_margin, c.margin) << id;
            EXPECT_FLOAT_EQ(p.angle_scale.latency_factor, c.latency) << id;
            // The unit reports neither an offset nor a correction, so the project's own must
            // remain.
            EXPECT_FLOAT_EQ(p.expert.offset_angle, 2.5f) << id;
            EXPECT_EQ(p.expert.correction_name, QStringLiteral("mine.cor")) << id;
            EXPECT_EQ(p.correction.points, Points({{0.0f, 0.0f}, {16000.0f, 3.0f}})) << id;
        }
    }
}

TEST_F(Apply, unsupportedUnitsChangeNothing)
{
    // Three reasons to refuse: an engine number the catalogue lacks, no engine and no tooth angle
    // either, and a known engine whose catalogue tooth angle is 0.
    ReadBackResult unknown = ReadBack(999);
    unknown.motorNotFound = true;
    ReadBackResult noTooth = ReadBack(0);
    noTooth.motorNotFound = true;
    noTooth.unitTooth = 0.0f;
    SettingsResult unknownSettings = Settings(999);
    unknownSettings.motorNotFound = true;
    SettingsResult zeroTooth = Settings(250); // in the catalogue with tooth angle 0
    zeroTooth.catalogueTooth = 0.0f;
    SettingsResult noToothSettings = Settings(0);
    noToothSettings.motorNotFound = true;
    noToothSettings.unitTooth = 0.0f;

    // Engine 80, six curves and the marks all differ from what the results carry, so a partly
    // applied result would be noticed.
    editor->run(EngineCommands::byNumber(editor->engineSource(), 80));
    editor->run(OptionCommands::setCurveCount(6));
    markCurves();
    // A copy, not a reference. A reference would follow the editor, and each comparison below
    // would be of a value with itself.
    const Project before = project();
    // Counted after the preparation, so that its own refreshes and repaints are left out.
    const int refreshesBefore = refreshes;
    const int repaintsBefore = repaints;
    for (const ReadBackResult* r : {&unknown, &noTooth})
        SetData(*editor, *r);
    for (const SettingsResult* s : {&unknownSettings, &zeroTooth, &noToothSettings})
        SetSettings(*editor, *s);
    const Project& p = project();
    EXPECT_EQ(p.motornr, before.motornr);
    EXPECT_EQ(p.curve_count, 6);
    EXPECT_EQ(p.expert.tooth_angle, before.expert.tooth_angle);
    EXPECT_EQ(p.valve_control, before.valve_control);
    EXPECT_EQ(p.power_jet_available, before.power_jet_available);
    EXPECT_EQ(p.gearing, before.gearing);
    for (std::size_t k = 0; k < 6; ++k) {
        EXPECT_EQ(p.curves[k].points, before.curves[k].points);
        EXPECT_EQ(p.curves[k].limiter, before.curves[k].limiter);
    }
    // Refusing must come before the first change: a result that was applied and then put back
    // would still have refreshed the window.
    EXPECT_EQ(refreshes, refreshesBefore);
    EXPECT_EQ(repaints, repaintsBefore);
}

// ---------------------------------------------------------------- SetSettings

TEST_F(Apply, settingsPowerJets)
{
    // A settings query brings no thresholds, so the count decides alone: 2 switches on both jets,
    // 1 only the first, 0 neither. With 9 the flags, the valve control and the availability all
    // stay. The last row but one starts with jet 1 on while jets are unavailable, and that
    // leftover flag is cleared too.
    const struct
    {
        const char* what;
        int jets;
        bool availableBefore;
        int jet1Before, jet2Before, valveBefore;
        int jet1On, jet2On, valveControl;
        bool available;
    } cases[] = {
        {"two while jets are on", 2, true, 1, 0, 1, 1, 1, 3, true},
        {"two while jets are off", 2, false, 0, 0, 0, 1, 1, 3, true},
        {"one", 1, true, 0, 1, 2, 1, 0, 1, true},
        {"none while on", 0, true, 1, 1, 3, 0, 0, 0, false},
        {"none while off", 0, false, 1, 0, 0, 0, 0, 0, false},
        {"nine: the jets stay", 9, true, 0, 1, 2, 0, 1, 2, true},
    };
    for (const auto& c : cases) {
        SetUpDocument(*editor, [&](Project& d) {
            d.power_jet_available = c.availableBefore;
            d.jet1_on = c.jet1Before;
            d.jet2_on = c.jet2Before;
            d.valve_control = c.valveBefore;
        });
        const Project& p = project();
        SettingsResult s = Settings(0); // no engine: the jets are the project's own
        s.powerJets = c.jets;
        SetSettings(*editor, s);
        EXPECT_EQ(p.jet1_on, c.jet1On) << c.what;
        EXPECT_EQ(p.jet2_on, c.jet2On) << c.what;
        EXPECT_EQ(p.valve_control, c.valveControl) << c.what;
        EXPECT_EQ(p.power_jet_available, c.available) << c.what;
    }
}

TEST_F(Apply, settingsChangeTheCurveCountOnlyWhenItDiffers)
{
    // A real change of the count moves the active curve back to 0. A graph count of 10 is ignored,
    // which leaves both as they were.
    const int cases[][3] = {
        // graph count, curve count after, active curve after
        {6, 6, 3}, // equal: SetCurveCount does not run, the active curve stays
        {2, 2, 0},
        {1, 1, 0},
        {10, 6, 3}, // not a count a project can have
    };
    for (const auto& c : cases) {
        // The count comes first, because changing it resets the active curve and index 3 exists
        // only with more than three curves.
        editor->run(OptionCommands::setCurveCount(6));
        editor->model().choose(ActivateCurve(3));
        // Without this the rows that expect 0 could pass although curve 3 was never active.
        ASSERT_EQ(editor->model().activeCurve(), 3);
        SettingsResult s = Settings(0);
        s.graphCount = c[0];
        SetSettings(*editor, s);
        EXPECT_EQ(project().curve_count, c[1]) << c[0];
        EXPECT_EQ(editor->model().activeCurve(), c[2]) << c[0];
    }
}

TEST_F(Apply, settingsStoreTheShiftDelayModeDirectly)
{
    for (bool input : {true, false}) {
        // Mode 2 is neither of the expected results, so 1 and 0 both prove that the settings were
        // stored.
        editor->run(OptionCommands::setShiftDelayMode(2));
        editor->run(OptionCommands::setShiftDelaySpark(true));
        SetUpDocument(*editor, [](Project& d) { d.gear_time = 120; });
        SettingsResult s = Settings(0);
        s.shiftDelayAvailable = input;
        SetSettings(*editor, s);
        // Make contact with an input, else off; the spark stays, and so does the
        // time unless the Project Info rebuild finds the shift delay off.
        EXPECT_EQ(project().gearing, input ? 1 : 0) << input;
        // 120 ms survives a change from mode 2 to 1, while mode 0 ends with the time cleared.
        EXPECT_EQ(project().gear_time, input ? 120 : 0) << input;
        EXPECT_TRUE(project().spark) << input;
        EXPECT_TRUE(MarksOf(editor->project(), editor->state().portChoice()).retarded) << input;
        for (int mode = 0; mode < 3; ++mode)
            EXPECT_EQ(MarksOf(editor->project(), editor->state().portChoice())
                          .shiftDelayMode[std::size_t(mode)],
                      mode == (input ? 1 : 0))
                << input;
    }
}

TEST_F(Apply, settingsOfAKnownEngineSelectIt)
{
    // The unit's tooth angle, digital start and variant lose to the catalogue's, as in a
    // read-back. Jets, shift delay and curve count go the other way: the unit's answers are
    // applied over the engine's, which gives mode 0, valve control 1 for the single jet and 2
    // curves.
    SettingsResult s = Settings(120);
    s.unitTooth = 99.0f;
    s.minDigitalRpm = 4444;
    s.unitVariant = 2;
    s.powerJets = 1;
    s.shiftDelayAvailable = false; // the engine has the input; the unit says otherwise
    SetSettings(*editor, s);
    const Project& p = project();
    EXPECT_EQ(p.engine_name, QStringLiteral("Twin 120"));
    EXPECT_FLOAT_EQ(p.expert.tooth_angle, 62.0f);
    EXPECT_EQ(p.expert.digital_start_rpm, 3000);
    EXPECT_EQ(p.expert.program_variant, 1);
    EXPECT_EQ(p.gearing, 0);
    EXPECT_EQ(p.valve_control, 1);
    EXPECT_EQ(p.curve_count, 2);
}
