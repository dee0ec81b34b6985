#pragma once

#include "LinkCommand.h"
#include "WriteRecord.h"

#include <functional>
#include <optional>

// The record of a write in the unit's history: under --backup DIR, else the
// documents folder's Units/, none with --no-backup.
struct WriteBackup
{
    std::optional<WriteRecord> record;

    // What the unit held just before, where it was read so (for the run).
    std::optional<UnitImage> readBefore() const
    {
        return record && record->readNow() ? std::optional(record->before()) : std::nullopt;
    }
};

// Keeps what the unit holds before the write of `action`: the image it is
// known to hold (free), else read now (about the time of the writes). The
// status to end with when it cannot be kept (nothing is written then); none
// to go on.
std::optional<int> KeepBefore(LinkCommand& c, const std::optional<UnitImage>& known,
                              const QString& action, const QByteArray& project,
                              WriteBackup& backup);

// Ends the write's record. A write cut part-way says on stderr what it left
// and the commands that put the unit back and that try again (`again`: the
// command of the write; a send then goes on from what the cut one left).
void KeepAfter(const LinkCommand& c, const UnitRun& run, const RunReport& report,
               WriteBackup& backup, const QString& again);

// The options that name a port again in a command told to the user.
QString PortWords(const QString& port, const QString& unitFile, bool usb);

// Tells, a line each, what a write cut part-way left (`left`, in words) and
// the commands that put the unit back as `beforeFile` holds it (when kept)
// and that try again: `again` on the port, going on from `leftFile` when kept.
void TellWaysBack(const QString& left, const QString& beforeFile, const QString& leftFile,
                  const QString& again, const QString& portWords,
                  const std::function<void(const QString&)>& tell);

// A path as a shell takes it in one word.
QString ShellWord(const QString& text);
