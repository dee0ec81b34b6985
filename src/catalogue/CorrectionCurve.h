#pragma once

#include "CurvePoint.h"
#include "MessageSink.h"

#include <optional>
#include <QByteArray>
#include <QString>
#include <vector>

// The engine's correction table: degrees added to the advance over engine
// speed. The flat table (0, 0), (16000, 0) stands whenever no valid file is
// loaded.
struct CorrectionCurve
{
    std::vector<CurvePoint> points = FlatPoints();

    int point_count() const { return static_cast<int>(points.size()); }
    void setFlat() { points = FlatPoints(); }
    float at(int rpm) const { return EvaluateCurve(points, rpm); }

    static std::vector<CurvePoint> FlatPoints() { return {{0.0f, 0.0f}, {16000.0f, 0.0f}}; }

    friend bool operator==(const CorrectionCurve&, const CorrectionCurve&) = default;
};

// How many bytes of a correction file's line one read takes (the rest of a
// longer line counts as the next line): the engine's correction is read 298
// at a time, the read-back's own reader takes 299.
inline constexpr qsizetype kCorrectionLineRead = 298;
inline constexpr qsizetype kReadBackCorrectionLineRead = 299;

// Reads the points of a correction file: a "count = N" header and N lines of
// "rpm correction". Nothing when the count does not match the lines read, no
// header came before them, or the file holds more points than a table can.
std::optional<std::vector<CurvePoint>> ParseCorrection(const QByteArray& fileBytes,
                                                       qsizetype lineRead = kCorrectionLineRead);

// Loads correctionsFolder + name into `curve`, or makes it flat. On failure,
// with `report` set and a name other than "none", the user is told; `name`
// becomes "none" whenever the flat table stands in. True when a file was loaded.
bool LoadCorrection(const QString& correctionsFolder, QString& name, bool report,
                    CorrectionCurve& curve, MessageSink& sink);
