/*
 * Writes the register values of an image file back to a unit. The options and the image are dealt
 * with before a run over the line starts, the unit's present state is kept, and then a restore run
 * writes and verifies. The log and the history get their turn before the outcome becomes an exit
 * status, so a run that was cut short reaches them too.
 */
#include "ImageCommands.h"

#include "ImageFiles.h"
#include "ImageSession.h"
#include "InputFile.h"
#include "Protocol.h"
#include "WriteBackup.h"

#include <QFile>
#include <QFileInfo>

namespace {

// prepare() searches this text for the options a command takes: "[--backup " and "[--no-backup]"
// must stay in their brackets, or restore would turn both options down.
const char kRestoreUsage[] =
    "usage: quorvel-cli restore IMAGE.json --port PORT [--unit-file UNIT.json] [--usb]\n"
    "       [--backup DIR] [--no-backup]\n"
    "Puts a unit back as the image (read --image, send --image-out) holds it: writes every\n"
    "register a send writes, every table of every curve, with the image's values, then reads\n"
    "each one back. Exit 0 restored and verified, 1 the unit is of another kind than the\n"
    "image's (nothing written), 2 bad usage or no image, 3 link failed, 4 the unit holds\n"
    "other values afterwards (one line per register on stderr).\n"
    "Before writing, the unit is read and kept in its history, as a send keeps it\n"
    "(--backup DIR, --no-backup).\n";

} // namespace

int RunRestoreCommand(const QStringList& args)
{
    LinkCommand c;
    if (auto status = c.prepare(args, kRestoreUsage, 1, false))
        return *status;
    const auto image = LoadUnitImage(c.options.rest[0]);
    if (!image)
        return kExitUsage;
    WriteBackup backup;
    if (const auto status = KeepBefore(c, std::nullopt, QStringLiteral("restore"), {}, backup))
        return *status;
    RunRequest request = c.runRequest(RunRequest::Kind::Restore);
    // Copied, because the image's fingerprint is still needed for the closing message.
    request.backup = *image;
    request.before = backup.readBefore();
    UnitRun run(std::move(request));
    const bool ended = c.run(run, SessionKind::Send);
    const RunReport report = run.finish(c.lineEnd());
    c.logRun(report);
    // The absolute path keeps the quoted command usable from another working folder.
    KeepAfter(c, run, report, backup,
              QStringLiteral("restore ") +
                  ShellWord(QFileInfo(c.options.rest[0]).absoluteFilePath()));
    const ImageSession& session = *run.restore();
    // Tested before the outcome: a run the line cut short is a link failure, however far the
    // session got.
    if (!ended)
        return kExitLinkFailed;
    switch (session.outcome()) {
    case ImageSession::Outcome::Refused:
        return kExitRefused;
    case ImageSession::Outcome::Differs:
        for (const RegisterDifference& difference : session.differences())
            std::fprintf(stderr, "%s\n", VerifyLine(difference).toUtf8().constData());
        return kExitDiffers;
    case ImageSession::Outcome::Done:
        PrintOut(QStringLiteral("%1 registers restored and verified; the unit holds %2.\n")
                     .arg(session.writesSent())
                     .arg(image->fingerprint()));
        return kExitOk;
    default:
        return kExitLinkFailed;
    }
}
