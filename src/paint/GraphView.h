#pragma once

// What the graph shows besides the project: the display options and the
// state of mouse editing. Not saved.
struct GraphViewState
{
    bool showLogo = true;
    bool whiteBackground = false;
    bool showPointerValues = true;
    bool showCurveValues = true;

    bool pointerInPlot = false;
    float pointerRpm = 0.0f;
    float pointerAdvance = 0.0f;
    bool hovering = false;
    int hoverIndex = 0;
    bool dragging = false;
    int dragIndex = 0;

    // A new project or engine: mouse editing forgets its drag and hover.
    void resetEditing()
    {
        pointerInPlot = false;
        pointerRpm = pointerAdvance = 0.0f;
        hovering = dragging = false;
        hoverIndex = dragIndex = 0;
    }
};
