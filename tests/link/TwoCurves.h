#pragma once

#include "Project.h"

// Two curves of engine 150 with an offset and a correction: the angles a
// table is decoded with all count.
inline Project TwoCurves()
{
    Project p;
    p.motornr = 150;
    p.curve_count = 2;
    p.expert.tooth_angle = 35;
    p.expert.offset_angle = 1.5f;
    p.expert.digital_start_rpm = 1000;
    p.correction.points = {{0, 0}, {16000, 3}};
    for (IgnitionCurve& curve : p.curves)
        curve.reset(QStringLiteral("none"));
    p.curves[0].points = {{0, 5}, {6000, 25}, {16000, 20}};
    p.curves[1].points = {{0, 10}, {16000, 10}};
    return p;
}
