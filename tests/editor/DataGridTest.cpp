/*
 * Checks the table that shows one curve as text, and the text copied from it. Row 0 and column 0
 * are headings; a data cell stands for (column - 1) * 1000 + (row - 1) * 50 rpm, so row 11, column
 * 1 is 500 rpm. Values between two points are interpolated and then cut to hundredths. The tests
 * build a project, make the grid for a curve counted from 0 and compare cells or copied lines.
 */
#include "DataGrid.h"

#include <gtest/gtest.h>

namespace {

// Fills curve 0 only, so the grids made from this project are asked for curve 0.
Project WithCurve(std::vector<CurvePoint> points)
{
    Project project;
    project.curves[0].points = std::move(points);
    return project;
}

struct CellCase
{
    const char* what;
    std::vector<CurvePoint> points;
    int row;
    int column;
    const char* text;
};

} // namespace

TEST(DataGrid, cellsShowTheCurveEvery50RpmWithTruncatedHundredths)
{
    const std::vector<CurvePoint> ramp = {{0, 0}, {1000, 10}, {16000, 10}};
    // Row 3, column 4 is 3100 rpm, and 80 * 3100 / 16000 gives 15.50. The float nearest to 3.04
    // lies just below it, so cutting gives 3.03. For -0.25 the whole part is 0, and the sign must
    // still be shown.
    const CellCase cases[] = {
        {"new curve", IgnitionCurve::StraightPoints(), 1, 1, "0.00"},
        {"new curve, last cell", IgnitionCurve::StraightPoints(), 20, 16, "0.00"},
        {"500 rpm halfway up the ramp", ramp, 11, 1, "5.00"},
        {"1000 rpm, top of the ramp", ramp, 1, 2, "10.00"},
        {"15950 rpm, the last cell", ramp, 20, 16, "10.00"},
        {"negative", {{0, -1.5f}, {16000, -1.5f}}, 5, 5, "-1.50"},
        {"negative below one", {{0, -0.25f}, {16000, -0.25f}}, 5, 5, "-0.25"},
        {"cut, not rounded", {{0, 12.345f}, {16000, 12.345f}}, 5, 5, "12.34"},
        {"single precision just below", {{0, 3.04f}, {16000, 3.04f}}, 5, 5, "3.03"},
        {"one tenth", {{0, 7.5f}, {16000, 7.5f}}, 5, 5, "7.50"},
        {"interpolated", {{0, 0}, {16000, 80}}, 3, 4, "15.50"}, // 3100 rpm
    };
    for (const CellCase& c : cases) {
        const DataGrid grid = MakeDataGrid(WithCurve(c.points), 0);
        EXPECT_EQ(grid.cell(c.row, c.column), QLatin1String(c.text)) << c.what;
    }
}

TEST(DataGrid, aNewCurveIsZeroInEveryDataCell)
{
    const DataGrid grid = MakeDataGrid(WithCurve(IgnitionCurve::StraightPoints()), 0);
    ASSERT_EQ(grid.rows.size(), kGridRows);
    for (int r = 1; r < kGridRows; ++r) {
        // Stops before the inner loop can read past a row that is too short.
        ASSERT_EQ(grid.rows[r].size(), kGridColumns);
        for (int c = 1; c < kGridColumns; ++c)
            EXPECT_EQ(grid.cell(r, c), QStringLiteral("0.00")) << r << ',' << c;
    }
}

TEST(DataGrid, headersNameTheThousandsAcrossAndTheRpmWithinDown)
{
    const DataGrid grid = MakeDataGrid(Project(), 0);
    EXPECT_EQ(grid.cell(0, 0), QStringLiteral("RPM"));
    EXPECT_EQ(grid.cell(0, 1), QStringLiteral("0"));
    EXPECT_EQ(grid.cell(0, 2), QStringLiteral("1000"));
    EXPECT_EQ(grid.cell(0, 16), QStringLiteral("15000"));
    EXPECT_EQ(grid.cell(1, 0), QStringLiteral("0"));
    EXPECT_EQ(grid.cell(2, 0), QStringLiteral("50"));
    EXPECT_EQ(grid.cell(20, 0), QStringLiteral("950"));
    // The two headings add up to the rpm of the cell: 15000 across and 950 down.
    EXPECT_EQ(GridCellRpm(20, 16), 15950);
    EXPECT_EQ(GridCellRpm(1, 1), 0);
}

TEST(DataGrid, showsTheChosenCurveAndNamesItInTheTitle)
{
    Project project;
    // Only curve 2 gets a value, so a grid that showed the wrong curve would give itself away.
    project.curves[2].points = {{0, 4}, {16000, 4}};
    EXPECT_EQ(MakeDataGrid(project, 2).cell(1, 1), QStringLiteral("4.00"));
    EXPECT_EQ(MakeDataGrid(project, 0).cell(1, 1), QStringLiteral("0.00"));
    EXPECT_EQ(DataGridTitle(2), QStringLiteral("Quorvel DataGrid: data of curve 3"));
}

// Chosen cells are pairs of row and column. The copied lines follow the grid and not the order of
// choosing: {11, 1} comes first in the choice, but its line for 500 rpm stands below the one for
// 50.
TEST(DataGrid, copyTextIsTabSeparatedWithTheHeadingsOfTheChosenCells)
{
    const DataGrid grid = MakeDataGrid(WithCurve({{0, 0}, {1000, 10}, {16000, 10}}), 0);

    const QString all = GridCopyText(grid);
    const QStringList lines = all.split(QLatin1Char('\n'));
    // Splitting at the newline that ends the last line leaves one empty piece more than there are
    // rows.
    ASSERT_EQ(lines.size(), kGridRows + 1); // the last line ends too
    EXPECT_TRUE(lines.last().isEmpty());
    EXPECT_TRUE(lines[0].startsWith(QStringLiteral("RPM\t0\t1000\t2000\t")));
    for (int r = 0; r < kGridRows; ++r)
        EXPECT_EQ(lines[r], grid.rows[r].join(QLatin1Char('\t'))) << r;

    // 500 rpm and 2050 rpm: the two rows and columns, the cells between blank.
    EXPECT_EQ(GridCopyText(grid, {{11, 1}, {2, 3}}),
              QStringLiteral("RPM\t0\t2000\n50\t\t10.00\n500\t5.00\t\n"));
    // Chosen headings add nothing, and cells off the grid are left out.
    EXPECT_EQ(GridCopyText(grid, {{11, 1}, {0, 5}, {99, 1}}),
              QStringLiteral("RPM\t0\n500\t5.00\n"));
}

TEST(DataGrid, aValueTooLargeForTheCellIsShownSaturatedNeverAsGarbage)
{
    // The whole part stops at the largest 32-bit int. The negative side mirrors it, one short of
    // the smallest int, so both show the same digits.
    EXPECT_EQ(GridValueText(1e30f), QStringLiteral("2147483647.00"));
    EXPECT_EQ(GridValueText(-1e30f), QStringLiteral("-2147483647.00"));
    EXPECT_EQ(GridValueText(12.349f), QStringLiteral("12.34"));
}
