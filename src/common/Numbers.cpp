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
// A second sign ("+-5") is no number: from_chars would take the '-' after
// the skipped '+'.
std::string_view NumberStart(std::string_view text)
{
    std::size_t i = 0;
    while (i < text.size() && IsBlank(text[i]))
        ++i;
    text.remove_prefix(i);
    if (!text.empty() && text.front() == '+') {
        text.remove_prefix(1);
        if (!text.empty() && text.front() == '-')
            return {};
    }
    return text;
}

// The decimal exponent of the first significant digit of a real that
// from_chars found out of range, saturated: negative means the value is
// too small for a double (it underflowed), not too large.
long long MagnitudeOf(std::string_view number)
{
    std::size_t i = (!number.empty() && number.front() == '-') ? 1 : 0;
    long long digitsBeforePoint = 0;
    long long zerosAfterPoint = 0;
    bool point = false;
    bool significant = false;
    for (; i < number.size() && (IsDigit(number[i]) || number[i] == '.'); ++i) {
        if (number[i] == '.') {
            point = true;
        } else if (significant || number[i] != '0') {
            significant = true;
            digitsBeforePoint += point ? 0 : 1;
        } else if (point) {
            ++zerosAfterPoint;
        }
    }
    long long exponent = 0;
    if (i < number.size() && (number[i] == 'e' || number[i] == 'E')) {
        ++i;
        const bool negative = i < number.size() && number[i] == '-';
        if (i < number.size() && (number[i] == '-' || number[i] == '+'))
            ++i;
        for (; i < number.size() && IsDigit(number[i]); ++i)
            exponent = std::min(exponent * 10 + (number[i] - '0'), 1000000000LL);
        if (negative)
            exponent = -exponent;
    }
    return (digitsBeforePoint > 0 ? digitsBeforePoint - 1 : -(zerosAfterPoint + 1)) + exponent;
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
    // A value too small for a double is 0 to anyone reading the file.
    if (error == std::errc::result_out_of_range &&
        MagnitudeOf(text.substr(0, std::size_t(end - text.data()))) < 0)
        return 0.0;
    if (error != std::errc() || !std::isfinite(value))
        return std::nullopt;
    return value;
}

namespace {

// Whether text starts with a number whose digits overflow (a sign, digits):
// the sign it has, or nothing when no number starts it.
std::optional<bool> OverflowSign(std::string_view text)
{
    text = NumberStart(text);
    const bool negative = !text.empty() && text.front() == '-';
    if (negative)
        text.remove_prefix(1);
    if (text.empty() ||
        !(IsDigit(text.front()) || (text.front() == '.' && text.size() > 1 && IsDigit(text[1]))))
        return std::nullopt;
    return negative;
}

} // namespace

int LeadingInt(std::string_view text)
{
    if (auto value = ParseLeadingInt(text))
        return *value;
    const auto negative = OverflowSign(text);
    if (!negative)
        return 0;
    return *negative ? std::numeric_limits<int>::min() : std::numeric_limits<int>::max();
}

double LeadingDouble(std::string_view text)
{
    if (auto value = ParseLeadingDouble(text))
        return *value;
    // Infinity and NaN are words, not digits: they stay 0.
    const auto negative = OverflowSign(text);
    if (!negative)
        return 0.0;
    return *negative ? -std::numeric_limits<double>::max() : std::numeric_limits<double>::max();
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

QByteArray ShortestText(float value)
{
    std::array<char, 32> buffer{};
    auto [end, error] = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value);
    return QByteArray(buffer.data(), error == std::errc() ? qsizetype(end - buffer.data()) : 0);
}
