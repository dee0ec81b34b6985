#pragma once

#include "LinkSession.h"

#include <QByteArray>
#include <QObject>
#include <QString>

// A line to the unit: a byte stream that reports what arrives. Opening it
// also writes the resync frame. Lives on the user-interface thread; an
// implementation that blocks does so on a thread of its own.
class Channel : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;

    // False, with the reason (naming the port), when the line cannot be had.
    virtual bool open(QString* error) = 0;
    virtual void close() = 0;
    virtual void send(const QByteArray& bytes) = 0;
    // Drops whatever is waiting in either direction.
    virtual void purge() {}
    // Names the line in messages ("/dev/ttyUSB0", "the simulated unit").
    virtual QString name() const = 0;
    // Why the last open failed: CannotOpen, or NoCableDriver for a cable
    // whose library is missing.
    virtual LinkFailure openFailure() const { return LinkFailure::CannotOpen; }

signals:
    void received(const QByteArray& bytes);
    // The line failed under a run: LineLost (cable pulled, device gone) or
    // WriteFailed; the reason names the line and the cause.
    void lineLost(LinkFailure failure, const QString& reason);
};
