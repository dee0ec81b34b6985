#pragma once

#include <QObject>
#include <QString>

// The lines of standard input as they come, on the event loop: a thread
// of its own waits for them, so that nothing else waits. Typed, scanned (a
// barcode reader is a keyboard) or piped.
class InputLines : public QObject
{
    Q_OBJECT

public:
    explicit InputLines(QObject* parent = nullptr);
    // Starts reading; the thread ends with the input or the program.
    void start();

signals:
    void line(const QString& text);
    void ended();
};
