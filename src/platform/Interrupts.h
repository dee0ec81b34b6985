#pragma once

#include <functional>
#include <memory>

// While one lives, Ctrl+C, a TERM or a HUP (the terminal was closed) no
// longer end the program: the event loop calls `onInterrupt` instead, so
// that a run can close its line and say so first. Where the system offers
// no such signals, they end the program as before.
class InterruptWatch
{
public:
    explicit InterruptWatch(std::function<void()> onInterrupt);
    ~InterruptWatch();
    InterruptWatch(const InterruptWatch&) = delete;
    InterruptWatch& operator=(const InterruptWatch&) = delete;

private:
    struct Pipe;
    std::unique_ptr<Pipe> m_pipe;
};

// From now on Ctrl+C and a TERM only mark a stop, which a loop without an
// event loop asks for with StopRequested().
void CatchStopRequests();
bool StopRequested();
