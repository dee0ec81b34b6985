#pragma once

#include "Channel.h"
#include "FtdiCable.h"

#include <functional>
#include <QThread>

class UsbWorker;

// The FTDI cable as a line. A worker thread owns the cable and blocks on it;
// it reports to this object (on the user-interface thread) through queued
// signals only, and is stopped and waited for before this object goes.
class UsbChannel : public Channel
{
    Q_OBJECT

public:
    using CableFactory = std::function<std::unique_ptr<FtdiCable>()>;

    explicit UsbChannel(CableFactory makeCable = MakeUsbCable, QObject* parent = nullptr);
    ~UsbChannel() override;

    bool open(QString* error) override;
    void close() override;
    void send(const QByteArray& bytes) override;
    void purge() override;
    QString name() const override { return kCableDescription; }
    LinkFailure openFailure() const override { return m_openFailure; }

private:
    CableFactory m_makeCable;
    QThread m_thread;
    UsbWorker* m_worker = nullptr;
    LinkFailure m_openFailure = LinkFailure::None;
};
