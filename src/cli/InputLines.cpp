#include "InputLines.h"

#include <cstdio>
#include <QCoreApplication>
#include <QPointer>
#include <thread>

InputLines::InputLines(QObject* parent) : QObject(parent) {}

void InputLines::start()
{
    QPointer<InputLines> self(this);
    // A read of a terminal cannot be woken, so the thread is not joined:
    // it ends with the program, having delivered nothing after it.
    std::thread([self] {
        char buffer[512];
        while (std::fgets(buffer, sizeof buffer, stdin)) {
            const QString text = QString::fromLocal8Bit(buffer).trimmed();
            QMetaObject::invokeMethod(
                QCoreApplication::instance(),
                [self, text] {
                    if (self)
                        emit self->line(text);
                },
                Qt::QueuedConnection);
        }
        QMetaObject::invokeMethod(
            QCoreApplication::instance(),
            [self] {
                if (self)
                    emit self->ended();
            },
            Qt::QueuedConnection);
    }).detach();
}
