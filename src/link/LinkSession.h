#pragma once

#include <optional>
#include <QByteArray>
#include <QString>
#include <QStringList>

// How the unit is reached. The sessions differ between the two where the
// unit's protocol does: USB reads replies of a fixed length, zero-pads the
// read-back's register numbers and knows the engine-190 servo table.
enum class LinkTransport
{
    Serial,
    Usb
};

// How a run over a line can fail, apart from the session's own ending.
enum class LinkFailure
{
    None,
    CannotOpen,    // the port or cable cannot be had
    NoCableDriver, // the USB cable's library is not on this system
    NoAnswer,      // the unit stayed silent past the reply time-out
    LineLost,      // the line went away under the run
    WriteFailed,   // a command could not be written
    ExtraReply,    // more than one answer to a command: the line is not clean
};

// The three sessions, numbered as their USB write-failure codes are.
enum class SessionKind
{
    Send = 1,
    ReadBack = 2,
    Settings = 3
};

struct LineTexts;
const LineTexts& LineTextsFor(int language);

// What a USB cable that this user may not open gives as the detail of
// CannotOpen: the user is then told how to get it.
inline const QString kCableNoPermission = QStringLiteral("no permission for the USB cable");

// What the user is told when a run fails: the session's own texts in its
// language where it has them. `detail` names the port and the cause where the
// line says them; a serial line's own words are `line` (English by default,
// the command-line tool's words in every language).
QString LinkFailureText(SessionKind kind, LinkTransport transport, LinkFailure failure,
                        const QString& detail, int language,
                        const LineTexts& line = LineTextsFor(0));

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

// What every session is to whatever drives it over a line (the runner, the
// simulated run, the tests): started, then fed each whole reply.
class SessionDriver
{
public:
    virtual ~SessionDriver() = default;
    virtual StepResult start() = 0;
    virtual StepResult onReply(const QByteArray& reply) = 0;
    // Whether a unit that stays silent has answered (the settings probes).
    virtual bool acceptsSilence() const { return false; }
    virtual StepResult onSilence() { return {}; }
};
