#pragma once

#include "EngineCatalogue.h"

// The one engine the send tests program: 150, Valmora Sprint, a 35 degree tooth.
inline EngineCatalogue SprintCatalogue()
{
    EngineCatalogue catalogue;
    CEngine engine;
    engine.motor_nr = 150;
    engine.brand = QStringLiteral("Valmora");
    engine.engine_name = QStringLiteral("Sprint");
    engine.tooth_angle = 35;
    catalogue.Insert(engine);
    return catalogue;
}
