#pragma once

#include "Project.h"

#include <QList>
#include <QString>
#include <QStringList>

// The data grid: the advance of one curve every 50 rpm from 0 to 15950 rpm as
// 21 rows of 17 cells. Row 0 holds "RPM" and the thousands, column 0 the rpm
// within the thousand; cell (r, c) with r, c >= 1 is the advance at
// (c - 1) * 1000 + (r - 1) * 50 rpm. The dialog and the command-line tool
// show the same texts from here.
inline constexpr int kGridRows = 21;
inline constexpr int kGridColumns = 17;

struct DataGrid
{
    QList<QStringList> rows; // kGridRows rows of kGridColumns cells

    const QString& cell(int row, int column) const { return rows.at(row).at(column); }
};

// The rpm of a data cell (row and column from 1).
int GridCellRpm(int row, int column);

// An advance as the grid shows it: the whole degrees and two digits of
// hundredths, both cut off rather than rounded ("12.34" for 12.345), and a
// minus sign before a negative one ("-0.25"). The value is worked on in
// single precision, so 3.04 (held as 3.0399999) shows "3.03".
QString GridValueText(float advance);

// The grid of curve 0 to 5 of the project.
DataGrid MakeDataGrid(const Project& project, int curve);

// The grid window's title for curve 0 to 5.
QString DataGridTitle(int curve);

// A cell chosen for copying, by row and column.
struct GridCell
{
    int row = 0;
    int column = 0;
};

// The cells as tab-separated lines for a spreadsheet: the rows and columns
// that hold a chosen cell, always with the header row and column, so every
// value keeps its rpm. Cells of those rows and columns that were not chosen
// stay empty. Chosen headings count for nothing; no chosen value copies the
// whole grid. Lines end with "\n".
QString GridCopyText(const DataGrid& grid, const QList<GridCell>& chosen = {});
