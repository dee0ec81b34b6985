#include "SerialLine.h"

#include <cerrno>
#include <QFileInfo>
#include <QSerialPort>
#include <QSerialPortInfo>
#include <QSignalBlocker>
#include <unistd.h>

struct SerialLine::Port
{
    explicit Port(const QString& name) : device(name), port(name) {}

    QString device;
    QSerialPort port;
    Problem problem = Problem::None;
    ReadyRead readyRead;
    Lost lost;
};

SerialLine::SerialLine(const QString& device) : m_port(std::make_unique<Port>(device))
{
    Port& p = *m_port;
    QObject::connect(&p.port, &QSerialPort::readyRead, [&p] {
        if (p.readyRead)
            p.readyRead();
    });
    QObject::connect(
        &p.port, &QSerialPort::errorOccurred, [this, &p](QSerialPort::SerialPortError error) {
            // Only a line that went away fails it; a refused modem-line request does not.
            if (error != QSerialPort::ResourceError && error != QSerialPort::ReadError &&
                error != QSerialPort::WriteError)
                return;
            const QString reason = p.port.errorString();
            close();
            // A removed adapter or a closed pseudo-terminal answers every call with
            // an error that names the call, not the cause.
            p.problem = error == QSerialPort::ResourceError || !QFileInfo::exists(p.device)
                            ? Problem::Gone
                            : Problem::Failed;
            if (p.lost)
                p.lost(p.problem, reason);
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
    QSerialPort& port = m_port->port;
    port.setBaudRate(QSerialPort::Baud19200);
    port.setDataBits(QSerialPort::Data8);
    port.setParity(QSerialPort::NoParity);
    port.setStopBits(QSerialPort::OneStop);
    port.setFlowControl(QSerialPort::HardwareControl);
    if (port.open(QIODevice::ReadWrite)) {
        m_port->problem = Problem::None;
        return true;
    }
    switch (port.error()) {
    case QSerialPort::PermissionError: {
        // The device may be used by this user: someone else holds it.
        const QFileInfo device(m_port->device);
        m_port->problem =
            device.isReadable() && device.isWritable() ? Problem::InUse : Problem::NoPermission;
        break;
    }
    case QSerialPort::DeviceNotFoundError:
        m_port->problem = Problem::NoSuchDevice;
        break;
    default:
        m_port->problem = Problem::Failed;
        break;
    }
    return false;
}

bool SerialLine::isOpen() const
{
    return m_port->port.isOpen();
}

void SerialLine::close()
{
    if (m_port->port.isOpen())
        m_port->port.close();
}

bool SerialLine::setDataTerminalReady(bool on)
{
    const bool set = m_port->port.setDataTerminalReady(on);
    m_port->port.clearError();
    return set;
}

void SerialLine::purge()
{
    m_port->port.clear();
}

namespace {

// Straight to the tty: the number of bytes it took at once, or -1.
qint64 WriteToDriver(int handle, const QByteArray& bytes)
{
    ssize_t written;
    do {
        written = ::write(handle, bytes.constData(), std::size_t(bytes.size()));
    } while (written < 0 && errno == EINTR);
    return qint64(written);
}

} // namespace

bool SerialLine::write(const QByteArray& bytes)
{
    // A command is a few bytes that the tty takes at once; the port's own
    // write buffer would cost two more turns of the event loop per command
    // (its write notifier switched on and off). What the driver does not take
    // goes through the port's buffer, flushed at once; while that buffer
    // holds bytes, new ones queue behind them.
    QSerialPort& port = m_port->port;
    const qint64 written = port.bytesToWrite() == 0 ? WriteToDriver(int(port.handle()), bytes) : 0;
    if (written == bytes.size())
        return true;
    const QByteArray rest = bytes.mid(qMax<qint64>(written, 0));
    return port.write(rest) == rest.size() && port.flush();
}

QByteArray SerialLine::readAll()
{
    return m_port->port.readAll();
}

qint64 SerialLine::dropArriving(int waitMs)
{
    // The port tells of what arrives from within its wait; nobody is to hear.
    QSerialPort& port = m_port->port;
    const QSignalBlocker quiet(port);
    if (!port.waitForReadyRead(waitMs))
        return port.isOpen() ? 0 : -1;
    return port.readAll().size();
}

SerialLine::Problem SerialLine::problem() const
{
    return m_port->problem;
}

QString SerialLine::errorString() const
{
    return m_port->port.errorString();
}

QString DefaultComPortDevice(int number)
{
    return QStringLiteral("/dev/ttyS%1").arg(number - 1);
}

bool IsSerialDevicePath(const QString& name)
{
    return name.startsWith(QLatin1Char('/'));
}

QString SerialDevicePathExample()
{
    return QStringLiteral("/dev/ttyUSB0");
}

QStringList PresentSerialLines()
{
    QStringList devices;
    for (const QSerialPortInfo& port : QSerialPortInfo::availablePorts())
        devices << port.systemLocation();
    devices.sort();
    return devices;
}
