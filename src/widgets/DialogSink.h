#pragma once

#include "MessageSink.h"

#include <memory>
#include <QMessageBox>

class QWidget;

// The box a message or question is shown in, with its buttons.
std::unique_ptr<QMessageBox> MakeMessageBox(const Message& message,
                                            QMessageBox::StandardButtons buttons,
                                            QWidget* parent = nullptr);

// The core's messages as message boxes over a window.
class DialogSink : public MessageSink
{
public:
    explicit DialogSink(QWidget* parent = nullptr) : m_parent(parent) {}
    void setParent(QWidget* parent) { m_parent = parent; }
    void showMessage(const Message& message) override;
    bool askYesNo(const Message& question) override;
    Answer askYesNoCancel(const Message& question) override;

private:
    QWidget* m_parent;
};
