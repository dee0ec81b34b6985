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

// A message box's text wraps only where a line may break: a word longer than
// the box may grow (a file name without blanks or dashes) would be cut. Such
// words get a zero-width break opportunity every so many characters.
QString Breakable(const QString& text)
{
    constexpr int kLongest = 40;
    QString out;
    out.reserve(text.size() + text.size() / kLongest);
    int run = 0;
    for (const QChar c : text) {
        run = c.isSpace() || c == QLatin1Char('/') || c == QLatin1Char('-') ? 0 : run + 1;
        if (run > kLongest) {
            out += QChar(0x200B);
            run = 1;
        }
        out += c;
    }
    return out;
}

} // namespace

std::unique_ptr<QMessageBox> MakeMessageBox(const Message& message,
                                            QMessageBox::StandardButtons buttons, QWidget* parent)
{
    auto box =
        std::make_unique<QMessageBox>(IconOf(message.icon), QApplication::applicationDisplayName(),
                                      Breakable(message.text), buttons, parent);
    if (message.noByDefault && (buttons & QMessageBox::No))
        box->setDefaultButton(QMessageBox::No);
    return box;
}

void DialogSink::showMessage(const Message& message)
{
    MakeMessageBox(message, QMessageBox::Ok, m_parent)->exec();
}

bool DialogSink::askYesNo(const Message& question)
{
    return MakeMessageBox(question, QMessageBox::Yes | QMessageBox::No, m_parent)->exec() ==
           QMessageBox::Yes;
}

MessageSink::Answer DialogSink::askYesNoCancel(const Message& question)
{
    const auto box = MakeMessageBox(
        question, QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel, m_parent);
    box->setDefaultButton(QMessageBox::Yes);
    switch (box->exec()) {
    case QMessageBox::Yes:
        return Answer::Yes;
    case QMessageBox::No:
        return Answer::No;
    default:
        return Answer::Cancel;
    }
}
