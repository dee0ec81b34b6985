#include "SerialChannel.h"

#include "DriverWrite.h"
#include "LineDrain.h"
#include "Protocol.h"

#include <QFileInfo>
#include <QSignalBlocker>

SerialChannel::SerialChannel(const QString& device, const LineTexts& texts, QObject* parent)
    : Channel(parent), m_device(device), m_texts(texts), m_port(device)
{
    connect(&m_port, &QSerialPort::readyRead, this, [this] { emit received(m_port.readAll()); });
    connect(&m_port, &QSerialPort::errorOccurred, this, &SerialChannel::onError);
}

SerialChannel::~SerialChannel()
{
    close();
}

bool SerialChannel::open(QString* error)
{
    m_port.setBaudRate(QSerialPort::Baud19200);
    m_port.setDataBits(QSerialPort::Data8);
    m_port.setParity(QSerialPort::NoParity);
    m_port.setStopBits(QSerialPort::OneStop);
    m_port.setFlowControl(QSerialPort::HardwareControl);
    if (!m_port.open(QIODevice::ReadWrite)) {
        *error = m_texts.openFailed.arg(m_device, openFailure());
        return false;
    }
    m_port.setDataTerminalReady(true); // refused by lines without modem lines; harmless
    m_port.clearError();
    drain();
    send(ResyncFrame());
    return true;
}

void SerialChannel::drain()
{
    // What waits in the driver goes at once; what is still under way is
    // read and dropped, during the moment the unit wants after DTR anyway.
    m_port.clear();
    const QSignalBlocker quiet(m_port);
    DrainUntilQuiet(
        [this](int waitMs) -> qint64 {
            if (!m_port.waitForReadyRead(waitMs))
                return m_port.isOpen() ? 0 : -1;
            return m_port.readAll().size();
        },
        {30, 150, 350});
}

QString SerialChannel::openFailure() const
{
    switch (m_port.error()) {
    case QSerialPort::PermissionError:
        // The device may be used by this user: someone else holds it.
        if (const QFileInfo device(m_device); device.isReadable() && device.isWritable())
            return m_texts.inUse;
        return m_texts.noPermission.arg(m_port.errorString());
    case QSerialPort::DeviceNotFoundError:
        return m_texts.noSuchDevice;
    default:
        return m_port.errorString();
    }
}

void SerialChannel::close()
{
    if (m_port.isOpen())
        m_port.close();
}

void SerialChannel::send(const QByteArray& bytes)
{
    // Straight to the driver: a command is a few bytes that the tty takes at
    // once, and the port's own write buffer would cost two more turns of the
    // event loop per command (its write notifier switched on and off). What
    // the driver does not take goes through the port's buffer, flushed at
    // once; while that buffer holds bytes, new ones queue behind them.
    const qsizetype written =
        m_port.bytesToWrite() == 0 ? WriteToDriver(qintptr(m_port.handle()), bytes) : 0;
    if (written == bytes.size())
        return;
    const QByteArray rest = bytes.mid(qMax<qsizetype>(written, 0));
    if (m_port.write(rest) != rest.size() || !m_port.flush())
        emit lineLost(LinkFailure::WriteFailed,
                      m_texts.writeFailed.arg(m_device, m_port.errorString()));
}

void SerialChannel::purge()
{
    m_port.clear();
}

void SerialChannel::onError(QSerialPort::SerialPortError error)
{
    // Only a line that went away ends a run; a refused modem-line request does not.
    if (error != QSerialPort::ResourceError && error != QSerialPort::ReadError &&
        error != QSerialPort::WriteError)
        return;
    const QString reason = m_port.errorString();
    close();
    // A removed adapter or a closed pseudo-terminal answers every call with
    // an error that names the call, not the cause.
    const QString what = error == QSerialPort::ResourceError || !QFileInfo::exists(m_device)
                             ? m_texts.wentAway.arg(m_device)
                             : m_texts.connectionLost.arg(m_device, reason);
    emit lineLost(LinkFailure::LineLost, what);
}
