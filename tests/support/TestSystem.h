#pragma once

#include <memory>
#include <QByteArray>
#include <QString>
#include <QtGlobal>
#include <vector>

class QProcess;

// What some tests ask of the system beyond Qt: named pipes, a limit on the
// size of written files, the stop signals. Where the system has no such
// thing the helper says so, and the test skips with the reason given here.

// Makes a named pipe (a FIFO) at `path`: false where the system has none.
bool MakeNamedPipe(const QString& path);
inline constexpr const char* kNoNamedPipes = "this system has no named pipes in its file system";

// While one lives, this process writes no file beyond `bytes`: the nearest
// thing to a full disk that needs no privileges. A write past it fails,
// it does not end the process. Not active() where the system has no limit.
class FileSizeLimit
{
public:
    explicit FileSizeLimit(qint64 bytes);
    ~FileSizeLimit();
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;

    bool active() const;

private:
    struct Saved;
    std::unique_ptr<Saved> m_saved;
};

// The same for the program `process` starts next: false where the system cannot.
bool LimitFileSizeOf(QProcess& process, qint64 bytes);
inline constexpr const char* kNoFileSizeLimit = "this system cannot limit the size of a file";

// A device that reads without end ("/dev/zero"; "NUL" on Windows), and
// why a program that takes files refuses it as one: Qt on Windows sees no
// file there at all.
QString EndlessDevice();
QString EndlessDeviceRefusal();

// A program's text output as a reader of text sees it: the system's own
// line ends become "\n". Output that mixes them (a bare "\n" where the
// system ends lines otherwise) is left as it was, so that a test sees it.
QByteArray TextAsRead(const QByteArray& written);

// A terminal a person types at, whose far side a program's standard input
// can be: it shows back what is typed, as a terminal does, unless the
// program hides it. Not open() where the system has none a test can make.
class TypingTerminal
{
public:
    TypingTerminal();
    ~TypingTerminal();
    TypingTerminal(const TypingTerminal&) = delete;
    TypingTerminal& operator=(const TypingTerminal&) = delete;

    bool open();
    // The far side's device name, for a program's standard input.
    QString device() const { return m_device; }
    bool type(const QByteArray& keys);
    // What the terminal has shown since the last call, up to `text` (it
    // shows in order, so all that came before it has come); everything it
    // showed when `text` did not come within a few seconds.
    QByteArray shownUpTo(const QByteArray& text);

private:
    struct Ends;
    std::unique_ptr<Ends> m_ends;
    QString m_device;
};
inline constexpr const char* kNoTypingTerminal = "this system has no terminal a test can type at";

// The signals that stop a program from outside (Ctrl+C, TERM, HUP); none
// where the system has no signals that a program can catch.
std::vector<int> StopSignals();
// Sends the hang-up (its terminal closed) to a process: false where there is none.
bool SendHangUp(qint64 processId);
inline constexpr const char* kNoStopSignals = "this system has no stop signals a program can catch";
