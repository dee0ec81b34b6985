#pragma once

#include "FtdiCable.h"
#include "LinkSession.h"

#include <memory>
#include <QObject>
#include <QTimer>

// Lives on the USB thread: opens, writes, polls and closes the cable.
class UsbWorker : public QObject
{
    Q_OBJECT

public:
    explicit UsbWorker(std::unique_ptr<FtdiCable> cable);

public slots:
    // Opens the cable, empties the line of anything an earlier exchange left
    // and writes the resync frame as two bytes, after the moment the unit
    // wants following DTR.
    // None when open; else CannotOpen, or NoCableDriver when the cable's
    // library is missing, with the reason.
    LinkFailure openCable(QString* error);
    void write(const QByteArray& bytes);
    void purge();
    void closeCable();

signals:
    void received(const QByteArray& bytes);
    void failed(int failure, const QString& reason); // a LinkFailure

private:
    void drain();
    void poll();

    std::unique_ptr<FtdiCable> m_cable;
    QTimer m_poll; // a child, so that it moves to the worker thread with this object
    bool m_open = false;
};
