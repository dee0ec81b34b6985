#pragma once

#include <QString>

// The core never shows a window: everything it has to tell the user goes
// through this interface. The window shows message boxes, the command-line
// tool prints to stderr, tests record.
enum class MessageIcon
{
    None,
    Information,
    Warning,
    Error
};

struct Message
{
    QString text;
    MessageIcon icon = MessageIcon::None;
    // A question whose Yes is the risky answer: Enter answers No.
    bool noByDefault = false;
};

class MessageSink
{
public:
    virtual ~MessageSink() = default;
    // Shows a message with an OK button and returns when it is dismissed.
    virtual void showMessage(const Message& message) = 0;
    // Asks a Yes/No question; true means Yes.
    virtual bool askYesNo(const Message& question) = 0;

    enum class Answer
    {
        Yes,
        No,
        Cancel
    };
    // Asks a question that can also be called off.
    virtual Answer askYesNoCancel(const Message& question)
    {
        return askYesNo(question) ? Answer::Yes : Answer::No;
    }
};
