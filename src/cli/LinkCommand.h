#pragma once

#include "CliCommon.h"
#include "CliProject.h"
#include "PortRun.h"
#include "ProgrammingLog.h"
#include "UnitRun.h"

#include <cstdio>
#include <memory>
#include <optional>
#include <QString>
#include <QStringList>

// The options the link commands share; positional arguments stay in `rest`.
struct LinkOptions
{
    QString port;
    QString unitFile;
    QString unit;
    std::optional<QString> save;     // given, even as an empty name
    std::optional<QString> image;    // read: also keep the unit's image here
    QString changesFrom;             // send: the image the unit is expected to hold
    std::optional<QString> imageOut; // send --verify: the image of the unit afterwards
    std::optional<QString> backup;   // send, restore: the histories' folder
    bool noBackup = false;
    bool usb = false;
    bool verify = false;
    bool dryRun = false; // send: say what would change, write nothing
    std::optional<int> language;
    std::optional<int> replyTimeoutMs;
    QStringList rest;
    QString error;
};

// The options of a link command; a problem is in `error`.
LinkOptions ParseOptions(const QStringList& args);

// The variant the simulated unit speaks under --usb.
LinkTransport TransportOf(const LinkOptions& o);

// The port of the options as a line, and the variant the session speaks on it.
struct Line
{
    std::optional<UnitSimulator> unit;
    std::unique_ptr<Channel> channel;
    LinkTransport transport = LinkTransport::Serial;
    int replyTimeoutMs = 1000;
};

// The line of the options; nothing (and why on stderr) when there is none.
std::unique_ptr<Line> OpenLine(const LinkOptions& o);

// A progress bar on stderr, only for a person watching a terminal.
class ProgressBar
{
public:
    ProgressBar();
    ~ProgressBar();
    void show(int value, int maximum);

private:
    bool m_shown;
    bool m_drawn = false;
    int m_last = -1;
};

// The unit's refusals as the dialog shows them, line breaks included.
void PrintMessages(const StepResult& step);

// What every command that talks to a unit starts with: its help, its
// options, the line and the program's model as after start-up.
struct LinkCommand
{
    LinkOptions options;
    std::unique_ptr<Line> line;
    CliProject cli;

    // The exit status when the command is over before it talks to the unit.
    // `positional` arguments are expected; with `project`, the first is the
    // project file, opened into the program's model.
    std::optional<int> prepare(const QStringList& args, const char* usage, qsizetype positional,
                               bool project = true);

    // Runs the session over the line, showing the unit's messages and progress.
    template <typename Session> bool run(Session& session, SessionKind kind)
    {
        ProgressBar bar;
        return RunOverChannel(
            *line->channel, session, line->replyTimeoutMs, kind, line->transport,
            cli.editor->state().language(),
            [&](const StepResult& step) {
                PrintMessages(step);
                if constexpr (requires { session.progressMaximum(); })
                    bar.show(session.progress(), session.progressMaximum());
            },
            &lineRun);
    }

    // How the line ended the last run, for its report.
    LineEnd lineEnd() const;
    // The request of a run of the command's project (none for a restore),
    // to the command's port, told in the tool's words.
    RunRequest runRequest(RunRequest::Kind kind) const;

    // Appends the run's line, when it has one, to the programming log in the
    // installation's documents folder, when there is one; when and the
    // engines' names are filled in. A log that cannot be written is told on
    // stderr and changes no exit status.
    void logRun(const RunReport& report) const;

    LineRun lineRun;
};
