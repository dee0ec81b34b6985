/*
 * Turns a curve into a table of advance texts and the table, or chosen cells of it, into text for
 * copying. Row 0 and column 0 hold the headings; the rpm of a data cell is the sum of its column's
 * thousands and its row's steps of 50. The copy keeps the headings and separates cells with tabs
 * and rows with line breaks.
 */
#include "DataGrid.h"

#include "FixedTexts.h"
#include "Numbers.h"

#include <algorithm>
#include <cmath>
#include <set>

namespace {

constexpr int kGridStepRpm = 50;
constexpr int kColumnRpm = 1000;

QStringList HeaderRow()
{
    QStringList row{Fixed().rpmHeading};
    for (int c = 1; c < kGridColumns; ++c)
        row << QString::number((c - 1) * kColumnRpm);
    return row;
}

QStringList DataRow(const Project& project, int curve, int r)
{
    QStringList row{QString::number((r - 1) * kGridStepRpm)};
    for (int c = 1; c < kGridColumns; ++c)
        row << GridValueText(project.EvaluateCurve(curve, GridCellRpm(r, c)));
    return row;
}

QString JoinLine(const DataGrid& grid, int r, const std::set<int>& columns,
                 const std::set<std::pair<int, int>>& chosen)
{
    QStringList cells;
    for (int c : columns) {
        // A cell whose row and column are both in use but which was not chosen itself is left
        // empty, not skipped, so the columns stay in line.
        const bool shown = chosen.empty() || r == 0 || c == 0 || chosen.count({r, c}) > 0;
        cells << (shown ? grid.cell(r, c) : QString());
    }
    return cells.join(QLatin1Char('\t')) + QLatin1Char('\n');
}

} // namespace

int GridCellRpm(int row, int column)
{
    // Row 3, column 2 stands for 1000 + 100 = 1100 rpm.
    return (column - 1) * kColumnRpm + (row - 1) * kGridStepRpm;
}

QString GridValueText(float advance)
{
    const float magnitude = std::fabs(advance);
    const int whole = TruncToInt(magnitude);
    // Past the int range the whole part is saturated, and so is the text: no
    // fraction is made of the rest.
    const bool saturated = magnitude >= 2147483648.0f;
    // The fraction is cut off, not rounded: -7.256 shows as -7.25. The clamp keeps it within two
    // digits.
    const int hundredths =
        saturated ? 0 : std::clamp(TruncToInt((magnitude - float(whole)) * 100.0f), 0, 99);
    // The sign is added apart because the digits come from the magnitude, and the fraction is
    // padded: 5.0625 shows as 5.06.
    return (advance < 0.0f ? QStringLiteral("-") : QString()) + QString::number(whole) +
           QLatin1Char('.') + QStringLiteral("%1").arg(hundredths, 2, 10, QLatin1Char('0'));
}

DataGrid MakeDataGrid(const Project& project, int curve)
{
    DataGrid grid;
    grid.rows.reserve(kGridRows);
    grid.rows << HeaderRow();
    for (int r = 1; r < kGridRows; ++r)
        grid.rows << DataRow(project, curve, r);
    return grid;
}

QString DataGridTitle(int curve)
{
    return Fixed().dataGridTitle + QString::number(curve + 1);
}

QString GridCopyText(const DataGrid& grid, const QList<GridCell>& chosen)
{
    // Sets put the chosen cells in grid order and drop duplicates, whatever order they were picked
    // in; the 0 brings the headings along.
    std::set<int> rows{0};
    std::set<int> columns{0};
    std::set<std::pair<int, int>> cells;
    for (const GridCell& cell : chosen) {
        if (cell.row < 1 || cell.row >= kGridRows || cell.column < 1 || cell.column >= kGridColumns)
            continue; // headings come anyway
        rows.insert(cell.row);
        columns.insert(cell.column);
        cells.insert({cell.row, cell.column});
    }
    // Nothing chosen, or only headings and cells outside the grid, copies the whole grid.
    if (cells.empty()) {
        for (int r = 1; r < kGridRows; ++r)
            rows.insert(r);
        for (int c = 1; c < kGridColumns; ++c)
            columns.insert(c);
    }
    QString text;
    // Choosing (2,3) and (4,5) gives three lines of three cells, with (2,5) and (4,3) empty.
    for (int r : rows)
        text += JoinLine(grid, r, columns, cells);
    return text;
}
