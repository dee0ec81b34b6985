#pragma once

#include "EngineCatalogue.h"
#include "Project.h"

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

// Two curves of that engine, curve 1 rising to `advanceAt8000` degrees at
// 8000 rpm, the others empty.
inline Project SprintProject(float advanceAt8000 = 30.0f)
{
    Project p;
    p.motornr = 150;
    p.brand_name = QStringLiteral("Valmora");
    p.engine_name = QStringLiteral("Sprint");
    p.curve_count = 2;
    p.expert.tooth_angle = 35;
    for (IgnitionCurve& curve : p.curves)
        curve.reset(QStringLiteral("none"));
    p.curves[0].points = {{0.0f, 8.0f}, {8000.0f, advanceAt8000}, {16000.0f, 25.0f}};
    return p;
}
