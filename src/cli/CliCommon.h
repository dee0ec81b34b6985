#pragma once

#include "MessageSink.h"

#include <QString>
#include <QStringList>

// Exit statuses of the command-line tool; scripts rely on them.
enum ExitStatus
{
    kExitOk = 0,
    kExitRefused = 1,
    kExitUsage = 2,
    kExitLinkFailed = 3,
    kExitDiffers = 4 // the unit holds other values than the project gives
};

// Messages of the core go to stderr, one line each.
class StderrSink : public MessageSink
{
public:
    void showMessage(const Message& message) override;
    bool askYesNo(const Message& question) override; // never asks: No
};

void PrintOut(const QByteArray& bytes);
void PrintOut(const QString& text); // UTF-8
// A file's bytes, as they are, where text gets the system's line ends.
void PrintFileOut(const QByteArray& bytes);
// "quorvel-cli: <text>" on stderr; returns kExitUsage for convenience.
int Fail(const QString& text);
bool WantsHelp(const QStringList& args);
// Whether an output file can be written at path, checked before the work
// starts; when not, "<label>: <why>" is on stderr (label: the option or
// argument that named it). "-" is standard output and always usable.
bool OutputPathUsable(const QString& path, const QString& label);
// "-", which names standard output where a command writes one file.
bool IsStandardOutput(const QString& path);
// The one output file of a command: "-" writes the bytes to standard output,
// any other path is replaced atomically; false (and told) when that fails.
bool WriteOutput(const QString& path, const QByteArray& bytes);
// Flushes standard output: false, with one line on stderr, when anything
// written to it was lost (a full disk, a closed pipe).
bool StandardOutputWritten();
