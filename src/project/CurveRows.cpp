// Choosing the active curve and showing or hiding curves, with the rule of
// the three-curve engine 190: curves 1 and 2 are shown as a pair, curve 3
// alone, and their visibility follows the active row only.
#include "ProjectEditor.h"

void ProjectEditor::SelectActiveCurve(int k)
{
    if (k < 0 || k >= kCurveCount)
        return;
    Project& p = m_project;
    if (p.curve_count > k) {
        p.active_curve = k;
        if (!p.curves[std::size_t(k)].visible) {
            ToggleCurveVisible(k);
        } else {
            refresh();
            repaint();
        }
    }
    if (k <= 2 && p.special_190) {
        p.active_curve = k;
        const bool pair = k <= 1;
        p.curves[0].visible = pair;
        p.curves[1].visible = pair;
        p.curves[2].visible = !pair;
        refresh();
        repaint();
    }
}

void ProjectEditor::ToggleCurveVisible(int k)
{
    if (k < 0 || k >= kCurveCount)
        return;
    IgnitionCurve& curve = m_project.curves[std::size_t(k)];
    if (k >= 3 || !m_project.special_190)
        curve.visible = !curve.visible;
    refresh();
    repaint();
}
