#pragma once

#include <functional>
#include <QByteArray>
#include <QString>

// Adding lines to a file that several programs may write at the same time
// (the workshop's log): the file is never read and replaced, only appended
// to, under an exclusive lock held for the one write, so that every line
// stays whole whoever else appends.
enum class AppendResult
{
    Appended,
    // A symbolic link, a pipe, a device: refused at once, never followed,
    // waited on or written.
    NotRegularFile,
    // The system refused; errno (or the Windows error) says why.
    Failed,
};

// Appends `lines` to the regular file at path, created when missing, after
// what `before` makes of the file's end: its last bytes (at most
// kAppendTailBytes; none for an empty file), read under the lock, so that a
// heading or a line end goes first exactly once however many append at once.
inline constexpr int kAppendTailBytes = 4096;
AppendResult AppendLocked(const QString& path, const QByteArray& lines,
                          const std::function<QByteArray(const QByteArray& tail)>& before);
