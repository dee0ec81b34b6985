#pragma once

#include <functional>
#include <memory>
#include <QByteArray>
#include <QString>
#include <QStringList>

// A serial line set as the unit wants it: 19200 baud, 8 data bits, no
// parity, one stop bit, RTS/CTS handshaking. Lives on the thread that made
// it; the handlers are called on that thread, from its event loop, never
// from within a call to the line.
class SerialLine
{
public:
    // Why a line cannot be opened, or why an open one failed.
    enum class Problem
    {
        None,
        NoSuchDevice,
        NoPermission,
        InUse,  // someone else holds the device
        Gone,   // the device went away (adapter pulled, far side closed)
        Failed, // anything else; errorString() says what
    };
    // Bytes arrived: readAll() has them.
    using ReadyRead = std::function<void()>;
    // The open line failed for good and is closed; `reason` is the system's words.
    using Lost = std::function<void(Problem problem, const QString& reason)>;

    explicit SerialLine(const QString& device);
    ~SerialLine();
    SerialLine(const SerialLine&) = delete;
    SerialLine& operator=(const SerialLine&) = delete;

    void setHandlers(ReadyRead readyRead, Lost lost);

    // Opens the device by name ("/dev/ttyUSB0", "COM3") and sets the line;
    // false with problem() and errorString() when it cannot.
    bool open();
    bool isOpen() const;
    void close();
    // A line without modem lines (a pseudo-terminal, some adapters) refuses: false.
    bool setDataTerminalReady(bool on);
    // Drops whatever waits in the driver, in both directions.
    void purge();
    // Sends all of `bytes` after what was sent before; false when the line
    // took them not (errorString() says why).
    bool write(const QByteArray& bytes);
    // What arrived and was not read yet.
    QByteArray readAll();
    // Waits up to `waitMs` for bytes and drops what came, without calling
    // the handlers: the number dropped, 0 when none came, -1 when the line failed.
    qint64 dropArriving(int waitMs);

    Problem problem() const;
    QString errorString() const;

private:
    struct Port;
    std::unique_ptr<Port> m_port;
};

// The device a COM port (1 to 4) stands for when no setting names one:
// "COM2" on Windows, "/dev/ttyS1" on POSIX systems.
QString DefaultComPortDevice(int number);
// Whether `name` is a serial device's path on this system ("/dev/ttyUSB0";
// "\\.\COM7" on Windows), and such a path for messages.
bool IsSerialDevicePath(const QString& name);
QString SerialDevicePathExample();

// The serial devices present on this machine ("/dev/ttyUSB0", "COM3"), sorted.
QStringList PresentSerialLines();
