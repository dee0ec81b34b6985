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
// "quorvel-cli: <text>" on stderr; returns kExitUsage for convenience.
int Fail(const QString& text);
bool WantsHelp(const QStringList& args);
// Whether an output file can be written at path, checked before the work
// starts; when not, "<label>: <why>" is on stderr (label: the option or
// argument that named it).
bool OutputPathUsable(const QString& path, const QString& label);
