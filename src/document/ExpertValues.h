#pragma once

#include "CurvePoint.h"

#include <optional>
#include <QString>
#include <vector>

// A range of values an edit accepts, both ends included.
template <typename T> struct ValueRange
{
    T low;
    T high;

    bool contains(T value) const { return value >= low && value <= high; }
};

// What the expert dialog accepts. The offset labels read -5 to 5 degrees; the
// wider range is what is checked.
inline constexpr ValueRange<float> kExpertOffsetRange{-20.0f, 20.0f};
inline constexpr ValueRange<float> kExpertToothRange{10.0f, 80.0f};
inline constexpr ValueRange<int> kExpertDigitalStartRange{550, 6900};

// The expert settings as the expert dialog shows and returns them.
struct ExpertValues
{
    float offset = 0.0f;
    float tooth = 62.0f;
    int digitalStart = 1000;
    // The accurate program (program variant 1); the dialog knows no variant 2.
    bool alternativeProgram = false;
    // The points of a correction file the user chose, and its full path;
    // nothing when no valid file was chosen.
    std::optional<std::vector<CurvePoint>> correction;
    QString correctionPath;
};
