#pragma once

#include "LinkSession.h"
#include "UnitSimulator.h"

#include <functional>
#include <vector>

// Drives a session against a simulated unit in this thread, one reply per
// command, as a transport would. Returns false when the unit fell silent where
// an answer was due (the line would have failed).
template <typename Session>
bool RunWithSimulator(Session& session, UnitSimulator& unit,
                      const std::function<void(const StepResult&)>& observe = {})
{
    StepResult step = session.start();
    for (;;) {
        if (observe)
            observe(step);
        if (!step.command)
            return true;
        const auto reply = unit.respond(*step.command);
        if (reply) {
            step = session.onReply(*reply);
            continue;
        }
        if constexpr (requires { session.acceptsSilence(); }) {
            if (session.acceptsSilence()) {
                step = session.onSilence();
                continue;
            }
        }
        return false;
    }
}
