#pragma once

#include "Project.h"

#include <bitset>

// What a step changed of the document, so that only what shows it is
// brought up to date: which curves (points or limiter), the engine (the
// lists follow it), anything else (the options).
struct DocumentChange
{
    std::bitset<kCurveCount> curves;
    bool engine = false;
    bool options = false;
    // The lists show the project's engine, also the one it had: a new or
    // opened project, an engine named by its number.
    bool engineShown = false;
};

DocumentChange ChangeBetween(const Project& before, const Project& after);
