#pragma once

#include "CurveToolDialogs.h"
#include "GraphView.h"
#include "MenuTable.h"

#include <array>
#include <QByteArray>
#include <QString>

class MessageSink;
class ProjectEditor;
class QWidget;

// The commands of the Curve menu on the active curve: the range tools on the
// chosen points (or a range of rpm), the curve generator with its preview in
// the graph, and points pasted or imported from text. Every change is one
// step of the editor; what cannot be read is told and changes nothing.
class CurveTools
{
public:
    // All must outlive the tools; `repaint` shows the graph again (a preview).
    CurveTools(QWidget* window, ProjectEditor& editor, GraphViewState& view, MessageSink& sink,
               std::function<void()> repaint);

    // The Curve menu's tool items, in the interface language.
    std::vector<MenuEntry> menuEntries();

    // Asks for the value and range, then applies the tool.
    void rangeTool(RangeTool tool);
    void applyRangeTool(RangeTool tool, const RangeToolValues& values);
    // Asks for the shape, previewing it, then makes it the active curve.
    void generate();
    void applyShape(const CurveCorners& shape);
    // The clipboard's text, or the given text, as the active curve's points.
    void paste();
    bool pasteText(const QByteArray& text);
    // A text or CSV file's points; asks for the file when none is given.
    bool importCurve(const QString& path = QString());
    // Another project's curves drawn to compare with until stopped; asks for
    // the file when none is given.
    bool compareWithFile(const QString& path = QString());
    void stopComparing();
    // The legend speaks the interface language.
    void applyCaptions();

private:
    // The rpm from the first to the last chosen point, or the whole range.
    RangeToolValues startValues(RangeTool tool) const;
    // False (told, with `where` before the reason) when the text is refused.
    bool takePoints(const QByteArray& text, const QString& where, bool imported);

    QWidget* m_window;
    ProjectEditor& m_editor;
    GraphViewState& m_view;
    MessageSink& m_sink;
    std::function<void()> m_repaint;
    // The value each tool was last used with: a tuner repeats a step.
    std::array<double, 4> m_lastValues{1.0, 100.0, 0.0, 0.0};
    CurveCorners m_lastShape{10.0, 1500, 32.0, 7000, 0.0};
};
