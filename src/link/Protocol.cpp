#include "Protocol.h"

#include <array>
#include <cstdio>

namespace {

template <typename... Args> QByteArray Format(const char* format, Args... args)
{
    // printf's %d is locale-independent; 40 bytes hold any two ints.
    std::array<char, 40> buffer{};
    const int length = std::snprintf(buffer.data(), buffer.size(), format, args...);
    return QByteArray(buffer.data(), qBound(0, length, int(buffer.size()) - 1));
}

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
    return Format("#l%4d;", reg);
}

QByteArray ReadCommandZeroPadded(int reg)
{
    return Format("#l%04d;", reg);
}

QByteArray WriteCommand(int reg, int value)
{
    return Format("#s%4d%5d;", reg, value);
}

QByteArray OldReadCommand(int reg)
{
    return Format("#r%4d;", reg);
}

QByteArray OldWriteCommand(int reg, int value)
{
    return Format("#w%4d%5d;", reg, value);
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
