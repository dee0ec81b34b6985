/*
 * Decides which curves are shown and which one is edited, from the curve count and the special
 * engine flag. The document is only read; each change goes to the view. Selecting a curve also
 * makes it visible, and on the special engine one helper sets the first three curves from the
 * active one.
 */
#include "ViewRules.h"

namespace {

bool IsCurve(int k)
{
    return k >= 0 && k < kCurveCount;
}

void ShowSpecialPair(ProjectView& view)
{
    if (view.active_curve > 2)
        view.active_curve = 0;
    // Active curve 0 or 1 shows that pair and hides curve 2; active curve 2 does the reverse.
    // Entries from 3 up are not touched.
    const bool pair = view.active_curve <= 1;
    view.visible[0] = pair;
    view.visible[1] = pair;
    view.visible[2] = !pair;
}

bool SameCurvesInUse(const Project& a, const Project& b)
{
    return a.curve_count == b.curve_count && a.special_190 == b.special_190;
}

} // namespace

ProjectView ViewOfCurvesInUse(const Project& document)
{
    ProjectView view;
    // For the special engine this hides every curve, which matters for those from 3 up, as the
    // pair rule sets only the first three.
    for (int k = 0; k < kCurveCount; ++k)
        view.visible[std::size_t(k)] = !document.special_190 && k < document.curve_count;
    if (document.special_190)
        ShowSpecialPair(view);
    return view;
}

ProjectView ViewOfNewProject(const Project& document)
{
    ProjectView view;
    SelectActiveCurve(view, document, 0);
    return view;
}

void SelectActiveCurve(ProjectView& view, const Project& p, int k)
{
    if (!IsCurve(k))
        return;
    if (p.curve_count > k) {
        view.active_curve = k;
        // The toggle is called only for a hidden curve, so it can only show it. On the special
        // engine it refuses curves 0 to 2, which the pair rule below sets instead.
        if (!view.visible[std::size_t(k)])
            ToggleCurveVisible(view, p, k);
    }
    if (k <= 2 && p.special_190) {
        view.active_curve = k;
        ShowSpecialPair(view);
    }
}

void ToggleCurveVisible(ProjectView& view, const Project& p, int k)
{
    // The three-curve engine's first curves follow the active row only.
    if (IsCurve(k) && (k >= 3 || !p.special_190))
        view.visible[std::size_t(k)] = !view.visible[std::size_t(k)];
}

ProjectView FittedView(const ProjectView& shown, const Project& before, const Project& after)
{
    // With the same curves in use, what the user has shown or hidden is kept; otherwise that
    // choice is dropped and the view is built anew.
    if (!SameCurvesInUse(before, after))
        return ViewOfCurvesInUse(after);
    ProjectView view = shown;
    if (after.special_190)
        ShowSpecialPair(view);
    else if (view.active_curve >= after.curve_count)
        view.active_curve = 0;
    return view;
}

ViewChoice ActivateCurve(int k)
{
    return
        [k](ProjectView& view, const Project& document) { SelectActiveCurve(view, document, k); };
}

ViewChoice ToggleVisible(int k)
{
    return
        [k](ProjectView& view, const Project& document) { ToggleCurveVisible(view, document, k); };
}
