/*
 * Carries out the curve menu's commands on the active curve. A command that needs numbers or a
 * file asks first, then passes the answer to a method that can also be called directly without a
 * dialog. Changes to the project go through the editor as commands, while the preview and the
 * comparison curves are written to the shared view state and need a repaint. Values last used are
 * kept here, so the next dialog opens with them.
 */
#include "CurveTools.h"

#include "FileDialogSetup.h"
#include "InputFile.h"
#include "PointsText.h"
#include "ProjectEditor.h"
#include "WindowTexts.h"

#include <QApplication>
#include <QClipboard>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QMenu>

CurveTools::CurveTools(QWidget* window, ProjectEditor& editor, GraphViewState& view,
                       MessageSink& sink, std::function<void()> repaint)
    : m_window(window), m_editor(editor), m_view(view), m_sink(sink), m_repaint(std::move(repaint))
{
}

// The texts are copied into the entries for the language of the moment, so a language change needs
// the entries built again.
std::vector<MenuEntry> CurveTools::menuEntries()
{
    using E = MenuEntry;
    const CurveEditTexts& t = CurveEditTextsFor(m_editor.state().language());
    const auto tool = [this](const QString& text, RangeTool which) {
        return E::command(text, [this, which] { rangeTool(which); });
    };
    return {
        tool(t.addDegrees, RangeTool::AddDegrees),
        tool(t.scale, RangeTool::Scale),
        tool(t.straightLine, RangeTool::StraightLine),
        tool(t.smooth, RangeTool::Smooth),
        E::line(),
        E::command(t.generate, [this] { generate(); }),
        E::line(),
        E::command(
            t.paste, [this] { paste(); }, {}, QKeySequence::Paste),
        E::line(),
        E::command(t.compareFile, [this] { compareWithFile(); }),
        E::added([this, text = t.compareOff](QMenu* menu) {
            // Offered only while there is a reference to stop comparing with.
            QAction* stop = menu->addAction(text);
            // The action is also the context of the connection, so the connection ends when the
            // action is deleted.
            QObject::connect(stop, &QAction::triggered, stop, [this] { stopComparing(); });
            // The state is worked out each time the menu opens, because a comparison can start or
            // stop after the menu was built.
            QObject::connect(menu, &QMenu::aboutToShow, stop,
                             [this, stop] { stop->setEnabled(!m_view.reference.empty()); });
        }),
    };
}

// Starts from the tool's last value and the range 0 to kMaxRpm, then narrows the range to the
// chosen points if there are any. With points 3, 4 and 5 chosen, the dialog opens with the rpm of
// point 3 and that of point 5.
RangeToolValues CurveTools::startValues(RangeTool tool) const
{
    RangeToolValues values{m_lastValues[std::size_t(tool)], 0, kMaxRpm};
    const Project& p = m_editor.project();
    const std::vector<CurvePoint>& points =
        p.curves.at(std::size_t(m_editor.model().activeCurve())).points;
    // The selection must belong to the active curve and its last index must still exist, or it
    // would read points of the wrong curve or past the end. Front and back are taken as lowest and
    // highest, which relies on the selection being in ascending order.
    if (m_view.selectedCurve == m_editor.model().activeCurve() && !m_view.selected.empty() &&
        m_view.selected.back() < int(points.size())) {
        values.fromRpm = int(points[std::size_t(m_view.selected.front())].rpm);
        values.toRpm = int(points[std::size_t(m_view.selected.back())].rpm);
    }
    return values;
}

void CurveTools::rangeTool(RangeTool tool)
{
    // A locked project is refused before the tool asks for anything.
    if (!m_editor.model().mayChange())
        return;
    if (const auto values =
            AskRangeTool(m_window, tool, startValues(tool), m_editor.state().language()))
        applyRangeTool(tool, *values);
}

void CurveTools::applyRangeTool(RangeTool tool, const RangeToolValues& values)
{
    // The tool's enum value is the index, so m_lastValues needs one entry per RangeTool, in the
    // same order.
    m_lastValues[std::size_t(tool)] = values.value;
    const Project& p = m_editor.project();
    // The dialog speaks in rpm but the commands work on points, so the range is looked up in the
    // curve as it is now.
    const PointRange range =
        RangeOfRpm(p.curves.at(std::size_t(m_editor.model().activeCurve())).points,
                   float(values.fromRpm), float(values.toRpm));
    switch (tool) {
    case RangeTool::AddDegrees:
        m_editor.run(
            RangeCommands::addDegrees(m_editor.model().activeCurve(), range, values.value));
        break;
    case RangeTool::Scale:
        m_editor.run(
            RangeCommands::scaleAdvance(m_editor.model().activeCurve(), range, values.value));
        break;
    case RangeTool::StraightLine:
        m_editor.run(RangeCommands::straighten(m_editor.model().activeCurve(), range));
        break;
    case RangeTool::Smooth:
        m_editor.run(RangeCommands::smooth(m_editor.model().activeCurve(), range));
        break;
    }
}

void CurveTools::generate()
{
    if (!m_editor.model().mayChange())
        return;
    // The trial points go into the view state and not into the project, so cancelling leaves
    // nothing to undo.
    const auto preview = [this](const std::vector<CurvePoint>& points) {
        m_view.preview = points;
        m_repaint();
    };
    // Built for the curve that is active now; the dialog uses it for its checks and its preview.
    const EditRoom room(m_editor.project(), m_editor.model().activeCurve());
    if (const auto shape =
            AskCurveCorners(m_window, m_lastShape, room, m_editor.state().language(), preview))
        applyShape(*shape);
}

void CurveTools::applyShape(const CurveCorners& shape)
{
    // The points are generated again from the shape, since the dialog returns just the corners and
    // a direct caller may bring a shape that was never checked.
    const std::vector<CurvePoint> points =
        GenerateCurve(shape, EditRoom(m_editor.project(), m_editor.model().activeCurve()));
    // No points means the shape does not fit. Leaving here keeps both the curve and the remembered
    // shape as they were.
    if (points.empty())
        return;
    m_lastShape = shape;
    m_editor.run(CurveCommands::replacePoints(&UndoTexts::generateCurve,
                                              m_editor.model().activeCurve(), points));
}

void CurveTools::paste()
{
    pasteText(QApplication::clipboard()->text().toUtf8());
}

bool CurveTools::pasteText(const QByteArray& text)
{
    // The empty name marks text without a file, which selects the refusal message that names none.
    return takePoints(text, QString(), false);
}

bool CurveTools::importCurve(const QString& given)
{
    // Asked before the file dialog, so the user does not pick a file for a project that may not
    // change.
    if (!m_editor.model().mayChange())
        return false;
    const CurveEditTexts& t = CurveEditTextsFor(m_editor.state().language());
    const QString path = given.isEmpty()
                             ? QFileDialog::getOpenFileName(
                                   m_window, QString(t.importCurve).remove(QStringLiteral("...")),
                                   QString(), t.importFilter)
                             : given;
    if (path.isEmpty())
        return false;
    QString reason;
    // Reading is limited to kMaxPointsTextBytes; a failure fills in the reason for the message
    // below.
    const auto text =
        ReadInputFile(path, kMaxPointsTextBytes, &reason, m_editor.files().fileTexts());
    if (!text) {
        m_sink.showMessage(
            {m_editor.files().fileTexts().notRead.arg(QFileInfo(path).fileName(), reason),
             MessageIcon::Warning});
        return false;
    }
    return takePoints(*text, QFileInfo(path).fileName(), true);
}

bool CurveTools::takePoints(const QByteArray& text, const QString& where, bool imported)
{
    // The text is read completely before the editor is called, so a problem anywhere in it leaves
    // the curve untouched.
    const PointsReading reading = ReadPointsText(text);
    if (reading.problem != PointProblem::None) {
        const CurveEditTexts& t = CurveEditTextsFor(m_editor.state().language());
        const QString why = ReadingProblemText(reading, PointTextsFor(m_editor.state().language()));
        m_sink.showMessage(
            {where.isEmpty() ? t.pointsRefused.arg(why) : t.fileRefused.arg(where, why),
             MessageIcon::Warning});
        return false;
    }
    // Pasting and importing make the same change; they differ in the text the undo step carries.
    m_editor.run(
        CurveCommands::replacePoints(imported ? &UndoTexts::importCurve : &UndoTexts::pastePoints,
                                     m_editor.model().activeCurve(), reading.points));
    return true;
}

// Needs no permission to change the project, because the other curves go into the view state
// alone.
bool CurveTools::compareWithFile(const QString& given)
{
    const CurveEditTexts& t = CurveEditTextsFor(m_editor.state().language());
    const FileDialogSetup files = ProjectOpenDialog(m_editor.state().installation());
    const QString path = given.isEmpty()
                             ? QFileDialog::getOpenFileName(
                                   m_window, QString(t.compareFile).remove(QStringLiteral("...")),
                                   files.folder, files.filter)
                             : given;
    if (path.isEmpty())
        return false;
    // readOther has already told the user why when it returns nothing, so no second message is
    // shown. An earlier comparison stays, because the reference is cleared further down.
    const std::optional<Project> other = m_editor.files().readOther(path);
    if (!other)
        return false;
    m_view.reference.clear();
    // The count comes from the other project, so it is held between 0 and kCurveCount before it is
    // used as an index: a count of -1 copies no curves.
    for (int k = 0; k < std::clamp(other->curve_count, 0, kCurveCount); ++k)
        m_view.reference.push_back(other->curves[std::size_t(k)].points);
    m_view.referenceName = QFileInfo(path).fileName();
    // Also repaints, which brings the new curves into view.
    applyCaptions();
    return true;
}

void CurveTools::stopComparing()
{
    // An empty reference is also what greys out the menu's stop entry the next time the menu
    // opens.
    m_view.reference.clear();
    m_view.referenceName.clear();
    m_repaint();
}

// The legend holds a copy of the language's text, so this must run again after a language change
// as well as after a new comparison.
void CurveTools::applyCaptions()
{
    m_view.referenceLegend = {CurveEditTextsFor(m_editor.state().language()).thisProject,
                              m_view.referenceName};
    m_repaint();
}
