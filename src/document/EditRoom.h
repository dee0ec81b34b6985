#pragma once

#include "Project.h"

// How far an edit of the active curve by keys, cells or tools may go beyond
// keeping the curve whole: as far as the mouse may. No point rises above the
// limit line (the servo curve of engine 190 has its own top instead), and
// none below the digital start changes, where the unit fires at a fixed
// point. A room without a project holds only the curve's own ranges.
class EditRoom
{
public:
    EditRoom() = default;
    // The room of the project's curve `curve`; the project must outlive it.
    EditRoom(const Project& project, int curve);

    // The highest advance a point at `rpm` may take.
    float ceiling(float rpm) const;
    // `advance` held to the ceiling at `rpm` and to -kMaxAdvance..kMaxAdvance.
    float held(float rpm, double advance) const;
    // Points below this rpm stay as they are.
    float fixedBelow() const { return m_fixedBelow; }
    bool isFixed(float rpm) const { return rpm < m_fixedBelow; }

private:
    const Project* m_project = nullptr;
    int m_curve = 0;
    float m_fixedBelow = 0.0f;
};
