#pragma once

#include <QApplication>

struct StartArguments;

// The application: finds the installation, loads the catalogue and runs the
// main window until it closes. main() creates it and nothing else.
class CQuorvelApp : public QApplication
{
public:
    CQuorvelApp(int& argc, char** argv);
    // The whole run, opening the command line's file once the window is up;
    // the exit status of the program.
    int run(const StartArguments& arguments);
};
