#pragma once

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

// Appends `lines` to the regular file at path, created when missing. An
// empty file first gets `heading`; a file whose last byte is no line feed
// first gets "\r\n", so that the lines added are whole lines.
AppendResult AppendLocked(const QString& path, const QByteArray& heading, const QByteArray& lines);
