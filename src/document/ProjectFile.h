#pragma once

#include "Project.h"
#include "TextLines.h"

#include <functional>
#include <optional>
#include <QByteArray>
#include <QString>
#include <vector>

// The text layouts of project (.tbp) and single-curve (.cuv) files, with "\n"
// line ends (ToCrLf makes them what goes to disk) and Latin-1 text.

// A point line or count line of a file holds at most this many bytes per read.
inline constexpr qsizetype kMaxFileLineRead = 298;

// The limiter label as files hold it: "16000" is written as the none word.
QString SavedLimiterLabel(const QString& label, const QString& noneWord);

// The label of a "count = N label" line: the text after the first blank at
// or after position 8, when that blank lies past position 8; else the none word.
QString LimiterLabelOfCountLine(const QByteArray& line, const QString& noneWord);

// "count = N label" and the point lines of a curve.
QByteArray CurveBlock(const IgnitionCurve& curve, const QString& noneWord);

// A name of a file in a folder the program knows, never a path elsewhere.
bool IsPlainFileName(const QString& name);

// The whole project file: options, thresholds, then curves 1 to curve_count.
QByteArray ProjectFileText(const Project& project, const QString& noneWord);

// What a curve file holds.
struct CurveFileContent
{
    std::optional<QString> label;                  // from the header, when there is one
    std::optional<std::vector<CurvePoint>> points; // when the header's count matches
    int headerCount = -1;                          // -1: no header
    int pointLines = 0;
    bool tooManyPoints = false;
};

CurveFileContent ParseCurveFile(const QByteArray& fileBytes, const QString& noneWord);

// One line of a project or standard-options file, as read. The lines keep
// their order: what a line means can depend on the lines before it.
struct FileLine
{
    enum class Key
    {
        ValveControl, // "valve_control = "
        CurveCount,   // "curve_count = "
        MotorNr,      // "motornr = "
        Threshold,    // "v1 = " .. "w4 = ": index 0..7
        ActiveCurve,  // "active = curve": the curve the following lines belong to
        CurveHeader,  // "count = N label": value N, label
        Gearing,      // "gearing = "
        GearTime,     // "gear_time = "
        Spark,        // "spark = "
        CommPort,     // "comm_port = " (standard options only)
        CommDevice,   // "comm_device = ": the serial device of the Ports menu (standard options)
        ToothAngle,   // "tooth_angle = ", and the three below: a project without an engine
        DigitalStart, // "digital_start = "
        Program,      // "program = "
        OffsetAngle,  // "offset_angle = "
        Correction,   // "correction = ": a file name in the corrections folder
        Point,        // any other line while a curve is current: "rpm advance"
    };
    Key key = Key::Point;
    int value = 0;
    double real = 0.0; // the same number read as a real, for the angles
    int index = 0;
    QString label; // the limiter label, the correction or device name
    CurvePoint point;
};

// The lines of a project file that mean something, handed to `take` one at a
// time in file order (it returns false to stop); empty lines and point lines
// of no curve are left out.
void ParseProjectFile(TextLineReader& lines, const QString& noneWord,
                      const std::function<bool(FileLine)>& take);
void ParseProjectFile(const QByteArray& fileBytes, const QString& noneWord,
                      const std::function<bool(FileLine)>& take);

// The lines of the standard-options file that mean something, in file order.
std::vector<FileLine> ParseStandardOptions(const QByteArray& fileBytes);
