/*
 * Creates a pseudo-terminal pair and keeps both ends until destruction. Reads and writes use the
 * near end; the far end is opened here to set its modes and hold the line up. open() must succeed
 * before reading or writing.
 */
#include "PseudoTerminal.h"

#include <cstdlib>
#include <fcntl.h>
#include <poll.h>
#include <termios.h>
#include <unistd.h>

struct PseudoTerminal::Ends
{
    int near = -1;
    int far = -1;
};

PseudoTerminal::PseudoTerminal() : m_ends(std::make_unique<Ends>()) {}

PseudoTerminal::~PseudoTerminal()
{
    if (m_ends->far >= 0)
        ::close(m_ends->far);
    if (m_ends->near >= 0)
        ::close(m_ends->near);
}

bool PseudoTerminal::available()
{
    return true;
}

bool PseudoTerminal::open()
{
    Ends& ends = *m_ends;
    ends.near = ::posix_openpt(O_RDWR | O_NOCTTY);
    // The far side can be opened only after grantpt and unlockpt. If either fails, the near end
    // stays in m_ends for the destructor to close.
    if (ends.near < 0 || ::grantpt(ends.near) != 0 || ::unlockpt(ends.near) != 0)
        return false;
    // ptsname returns a buffer that a later call may overwrite, so the name is copied at once.
    const QByteArray device = ::ptsname(ends.near);
    m_device = QString::fromLocal8Bit(device);
    ends.far = ::open(device.constData(), O_RDWR | O_NOCTTY);
    termios raw{};
    if (ends.far >= 0 && ::tcgetattr(ends.far, &raw) == 0) {
        ::cfmakeraw(&raw);
        ::tcsetattr(ends.far, TCSANOW, &raw);
    }
    return true;
}

qsizetype PseudoTerminal::write(const char* data, qsizetype size)
{
    return qsizetype(::write(m_ends->near, data, std::size_t(size)));
}

qsizetype PseudoTerminal::read(char* buffer, qsizetype size, int waitMs)
{
    pollfd poller{m_ends->near, POLLIN, 0};
    if (::poll(&poller, 1, waitMs) <= 0)
        return 0;
    // Poll also wakes for a hang-up without data; the result is then whatever this read returns.
    return qsizetype(::read(m_ends->near, buffer, std::size_t(size)));
}
