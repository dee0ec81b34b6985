#pragma once

#include <memory>
#include <QByteArray>
#include <QString>

// A line that lives in this program: a client opens its far side by device
// name as it would a serial port, and this program reads and writes its near
// side. The far side is held open, raw, so the line stays up between clients
// and nothing is echoed or translated before a client opens it.
class PseudoTerminal
{
public:
    PseudoTerminal();
    ~PseudoTerminal();
    PseudoTerminal(const PseudoTerminal&) = delete;
    PseudoTerminal& operator=(const PseudoTerminal&) = delete;

    // Whether this system has pseudo-terminals at all (Windows has none).
    static bool available();

    // Makes the line; false when the system cannot.
    bool open();
    // The far side's device name, for a client to open.
    QString device() const { return m_device; }

    // Writes to the near side: the number of bytes the line took, or -1.
    qsizetype write(const char* data, qsizetype size);
    qsizetype write(const QByteArray& bytes) { return write(bytes.constData(), bytes.size()); }
    // Waits up to `waitMs` for bytes from the client and reads what is
    // there: the number read, 0 when none came, -1 when the line failed.
    qsizetype read(char* buffer, qsizetype size, int waitMs);

private:
    struct Ends;
    std::unique_ptr<Ends> m_ends;
    QString m_device;
};
