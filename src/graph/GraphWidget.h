#pragma once

#include "GraphGeometry.h"
#include "GraphView.h"
#include "Installation.h"
#include "MouseEditing.h"
#include "PointKeys.h"
#include "ProjectEditor.h"

#include <array>
#include <QImage>
#include <QTimer>
#include <QWidget>

// The main window's surface: the curve graph below the control band, the
// start-up logo, and mouse editing of the active curve. The band is a child
// placed on its top.
class GraphWidget : public QWidget
{
    Q_OBJECT

public:
    // Below the band at least this much height stays for a usable plot.
    static constexpr int kLeastPlotHeight = 220;

    GraphWidget(ProjectEditor& editor, GraphViewState& view, const Installation& installation,
                QWidget* parent = nullptr);

    // Shows the logo for three seconds (or until the pointer first reaches the plot).
    void startLogo();
    const GraphLayout& layout() const { return m_layout; }
    // Where the graph starts below the control band, in pixels (the graph's
    // read-out starts 3 px above it).
    void setGraphTop(int graphTop);
    // The least size: the least of the band that stays in view (at its
    // tallest) above a usable plot.
    void setLeastBand(QSize band);
    int graphTop() const { return m_graphTop; }
    // Draws what the window shows into any painter (screen, image, printer).
    void render(QPainter& painter, QPoint cursor) const;
    // The names a screen reader gives the graph, in the interface language.
    void applyCaptions();
    // The chosen points changed elsewhere (the points table): shown and spoken.
    void selectionChanged();

signals:
    // A click or a key chose other points of the active curve.
    void selectionEdited();

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    bool event(QEvent* event) override;

private:
    // The graph frame's layout below the band, for the current size.
    void updateLayout();
    void apply(const MouseEditResult& result);
    // Passes a key to the key editor; true when it was used.
    bool editByKey(const QKeyEvent& event);
    // Tells a screen reader which point is chosen now.
    void speakSelection();

    ProjectEditor& m_editor;
    GraphViewState& m_view;
    QString m_logoPath;
    QImage m_logo;
    QTimer m_logoTimer;
    GraphLayout m_layout;
    int m_graphTop = 168;
    ActiveCurveEdits m_edits;
    MouseEditor m_mouse;
    PointKeyEditor m_keys;
};
