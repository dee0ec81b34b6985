#pragma once

#include "CorrectionCurve.h"
#include "CurvePoint.h"

#include <array>
#include <QString>
#include <vector>

inline constexpr int kCurveCount = 6;
inline constexpr int kMaxRpm = 16000;
inline constexpr int kTableBaseRpm = 550;
// The curve count of a project while no standard one was chosen.
inline constexpr int kBuiltInCurveCount = 2;
// The engine name of a project without a catalogue engine, and the first
// entry of every engine list.
inline const QString kNoEngine = QStringLiteral(" none");

struct IgnitionCurve
{
    std::vector<CurvePoint> points; // ascending rpm, at least two, at most kMaxCurvePoints
    QString limiter;                // limiter rpm as text, or the none word

    int point_count() const { return static_cast<int>(points.size()); }
    // A new or reset curve: flat at 0 degrees over the whole rpm range.
    void reset(const QString& noneWord)
    {
        points = StraightPoints();
        limiter = noneWord;
    }
    static std::vector<CurvePoint> StraightPoints()
    {
        return {{0.0f, 0.0f}, {float(kMaxRpm), 0.0f}};
    }

    friend bool operator==(const IgnitionCurve&, const IgnitionCurve&) = default;
};

// What the engine brings with it; changed afterwards only by the expert dialog.
struct ExpertSettings
{
    float offset_angle = 0.0f;
    float tooth_angle = 62.0f;
    int digital_start_rpm = 1000;
    int program_variant = 0;
    QString correction_name = QStringLiteral("none");
    // Without an engine (number 0) there is no catalogue record to bring these
    // values: true once a unit, the expert dialog or the project file gave
    // them, false while they are the defaults, which no unit may receive.
    bool own_values = false;

    friend bool operator==(const ExpertSettings&, const ExpertSettings&) = default;
};

// The scale of the advance axis, derived from the tooth angle and program.
struct AngleScale
{
    float limit_margin = -2.0f;
    float latency_factor = 4.0f;
    float grid_step = 5.0f;
    int step_count = 7;
    float axis_top = 35.0f;

    friend bool operator==(const AngleScale&, const AngleScale&) = default;
};

// The scale on which curve 3 of the three-curve engine 190 is drawn.
struct SpecialScale
{
    float special_top = 60.0f;
    float special_step = 10.0f;
    int special_step_count = 6;
    float special_axis_top = 60.0f;

    friend bool operator==(const SpecialScale&, const SpecialScale&) = default;
};

// Everything prepared for one ignition unit: what a project file stores.
// How the window shows it is a ProjectView beside it.
struct Project
{
    int motornr = 0;
    QString brand_name; // the engine's, as the catalogue names it
    QString engine_name = kNoEngine;
    int curve_count = kBuiltInCurveCount;
    bool power_jet_available = false;
    int jet1_on = 0;
    int jet2_on = 0;
    int valve_control = 0;
    std::array<int, 4> v{}; // power jet 1: window A on/off, window B on/off
    std::array<int, 4> w{}; // power jet 2, same layout
    int gearing = 0;        // shift delay: 0 off, 1 make contact, 2 break contact
    int gear_time = 0;      // ms
    bool spark = false;     // during the shift delay: false no spark, true retarded
    std::array<IgnitionCurve, kCurveCount> curves;
    ExpertSettings expert;
    int limiter_mode = 0;
    bool special_190 = false;
    CorrectionCurve correction;
    int max_rpm = kMaxRpm;
    int table_base_rpm = kTableBaseRpm;
    AngleScale angle_scale;
    SpecialScale special_scale;

    // Curve k (0 to 5) at an rpm; k = 6 is the correction table.
    float EvaluateCurve(int k, int rpm) const
    {
        if (k == kCurveCount)
            return ::EvaluateCurve(correction.points, rpm);
        return ::EvaluateCurve(curves.at(std::size_t(k)).points, rpm);
    }

    friend bool operator==(const Project&, const Project&) = default;
};
