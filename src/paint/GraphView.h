#pragma once

#include "CurvePoint.h"

#include <algorithm>
#include <QString>
#include <utility>
#include <vector>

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

    // The points of curve `selectedCurve` that a click, the keys or the
    // points table chose, in index order, and the one the keys move (-1: none).
    std::vector<int> selected;
    int currentIndex = -1;
    int selectedCurve = -1;
    // A curve the generator offers for the active one, drawn dashed over it
    // until it is taken or called off; empty when there is none.
    std::vector<CurvePoint> preview;
    // Another project's curves in use (index = curve), drawn dashed to
    // compare with, its name, and the legend's words for the project's own
    // curves and for it; empty when there is none.
    std::vector<std::vector<CurvePoint>> reference;
    QString referenceName;
    std::pair<QString, QString> referenceLegend;

    void selectOnly(int curve, int index)
    {
        selected.clear();
        if (index >= 0)
            selected.push_back(index);
        currentIndex = index;
        selectedCurve = curve;
    }
    bool isSelected(int index) const
    {
        return std::binary_search(selected.begin(), selected.end(), index);
    }
    // The selection as it may stand after the curve changed: none on another
    // curve, and no index beyond its points.
    void fitSelection(int activeCurve, int pointCount)
    {
        if (selectedCurve != activeCurve)
            selectOnly(activeCurve, -1);
        std::erase_if(selected, [&](int i) { return i < 0 || i >= pointCount; });
        if (currentIndex >= pointCount)
            currentIndex = selected.empty() ? -1 : selected.back();
    }

    // A new project or engine, or a document brought back by undo: mouse
    // editing forgets its drag and hover. The selection stays where it still
    // fits (fitSelection).
    void resetEditing()
    {
        pointerInPlot = false;
        pointerRpm = pointerAdvance = 0.0f;
        hovering = dragging = false;
        hoverIndex = dragIndex = 0;
    }
};
