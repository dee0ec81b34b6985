#pragma once

#include <memory>
#include <QByteArray>
#include <QString>

// The handful of calls the program makes on an FTDI USB-serial cable, so the
// USB worker can be tested against a fake cable. Used on the worker thread only.
class FtdiCable
{
public:
    virtual ~FtdiCable() = default;
    // Opens the first cable with this description at 19200 baud, 8 data
    // bits, no parity, one stop bit, DTR on and its buffers emptied.
    virtual bool open(const QString& description, QString* error) = 0;
    virtual bool write(const QByteArray& bytes) = 0;
    // The bytes waiting, at most max (waits a few milliseconds at most when
    // none are); -1 when the cable failed.
    virtual int read(char* buffer, int max) = 0;
    virtual void purge() = 0;
    // Makes the chip hand on what it holds as soon as this byte arrives,
    // instead of when its latency timer runs out. False when the cable
    // cannot; replies then wait for the timer.
    virtual bool setEventCharacter(char) { return false; }
    // DTR off and the cable released.
    virtual void close() = 0;
};

// The description the program's cable carries.
inline const QString kCableDescription = QStringLiteral("USB <-> Serial");

// The cable through libftdi; nothing in a build without it.
std::unique_ptr<FtdiCable> MakeLibFtdiCable();
