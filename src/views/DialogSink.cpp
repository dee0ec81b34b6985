/*
 * Puts the program's messages and questions on screen as Qt message boxes over m_parent. A call
 * builds its box, blocks in exec until the box is answered and turns the pressed button into a
 * plain result, so callers need to know nothing of QMessageBox.
 */
#include "DialogSink.h"

#include <QApplication>
#include <QMessageBox>

namespace {

QMessageBox::Icon IconOf(MessageIcon icon)
{
    switch (icon) {
    case MessageIcon::Information:
        return QMessageBox::Information;
    case MessageIcon::Warning:
        return QMessageBox::Warning;
    case MessageIcon::Error:
        return QMessageBox::Critical;
    case MessageIcon::None:
        break;
    }
    return QMessageBox::NoIcon;
}

} // namespace

void DialogSink::showMessage(const Message& message)
{
    QMessageBox box(IconOf(message.icon), QApplication::applicationDisplayName(), message.text,
                    QMessageBox::Ok, m_parent);
    box.exec();
}

bool DialogSink::askYesNo(const Message& question)
{
    QMessageBox box(IconOf(question.icon), QApplication::applicationDisplayName(), question.text,
                    QMessageBox::Yes | QMessageBox::No, m_parent);
    // Closing the box without pressing Yes counts as no.
    return box.exec() == QMessageBox::Yes;
}

MessageSink::Answer DialogSink::askYesNoCancel(const Message& question)
{
    QMessageBox box(IconOf(question.icon), QApplication::applicationDisplayName(), question.text,
                    QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel, m_parent);
    box.setDefaultButton(QMessageBox::Yes);
    // Closing the box lands in the default case with Cancel, so a question left unanswered is not
    // taken for a No.
    switch (box.exec()) {
    case QMessageBox::Yes:
        return Answer::Yes;
    case QMessageBox::No:
        return Answer::No;
    default:
        return Answer::Cancel;
    }
}
