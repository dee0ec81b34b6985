#pragma once

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>
#include <QByteArray>
#include <QString>
#include <string_view>

// Reading and writing numbers the way the program's text files hold them:
// decimal, leading white space skipped, reading stops at the first character
// that cannot belong to the number. Locale-independent on purpose: a German
// desktop must not turn "2.5" into 2.

// The leading decimal integer of text, or nothing when no digit starts it
// (after blanks and at most one sign) or the value does not fit an int.
std::optional<int> ParseLeadingInt(std::string_view text);

// The leading decimal real of text ("-1.5", "2e3", ".5"), or nothing when no
// number starts it (after blanks and at most one sign). Infinity and NaN
// are not numbers here, nor is a value too large for a double; one too
// small for it reads as 0.
std::optional<double> ParseLeadingDouble(std::string_view text);

// The lenient forms of the file readers: a missing number reads as 0, one
// too large for the type as the type's largest of its sign, so that the
// range a reader holds it to tells the user (read as 0 it would pass unseen).
int LeadingInt(std::string_view text);
double LeadingDouble(std::string_view text);

inline std::string_view View(const QByteArray& bytes)
{
    return {bytes.constData(), static_cast<std::size_t>(bytes.size())};
}

// printf's "%<width>.<precision>f", correctly rounded and always with a point.
QString FormatFixed(double value, int precision, int width = 0);

// printf's "%g".
QString FormatGeneral(double value);

// The shortest text that reads back as the same float ("42.5", "0.1").
QByteArray ShortestText(float value);

// Conversions that hold an out-of-range value to the target's range instead
// of leaving the result undefined: catalogue and files may hold anything.
// Inline: the table conversion calls them for every value it works out.
inline float ToFloat(double value)
{
    constexpr double kMax = std::numeric_limits<float>::max();
    if (std::isnan(value))
        return 0.0f;
    return static_cast<float>(std::clamp(value, -kMax, kMax));
}

inline int TruncToInt(double value)
{
    constexpr double kMin = std::numeric_limits<int>::min();
    constexpr double kMax = std::numeric_limits<int>::max();
    if (std::isnan(value))
        return 0;
    return static_cast<int>(std::clamp(std::trunc(value), kMin, kMax));
}
