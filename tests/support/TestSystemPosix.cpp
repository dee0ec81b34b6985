/*
 * The POSIX side of the system helpers, built on FIFOs, resource limits, signals and
 * pseudo-terminals. A file size limit is either put on this process for the life of an object or
 * handed to a child process before it starts. The typing terminal keeps both ends of a
 * pseudo-terminal: a test writes keys to and reads the display from the near end, while a program
 * is given the far end's name.
 */
#include "TestSystem.h"

#include <csignal>
#include <cstdlib>
#include <fcntl.h>
#include <poll.h>
#include <QFile>
#include <QProcess>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

bool MakeNamedPipe(const QString& path)
{
    return ::mkfifo(QFile::encodeName(path).constData(), 0600) == 0;
}

struct FileSizeLimit::Saved
{
    rlimit limit{};
    void (*handler)(int) = nullptr;
    bool active = false;
};

FileSizeLimit::FileSizeLimit(qint64 bytes) : m_saved(std::make_unique<Saved>())
{
    if (::getrlimit(RLIMIT_FSIZE, &m_saved->limit) != 0)
        return;
    // Exceeding the limit raises SIGXFSZ, which ends a process by default; ignored, it lets the
    // write fail with an error instead.
    m_saved->handler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit limit = m_saved->limit;
    // Only the soft limit is lowered. The hard one stays, so the destructor may raise the soft
    // limit again without privileges.
    limit.rlim_cur = rlim_t(bytes);
    m_saved->active = ::setrlimit(RLIMIT_FSIZE, &limit) == 0;
}

FileSizeLimit::~FileSizeLimit()
{
    ::setrlimit(RLIMIT_FSIZE, &m_saved->limit);
    // Restored after the limit, so that the old handler is not back while the small limit still
    // holds.
    std::signal(SIGXFSZ, m_saved->handler);
}

bool FileSizeLimit::active() const
{
    return m_saved->active;
}

bool LimitFileSizeOf(QProcess& process, qint64 bytes)
{
    // Runs in the child between fork and exec, so this process keeps its own limit; an ignored
    // signal stays ignored across exec.
    process.setChildProcessModifier([bytes] {
        std::signal(SIGXFSZ, SIG_IGN);
        const rlimit limit{rlim_t(bytes), rlim_t(bytes)};
        ::setrlimit(RLIMIT_FSIZE, &limit);
    });
    return true;
}

QString EndlessDevice()
{
    return QStringLiteral("/dev/zero");
}

QString EndlessDeviceRefusal()
{
    return QStringLiteral("it is not a regular file");
}

QByteArray TextAsRead(const QByteArray& written)
{
    return written;
}

std::vector<int> StopSignals()
{
    return {SIGINT, SIGTERM, SIGHUP};
}

bool SendHangUp(qint64 processId)
{
    return ::kill(pid_t(processId), SIGHUP) == 0;
}

struct TypingTerminal::Ends
{
    int near = -1;
    int far = -1;
};

TypingTerminal::TypingTerminal() : m_ends(std::make_unique<Ends>()) {}

TypingTerminal::~TypingTerminal()
{
    for (const int end : {m_ends->near, m_ends->far}) {
        if (end >= 0)
            ::close(end);
    }
}

bool TypingTerminal::open()
{
    m_ends->near = ::posix_openpt(O_RDWR | O_NOCTTY);
    // The far end can be opened only after it has been granted and unlocked.
    if (m_ends->near < 0 || ::grantpt(m_ends->near) != 0 || ::unlockpt(m_ends->near) != 0)
        return false;
    const char* name = ::ptsname(m_ends->near);
    if (!name)
        return false;
    m_device = QString::fromLocal8Bit(name);
    // Held open here too: what it showed stays readable once the program ended.
    m_ends->far = ::open(name, O_RDWR | O_NOCTTY);
    return m_ends->far >= 0;
}

bool TypingTerminal::type(const QByteArray& keys)
{
    return ::write(m_ends->near, keys.constData(), std::size_t(keys.size())) == keys.size();
}

QByteArray TypingTerminal::shownUpTo(const QByteArray& text)
{
    QByteArray all;
    pollfd ready{m_ends->near, POLLIN, 0};
    // The ten seconds apply to each wait, not to the whole call. A read may also bring bytes that
    // follow `text`, and they are returned too.
    while (!all.contains(text) && ::poll(&ready, 1, 10000) == 1) {
        char buffer[256];
        const ssize_t n = ::read(m_ends->near, buffer, sizeof buffer);
        if (n <= 0)
            break;
        all.append(buffer, qsizetype(n));
    }
    return all;
}
