#pragma once

#include "CurvePoint.h"
#include "MessageSink.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <vector>

// Records what the core would have shown the user.
class RecordingSink : public MessageSink
{
public:
    void showMessage(const Message& message) override { messages.push_back(message); }
    bool askYesNo(const Message& question) override
    {
        questions.push_back(question);
        return answer;
    }

    Answer askYesNoCancel(const Message& question) override
    {
        questions.push_back(question);
        return threeWayAnswer;
    }

    QStringList texts() const;
    void clear() { messages.clear(), questions.clear(); }

    std::vector<Message> messages;
    std::vector<Message> questions;
    bool answer = true;
    Answer threeWayAnswer = Answer::No;
};

// Writes bytes to a file, making its folder; fails the test when it cannot.
void WriteFile(const QString& path, const QByteArray& bytes);
QByteArray ReadFile(const QString& path);

// Where a test keeps an image for a person to look at: a folder of the
// system's temporary folder, never the working tree.
QString TestImagePath(const QString& fileName);

// The places a text fills with QString::arg ("%1", "%2", ...), sorted: a
// translation must keep those of the English text, or a value goes missing.
QStringList Placeholders(const QString& text);

// The value of a polyline at an rpm, by straight lines between its points.
double Along(const std::vector<CurvePoint>& points, double rpm);

// Makes the application object that queued signals and timers need, once
// for the whole test program.
void EnsureCoreApplication();
