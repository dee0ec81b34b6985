#include "Interrupts.h"

// The console's Ctrl+C ends the program; the system closes its line.
struct InterruptWatch::Pipe
{
};

InterruptWatch::InterruptWatch(std::function<void()>) : m_pipe(std::make_unique<Pipe>()) {}

InterruptWatch::~InterruptWatch() = default;

void CatchStopRequests() {}

bool StopRequested()
{
    return false;
}
