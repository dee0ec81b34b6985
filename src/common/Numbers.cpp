#include "Numbers.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <limits>

namespace {

bool IsBlank(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f';
}

bool IsDigit(char c)
{
    return c >= '0' && c <= '9';
}

// Skips the blanks and a '+' that from_chars does not accept; a '-' stays.
std::string_view NumberStart(std::string_view text)
{
    std::size_t i = 0;
    while (i < text.size() && IsBlank(text[i]))
        ++i;
    text.remove_prefix(i);
    if (!text.empty() && text.front() == '+')
        text.remove_prefix(1);
    return text;
}

} // namespace

std::optional<int> ParseLeadingInt(std::string_view text)
{
    text = NumberStart(text);
    std::size_t first = (!text.empty() && text.front() == '-') ? 1 : 0;
    if (first >= text.size() || !IsDigit(text[first]))
        return std::nullopt;
    int value = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc())
        return std::nullopt;
    return value;
}

std::optional<double> ParseLeadingDouble(std::string_view text)
{
    text = NumberStart(text);
    std::size_t first = (!text.empty() && text.front() == '-') ? 1 : 0;
    if (first >= text.size())
        return std::nullopt;
    const char c = text[first];
    const bool digitFollowsPoint = c == '.' && first + 1 < text.size() && IsDigit(text[first + 1]);
    if (!IsDigit(c) && !digitFollowsPoint)
        return std::nullopt;
    double value = 0.0;
    auto [end, error] =
        std::from_chars(text.data(), text.data() + text.size(), value, std::chars_format::general);
    if (error != std::errc() || !std::isfinite(value))
        return std::nullopt;
    return value;
}

int LeadingInt(std::string_view text)
{
    return ParseLeadingInt(text).value_or(0);
}

double LeadingDouble(std::string_view text)
{
    return ParseLeadingDouble(text).value_or(0.0);
}

QString FormatFixed(double value, int precision, int width)
{
    std::array<char, 400> buffer{};
    auto [end, error] = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value,
                                      std::chars_format::fixed, precision);
    QString text =
        error == std::errc()
            ? QString::fromLatin1(buffer.data(), static_cast<qsizetype>(end - buffer.data()))
            : QStringLiteral("nan");
    return text.rightJustified(width, QLatin1Char(' '));
}

QString FormatGeneral(double value)
{
    // %g has no exact to_chars counterpart; snprintf is locale-bound, so the
    // decimal separator is fixed up afterwards.
    std::array<char, 64> buffer{};
    std::snprintf(buffer.data(), buffer.size(), "%g", value);
    QString text = QString::fromLatin1(buffer.data());
    text.replace(QLatin1Char(','), QLatin1Char('.'));
    return text;
}

float ToFloat(double value)
{
    constexpr double kMax = std::numeric_limits<float>::max();
    if (std::isnan(value))
        return 0.0f;
    return static_cast<float>(std::clamp(value, -kMax, kMax));
}

int TruncToInt(double value)
{
    constexpr double kMin = std::numeric_limits<int>::min();
    constexpr double kMax = std::numeric_limits<int>::max();
    if (std::isnan(value))
        return 0;
    return static_cast<int>(std::clamp(std::trunc(value), kMin, kMax));
}
