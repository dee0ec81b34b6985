#pragma once

#include <optional>
#include <QByteArray>
#include <QString>
#include <QStringList>

// How the unit is reached. The sessions differ between the two where the
// unit's protocol does: USB reads replies of a fixed length, zero-pads the
// read-back's register numbers and knows the engine-190 servo table.
enum class LinkTransport { Serial, Usb };

// What a session asks of its transport after a step. The sessions know
// nothing of ports, threads or widgets: they are started, fed each reply,
// and answer with the next command, the messages to show and their state.
struct StepResult
{
    // The next command to write; none when the run has ended.
    std::optional<QByteArray> command;
    // Bytes the USB transport reads for the reply to that command.
    int replyLength = 6;
    // Messages to show, in order, each in a box with an OK button.
    QStringList messages;
    // The run has ended (done, refused or unsupported; see the session).
    bool finished = false;
    // The end of the run is marked with a simple beep.
    bool beep = false;
    // The USB transport empties its buffers before writing the command.
    bool purgeFirst = false;
};
