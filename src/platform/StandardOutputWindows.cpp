#include "StandardOutput.h"

#include <cstdio>
#include <fcntl.h>
#include <io.h>

// The stream is switched to bytes for the file alone: the text before and
// after it keeps the system's line ends.
void WriteBytesToStandardOutput(const QByteArray& bytes)
{
    std::fflush(stdout);
    const int mode = ::_setmode(::_fileno(stdout), _O_BINARY);
    std::fwrite(bytes.constData(), 1, std::size_t(bytes.size()), stdout);
    std::fflush(stdout);
    if (mode != -1)
        ::_setmode(::_fileno(stdout), mode);
}
