#pragma once

#include "Channel.h"
#include "SerialLine.h"
#include "SessionTexts.h"

// A serial port at 19200 baud, 8 data bits, no parity, one stop bit, RTS/CTS
// handshaking and DTR on. A line without modem lines (a pseudo-terminal,
// some adapters) refuses DTR: that is no reason to stop. What goes wrong is
// said in `texts` (English unless the window gives its language's).
class SerialChannel : public Channel
{
    Q_OBJECT

public:
    explicit SerialChannel(const QString& device, const LineTexts& texts = LineTextsFor(0),
                           QObject* parent = nullptr);
    ~SerialChannel() override;

    bool open(QString* error) override;
    void close() override;
    void send(const QByteArray& bytes) override;
    void purge() override;
    QString name() const override { return m_device; }

private:
    void drain();
    QString openFailureReason() const;
    void onLost(SerialLine::Problem problem, const QString& reason);

    QString m_device;
    LineTexts m_texts;
    SerialLine m_line;
};
