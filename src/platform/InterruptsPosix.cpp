/*
 * Brings signals into ordinary code in two ways. For an event loop, the handler writes a byte to
 * one end of a socket pair, and a notifier on the other end runs the callback outside the signal
 * handler. For a plain loop, the handler sets a flag to be polled. Both ways claim SIGINT and
 * SIGTERM, so whichever is installed last receives them.
 */
#include "Interrupts.h"

#include <csignal>
#include <QSocketNotifier>
#include <sys/socket.h>
#include <unistd.h>

namespace {

constexpr int kInterrupts[] = {SIGINT, SIGTERM, SIGHUP};

// A signal handler may do next to nothing: it writes one byte that the event
// loop sees.
int g_interruptFd = -1;

void OnInterrupt(int)
{
    const char byte = 1;
    if (g_interruptFd >= 0) [[maybe_unused]]
        auto written = ::write(g_interruptFd, &byte, 1);
}

// A type the language lets a signal handler write and the interrupted code read.
volatile std::sig_atomic_t g_stop = 0;

void OnStop(int)
{
    g_stop = 1;
}

} // namespace

struct InterruptWatch::Pipe
{
    int fds[2] = {-1, -1};
    std::unique_ptr<QSocketNotifier> notifier;
};

InterruptWatch::InterruptWatch(std::function<void()> onInterrupt) : m_pipe(std::make_unique<Pipe>())
{
    if (::socketpair(AF_UNIX, SOCK_STREAM, 0, m_pipe->fds) != 0)
        return;
    // Set before the handlers are installed, so that even the first signal finds a descriptor to
    // write to.
    g_interruptFd = m_pipe->fds[0];
    m_pipe->notifier = std::make_unique<QSocketNotifier>(m_pipe->fds[1], QSocketNotifier::Read);
    QObject::connect(m_pipe->notifier.get(), &QSocketNotifier::activated, m_pipe->notifier.get(),
                     [onInterrupt = std::move(onInterrupt)] { onInterrupt(); });
    for (int signal : kInterrupts)
        std::signal(signal, OnInterrupt);
}

InterruptWatch::~InterruptWatch()
{
    if (!m_pipe->notifier)
        return;
    // Handlers go first, so that no later signal writes to a closed descriptor; the signals get
    // their default action, not an earlier handler.
    for (int signal : kInterrupts)
        std::signal(signal, SIG_DFL);
    g_interruptFd = -1;
    m_pipe->notifier.reset();
    ::close(m_pipe->fds[0]);
    ::close(m_pipe->fds[1]);
}

void CatchStopRequests()
{
    std::signal(SIGINT, OnStop);
    std::signal(SIGTERM, OnStop);
}

bool StopRequested()
{
    return g_stop != 0;
}
