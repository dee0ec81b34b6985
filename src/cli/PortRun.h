#pragma once

#include "Channel.h"
#include "SessionRunner.h"
#include "UnitSimulator.h"

#include <functional>
#include <memory>
#include <optional>
#include <QString>

// Where the link commands reach the unit: --port COM1..COM4 (a device each,
// from the settings), a device path, or sim with --unit-file.
struct PortChoiceOptions
{
    QString port;
    QString unitFile;
    bool usbVariant = false;   // the simulated unit speaks the USB variant
    int replyTimeoutMs = 1000; // a unit silent this long has gone
};

// The line of a port choice; nothing (and the reason on stderr) when the
// choice is not one, or the simulated unit's file cannot be read.
std::unique_ptr<Channel> MakeChannel(const PortChoiceOptions& options,
                                     std::optional<UnitSimulator>& unit);

// Runs the session over the line until it ends, the line fails or the user
// interrupts (Ctrl+C). Returns true when the session ended by itself; on
// failure the reason is on stderr. What went wrong is told in the session's
// language.
// How the line went, for the log: a run that never reached a unit is no line
// of it, and one the user interrupted was stopped, not failed.
struct LineRun
{
    bool opened = false;
    bool interrupted = false;
    LinkFailure failure = LinkFailure::None;
    qint64 lineTimeMs = 0;
};
bool RunOverChannel(Channel& channel, SessionDriver& driver, int replyTimeoutMs, SessionKind kind,
                    LinkTransport transport, int language,
                    const std::function<void(const StepResult&)>& observe,
                    LineRun* lineRun = nullptr);
