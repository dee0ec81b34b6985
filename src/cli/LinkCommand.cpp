/*
 * Does the groundwork shared by the commands that talk to a unit. Arguments become LinkOptions,
 * these become a Line with its channel, transport and reply time-out, and prepare() ties both to
 * the program's model. It must succeed before the other methods of LinkCommand are used, since
 * they dereference the line and the editor. Each run leaves its ending in lineRun, from which
 * lineEnd() builds the part of the report that concerns the line.
 */
#include "LinkCommand.h"

#include "NumberSettings.h"
#include "ProgrammingLog.h"
#include "SerialLine.h"
#include "TerminalCheck.h"

#include <QDir>
#include <QFileInfo>

// Parsing goes on after a problem, and a later problem replaces the earlier message, so one error
// at most is reported. Whatever does not start with "--" is positional, a single-dash word such as
// "-x" included.
LinkOptions ParseOptions(const QStringList& args)
{
    LinkOptions o;
    for (qsizetype i = 0; i < args.size(); ++i) {
        const QString& a = args[i];
        // Takes the next argument whatever it looks like and moves i past it, so "--port --usb"
        // makes "--usb" the port and leaves usb false.
        auto value = [&](QString& into) {
            if (i + 1 >= args.size())
                o.error = QStringLiteral("%1 needs a value").arg(a);
            else
                into = args[++i];
        };
        // For the optional fields, emplace() sets an empty string before the value is taken. That
        // is how an option given with an empty name stays different from one not given at all.
        if (a == QLatin1String("--port"))
            value(o.port);
        else if (a == QLatin1String("--unit-file"))
            value(o.unitFile);
        else if (a == QLatin1String("--unit"))
            value(o.unit);
        else if (a == QLatin1String("--save"))
            value(o.save.emplace());
        else if (a == QLatin1String("--image"))
            value(o.image.emplace());
        else if (a == QLatin1String("--changes-from"))
            value(o.changesFrom);
        else if (a == QLatin1String("--image-out"))
            value(o.imageOut.emplace());
        else if (a == QLatin1String("--backup"))
            value(o.backup.emplace());
        else if (a == QLatin1String("--no-backup"))
            o.noBackup = true;
        else if (a == QLatin1String("--usb"))
            o.usb = true;
        else if (a == QLatin1String("--verify"))
            o.verify = true;
        else if (a == QLatin1String("--dry-run"))
            o.dryRun = true;
        else if (a == QLatin1String("--lang")) {
            QString text;
            value(text);
            bool ok = false;
            // Text that is no number leaves ok false, so "en" is turned down just as 5 is.
            const int language = text.toInt(&ok);
            if (!ok || language < 0 || language > 4)
                o.error = QStringLiteral("--lang takes 0 to 4");
            // Stored even when out of range; callers look at error before they use an option.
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

// Goes by --usb alone, for a simulated unit without a port. OpenLine() also weighs the port's
// name.
LinkTransport TransportOf(const LinkOptions& o)
{
    return o.usb ? LinkTransport::Usb : LinkTransport::Serial;
}

std::unique_ptr<Line> OpenLine(const LinkOptions& o)
{
    auto line = std::make_unique<Line>();
    PortChoiceOptions choice;
    choice.port = o.port;
    choice.unitFile = o.unitFile;
    line->channel = MakeChannel(choice, line->unit);
    if (!line->channel)
        return nullptr;
    // The port decides, not --usb alone: "usb" in any case gives the USB variant, "sim" gives it
    // only together with --usb, and COM1 with --usb stays serial.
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

ProgressBar::ProgressBar() : m_shown(StandardErrorIsTerminal()) {}

ProgressBar::~ProgressBar()
{
    // Ends the bar's line, which has no line break of its own, so that later output starts on a
    // fresh one.
    if (m_drawn)
        std::fputs("\n", stderr);
}

void ProgressBar::show(int value, int maximum)
{
    // A session that does not know its length yet may give 0, which must not reach the divisions
    // below.
    if (!m_shown || maximum <= 0)
        return;
    // The bar has 40 cells and is redrawn only when their number changes: 3 of 100 fills 1 cell
    // and shows 3%, while 4 of 100 still fills 1 and draws nothing. As m_last starts at -1, an
    // empty bar is drawn too.
    const int filled = qBound(0, value * 40 / maximum, 40);
    if (filled == m_last)
        return;
    m_last = filled;
    m_drawn = true;
    std::fprintf(stderr, "\r[%s%s] %3d%%", QByteArray(filled, '#').constData(),
                 QByteArray(40 - filled, ' ').constData(), qBound(0, value * 100 / maximum, 100));
    std::fflush(stderr);
}

// The unit's refusals as the dialog shows them, line breaks included.
void PrintMessages(const StepResult& step)
{
    for (const QString& message : step.messages)
        std::fprintf(stderr, "%s\n", message.toUtf8().constData());
}

std::optional<int> LinkCommand::prepare(const QStringList& args, const char* usage,
                                        qsizetype positional, bool project)
{
    // Help comes before parsing, so it is given without a port and whatever the other arguments
    // are.
    if (WantsHelp(args)) {
        // The example device is this system's own (\\.\COM7 on Windows).
        PrintOut(QByteArray(usage).replace(QByteArrayLiteral("/dev/ttyUSB0"),
                                           SerialDevicePathExample().toUtf8()));
        return kExitOk;
    }
    options = ParseOptions(args);
    if (!options.error.isEmpty())
        return Fail(options.error);
    // A wrong number of positional arguments is answered with the first line of the usage text, so
    // that line has to make sense alone.
    if (options.rest.size() != positional)
        return Fail(QString::fromLatin1(usage).section(QLatin1Char('\n'), 0, 0));
    // These options belong to the commands whose usage names them; any
    // other would take them silently and do nothing.
    const std::pair<bool, const char*> ownOptions[] = {
        {options.image.has_value(), "--image"},
        {!options.changesFrom.isEmpty(), "--changes-from"},
        {options.imageOut.has_value(), "--image-out"},
        {options.backup.has_value(), "--backup"},
        {options.noBackup, "--no-backup"},
        {options.dryRun, "--dry-run"}};
    for (const auto& [given, name] : ownOptions) {
        // The option counts as the command's own when the usage has it in brackets, followed by a
        // space or the closing bracket. "[--image-out OUT.json]" therefore does not let --image
        // through, because a hyphen follows the name there.
        const QByteArray named = QByteArray("[") + name;
        const QByteArray text(usage);
        if (given && !text.contains(named + ' ') && !text.contains(named + ']'))
            return Fail(QStringLiteral("%1 is no option of this command").arg(QLatin1String(name)));
    }
    // A file that cannot be written must not be found out after the run.
    const std::pair<const std::optional<QString>&, const char*> outputs[] = {
        {options.save, "--save"}, {options.image, "--image"}, {options.imageOut, "--image-out"}};
    // An option that was not given is skipped, but one given with an empty name is checked like
    // any other path.
    for (const auto& [path, label] : outputs) {
        if (path && IsStandardOutput(*path))
            return Fail(QStringLiteral("%1: standard output carries the overview; name a file")
                            .arg(QLatin1String(label)));
        if (path && !OutputPathUsable(*path, QLatin1String(label)))
            return kExitUsage;
    }
    if (options.backup && options.noBackup)
        return Fail(QStringLiteral("--backup and --no-backup exclude each other"));
    // Comes after the checks above, so a command line they turn down gets no channel. The model is
    // started before a project is opened into it.
    line = OpenLine(options);
    if (!line || !cli.start(options.language))
        return kExitUsage;
    // Commands without positional arguments keep the start-up project, even though `project` is
    // true by default.
    if (project && positional == 1 && !cli.open(options.rest[0]))
        return kExitUsage;
    return std::nullopt;
}

LineEnd LinkCommand::lineEnd() const
{
    // An interruption is reported as stopped and not as a failure as well, so the report gives one
    // reason for the end.
    return {.opened = lineRun.opened,
            .failure = lineRun.interrupted ? LinkFailure::None : lineRun.failure,
            .stopped = lineRun.interrupted,
            .lineTimeMs = lineRun.lineTimeMs};
}

RunRequest LinkCommand::runRequest(RunRequest::Kind kind) const
{
    RunRequest r;
    r.kind = kind;
    r.transport = line->transport;
    // A restore takes its values from an image, so the project fields stay unset. For the other
    // kinds they point into this command's editor and catalogue, and the LinkCommand must outlive
    // the run.
    if (kind != RunRequest::Kind::Restore) {
        r.project = &cli.editor->project();
        r.catalogue = &cli.catalogue;
        r.brandFilter = cli.editor->state().installation().brandFilter;
    }
    r.verify = options.verify;
    r.language = cli.editor->state().language();
    r.port = options.port;
    // value(0) gives an empty string when there are no positional arguments, where an index would
    // be out of range.
    r.file = QFileInfo(options.rest.value(0)).absoluteFilePath();
    return r;
}

void LinkCommand::logRun(const RunReport& report) const
{
    // A port that never opened reached no unit.
    if (!report.log)
        return;
    QString reason;
    if (!LogProgrammingRun(cli.editor->state().installation().docsFolder, *report.log,
                           cli.catalogue, &reason))
        Fail(QStringLiteral("the programming log could not be written: %1").arg(reason));
}
