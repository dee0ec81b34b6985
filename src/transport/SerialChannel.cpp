/*
 * Carries bytes between a SerialLine and the Channel interface, and puts the line's problems into
 * the words of m_texts. Opening runs in a fixed order: open the line, raise DTR, drain what
 * arrives, then send the resync frame. Later failures, of a write or of the line itself, leave as
 * lineLost.
 */
#include "SerialChannel.h"

#include "LineDrain.h"
#include "Protocol.h"

SerialChannel::SerialChannel(const QString& device, const LineTexts& texts, QObject* parent)
    : Channel(parent), m_device(device), m_texts(texts), m_line(device)
{
    m_line.setHandlers(
        [this] { emit received(m_line.readAll()); },
        [this](SerialLine::Problem problem, const QString& reason) { onLost(problem, reason); });
}

SerialChannel::~SerialChannel()
{
    close();
}

bool SerialChannel::open(QString* error)
{
    if (!m_line.open()) {
        *error = m_texts.openFailed.arg(m_device, openFailureReason());
        return false;
    }
    m_line.setDataTerminalReady(true); // refused by lines without modem lines; harmless
    drain();
    send(ResyncFrame());
    return true;
}

void SerialChannel::drain()
{
    // What waits in the driver goes at once; what is still under way is
    // read and dropped, during the moment the unit wants after DTR anyway.
    m_line.purge();
    // Quiet for 30 ms, but at least 150 and at most 350 ms in all: a silent line holds up open for
    // about 150 ms, one that never stops for about 350.
    DrainUntilQuiet([this](int waitMs) { return m_line.dropArriving(waitMs); }, {30, 150, 350});
}

QString SerialChannel::openFailureReason() const
{
    switch (m_line.problem()) {
    case SerialLine::Problem::InUse:
        return m_texts.inUse;
    case SerialLine::Problem::NoPermission:
        return m_texts.noPermission.arg(m_line.errorString());
    case SerialLine::Problem::NoSuchDevice:
        return m_texts.noSuchDevice;
    default:
        return m_line.errorString();
    }
}

void SerialChannel::close()
{
    m_line.close();
}

void SerialChannel::send(const QByteArray& bytes)
{
    if (!m_line.write(bytes))
        emit lineLost(LinkFailure::WriteFailed,
                      m_texts.writeFailed.arg(m_device, m_line.errorString()));
}

void SerialChannel::purge()
{
    m_line.purge();
}

void SerialChannel::onLost(SerialLine::Problem problem, const QString& reason)
{
    // A device that is gone gets its own words, without the reason; other problems pass it on.
    const QString what = problem == SerialLine::Problem::Gone
                             ? m_texts.wentAway.arg(m_device)
                             : m_texts.connectionLost.arg(m_device, reason);
    emit lineLost(LinkFailure::LineLost, what);
}
