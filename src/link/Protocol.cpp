#include "Protocol.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <string_view>

namespace {

// A command frame put together as printf's "%4d" and "%04d" would: a send
// makes thousands, and printf's format parsing costs more than the frame.
class Frame
{
public:
    explicit Frame(std::string_view start) { append(start); }

    // The value right-aligned in at least `width` characters, padded with
    // `fill`; zeros go after a minus sign.
    Frame& field(int value, int width, char fill = ' ')
    {
        std::array<char, 12> digits{};
        const auto written = std::to_chars(digits.begin(), digits.end(), value).ptr;
        std::string_view number(digits.data(), std::size_t(written - digits.data()));
        if (fill == '0' && value < 0) {
            append("-");
            number.remove_prefix(1);
            --width;
        }
        for (int i = int(number.size()); i < width; ++i)
            m_text[m_size++] = fill;
        append(number);
        return *this;
    }

    QByteArray end(std::string_view last)
    {
        append(last);
        return QByteArray(m_text.data(), qsizetype(m_size));
    }

private:
    void append(std::string_view text)
    {
        std::copy(text.begin(), text.end(), m_text.begin() + m_size);
        m_size += text.size();
    }

    // Two ints of at most eleven characters in fields of at most five, and
    // three characters around them.
    std::array<char, 32> m_text{};
    std::size_t m_size = 0;
};

int HexDigit(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return 0;
}

} // namespace

QByteArray ResyncFrame()
{
    return QByteArrayLiteral("#;");
}

QByteArray ReadCommand(int reg)
{
    return Frame("#l").field(reg, 4).end(";");
}

QByteArray ReadCommandZeroPadded(int reg)
{
    return Frame("#l").field(reg, 4, '0').end(";");
}

QByteArray WriteCommand(int reg, int value)
{
    return Frame("#s").field(reg, 4).field(value, 5).end(";");
}

QByteArray OldReadCommand(int reg)
{
    return Frame("#r").field(reg, 4).end(";");
}

QByteArray OldWriteCommand(int reg, int value)
{
    return Frame("#w").field(reg, 4).field(value, 5).end(";");
}

std::optional<QByteArray> CompleteReply(const QByteArray& text)
{
    const qsizetype last = text.size() - 1;
    if (last > 4 && text[last] == ';' && text[last - 5] == '#')
        return text.right(6);
    if (last > 2 && text[last] == ';' && text[last - 3] == '#')
        return text.right(4);
    return std::nullopt;
}

int DecodeReplyValue(const QByteArray& reply)
{
    int value = 0;
    for (qsizetype i = 1; i <= 4; ++i)
        value = value * 16 + (i < reply.size() ? HexDigit(reply[i]) : 0);
    return value;
}
