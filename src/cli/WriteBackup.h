#pragma once

#include "LinkCommand.h"
#include "UnitHistory.h"
#include "UnitRun.h"

#include <optional>

// The before-image of a write and its place in the unit's history: under
// --backup DIR, else the documents folder's Units/, none with --no-backup.
struct WriteBackup
{
    std::optional<UnitHistory> history;
    std::optional<UnitImage> before;
    bool readNow = false; // read from the unit just before, not known so
    QString entry;        // the write's folder in the history
};

// Keeps what the unit holds before the write of `action`: the image it is
// known to hold (free), else read now (about the time of the writes). The
// status to end with when it cannot be kept (nothing is written then); none
// to go on.
std::optional<int> KeepBefore(LinkCommand& c, const std::optional<UnitImage>& known,
                              const QString& action, const QByteArray& project,
                              WriteBackup& backup);

// Ends the write's history entry with its log line and, where the run read
// the unit back, the image after it. A write cut part-way keeps what the
// unit then holds and says on stderr what it left and the commands that put
// the unit back and that try again (`again`: the command of the write; a
// send then goes on from what the cut one left).
void KeepAfter(const LinkCommand& c, const UnitRun& run, const RunReport& report,
               const WriteBackup& backup, const QString& again);

// A path as a shell takes it in one word.
QString ShellWord(const QString& text);
