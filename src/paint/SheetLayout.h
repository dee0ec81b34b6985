#pragma once

#include "Project.h"
#include "ProjectView.h"

#include <QList>
#include <QPoint>
#include <QRect>
#include <QSize>

// The two printed sheets: the active curve, or the whole project.
enum class PrintSheet
{
    Curve,
    Project
};

// A curve table's title ("Curve 2 (limiter: none)") on a page. Each band a
// table runs in has it, so a page read alone still names its curve.
struct TableTitle
{
    int curve = 0;
    QPoint at;
};

// One block of a curve's point table: the headings "RPM" and "degree" at
// `at`, then `rowCount` points from `firstPoint` on, one row each below.
struct TableBlock
{
    int curve = 0;
    int firstPoint = 0;
    int rowCount = 0;
    QPoint at;
};

struct SheetPage
{
    QList<TableTitle> titles;
    QList<TableBlock> blocks;
};

// Where everything of a sheet goes, in the sheet's own units (the printer
// device units the sheets were first laid out in). A page of `page` units is
// scaled onto the paper as a whole.
//
// The tables run in bands: a title, 60 units below it the block headings,
// then a row every 50 units. A curve's blocks stand `blockStep` apart from its
// column's left edge; when a band has no room for the next block, the table
// goes on in the next band, on the next page if need be, so no block ever
// reaches into the next curve's column or off the paper.
struct SheetLayout
{
    QSize page;
    QRect graphFrame;
    int graphHeightCut = 0; // the graph is this much lower than its frame
    int rowsPerBlock = 0;
    int blocksPerBand = 0;     // side by side in one curve's column
    int columnStep = 0;        // from one curve's column to the next
    QList<int> firstPageBands; // title heights on the first page
    QList<int> followingBands; // and on each further page
    int footerTop = 0;         // the line naming the sheet and the page, on every page

    static constexpr int kTableLeft = 175;
    static constexpr int kBlockStep = 400;
    static constexpr int kHeadingDrop = 60;
    static constexpr int kRowStep = 50;
    static constexpr int kDegreeColumn = 170; // the advance's column within a block

    static SheetLayout For(PrintSheet sheet);
};

// What a sheet prints: the project, the window's view of it (the curve
// sheet prints the active curve, the project sheet the visible ones) and the
// name of its file.
struct PrintedProject
{
    Project project;
    ProjectView view;
    QString fileName;
};

// The curves whose tables a sheet prints: the active one, or the curves in use.
QList<int> SheetCurves(const Project& project, PrintSheet sheet, int activeCurve);

// The sheet's tables spread over its pages. A table has point_count / rows + 1
// blocks, so a point count that fills its last block is followed by one with
// headings only. The first page always exists.
QList<SheetPage> LayOutSheetTables(const Project& project, PrintSheet sheet, int activeCurve);
