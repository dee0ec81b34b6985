#include "TestSystem.h"

#include <csignal>
#include <QFile>
#include <QProcess>
#include <sys/resource.h>
#include <sys/stat.h>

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
    m_saved->handler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit limit = m_saved->limit;
    limit.rlim_cur = rlim_t(bytes);
    m_saved->active = ::setrlimit(RLIMIT_FSIZE, &limit) == 0;
}

FileSizeLimit::~FileSizeLimit()
{
    ::setrlimit(RLIMIT_FSIZE, &m_saved->limit);
    std::signal(SIGXFSZ, m_saved->handler);
}

bool FileSizeLimit::active() const
{
    return m_saved->active;
}

bool LimitFileSizeOf(QProcess& process, qint64 bytes)
{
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
