#include "LinkCommands.h"

#include "ApplyUnitData.h"
#include "CliProject.h"
#include "LimitLine.h"
#include "NumberSettings.h"
#include "PortRun.h"
#include "Protocol.h"
#include "ReadBackSession.h"
#include "SendSession.h"
#include "SettingsSession.h"
#include "SimulatedRun.h"
#include "TerminalCheck.h"

#include <cstdio>
#include <QFile>

namespace {

const char kFramesUsage[] =
    "usage: quorvel-cli frames PROJECT.tbp --unit MOTOR,CURVES,JETS,DIGITAL,TOOTH [--usb] [--lang "
    "N]\n"
    "Prints every command the send session writes, one per line from the resync \"#;\" on,\n"
    "to a unit that answers registers 100 to 104 with the given raw values. When the unit\n"
    "refuses the project: the commands up to the refusal, the message on stderr, exit 1.\n";
const char kSendUsage[] =
    "usage: quorvel-cli send PROJECT.tbp --port PORT [--unit-file UNIT.json] [--usb] [--lang N]\n"
    "       [--verify]\n"
    "PORT: COM1..COM4, USB (the FTDI cable), a device path (/dev/ttyUSB0), or sim with\n"
    "--unit-file UNIT.json; --usb makes the simulated unit speak the USB variant.\n"
    "Programs a unit with the project. Exit 0 done, 1 refused, 2 bad usage, 3 link failed.\n"
    "--verify reads every written register back after the last write: exit 4 and one line\n"
    "per register on stderr when the unit holds another value.\n";
const char kCompareUsage[] =
    "usage: quorvel-cli compare PROJECT.tbp --port PORT [--unit-file UNIT.json] [--usb] [--lang "
    "N]\n"
    "Reads every register a send of the project to this unit would write and prints each\n"
    "one that differs: register, project value, unit value and what it means. Writes\n"
    "nothing. Exit 0 identical, 4 different, 1 a send would be refused, 2 bad usage,\n"
    "3 link failed.\n";
const char kReadUsage[] =
    "usage: quorvel-cli read --port PORT [--unit-file UNIT.json] [--save OUT.tbp] [--usb] [--lang "
    "N]\n"
    "Prints the CDI-unit overview of what the unit holds; with --save, takes it into the\n"
    "project of the standard options and saves that as OUT.tbp.\n";
const char kSettingsUsage[] =
    "usage: quorvel-cli settings --port PORT [--unit-file UNIT.json] [--usb] [--lang N]\n"
    "Prints what the unit was built for.\n";

// The options the link commands share; positional arguments stay in `rest`.
struct LinkOptions
{
    QString port;
    QString unitFile;
    QString unit;
    std::optional<QString> save; // given, even as an empty name
    bool usb = false;
    bool verify = false;
    std::optional<int> language;
    std::optional<int> replyTimeoutMs;
    QStringList rest;
    QString error;
};

LinkOptions ParseOptions(const QStringList& args)
{
    LinkOptions o;
    for (qsizetype i = 0; i < args.size(); ++i) {
        const QString& a = args[i];
        auto value = [&](QString& into) {
            if (i + 1 >= args.size())
                o.error = QStringLiteral("%1 needs a value").arg(a);
            else
                into = args[++i];
        };
        if (a == QLatin1String("--port"))
            value(o.port);
        else if (a == QLatin1String("--unit-file"))
            value(o.unitFile);
        else if (a == QLatin1String("--unit"))
            value(o.unit);
        else if (a == QLatin1String("--save"))
            value(o.save.emplace());
        else if (a == QLatin1String("--usb"))
            o.usb = true;
        else if (a == QLatin1String("--verify"))
            o.verify = true;
        else if (a == QLatin1String("--lang")) {
            QString text;
            value(text);
            bool ok = false;
            const int language = text.toInt(&ok);
            if (!ok || language < 0 || language > 4)
                o.error = QStringLiteral("--lang takes 0 to 4");
            o.language = language;
        } else if (a == QLatin1String("--reply-timeout")) {
            QString text;
            value(text);
            bool ok = false;
            const int ms = text.toInt(&ok);
            if (!ok || ms < 10 || ms > 600000)
                o.error = QStringLiteral("--reply-timeout takes 10 to 600000 ms");
            o.replyTimeoutMs = ms;
        } else if (a.startsWith(QLatin1String("--")))
            o.error = QStringLiteral("unknown option %1").arg(a);
        else
            o.rest << a;
    }
    return o;
}

LinkTransport TransportOf(const LinkOptions& o)
{
    return o.usb ? LinkTransport::Usb : LinkTransport::Serial;
}

// The port of the options as a line, and the variant the session speaks on it.
struct Line
{
    std::optional<UnitSimulator> unit;
    std::unique_ptr<Channel> channel;
    LinkTransport transport = LinkTransport::Serial;
    int replyTimeoutMs = 1000;
};

std::unique_ptr<Line> OpenLine(const LinkOptions& o)
{
    auto line = std::make_unique<Line>();
    PortChoiceOptions choice;
    choice.port = o.port;
    choice.unitFile = o.unitFile;
    line->channel = MakeChannel(choice, line->unit);
    if (!line->channel)
        return nullptr;
    const bool cable = o.port.compare(QLatin1String("USB"), Qt::CaseInsensitive) == 0;
    line->transport = cable || (o.usb && o.port == QLatin1String("sim")) ? LinkTransport::Usb
                                                                         : LinkTransport::Serial;
    // The reply time-out is a setting of the user's (in ms); --reply-timeout overrides it.
    if (o.replyTimeoutMs) {
        line->replyTimeoutMs = *o.replyTimeoutMs;
    } else {
        StderrSink sink;
        line->replyTimeoutMs = ReadReplyTimeoutMs(QStringLiteral("quorvel"), sink);
    }
    return line;
}

// A progress bar on stderr, only for a person watching a terminal.
class ProgressBar
{
public:
    ProgressBar() : m_shown(StandardErrorIsTerminal()) {}
    ~ProgressBar()
    {
        if (m_drawn)
            std::fputs("\n", stderr);
    }
    void show(int value, int maximum)
    {
        if (!m_shown || maximum <= 0)
            return;
        const int filled = qBound(0, value * 40 / maximum, 40);
        if (filled == m_last)
            return;
        m_last = filled;
        m_drawn = true;
        std::fprintf(stderr, "\r[%s%s] %3d%%", QByteArray(filled, '#').constData(),
                     QByteArray(40 - filled, ' ').constData(),
                     qBound(0, value * 100 / maximum, 100));
        std::fflush(stderr);
    }

private:
    bool m_shown;
    bool m_drawn = false;
    int m_last = -1;
};

// The unit's refusals as the dialog shows them, line breaks included.
void PrintMessages(const StepResult& step)
{
    for (const QString& message : step.messages)
        std::fprintf(stderr, "%s\n", message.toUtf8().constData());
}

int Frames(const QStringList& args)
{
    if (WantsHelp(args)) {
        PrintOut(QByteArray(kFramesUsage));
        return kExitOk;
    }
    const LinkOptions o = ParseOptions(args);
    if (!o.error.isEmpty())
        return Fail(o.error);
    const QStringList unit = o.unit.split(QLatin1Char(','));
    QList<int> raw;
    for (const QString& field : unit) {
        bool ok = false;
        raw << field.trimmed().toInt(&ok);
        if (!ok)
            break;
    }
    if (o.rest.size() != 1 || raw.size() != 5 || o.unit.isEmpty())
        return Fail(QStringLiteral("usage: quorvel-cli frames PROJECT.tbp --unit "
                                   "MOTOR,CURVES,JETS,DIGITAL,TOOTH [--usb]"));
    CliProject cli;
    if (!cli.start(o.language) || !cli.open(o.rest[0]))
        return kExitUsage;
    UnitConfig config;
    for (int i = 0; i < 5; ++i)
        config.registers[Reg::kMotorNr + i] = raw[i];
    UnitSimulator simulator(config);
    SendSession session(cli.editor->project(), cli.catalogue,
                        cli.editor->installation().brandFilter, TransportOf(o),
                        cli.editor->language());
    QByteArray out = ResyncFrame() + '\n';
    RunWithSimulator(session, simulator, [&](const StepResult& step) {
        if (step.command)
            out += *step.command + '\n';
        PrintMessages(step);
    });
    PrintOut(out);
    return session.outcome() == SendSession::Outcome::Done ? kExitOk : kExitRefused;
}

// What every command that talks to a unit starts with: its help, its
// options, the line and the program's model as after start-up.
struct LinkCommand
{
    LinkOptions options;
    std::unique_ptr<Line> line;
    CliProject cli;

    // The exit status when the command is over before it talks to the unit.
    std::optional<int> prepare(const QStringList& args, const char* usage, qsizetype positional)
    {
        if (WantsHelp(args)) {
            PrintOut(QByteArray(usage));
            return kExitOk;
        }
        options = ParseOptions(args);
        if (!options.error.isEmpty())
            return Fail(options.error);
        if (options.rest.size() != positional)
            return Fail(QString::fromLatin1(usage).section(QLatin1Char('\n'), 0, 0));
        // A file that cannot be written must not be found out after the run.
        if (options.save && IsStandardOutput(*options.save))
            return Fail(
                QStringLiteral("--save: standard output carries the overview; name a file"));
        if (options.save && !OutputPathUsable(*options.save, QStringLiteral("--save")))
            return kExitUsage;
        line = OpenLine(options);
        if (!line || !cli.start(options.language))
            return kExitUsage;
        if (positional == 1 && !cli.open(options.rest[0]))
            return kExitUsage;
        return std::nullopt;
    }

    // Runs the session over the line, showing the unit's messages and progress.
    template <typename Session> bool run(Session& session, SessionKind kind)
    {
        ProgressBar bar;
        return RunOverChannel(*line->channel, session, line->replyTimeoutMs, kind, line->transport,
                              cli.editor->language(), [&](const StepResult& step) {
                                  PrintMessages(step);
                                  if constexpr (requires { session.progressMaximum(); })
                                      bar.show(session.progress(), session.progressMaximum());
                              });
    }
};

// A send session of the command's project to the command's unit.
std::unique_ptr<SendSession> MakeSendSession(LinkCommand& c, SendSession::Mode mode)
{
    return std::make_unique<SendSession>(c.cli.editor->project(), c.cli.catalogue,
                                         c.cli.editor->installation().brandFilter,
                                         c.line->transport, c.cli.editor->language(), mode);
}

int Send(const QStringList& args)
{
    LinkCommand c;
    if (auto status = c.prepare(args, kSendUsage, 1))
        return *status;
    // What the window asks about before a send; the tool asks nothing and goes on.
    for (const QString& line : PointsAboveLimit(c.cli.editor->project()))
        c.cli.sink.showMessage({line, MessageIcon::Warning});
    const auto session = MakeSendSession(c, c.options.verify ? SendSession::Mode::SendAndVerify
                                                             : SendSession::Mode::Send);
    if (!c.run(*session, SessionKind::Send))
        return kExitLinkFailed;
    // Answers no unit gives mean a bad line (the message is on stderr).
    if (session->outcome() == SendSession::Outcome::Implausible)
        return kExitLinkFailed;
    if (session->outcome() == SendSession::Outcome::Differs) {
        for (const RegisterDifference& difference : session->differences())
            std::fprintf(stderr, "%s\n", VerifyLine(difference).toUtf8().constData());
        return kExitDiffers;
    }
    if (session->outcome() != SendSession::Outcome::Done)
        return kExitRefused;
    PrintOut(session->statusText() + QLatin1Char('\n'));
    return kExitOk;
}

int Compare(const QStringList& args)
{
    LinkCommand c;
    if (auto status = c.prepare(args, kCompareUsage, 1))
        return *status;
    const auto session = MakeSendSession(c, SendSession::Mode::Compare);
    if (!c.run(*session, SessionKind::Send))
        return kExitLinkFailed;
    if (session->outcome() == SendSession::Outcome::Implausible)
        return kExitLinkFailed;
    if (session->outcome() == SendSession::Outcome::Refused)
        return kExitRefused;
    QString text;
    for (const RegisterDifference& difference : session->differences())
        text += CompareLine(difference) + QLatin1Char('\n');
    if (text.isEmpty())
        text = QStringLiteral("The unit holds what the project gives.\n");
    PrintOut(text);
    return session->differences().empty() ? kExitOk : kExitDiffers;
}

int Read(const QStringList& args)
{
    LinkCommand c;
    if (auto status = c.prepare(args, kReadUsage, 0))
        return *status;
    const Installation& inst = c.cli.editor->installation();
    ReadBackSession session(c.cli.editor->project(), c.cli.catalogue, inst.brandFilter,
                            inst.correctionsFolder(), c.line->transport, c.cli.editor->language());
    if (!c.run(session, SessionKind::ReadBack))
        return kExitLinkFailed;
    if (session.outcome() == ReadBackSession::Outcome::Unsupported)
        return Fail(session.reportText()), kExitRefused;
    // Answers no unit gives mean a bad line (the message is on stderr):
    // nothing of them is printed or saved.
    if (session.outcome() == ReadBackSession::Outcome::Implausible)
        return kExitLinkFailed;
    PrintOut(session.reportText());
    if (!c.options.save)
        return kExitOk;
    SetData(*c.cli.editor, session.result());
    return c.cli.editor->SaveProject(*c.options.save) ? kExitOk : kExitUsage;
}

int Settings(const QStringList& args)
{
    LinkCommand c;
    if (auto status = c.prepare(args, kSettingsUsage, 0))
        return *status;
    const Installation& inst = c.cli.editor->installation();
    SettingsSession session(c.cli.catalogue, c.line->transport, c.cli.editor->language(),
                            inst.applicationName + inst.applicationVersion);
    if (!c.run(session, SessionKind::Settings))
        return kExitLinkFailed;
    if (session.outcome() == SettingsSession::Outcome::Implausible)
        return kExitLinkFailed;
    PrintOut(session.overviewText() + QLatin1Char('\n'));
    return session.outcome() == SettingsSession::Outcome::Completed ? kExitOk : kExitRefused;
}

} // namespace

int RunFramesCommand(const QStringList& args)
{
    return Frames(args);
}

int RunSendCommand(const QStringList& args)
{
    return Send(args);
}

int RunCompareCommand(const QStringList& args)
{
    return Compare(args);
}

int RunReadCommand(const QStringList& args)
{
    return Read(args);
}

int RunSettingsCommand(const QStringList& args)
{
    return Settings(args);
}
