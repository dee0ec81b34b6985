#include "UsbWorker.h"

#include "LineDrain.h"
#include "LinkSession.h"

#include <QThread>

UsbWorker::UsbWorker(std::unique_ptr<FtdiCable> cable) : m_cable(std::move(cable)), m_poll(this)
{
    m_poll.setInterval(0);
    connect(&m_poll, &QTimer::timeout, this, &UsbWorker::poll);
}

LinkFailure UsbWorker::openCable(QString* error)
{
    if (!m_cable) {
        *error = QStringLiteral("this build has no USB cable support");
        return LinkFailure::CannotOpen;
    }
    if (!m_cable->open(kCableDescription, error))
        return m_cable->libraryMissing() ? LinkFailure::NoCableDriver : LinkFailure::CannotOpen;
    m_open = true;
    // Every reply ends with ';': the chip passes it on at once.
    m_cable->setEventCharacter(';');
    drain();
    if (!m_cable->write("#") || !m_cable->write(";")) {
        *error = QStringLiteral("the resync frame could not be written");
        closeCable();
        return LinkFailure::CannotOpen;
    }
    m_poll.start();
    return LinkFailure::None;
}

void UsbWorker::write(const QByteArray& bytes)
{
    if (m_open && !m_cable->write(bytes)) {
        closeCable();
        emit failed(int(LinkFailure::WriteFailed),
                    QStringLiteral("Writing to the USB cable failed."));
    }
}

void UsbWorker::purge()
{
    if (m_open)
        m_cable->purge();
}

void UsbWorker::drain()
{
    // What waits in the chip goes at once; what is still under way is read
    // and dropped, during the moment the unit wants after DTR anyway.
    m_cable->purge();
    DrainUntilQuiet(
        [this](int) -> qint64 {
            char buffer[64];
            const int n = m_cable->read(buffer, int(sizeof buffer));
            if (n == 0)
                QThread::msleep(1);
            return n;
        },
        {30, 100, 300});
}

void UsbWorker::closeCable()
{
    m_poll.stop();
    if (m_open)
        m_cable->close();
    m_open = false;
}

void UsbWorker::poll()
{
    if (!m_open)
        return;
    char buffer[64];
    const int n = m_cable->read(buffer, int(sizeof buffer));
    if (n < 0) {
        closeCable();
        emit failed(int(LinkFailure::LineLost), QStringLiteral("The USB cable stopped working."));
        return;
    }
    if (n > 0)
        emit received(QByteArray(buffer, n));
    else
        QThread::msleep(1); // an idle cable must not spin this thread
}
