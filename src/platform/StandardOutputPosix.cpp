#include "StandardOutput.h"

#include <cstdio>

// Text and bytes are the same here.
void WriteBytesToStandardOutput(const QByteArray& bytes)
{
    std::fwrite(bytes.constData(), 1, std::size_t(bytes.size()), stdout);
}
