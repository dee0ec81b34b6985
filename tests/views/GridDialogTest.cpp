/*
 * Shows the grid dialog for a curve and checks what a user sees and copies: cell texts against
 * MakeDataGrid, column widths, and clipboard text against GridCopyText. The fixture fills two
 * curves and opens the dialog on the second; the width test opens one of its own on the first.
 * Each dialog is exposed before it is measured or sent keys.
 */
#include "GridDialog.h"

#include <gtest/gtest.h>
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QScrollBar>
#include <QTableWidget>
#include <QTest>

namespace {

// Curve 2 rises from 0° to 10° at 1000 rpm and stays; the dialog speaks German.
class GridDialogTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Curve indexes start at 0, so curves[1] is the curve 2 of the title. The constant -12.25
        // of curves[0] serves the width test with its long text.
        project.curves[1].points = {{0, 0}, {1000, 10}, {16000, 10}};
        project.curves[0].points = {{0, -12.25f}, {16000, -12.25f}};
        dialog = std::make_unique<CGridDlg>(project, 1, 2);
        dialog->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(dialog.get()));
    }

    QTableWidget* table() const { return dialog->table(); }

    Project project;
    std::unique_ptr<CGridDlg> dialog;
};

} // namespace

TEST_F(GridDialogTest, showsTheCurvesGridReadOnlyWithItsTitle)
{
    EXPECT_EQ(dialog->windowTitle(), QStringLiteral("Quorvel DataGrid: data of curve 2"));
    ASSERT_EQ(table()->rowCount(), kGridRows);
    ASSERT_EQ(table()->columnCount(), kGridColumns);
    const DataGrid grid = MakeDataGrid(project, 1);
    for (int r = 0; r < kGridRows; ++r) {
        for (int c = 0; c < kGridColumns; ++c)
            EXPECT_EQ(table()->item(r, c)->text(), grid.cell(r, c)) << r << ',' << c;
    }
    // Row 11 is the 500 rpm row and column 1 adds 0 to it; halfway up the rise to 1000 rpm the
    // curve is at 5 of its 10 degrees.
    EXPECT_EQ(table()->item(11, 1)->text(), QStringLiteral("5.00"));
    EXPECT_EQ(table()->editTriggers(), QAbstractItemView::NoEditTriggers);
    // Row 0 and column 0 hold the headings; as they can't be selected, a selection consists of
    // value cells alone.
    EXPECT_FALSE(table()->item(0, 3)->flags() & Qt::ItemIsSelectable);
    EXPECT_FALSE(table()->item(4, 0)->flags() & Qt::ItemIsSelectable);
    EXPECT_TRUE(table()->item(4, 4)->flags() & Qt::ItemIsSelectable);
}

// Columns at least as wide as the original's and wide enough for the widest
// text in the table's font ("-12.25" of curve 1, "15000"); the whole grid is
// in view without scrolling.
TEST_F(GridDialogTest, noCellTextIsCutAndNothingScrolls)
{
    CGridDlg wide(project, 0, 0);
    wide.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&wide));
    const QFontMetrics metrics(wide.table()->font());
    for (int c = 0; c < kGridColumns; ++c) {
        EXPECT_GE(wide.table()->columnWidth(c), 35);
        for (int r = 0; r < kGridRows; ++r) {
            const QString text = wide.table()->item(r, c)->text();
            EXPECT_LT(metrics.horizontalAdvance(text), wide.table()->columnWidth(c) - 4)
                << text.toStdString();
        }
    }
    EXPECT_EQ(wide.table()->horizontalScrollBar()->maximum(), 0);
    EXPECT_EQ(wide.table()->verticalScrollBar()->maximum(), 0);
    EXPECT_TRUE(wide.rect().contains(wide.table()->geometry()));
}

TEST_F(GridDialogTest, copyPutsTheChosenCellsWithHeadingsOnTheClipboard)
{
    // With nothing selected, copying takes the whole grid.
    table()->setCurrentItem(nullptr);
    table()->clearSelection();
    QTest::keyClick(table(), Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(QApplication::clipboard()->text(), GridCopyText(MakeDataGrid(project, 1)));

    // Chosen from the bottom up, yet copied in grid order. Just the rows and columns with a chosen
    // cell appear, and crossings that weren't chosen, such as 50 under 0, stay empty.
    table()->item(11, 1)->setSelected(true);
    table()->item(2, 3)->setSelected(true);
    QTest::keyClick(table(), Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(QApplication::clipboard()->text(),
              QStringLiteral("RPM\t0\t2000\n50\t\t10.00\n500\t5.00\t\n"));

    // The context menu offers the same in the dialog's language.
    ASSERT_EQ(table()->contextMenuPolicy(), Qt::ActionsContextMenu);
    ASSERT_EQ(table()->actions().size(), 1);
    EXPECT_EQ(table()->actions().at(0)->text(), QStringLiteral("Kopieren"));
    QApplication::clipboard()->clear();
    table()->actions().at(0)->trigger();
    EXPECT_TRUE(QApplication::clipboard()->text().startsWith(QStringLiteral("RPM\t0\t2000\n")));
}
