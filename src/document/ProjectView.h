#pragma once

#include "Project.h"

#include <array>

// What the window shows of a project besides its document: which curves are
// drawn and which one is edited. Not saved, and undo never changes it: it
// is fitted to the document it shows (ViewRules.h).
struct ProjectView
{
    int active_curve = 0;
    std::array<bool, kCurveCount> visible{};

    bool isVisible(int k) const { return k >= 0 && k < kCurveCount && visible[std::size_t(k)]; }

    friend bool operator==(const ProjectView&, const ProjectView&) = default;
};
