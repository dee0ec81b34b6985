#pragma once

#include <array>

struct Project;

// What the window shows of the document and the chosen port: the menus'
// check marks and which controls can be used. Computed afresh from the
// project after every change, never stored beside it, so no command path can
// leave one mark behind: after any command the window shows what opening a
// file of the same document shows.
struct WindowMarks
{
    // Check marks of the menus.
    std::array<bool, 3> curveCount{}; // 1, 2 and 6 curves; none for another count
    bool dorodOra = false;
    std::array<bool, 3> shiftDelayMode{}; // off, make contact, break contact
    bool noSpark = false;
    bool retarded = false;
    std::array<bool, 4> comPort{};
    bool usbPort = false;
    bool simulatedPort = false;

    // Controls that can be used.
    int usableCurveRows = 0;           // rows 1 to this one
    bool jetGroup = false;             // the power-jet group and both jets' check boxes
    std::array<bool, 2> jetControls{}; // each jet's reset buttons and threshold arrows
    bool shiftDelay = false;           // the shift-delay time, its arrows and its state text

    friend bool operator==(const WindowMarks&, const WindowMarks&) = default;
};

// The marks of `project` with `portChoice` (PortChoice.h) chosen.
WindowMarks MarksOf(const Project& project, int portChoice);
