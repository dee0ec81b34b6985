#pragma once

#include <QString>
#include <QStringList>

// What quorvel's command line asks for: a file to open once the window is up,
// or a text to print instead of starting.
struct StartArguments
{
    enum class Action
    {
        Run,
        PrintHelp,
        PrintVersion,
        // An unknown option: `error` says which, the program does not start.
        Refuse
    };

    Action action = Action::Run;
    // Opened after start-up; empty when none was given.
    QString file;
    // File arguments after the first: refused with one message.
    QStringList surplus;
    QString error;
};

// Reads the arguments after the program name. --help and --version win over
// anything else on the line; "--" ends the options.
StartArguments ParseStartArguments(const QStringList& arguments);

// The text of --help and of --version.
QString StartUsage();
QString VersionText();
