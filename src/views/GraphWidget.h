#pragma once

#include "GraphGeometry.h"
#include "GraphView.h"
#include "Installation.h"
#include "MouseEditing.h"
#include "ProjectEditor.h"

#include <QImage>
#include <QTimer>
#include <QWidget>

// The main window's surface: the curve graph below the control band, the
// colour squares of the curve rows, the start-up logo, and mouse editing of
// the active curve. The controls are children placed on it.
class GraphWidget : public QWidget
{
    Q_OBJECT

public:
    GraphWidget(ProjectEditor& editor, GraphViewState& view, const Installation& installation,
                QWidget* parent = nullptr);

    // Shows the logo for three seconds (or until the pointer first reaches the plot).
    void startLogo();
    const GraphLayout& layout() const { return m_layout; }
    // Draws what the window shows into any painter (screen, image, printer).
    void render(QPainter& painter, QPoint cursor) const;

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    void apply(const MouseEditResult& result);
    PlotMapping mapping() const;

    ProjectEditor& m_editor;
    GraphViewState& m_view;
    QString m_logoPath;
    QImage m_logo;
    QTimer m_logoTimer;
    GraphLayout m_layout;
    MouseEditor m_mouse;
};
