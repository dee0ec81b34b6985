// Choosing the active curve and showing or hiding curves, with the rule of
// the three-curve engine 190: curves 1 and 2 are shown as a pair, curve 3
// alone, and their visibility follows the active row only.
#include "ProjectEditor.h"

#include "Numbers.h"
#include "TextSnippets.h"

// Outside engine 190, a row at or past curve_count is ignored. A hidden curve is shown through
// ToggleCurveVisible, which refreshes and repaints by itself, so only the other branch does so
// here.
void ProjectEditor::SelectActiveCurve(int k)
{
    if (k < 0 || k >= kCurveCount)
        return;
    unrecorded([&] {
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
        // Not tied to curve_count, so rows 0 to 2 can be chosen on this engine whatever the count.
        // Row 1 shows curves 0 and 1 and hides 2; row 2 does the reverse.
        if (k <= 2 && p.special_190) {
            p.active_curve = k;
            const bool pair = k <= 1;
            p.curves[0].visible = pair;
            p.curves[1].visible = pair;
            p.curves[2].visible = !pair;
            refresh();
            repaint();
        }
    });
}

void ProjectEditor::ToggleCurveVisible(int k)
{
    if (k < 0 || k >= kCurveCount)
        return;
    IgnitionCurve& curve = m_project.curves[std::size_t(k)];
    // On the special engine the first three flags follow the active row, so a toggle leaves them
    // alone; the refresh and repaint still run.
    if (k >= 3 || !m_project.special_190)
        curve.visible = !curve.visible;
    refresh();
    repaint();
}

void ProjectEditor::CopyActiveCurveTo(int k)
{
    record(tr("Copy curve"), [&] {
        if (k < 0 || k >= kCurveCount || m_project.active_curve == k)
            return;
        const IgnitionCurve& active = m_project.curves[std::size_t(m_project.active_curve)];
        IgnitionCurve& target = m_project.curves[std::size_t(k)];
        // Only points and limiter are copied. The target's visibility is left to
        // SelectActiveCurve, which shows it if the row is in use.
        target.points = active.points;
        target.limiter = active.limiter;
        refresh();
        SelectActiveCurve(k);
    });
}

void ProjectEditor::ResetCurve(int k)
{
    record(tr("Reset curve"), [&] {
        if (k < 0 || k >= kCurveCount)
            return;
        m_project.curves[std::size_t(k)].reset(m_noneWord);
        refresh();
        SelectActiveCurve(k);
    });
}

// Each unit of delta is 100 rpm. A label read as 3300 with delta -1 gives 3200 and is held at
// 3300; reaching kMaxRpm turns the label into the word for none.
void ProjectEditor::StepLimiter(int k, int delta)
{
    record(tr("Rev limiter"), [&] {
        if (k < 0 || k >= kCurveCount)
            return;
        QString& label = m_project.curves[std::size_t(k)].limiter;
        const int v = LimiterRpm(label) + 100 * delta;
        if (v < 3300)
            label = QStringLiteral("3300");
        else if (v >= kMaxRpm)
            label = m_noneWord;
        else
            label = QString::number(v);
        refresh();
        SelectActiveCurve(k);
    });
}

void ProjectEditor::AdjustActiveCurve(int sign, double amount)
{
    record(tr("Adjust curve"), [&] {
        // The sum is made in double and narrowed once: sign -1 with amount 0.5 takes 10 to 9.5.
        for (CurvePoint& point : m_project.curves[std::size_t(m_project.active_curve)].points)
            point.advance = ToFloat(double(point.advance) + sign * amount);
        repaint();
    });
}

std::vector<CurvePoint>& ProjectEditor::activePoints()
{
    return m_project.curves[std::size_t(m_project.active_curve)].points;
}

// An index equal to the size appends. The checks come before record, so a refused point never
// reaches it. The change captures the parameters by reference and must therefore run before this
// method returns.
void ProjectEditor::InsertPoint(int index, CurvePoint point, int gesture)
{
    std::vector<CurvePoint>& points = activePoints();
    if (index < 0 || index > int(points.size()) || int(points.size()) >= kMaxCurvePoints)
        return;
    record(
        tr("Insert point"),
        [&] {
            points.insert(points.begin() + index, point);
            repaint();
        },
        gesture);
}

void ProjectEditor::MovePoint(int index, float advance, int gesture)
{
    std::vector<CurvePoint>& points = activePoints();
    if (index < 0 || index >= int(points.size()))
        return;
    record(
        tr("Move point"),
        [&] {
            // The rpm stays as it is, so moving a point cannot change the order of the points.
            points[std::size_t(index)].advance = advance;
            repaint();
        },
        gesture);
}

// With four points, only indexes 1 and 2 can go; with two, none can.
void ProjectEditor::DeletePoint(int index)
{
    std::vector<CurvePoint>& points = activePoints();
    // The first and the last point stay, so a curve keeps its rpm range.
    if (index <= 0 || index >= int(points.size()) - 1)
        return;
    record(tr("Delete point"), [&] {
        points.erase(points.begin() + index);
        repaint();
    });
}

// Stores the label as given and, unlike StepLimiter, leaves the active curve as it is.
void ProjectEditor::SetLimiterLabel(int k, const QString& label)
{
    if (k < 0 || k >= kCurveCount)
        return;
    record(tr("Rev limiter"), [&] {
        m_project.curves[std::size_t(k)].limiter = label;
        refresh();
    });
}

void ProjectEditor::SetCurvePoints(int k, const std::vector<CurvePoint>& points)
{
    // Two points are the least a curve may have, which matches DeletePoint keeping both ends.
    if (k < 0 || k >= kCurveCount || points.size() < 2 || points.size() > kMaxCurvePoints)
        return;
    record(tr("Curve"), [&] {
        m_project.curves[std::size_t(k)].points = points;
        repaint();
    });
}
