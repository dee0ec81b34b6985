#pragma once

#include "GraphView.h"
#include "Project.h"

#include <QDockWidget>
#include <QWidget>

class ProjectEditor;
class QLabel;
class QPushButton;
class QTableWidget;

// The active curve's points as rows of rpm and advance, beside the graph.
// A cell edit moves its point as one undo step, or is refused with a short
// reason in the window's language and the old value shown again; rows are
// added (halfway to the next point) and deleted. The rows chosen here are
// the graph's chosen points and the other way round. While the graph shows
// a reference project, a further column shows its advance at each point's rpm.
class PointsTable : public QWidget
{
    Q_OBJECT

public:
    // The editor and the view must outlive the table.
    PointsTable(ProjectEditor& editor, GraphViewState& view, QWidget* parent = nullptr);

    // Shows the project's points again (another curve, an edit, undo).
    void refresh();
    // Chooses the rows of the view's chosen points.
    void showSelection();
    void applyCaptions();
    QTableWidget* table() const { return m_table; }
    // Why the last cell edit was refused; empty when it was taken.
    QString refusal() const;

signals:
    // The user chose other rows.
    void selectionEdited();

private:
    void cellEdited(int row, int column);
    void rowsChosen();
    void addRow();
    void deleteRows();
    void fillRow(int row, const CurvePoint& point);

    ProjectEditor& m_editor;
    GraphViewState& m_view;
    QTableWidget* m_table;
    QPushButton* m_add;
    QPushButton* m_delete;
    QLabel* m_refusal;
    // While the table is filled or chosen from the view, its own signals are no user's.
    bool m_quiet = false;
};

// The points table as a panel beside the graph, shown or hidden by the
// user; the choice is remembered under the installation's key.
class PointsPanel : public QDockWidget
{
    Q_OBJECT

public:
    PointsPanel(ProjectEditor& editor, GraphViewState& view, QString keyName,
                QWidget* parent = nullptr);

    PointsTable* table() const { return m_table; }
    void applyCaptions();
    void setShown(bool shown);

private:
    QString m_keyName;
    PointsTable* m_table;
    ProjectEditor& m_editor;
};
