#pragma once

#include <memory>
#include <QCoreApplication>

// The application object for a run of quorvel-cli. Commands that paint (the
// PDF sheets) need fonts and so a GUI application; it runs on the offscreen
// platform, since the tool never opens a window and may run without a
// display. Every other command keeps the lighter core application.
std::unique_ptr<QCoreApplication> MakeCliApplication(int& argc, char** argv);
