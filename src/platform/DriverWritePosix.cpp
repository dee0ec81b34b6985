/*
 * Makes one direct write to the descriptor, which may take fewer bytes than offered; only an
 * interrupted call is repeated.
 */
#include "DriverWrite.h"

#include <cerrno>
#include <unistd.h>

qsizetype WriteToDriver(qintptr handle, const QByteArray& bytes)
{
    ssize_t written;
    do {
        written = ::write(int(handle), bytes.constData(), std::size_t(bytes.size()));
    } while (written < 0 && errno == EINTR);
    return qsizetype(written);
}
