/*
 * Carries out the commands that send, compare, read and show a unit's data, and one that prints a
 * send's frames without a unit. Those on a line begin with LinkCommand::prepare(), run a session,
 * and turn its outcome into text and an exit status. Send, dry run and compare go through UnitRun,
 * whose finished report feeds the programming log; read and settings run their sessions directly.
 * A send also passes what it knows from one step to the next: the expected image decides what is
 * written, and the registers learned on the way spare reads for the image saved afterwards.
 */
#include "LinkCommands.h"

#include "ApplyUnitData.h"
#include "ChangeSummary.h"
#include "FileSaving.h"
#include "ImageFiles.h"
#include "LimitLine.h"
#include "ProjectFile.h"
#include "Protocol.h"
#include "ReadBackSession.h"
#include "SendSession.h"
#include "SettingsSession.h"
#include "SimulatedRun.h"
#include "WriteBackup.h"

#include <cstdio>
#include <QFile>
#include <QFileInfo>

namespace {

const char kFramesUsage[] =
    "usage: quorvel-cli frames PROJECT.tbp --unit MOTOR,CURVES,JETS,DIGITAL,TOOTH [--usb] [--lang "
    "N]\n"
    "Prints every command the send session writes, one per line from the resync \"#;\" on,\n"
    "to a unit that answers registers 100 to 104 with the given raw values. When the unit\n"
    "refuses the project: the commands up to the refusal, the message on stderr, exit 1.\n";
// More than help: prepare() accepts options such as --changes-from, --image-out, --backup and
// --dry-run only where the usage has them in brackets, so removing "[--dry-run]" here would make
// send refuse it. The device path is replaced by the system's own example when the help is
// printed.
const char kSendUsage[] =
    "usage: quorvel-cli send PROJECT.tbp --port PORT [--unit-file UNIT.json] [--usb] [--lang N]\n"
    "       [--verify] [--changes-from IMAGE.json] [--image-out OUT.json] [--dry-run]\n"
    "       [--backup DIR] [--no-backup]\n"
    "PORT: COM1..COM4, USB (the FTDI cable), a device path (/dev/ttyUSB0), or sim with\n"
    "--unit-file UNIT.json; --usb makes the simulated unit speak the USB variant.\n"
    "Programs a unit with the project. Exit 0 done, 1 refused, 2 bad usage, 3 link failed.\n"
    "--verify reads every written register back after the last write: exit 4 and one line\n"
    "per register on stderr when the unit holds another value.\n"
    "--changes-from IMAGE.json: the unit is expected to hold IMAGE; after a spot check of the\n"
    "unit, only the registers whose value differs from IMAGE's are written (everything, and\n"
    "a line on stderr, when the unit does not hold IMAGE). A second line on stdout tells\n"
    "how many registers were written. --image-out OUT.json (with --verify) keeps the image\n"
    "of what the unit holds after the send, for the next --changes-from.\n"
    "--dry-run writes nothing: it prints what the send would change, one change a line\n"
    "(\"curve 2, 4,000–9,000 rpm: up to +1.50°\", \"digital start: 1000 → 2000\"), from the\n"
    "registers the send writes as read, or with --changes-from from IMAGE once the spot\n"
    "check finds the unit holding it. Exit 0, or 1 when a send would be refused; not with\n"
    "--verify or --image-out.\n"
    "Before writing, the unit is kept as an image in its history (read first unless\n"
    "--changes-from names what it holds): under --backup DIR, else in the documents\n"
    "folder's Units/; --no-backup keeps nothing. A send cut part-way says what it left\n"
    "and the commands that put the unit back and that try again.\n";
// None of the options prepare() looks up in brackets is named here, so compare turns down
// --backup, --image and --dry-run.
const char kCompareUsage[] =
    "usage: quorvel-cli compare PROJECT.tbp --port PORT [--unit-file UNIT.json] [--usb] [--lang "
    "N]\n"
    "Reads every register a send of the project to this unit would write and prints each\n"
    "one that differs: register, project value, unit value and what it means. Writes\n"
    "nothing. Exit 0 identical, 4 different, 1 a send would be refused, 2 bad usage,\n"
    "3 link failed.\n";
// "[--image OUT.json]" is what lets --image through in prepare().
const char kReadUsage[] =
    "usage: quorvel-cli read --port PORT [--unit-file UNIT.json] [--save OUT.tbp] [--usb] [--lang "
    "N]\n"
    "       [--image OUT.json]\n"
    "Prints the CDI-unit overview of what the unit holds; with --save, takes it into the\n"
    "project of the standard options and saves that as OUT.tbp. --image also keeps the\n"
    "unit's image in OUT.json: every register it holds, every table of every curve it can\n"
    "hold, for restore.\n";
const char kSettingsUsage[] =
    "usage: quorvel-cli settings --port PORT [--unit-file UNIT.json] [--usb] [--lang N]\n"
    "Prints what the unit was built for.\n";

// Runs the same session as a send, but against a simulator, so no port is opened and LinkCommand
// is not used. The commands are collected from the session's steps, while messages go to stderr
// and stay out of the frames.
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
    // The values go into consecutive registers in the order of --unit: with 3,2,0,1,4 the JETS
    // value 0 lands in kMotorNr + 2.
    for (int i = 0; i < 5; ++i)
        config.registers[Reg::kMotorNr + i] = raw[i];
    UnitSimulator simulator(config);
    SendSession session(cli.editor->project(), cli.catalogue,
                        cli.editor->state().installation().brandFilter, TransportOf(o),
                        cli.editor->state().language());
    // The resync frame is put in front here; the callback then adds a line for each step that
    // carries a command.
    QByteArray out = ResyncFrame() + '\n';
    RunWithSimulator(session, simulator, [&](const StepResult& step) {
        if (step.command)
            out += *step.command + '\n';
        PrintMessages(step);
    });
    // Printed before the outcome is judged, so a refused project still shows the commands that led
    // up to the refusal.
    PrintOut(out);
    return session.outcome() == SendSession::Outcome::Done ? kExitOk : kExitRefused;
}

// A run that wrote to the unit and did not finish: the image it started
// from is no longer what the unit holds, and the file says so, so that no
// later send of the changes trusts it.
void MarkNoLongerHeld(const LinkCommand& c, UnitImage image, const RunReport& report)
{
    // image is this function's own copy, so the caller's stays unmarked. The text names the
    // project, the writes made, the writes planned and the time, and any text here makes
    // ExpectedUnit() reject the image later.
    image.noLongerHeld = QStringLiteral("a send of %1 ended after %2 of %3 writes at %4")
                             .arg(QFileInfo(c.options.rest[0]).fileName())
                             .arg(report.written)
                             .arg(report.planned)
                             .arg(NowWithUtcOffset().toString(Qt::ISODate));
    // Overwrites the file given with --changes-from. The note is printed only when that worked;
    // otherwise SaveUnitImage() has already said why.
    if (SaveUnitImage(c.options.changesFrom, image))
        Fail(QStringLiteral("%1 is marked as no longer what the unit holds")
                 .arg(c.options.changesFrom));
}

// After a verified send: the image of what the unit holds now, reading
// only what the send did not tell.
int WriteImageAfterSend(LinkCommand& c, const SendSession& session)
{
    int status = kExitOk;
    // This is a second run over the same line. The registers the send session knows go in as known
    // values, so they are not asked for again.
    const auto image = ReadUnitImage(c, status, session.knownUnitRegisters());
    if (!image)
        return status;
    return SaveUnitImage(*c.options.imageOut, *image) ? kExitOk : kExitUsage;
}

// What the unit is expected to hold: the image of --changes-from, unless a
// cut run left it behind (said on stderr, with what is done instead).
std::optional<KnownUnit> ExpectedUnit(const LinkCommand& c, const std::optional<UnitImage>& image,
                                      const char* instead)
{
    // An empty result stands for "nothing known", both without --changes-from and with an image
    // that was marked. Only the second case prints a message, in which `instead` tells what
    // happens now.
    if (!image)
        return std::nullopt;
    if (!image->noLongerHeld.isEmpty()) {
        Fail(QStringLiteral("%1 is no longer what the unit holds (%2): %3")
                 .arg(c.options.changesFrom, image->noLongerHeld, QLatin1String(instead)));
        return std::nullopt;
    }
    // The image proves the unit's state only for the moment it was taken, so that time serves as
    // both since and readAt.
    return KnownUnit{.image = *image,
                     .source = KnownUnit::Source::Read,
                     .since = image->taken,
                     .readAt = image->taken};
}

// A send that writes nothing: what it would change, one change a line.
int DryRun(LinkCommand& c, const std::optional<UnitImage>& image)
{
    // The run is of the Compare kind, which writes nothing; compareWithKnown lets it start from
    // the expected image instead of reading every register.
    RunRequest request = c.runRequest(RunRequest::Kind::Compare);
    request.compareWithKnown = true;
    request.known = ExpectedUnit(c, image, "the changes are from what is read");
    // Noted now, because the request is moved into the run on the next line.
    const bool expected = request.known.has_value();
    UnitRun run(std::move(request));
    const bool ended = c.run(run, SessionKind::Send);
    // Logged ahead of the returns below, so that failed and refused runs get their line as well.
    c.logRun(run.finish(c.lineEnd()));
    const SendSession* session = run.send();
    if (!ended || session->outcome() == SendSession::Outcome::Implausible)
        return kExitLinkFailed;
    if (session->outcome() == SendSession::Outcome::Refused)
        return kExitRefused;
    // An image was expected, but the session did not settle for changes only: the differences come
    // from registers read from the unit, and the user is told so.
    if (expected && !session->changesOnly())
        Fail(QStringLiteral("the unit does not hold %1: the changes are from what was read")
                 .arg(c.options.changesFrom));
    PrintOut(ChangeSummary(c.cli.editor->project(), c.line->transport, session->differences())
                 .join(QLatin1Char('\n')) +
             QLatin1Char('\n'));
    return kExitOk;
}

// The order matters: options and image are checked first, then the unit's state is kept, and only
// then is anything written. After the run come the log, the mark on an outdated image and the
// history, all before the first return that depends on the outcome, so that a cut send is recorded
// too.
int Send(const QStringList& args)
{
    LinkCommand c;
    if (auto status = c.prepare(args, kSendUsage, 1))
        return *status;
    if (c.options.dryRun && (c.options.verify || c.options.imageOut))
        return Fail(QStringLiteral("--dry-run writes nothing: no --verify or --image-out with it"));
    if (c.options.imageOut && !c.options.verify)
        return Fail(QStringLiteral("--image-out needs --verify: only a verified unit is known"));
    std::optional<UnitImage> expected;
    // Loads the image only when the option was given. A file that cannot be used ends the command
    // before the unit is touched.
    if (!c.options.changesFrom.isEmpty() && !(expected = LoadUnitImage(c.options.changesFrom)))
        return kExitUsage;
    // What the window asks about before a send; the tool asks nothing and goes on.
    for (const QString& line : PointsAboveLimit(c.cli.editor->project()))
        c.cli.sink.showMessage({line, MessageIcon::Warning});
    // Leaves before KeepBefore(), so a dry run adds nothing to the unit's history, but it still
    // shows the warnings above.
    if (c.options.dryRun)
        return DryRun(c, expected);
    // What the unit holds before the write is kept, read first where it is not known.
    WriteBackup backup;
    // Stricter than ExpectedUnit(): a partial image can still limit what is sent, but it cannot
    // stand in for a backup, which has to cover the whole unit.
    const bool trusted = expected && expected->noLongerHeld.isEmpty() && !expected->partial;
    if (const auto status = KeepBefore(
            c, trusted ? expected : std::nullopt, QStringLiteral("send"),
            ToCrLf(ProjectFileText(c.cli.editor->project(), QStringLiteral("none"))), backup))
        return *status;
    // Built after KeepBefore(), because readBefore() hands over what that step learned about the
    // unit.
    RunRequest request = c.runRequest(RunRequest::Kind::Send);
    request.before = backup.readBefore();
    request.known = ExpectedUnit(c, expected, "everything is sent");
    UnitRun run(std::move(request));
    const bool ended = c.run(run, SessionKind::Send);
    // lineEnd() describes the latest run, so it is taken before another run, such as the one for
    // --image-out, uses the line.
    const RunReport report = run.finish(c.lineEnd());
    c.logRun(report);
    // With no write made, the image is as true as before and stays unmarked. From the first write
    // on, an unfinished run makes it wrong.
    if (expected && report.written > 0 && !report.done())
        MarkNoLongerHeld(c, *expected, report);
    KeepAfter(c, run, report, backup,
              QStringLiteral("send ") + ShellWord(QFileInfo(c.options.rest[0]).absoluteFilePath()));
    const SendSession* session = run.send();
    if (!ended)
        return kExitLinkFailed;
    // Answers no unit gives mean a bad line (the message is on stderr).
    if (session->outcome() == SendSession::Outcome::Implausible)
        return kExitLinkFailed;
    // The verify pass found other values: they are listed one per line, and the command ends
    // without the success text and without saving an image.
    if (session->outcome() == SendSession::Outcome::Differs) {
        for (const RegisterDifference& difference : session->differences())
            std::fprintf(stderr, "%s\n", VerifyLine(difference).toUtf8().constData());
        return kExitDiffers;
    }
    // What is left besides Done is treated as a refusal by the unit.
    if (session->outcome() != SendSession::Outcome::Done)
        return kExitRefused;
    QString done = session->statusText() + QLatin1Char('\n');
    // The two counts add up to the plan: with 1200 planned registers and 30 written, the line says
    // 30 changes and the other 1170 as read. When the session fell back to writing everything, the
    // second text is used, and without --changes-from there is no extra line.
    if (expected && session->changesOnly())
        // What was not written is only as the image held it: say so.
        done += QStringLiteral("%1 registers written (the changes); the other %2 as read at %3 "
                               "(%4 checked)\n")
                    .arg(session->writesSent())
                    .arg(session->planSize() - session->writesSent())
                    .arg(expected->taken.toString(Qt::ISODate))
                    .arg(session->spotChecks());
    else if (expected)
        done += QStringLiteral("%1 registers written (everything)\n").arg(session->writesSent());
    PrintOut(done);
    // Reached only by a finished send. --image-out was tied to --verify above, so the registers
    // passed on have been read back.
    return c.options.imageOut ? WriteImageAfterSend(c, *session) : kExitOk;
}

// Uses the send session's own plan through a Compare run, so the registers looked at are those a
// send would write. No backup is made, since nothing changes on the unit.
int Compare(const QStringList& args)
{
    LinkCommand c;
    if (auto status = c.prepare(args, kCompareUsage, 1))
        return *status;
    UnitRun run(c.runRequest(RunRequest::Kind::Compare));
    const bool ended = c.run(run, SessionKind::Send);
    const RunReport report = run.finish(c.lineEnd());
    c.logRun(report);
    const SendSession* session = run.send();
    if (!ended)
        return kExitLinkFailed;
    if (session->outcome() == SendSession::Outcome::Implausible)
        return kExitLinkFailed;
    if (session->outcome() == SendSession::Outcome::Refused)
        return kExitRefused;
    QString text;
    for (const RegisterDifference& difference : session->differences())
        text += CompareLine(difference) + QLatin1Char('\n');
    // Every difference adds at least a line break, so empty text means that there were none, in
    // step with the exit status below.
    if (text.isEmpty())
        text = QStringLiteral("The unit holds what the project gives.\n");
    PrintOut(text);
    // Where it read all a backup holds, the name of what the unit holds.
    if (report.log && !report.log->fingerprintAfter.isEmpty())
        Fail(QStringLiteral("the unit holds %1").arg(report.log->fingerprintAfter));
    return session->differences().empty() ? kExitOk : kExitDiffers;
}

// The read-back of the image: the overview of what the unit holds, as the
// unit itself would answer it, without reading the line a second time.
bool ReadBackImage(ReadBackSession& session, const UnitImage& image)
{
    // A simulator holding the image's registers answers the session in place of the unit, so the
    // overview and the saved image come from the same single read.
    UnitConfig config;
    config.registers = image.registers;
    UnitSimulator unit(config);
    return RunWithSimulator(session, unit, PrintMessages);
}

// Takes one of two ways to fill the same session: directly from the line, or with --image by
// reading the whole unit first and replaying that image. From there on both share the checks, the
// overview and the saving.
int Read(const QStringList& args)
{
    LinkCommand c;
    if (auto status = c.prepare(args, kReadUsage, 0))
        return *status;
    const Installation& inst = c.cli.editor->state().installation();
    ReadBackSession session(c.cli.editor->project(), c.cli.catalogue, inst.brandFilter,
                            inst.correctionsFolder(), c.line->transport,
                            c.cli.editor->state().language());
    if (c.options.image) {
        int status = kExitOk;
        const auto image = ReadUnitImage(c, status);
        // The backup is kept even of a unit whose engine the catalogue lacks.
        if (!image)
            return status;
        if (!SaveUnitImage(*c.options.image, *image))
            return kExitUsage;
        // Standard output carries the overview, as without the image.
        Fail(QStringLiteral("%1: the unit holds %2").arg(*c.options.image, image->fingerprint()));
        if (!ReadBackImage(session, *image))
            return kExitLinkFailed;
    } else if (!c.run(session, SessionKind::ReadBack)) {
        return kExitLinkFailed;
    }
    // The comma drops the value of Fail(), so the report goes to stderr and the exit status is
    // "refused", not the one Fail() returns.
    if (session.outcome() == ReadBackSession::Outcome::Unsupported)
        return Fail(session.reportText()), kExitRefused;
    // Answers no unit gives mean a bad line (the message is on stderr):
    // nothing of them is printed or saved.
    if (session.outcome() == ReadBackSession::Outcome::Implausible)
        return kExitLinkFailed;
    PrintOut(session.reportText());
    if (!c.options.save)
        return kExitOk;
    ProjectEditor& editor = *c.cli.editor;
    // The values read go into the start-up project as an editor command. When SetDataCommand()
    // gives none, the project is saved as it stands.
    if (const auto command =
            SetDataCommand(editor.engineSource(), session.result(), editor.state().noneWord()))
        editor.run(*command);
    // The overview has been printed by now, so a failed save shows in the exit status but does not
    // cost the user the reading.
    return c.cli.editor->files().save(*c.options.save) ? kExitOk : kExitUsage;
}

int Settings(const QStringList& args)
{
    LinkCommand c;
    if (auto status = c.prepare(args, kSettingsUsage, 0))
        return *status;
    const Installation& inst = c.cli.editor->state().installation();
    SettingsSession session(c.cli.catalogue, c.line->transport, c.cli.editor->state().language(),
                            inst.applicationName + inst.applicationVersion);
    if (!c.run(session, SessionKind::Settings))
        return kExitLinkFailed;
    // Implausible answers end the command before anything is printed, as for read.
    if (session.outcome() == SettingsSession::Outcome::Implausible)
        return kExitLinkFailed;
    PrintOut(session.overviewText() + QLatin1Char('\n'));
    // The overview is printed for every other outcome, but only a completed session gives exit 0.
    return session.outcome() == SettingsSession::Outcome::Completed ? kExitOk : kExitRefused;
}

} // namespace

// The functions above have internal linkage; this and the four forwarders after it are what other
// sources can call.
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
