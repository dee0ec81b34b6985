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
    // After a failed open: the cable's library is not on this system at all.
    virtual bool libraryMissing() const { return false; }
    // DTR off and the cable released.
    virtual void close() = 0;
};

// The description the program's cable carries.
inline const QString kCableDescription = QStringLiteral("USB <-> Serial");

// The cable through libftdi; nothing in a build without it.
std::unique_ptr<FtdiCable> MakeLibFtdiCable();

// The cable through the maker's D2XX library, loaded when the cable is
// opened: by default "ftd2xx" (ftd2xx.dll) where the system finds libraries.
std::unique_ptr<FtdiCable> MakeD2xxCable(const QString& library = QStringLiteral("ftd2xx"));

// This system's way to the cable: the maker's library on Windows, where
// its driver is what a cable comes with; libftdi elsewhere.
std::unique_ptr<FtdiCable> MakeUsbCable();
