#include "SerialChannel.h"

#include "Protocol.h"

#include <QThread>

SerialChannel::SerialChannel(const QString& device, QObject* parent)
    : Channel(parent), m_device(device), m_port(device)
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
        *error = QStringLiteral("The port %1 could not be opened: %2.")
                     .arg(m_device, m_port.errorString());
        return false;
    }
    m_port.setDataTerminalReady(true); // refused by lines without modem lines; harmless
    m_port.clearError();
    // The unit wants a moment after DTR before its parser is resynchronised.
    QThread::msleep(150);
    m_port.write(ResyncFrame());
    return true;
}

void SerialChannel::close()
{
    if (m_port.isOpen())
        m_port.close();
}

void SerialChannel::send(const QByteArray& bytes)
{
    // Flushed at once: the unit's reply is the next thing that can happen.
    if (m_port.write(bytes) != bytes.size() || !m_port.flush())
        emit lineLost(
            LinkFailure::WriteFailed,
            QStringLiteral("Writing to %1 failed: %2.").arg(m_device, m_port.errorString()));
}

void SerialChannel::purge()
{
    m_port.clear();
}

void SerialChannel::onError(QSerialPort::SerialPortError error)
{
    // Only a line that went away ends a run; a refused modem-line request does not.
    if (error == QSerialPort::ResourceError || error == QSerialPort::ReadError ||
        error == QSerialPort::WriteError) {
        const QString reason = m_port.errorString();
        close();
        emit lineLost(LinkFailure::LineLost,
                      QStringLiteral("The connection to %1 was lost: %2.").arg(m_device, reason));
    }
}
