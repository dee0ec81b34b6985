/*
 * Shows the active curve's points in a table and turns cell edits and button clicks into commands
 * for the project editor. The cells are only a copy: refresh fills them from the project, and
 * showSelection takes the chosen rows from the shared view state. In the other direction
 * rowsChosen writes the user's choice into that state and emits selectionEdited. Both filling and
 * selecting set m_quiet, so the table's own signals are not taken for the user's. A dock panel
 * holds the table and stores whether it is shown.
 */
#include "PointsTable.h"

#include "Numbers.h"
#include "PanelSetting.h"
#include "PointRules.h"
#include "ProjectEditor.h"
#include "TextSnippets.h"
#include "WindowTexts.h"

#include <cmath>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTableWidget>
#include <QVBoxLayout>

namespace {

// The order must match the headings built in refresh. The reference column comes last because it
// is left out when the active curve has no reference.
enum Column
{
    kRpmColumn,
    kAdvanceColumn,
    kReferenceColumn
};

const std::vector<CurvePoint>& ActivePoints(const ProjectEditor& editor)
{
    return editor.project().curves.at(std::size_t(editor.model().activeCurve())).points;
}

// A number as typed: a decimal comma counts as a point; "nan" and "inf",
// which Qt reads, are none.
std::optional<double> CellNumber(QString text)
{
    bool ok = false;
    const double value = text.trimmed().replace(QLatin1Char(','), QLatin1Char('.')).toDouble(&ok);
    return ok && std::isfinite(value) ? std::optional<double>(value) : std::nullopt;
}

// Sets a cell's text, keeping its item: a cell is refilled while its own
// edit is being committed, and its item must not go then.
void SetCell(QTableWidget* table, int row, int column, const QString& text, bool editable)
{
    if (QTableWidgetItem* item = table->item(row, column)) {
        item->setText(text);
        return;
    }
    // The table owns the item from setItem on. Alignment and flags are set here alone, so
    // `editable` has no effect on a cell that already has its item.
    auto* item = new QTableWidgetItem(text);
    item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
    if (!editable)
        item->setFlags(item->flags() & ~Qt::ItemIsEditable);
    table->setItem(row, column, item);
}

} // namespace

PointsTable::PointsTable(ProjectEditor& editor, GraphViewState& view, QWidget* parent)
    : QWidget(parent), m_editor(editor), m_view(view), m_table(new QTableWidget(this)),
      m_add(new QPushButton(this)), m_delete(new QPushButton(this)), m_refusal(new QLabel(this))
{
    m_table->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_table->setSelectionMode(QAbstractItemView::ExtendedSelection);
    m_table->verticalHeader()->setVisible(false);
    // As narrow as its numbers and headings: the band above the graph
    // scrolls sideways once the panel leaves it too little width.
    m_table->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    m_table->setSizeAdjustPolicy(QAbstractScrollArea::AdjustToContents);
    m_refusal->setWordWrap(true);
    auto* buttons = new QVBoxLayout;
    buttons->addWidget(m_add);
    buttons->addWidget(m_delete);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_table);
    layout->addLayout(buttons);
    layout->addWidget(m_refusal);
    connect(m_table, &QTableWidget::cellChanged, this, &PointsTable::cellEdited);
    connect(m_table, &QTableWidget::itemSelectionChanged, this, &PointsTable::rowsChosen);
    connect(m_add, &QPushButton::clicked, this, &PointsTable::addRow);
    connect(m_delete, &QPushButton::clicked, this, &PointsTable::deleteRows);
    // Also fills the table for the first time, as it ends with a refresh.
    applyCaptions();
}

void PointsTable::applyCaptions()
{
    const CurveEditTexts& t = CurveEditTextsFor(m_editor.state().language());
    m_table->setAccessibleName(t.tableName);
    m_add->setText(t.addRow);
    m_add->setAccessibleName(t.addRow);
    m_delete->setText(t.deleteRows);
    m_delete->setAccessibleName(t.deleteRows);
    // The column headings depend on the language too, and refresh sets them.
    refresh();
}

QString PointsTable::refusal() const
{
    return m_refusal->text();
}

void PointsTable::fillRow(int row, const CurvePoint& point)
{
    SetCell(m_table, row, kRpmColumn, QString::number(TruncToInt(point.rpm)), true);
    SetCell(m_table, row, kAdvanceColumn, FormatFixed(point.advance, 2), true);
    const int curve = m_editor.model().activeCurve();
    // The same test as in refresh, so the third column exists whenever it is filled. The reference
    // may have fewer curves than the project.
    if (curve < int(m_view.reference.size())) {
        const float reference =
            EvaluateCurve(m_view.reference[std::size_t(curve)], TruncToInt(point.rpm));
        SetCell(m_table, row, kReferenceColumn, FormatFixed(reference, 2), false);
    }
}

void PointsTable::refresh()
{
    const CurveEditTexts& t = CurveEditTextsFor(m_editor.state().language());
    const std::vector<CurvePoint>& points = ActivePoints(m_editor);
    const bool reference = m_editor.model().activeCurve() < int(m_view.reference.size());
    QStringList headings{t.rpmHeading, t.advanceHeading};
    if (reference)
        headings << t.referenceHeading.arg(m_view.referenceName);
    // Without the guards each filled cell would come back as an edit, and a chosen row dropped by
    // setRowCount would make rowsChosen overwrite the view's choice before showSelection has read
    // it.
    m_quiet = true;
    {
        const QSignalBlocker blocker(m_table);
        m_table->setColumnCount(int(headings.size()));
        m_table->setHorizontalHeaderLabels(headings);
        m_table->setRowCount(int(points.size()));
        for (int row = 0; row < int(points.size()); ++row)
            fillRow(row, points[std::size_t(row)]);
    }
    // A plain flag, not a count: showSelection sets and clears it itself, so it is called after
    // the fill and not within it.
    m_quiet = false;
    showSelection();
}

void PointsTable::showSelection()
{
    m_quiet = true;
    m_table->clearSelection();
    // A choice made on another curve says nothing about these rows, so none is selected then.
    if (m_view.selectedCurve == m_editor.model().activeCurve()) {
        QItemSelection rows;
        for (int row : m_view.selected) {
            if (row < m_table->rowCount())
                rows.select(m_table->model()->index(row, 0), m_table->model()->index(row, 0));
        }
        m_table->selectionModel()->select(rows,
                                          QItemSelectionModel::Select | QItemSelectionModel::Rows);
        // NoUpdate moves only the current cell; the default would replace the rows just selected.
        if (m_view.currentIndex >= 0 && m_view.currentIndex < m_table->rowCount())
            m_table->setCurrentCell(m_view.currentIndex, kAdvanceColumn,
                                    QItemSelectionModel::NoUpdate);
    }
    m_quiet = false;
}

void PointsTable::rowsChosen()
{
    if (m_quiet)
        return;
    std::vector<int> rows;
    for (const QModelIndex& index : m_table->selectionModel()->selectedRows())
        rows.push_back(index.row());
    // The selection model promises no order, but the binary search below needs one, and the Delete
    // key takes the front as the lowest index.
    std::sort(rows.begin(), rows.end());
    const int current = m_table->currentRow();
    m_view.selected = rows;
    // The current row counts only if it is chosen: rows 2 and 5 with current row 5 give 5, with
    // current row 7 they give 2, and no rows give -1.
    m_view.currentIndex = std::binary_search(rows.begin(), rows.end(), current)
                              ? current
                              : (rows.empty() ? -1 : rows.front());
    m_view.selectedCurve = m_editor.model().activeCurve();
    emit selectionEdited();
}

void PointsTable::cellEdited(int row, int column)
{
    if (m_quiet || row < 0 || row >= m_table->rowCount())
        return;
    const std::vector<CurvePoint>& points = ActivePoints(m_editor);
    if (row >= int(points.size()))
        return;
    // Refused for the lock, not for the value: the point's own again, no reason.
    if (!m_editor.model().mayChange()) {
        m_refusal->clear();
        refresh();
        return;
    }
    // Starts from the project's point, not from the cell texts: the rpm cell shows whole numbers
    // only, so an edit of the advance would otherwise cut off the rpm's fraction.
    CurvePoint point = points[std::size_t(row)];
    const std::optional<double> value = CellNumber(m_table->item(row, column)->text());
    // Stays at this value when the text is no number, as no command runs then; otherwise the
    // command gets its address to report the outcome.
    PointProblem problem = PointProblem::NotANumber;
    if (value) {
        (column == kRpmColumn ? point.rpm : point.advance) = ToFloat(*value);
        m_editor.run(PointCommands::setPoint(m_editor.model().activeCurve(), row, point, &problem));
    }
    m_refusal->setText(PointProblemText(problem, PointTextsFor(m_editor.state().language())));
    // A refused value gives way to the point's own again (a taken one is
    // shown by the editor's change already).
    if (problem != PointProblem::None)
        refresh();
}

void PointsTable::addRow()
{
    // With no point chosen the new one goes after the first point.
    const int after = m_view.currentIndex >= 0 ? m_view.currentIndex : 0;
    int inserted = -1;
    m_editor.run(PointCommands::insertHalfway(m_editor.model().activeCurve(), after, &inserted));
    // Still -1 when the command inserted nothing; the choice then stays as it was.
    if (inserted >= 0) {
        m_view.selectOnly(m_editor.model().activeCurve(), inserted);
        showSelection();
        // showSelection keeps rowsChosen quiet, so the signal has to be sent here.
        emit selectionEdited();
    }
}

// Hands over all chosen rows in one command. Unlike the Delete key, it does not choose a
// neighbouring point itself afterwards.
void PointsTable::deleteRows()
{
    if (m_view.selected.empty())
        return;
    m_editor.run(PointCommands::deletePoints(m_editor.model().activeCurve(), m_view.selected));
}

PointsPanel::PointsPanel(ProjectEditor& editor, GraphViewState& view, QString keyName,
                         QWidget* parent)
    : QDockWidget(parent), m_keyName(std::move(keyName)),
      m_table(new PointsTable(editor, view, this)), m_editor(editor)
{
    // QMainWindow saves and restores a dock's place by its object name, so another name would lose
    // a stored place.
    setObjectName(QStringLiteral("pointsPanel"));
    // Shown and hidden by its menu item alone, which remembers the choice.
    setFeatures(QDockWidget::DockWidgetMovable);
    setWidget(m_table);
    // Reads the member, as keyName has been moved into it. setShown would write the choice just
    // read back again.
    setVisible(ReadPointsTableShown(m_keyName));
    applyCaptions();
}

void PointsPanel::applyCaptions()
{
    const CurveEditTexts& texts = CurveEditTextsFor(m_editor.state().language());
    // The title bar is as narrow as the numbers below it: a short title there,
    // the whole name for screen readers.
    setWindowTitle(texts.panelTitle);
    setAccessibleName(texts.tableName);
    m_table->applyCaptions();
}

void PointsPanel::setShown(bool shown)
{
    setVisible(shown);
    WritePointsTableShown(m_keyName, shown);
}
