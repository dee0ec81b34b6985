#pragma once

#include "EngineCatalogue.h"

#include <QGuiApplication>

// Fonts and event loops need an application object. One GUI application is
// made for the whole benchmark process (headless unless a platform was
// chosen) and kept to its end.
inline void EnsureBenchApplication()
{
    if (QCoreApplication::instance())
        return;
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    static int argc = 1;
    static char name[] = "quorvel-bench";
    static char* argv[] = {name, nullptr};
    static QGuiApplication* app = new QGuiApplication(argc, argv);
    Q_UNUSED(app);
}

// A catalogue of one engine, motor number 150 with a 42.5 degree tooth.
inline EngineCatalogue BenchCatalogue()
{
    EngineCatalogue catalogue;
    CEngine engine;
    engine.motor_nr = 150;
    engine.tooth_angle = 42.5;
    catalogue.Insert(engine);
    return catalogue;
}
