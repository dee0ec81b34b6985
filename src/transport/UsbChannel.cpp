/*
 * Runs a cable worker on a thread of its own and turns calls on this object into calls there.
 * open() starts the thread and waits for the cable's result; send() only queues its bytes, while
 * purge() and close() wait for the worker. Those waits would lock up if made from the worker's own
 * thread.
 */
#include "UsbChannel.h"

#include "UsbWorker.h"

UsbChannel::UsbChannel(CableFactory makeCable, QObject* parent)
    : Channel(parent), m_makeCable(std::move(makeCable))
{
}

UsbChannel::~UsbChannel()
{
    close();
}

bool UsbChannel::open(QString* error)
{
    close();
    m_worker = new UsbWorker(m_makeCable());
    m_worker->moveToThread(&m_thread);
    // The worker has no parent, as moveToThread() requires, so the end of its thread deletes it.
    connect(&m_thread, &QThread::finished, m_worker, &QObject::deleteLater);
    connect(m_worker, &UsbWorker::received, this, &Channel::received);
    connect(m_worker, &UsbWorker::failed, this, [this](int failure, const QString& reason) {
        emit lineLost(LinkFailure(failure), reason);
    });
    m_thread.start();
    QString reason;
    // Blocking keeps the lambda's references to these locals valid and has the result ready for
    // the test below.
    QMetaObject::invokeMethod(
        m_worker, [&] { m_openFailure = m_worker->openCable(&reason); },
        Qt::BlockingQueuedConnection);
    if (m_openFailure != LinkFailure::None) {
        *error = reason;
        close();
    }
    return m_openFailure == LinkFailure::None;
}

void UsbChannel::close()
{
    if (!m_worker)
        return;
    // The worker closes the cable on its own thread, then the thread ends;
    // nothing it sends arrives after this.
    UsbWorker* worker = m_worker;
    m_worker = nullptr;
    disconnect(worker, nullptr, this, nullptr);
    QMetaObject::invokeMethod(
        worker, [worker] { worker->closeCable(); }, Qt::BlockingQueuedConnection);
    m_thread.quit();
    m_thread.wait(5000);
}

void UsbChannel::send(const QByteArray& bytes)
{
    if (m_worker)
        QMetaObject::invokeMethod(
            m_worker, [worker = m_worker, bytes] { worker->write(bytes); }, Qt::QueuedConnection);
}

void UsbChannel::purge()
{
    if (m_worker)
        QMetaObject::invokeMethod(
            m_worker, [worker = m_worker] { worker->purge(); }, Qt::BlockingQueuedConnection);
}
