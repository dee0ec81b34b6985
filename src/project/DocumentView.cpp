/*
 * Keeps the view's choices out of undo. DocumentOf blanks them in its own copy, SameDocument
 * compares two such copies, and WithViewOf lays the current choices over a restored document,
 * using the two ShowSpecial functions where engine 190 needs its pair rule.
 */
#include "DocumentView.h"

Project DocumentOf(Project p)
{
    p.active_curve = 0;
    for (IgnitionCurve& curve : p.curves)
        curve.visible = false;
    return p;
}

bool SameDocument(const Project& a, const Project& b)
{
    Project left = DocumentOf(a);
    Project right = DocumentOf(b);
    // The brand goes with the engine; alone it is the lists' choice.
    left.brand_name.clear();
    right.brand_name.clear();
    return left == right;
}

void ShowSpecialPair(Project& p)
{
    // An active row of 4 falls back to 0, which shows the pair.
    if (p.active_curve > 2)
        p.active_curve = 0;
    const bool pair = p.active_curve <= 1;
    p.curves[0].visible = pair;
    p.curves[1].visible = pair;
    p.curves[2].visible = !pair;
}

void ShowSpecialCurves(Project& p)
{
    for (int k = 3; k < kCurveCount; ++k)
        p.curves[std::size_t(k)].visible = false;
    ShowSpecialPair(p);
}

Project WithViewOf(const Project& document, const Project& shown)
{
    Project p = document;
    p.project_file_name = shown.project_file_name;
    if (p.engine_name == shown.engine_name && p.motornr == shown.motornr)
        p.brand_name = shown.brand_name;
    const bool sameCurves =
        p.curve_count == shown.curve_count && p.special_190 == shown.special_190;
    p.active_curve = sameCurves ? shown.active_curve : 0;
    // When the curve layout differs, the old flags do not fit: a document with curve_count 2 shows
    // curves 0 and 1 and hides the rest.
    for (int k = 0; k < kCurveCount; ++k)
        p.curves[std::size_t(k)].visible =
            sameCurves ? shown.curves[std::size_t(k)].visible : k < p.curve_count;
    if (p.special_190 && !sameCurves)
        ShowSpecialCurves(p);
    else if (p.special_190)
        ShowSpecialPair(p);
    else if (p.active_curve >= p.curve_count)
        p.active_curve = 0;
    return p;
}
