#include "EditRoom.h"

#include "LimitLine.h"

#include <algorithm>

EditRoom::EditRoom(const Project& project, int curve)
    : m_project(&project), m_curve(curve), m_fixedBelow(float(project.expert.digital_start_rpm))
{
}

float EditRoom::ceiling(float rpm) const
{
    if (!m_project)
        return kMaxAdvance;
    const Project& p = *m_project;
    if (SpecialScaleApplies(p, m_curve))
        return std::min(p.special_scale.special_top, kMaxAdvance);
    // The rpm as the send's check takes it. Not held up to 0 as the line is
    // drawn: where the limit lies below 0, the mouse cannot go higher either.
    const int whole = int(std::clamp(rpm, 0.0f, float(kMaxRpm)));
    return std::min({UnclampedLimitAt(p, whole), p.expert.tooth_angle, kMaxAdvance});
}

float EditRoom::held(float rpm, double advance) const
{
    const double low = -double(kMaxAdvance);
    return float(std::clamp(std::min(advance, double(ceiling(rpm))), low, double(kMaxAdvance)));
}
