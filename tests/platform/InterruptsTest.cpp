#include "Interrupts.h"
#include "TestSupport.h"
#include "TestSystem.h"

#include <csignal>
#include <gtest/gtest.h>
#include <QCoreApplication>
#include <QDeadlineTimer>

namespace {

// Lets the event loop run until `done` or until a generous deadline passed.
void ProcessEventsUntil(const bool& done)
{
    const QDeadlineTimer deadline(5000);
    while (!done && !deadline.hasExpired())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
}

} // namespace

// Each stop signal reaches the event loop while a watch lives, and leaves the
// program's default behaviour in place again once it is gone (a handler left
// behind would swallow the next Ctrl+C).
TEST(InterruptWatch, eachStopSignalCallsBackAndTheDefaultComesBack)
{
    EnsureCoreApplication();
    if (StopSignals().empty())
        GTEST_SKIP() << kNoStopSignals;
    for (const int signal : StopSignals()) {
        SCOPED_TRACE(signal);
        bool interrupted = false;
        {
            const InterruptWatch watch([&] { interrupted = true; });
            std::raise(signal);
            ProcessEventsUntil(interrupted);
        }
        EXPECT_TRUE(interrupted);
        EXPECT_EQ(std::signal(signal, SIG_DFL), SIG_DFL);
    }
}

TEST(StopRequests, aTermMarksAStopInsteadOfEndingTheProgram)
{
    if (StopSignals().empty())
        GTEST_SKIP() << kNoStopSignals;
    CatchStopRequests();
    EXPECT_FALSE(StopRequested());
    std::raise(SIGTERM);
    EXPECT_TRUE(StopRequested());
    std::signal(SIGINT, SIG_DFL);
    std::signal(SIGTERM, SIG_DFL);
}
