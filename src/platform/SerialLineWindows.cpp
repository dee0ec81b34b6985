#include "SerialLine.h"

#include <algorithm>
#include <cwchar>
#include <iterator>
#include <QDeadlineTimer>
#include <QThread>
#include <QTimer>
#include <utility>
#include <windows.h>

namespace {

// How often an open line looks for received bytes: a reply of the unit
// takes some milliseconds on the wire at 19200 baud. A timer, not a waiting
// thread, keeps every call on the line's own thread (and works under wine).
constexpr int kPollMs = 2;

QString SystemWords(DWORD code)
{
    wchar_t* text = nullptr;
    const DWORD length = FormatMessageW(
        FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS,
        nullptr, code, 0, reinterpret_cast<wchar_t*>(&text), 0, nullptr);
    QString words = length ? QString::fromWCharArray(text, int(length)).trimmed()
                           : QStringLiteral("Error %1").arg(code);
    LocalFree(text);
    // The system ends its sentences; the messages this goes into end them too.
    while (words.endsWith(QLatin1Char('.')))
        words.chop(1);
    return words;
}

// The errors a serial driver answers with once its device is gone.
bool MeansGone(DWORD code)
{
    return code == ERROR_ACCESS_DENIED || code == ERROR_BAD_COMMAND || code == ERROR_NOT_READY ||
           code == ERROR_DEVICE_REMOVED || code == ERROR_DEV_NOT_EXIST ||
           code == ERROR_OPERATION_ABORTED || code == ERROR_FILE_NOT_FOUND ||
           code == ERROR_INVALID_HANDLE || code == ERROR_BROKEN_PIPE;
}

} // namespace

struct SerialLine::Port
{
    explicit Port(const QString& name) : device(name) {}

    // What waits in the driver, read into `inbox`: false when the line failed.
    bool fetch();
    void fail(DWORD code);

    QString device;
    HANDLE handle = INVALID_HANDLE_VALUE;
    QTimer poll;
    QByteArray inbox;
    Problem problem = Problem::None;
    QString words;
    ReadyRead readyRead;
    Lost lost;
};

bool SerialLine::Port::fetch()
{
    DWORD errors = 0;
    COMSTAT status{};
    if (!ClearCommError(handle, &errors, &status))
        return false;
    if (status.cbInQue == 0)
        return true;
    const qsizetype before = inbox.size();
    inbox.resize(before + qsizetype(status.cbInQue));
    DWORD got = 0;
    // The time-outs make a read return at once with what is there.
    const bool read = ReadFile(handle, inbox.data() + before, status.cbInQue, &got, nullptr);
    inbox.resize(before + qsizetype(read ? got : 0));
    return read;
}

void SerialLine::Port::fail(DWORD code)
{
    problem = MeansGone(code) ? Problem::Gone : Problem::Failed;
    words = SystemWords(code);
}

SerialLine::SerialLine(const QString& device) : m_port(std::make_unique<Port>(device))
{
    Port& p = *m_port;
    p.poll.setTimerType(Qt::PreciseTimer);
    p.poll.setInterval(kPollMs);
    QObject::connect(&p.poll, &QTimer::timeout, [this, &p] {
        const qsizetype before = p.inbox.size();
        if (!p.fetch()) {
            p.fail(GetLastError());
            close();
            if (p.lost)
                p.lost(p.problem, p.words);
            return;
        }
        if (p.inbox.size() > before && p.readyRead)
            p.readyRead();
    });
}

SerialLine::~SerialLine()
{
    close();
}

void SerialLine::setHandlers(ReadyRead readyRead, Lost lost)
{
    m_port->readyRead = std::move(readyRead);
    m_port->lost = std::move(lost);
}

bool SerialLine::open()
{
    Port& p = *m_port;
    close();
    p.problem = Problem::None;
    p.words.clear();
    // COM10 and above are reachable only by their device path; the path serves all.
    const QString path = p.device.startsWith(QLatin1String("\\\\.\\"))
                             ? p.device
                             : QStringLiteral("\\\\.\\") + p.device;
    p.handle = CreateFileW(reinterpret_cast<const wchar_t*>(path.utf16()),
                           GENERIC_READ | GENERIC_WRITE, 0, nullptr, OPEN_EXISTING, 0, nullptr);
    if (p.handle == INVALID_HANDLE_VALUE) {
        const DWORD code = GetLastError();
        p.words = SystemWords(code);
        switch (code) {
        case ERROR_FILE_NOT_FOUND:
        case ERROR_PATH_NOT_FOUND:
            p.problem = Problem::NoSuchDevice;
            break;
        // A serial port is had by one program at a time: a refusal means another has it.
        case ERROR_ACCESS_DENIED:
        case ERROR_SHARING_VIOLATION:
            p.problem = Problem::InUse;
            break;
        default:
            p.problem = Problem::Failed;
            break;
        }
        return false;
    }

    DCB dcb{};
    dcb.DCBlength = sizeof dcb;
    COMMTIMEOUTS timeouts{};
    // Reads return at once with what is there; a write that the unit's
    // handshake holds up fails after a second rather than hanging the program.
    timeouts.ReadIntervalTimeout = MAXDWORD;
    timeouts.WriteTotalTimeoutMultiplier = 1;
    timeouts.WriteTotalTimeoutConstant = 1000;
    bool set = GetCommState(p.handle, &dcb);
    if (set) {
        dcb.BaudRate = CBR_19200;
        dcb.ByteSize = 8;
        dcb.Parity = NOPARITY;
        dcb.StopBits = ONESTOPBIT;
        dcb.fBinary = TRUE;
        dcb.fParity = FALSE;
        dcb.fOutxCtsFlow = TRUE;
        dcb.fRtsControl = RTS_CONTROL_HANDSHAKE;
        dcb.fOutxDsrFlow = FALSE;
        dcb.fDsrSensitivity = FALSE;
        // DTR is set by itself once the line is up; a line without it refuses that alone.
        dcb.fDtrControl = DTR_CONTROL_DISABLE;
        dcb.fOutX = FALSE;
        dcb.fInX = FALSE;
        dcb.fErrorChar = FALSE;
        dcb.fNull = FALSE;
        dcb.fAbortOnError = FALSE;
        set = SetCommState(p.handle, &dcb) && SetCommTimeouts(p.handle, &timeouts);
    }
    if (!set) {
        p.problem = Problem::Failed;
        p.words = SystemWords(GetLastError());
        close();
        return false;
    }
    p.poll.start();
    return true;
}

bool SerialLine::isOpen() const
{
    return m_port->handle != INVALID_HANDLE_VALUE;
}

void SerialLine::close()
{
    Port& p = *m_port;
    p.poll.stop();
    p.inbox.clear();
    if (p.handle != INVALID_HANDLE_VALUE) {
        CloseHandle(p.handle);
        p.handle = INVALID_HANDLE_VALUE;
    }
}

bool SerialLine::setDataTerminalReady(bool on)
{
    return isOpen() && EscapeCommFunction(m_port->handle, on ? SETDTR : CLRDTR);
}

void SerialLine::purge()
{
    Port& p = *m_port;
    p.inbox.clear();
    if (isOpen())
        PurgeComm(p.handle, PURGE_RXABORT | PURGE_RXCLEAR | PURGE_TXABORT | PURGE_TXCLEAR);
}

bool SerialLine::write(const QByteArray& bytes)
{
    Port& p = *m_port;
    if (!isOpen())
        return false;
    qsizetype done = 0;
    while (done < bytes.size()) {
        DWORD written = 0;
        if (!WriteFile(p.handle, bytes.constData() + done, DWORD(bytes.size() - done), &written,
                       nullptr)) {
            p.words = SystemWords(GetLastError());
            return false;
        }
        if (written == 0) { // the write time-out passed: the handshake holds the line
            p.words = SystemWords(ERROR_TIMEOUT);
            return false;
        }
        done += qsizetype(written);
    }
    return true;
}

QByteArray SerialLine::readAll()
{
    Port& p = *m_port;
    if (isOpen())
        p.fetch();
    return std::exchange(p.inbox, QByteArray());
}

qint64 SerialLine::dropArriving(int waitMs)
{
    Port& p = *m_port;
    if (!isOpen())
        return -1;
    const QDeadlineTimer deadline(waitMs, Qt::PreciseTimer);
    for (;;) {
        if (!p.fetch()) {
            p.fail(GetLastError());
            return -1;
        }
        if (!p.inbox.isEmpty())
            return std::exchange(p.inbox, QByteArray()).size();
        if (deadline.hasExpired())
            return 0;
        QThread::msleep(1);
    }
}

SerialLine::Problem SerialLine::problem() const
{
    return m_port->problem;
}

QString SerialLine::errorString() const
{
    return m_port->words;
}

QString DefaultComPortDevice(int number)
{
    return QStringLiteral("COM%1").arg(number);
}

namespace {

const QLatin1String kDevicePrefix("\\\\.\\");

} // namespace

bool IsSerialDevicePath(const QString& name)
{
    return name.startsWith(kDevicePrefix) && name.size() > kDevicePrefix.size();
}

QString SerialDevicePathExample()
{
    return kDevicePrefix + QLatin1String("COM7");
}

QStringList PresentSerialLines()
{
    // Where the serial drivers enter their ports: a value per port, its data the name.
    QStringList names;
    HKEY key = nullptr;
    if (RegOpenKeyExW(HKEY_LOCAL_MACHINE, L"HARDWARE\\DEVICEMAP\\SERIALCOMM", 0, KEY_READ, &key) !=
        ERROR_SUCCESS)
        return names;
    for (DWORD i = 0;; ++i) {
        wchar_t value[256];
        DWORD valueLength = DWORD(std::size(value));
        wchar_t data[256];
        DWORD dataSize = sizeof data;
        DWORD type = 0;
        const LONG found = RegEnumValueW(key, i, value, &valueLength, nullptr, &type,
                                         reinterpret_cast<BYTE*>(data), &dataSize);
        if (found == ERROR_NO_MORE_ITEMS)
            break;
        if (found != ERROR_SUCCESS || type != REG_SZ)
            continue;
        names << QString::fromWCharArray(data, int(wcsnlen(data, dataSize / sizeof(wchar_t))));
    }
    RegCloseKey(key);
    // COM2 before COM10.
    std::sort(names.begin(), names.end(), [](const QString& a, const QString& b) {
        return a.size() != b.size() ? a.size() < b.size() : a < b;
    });
    return names;
}
