/*
 * Works out where a printed sheet's tables go and how many pages they take. The sheet's fixed
 * measures and its list of curves come first; then pages are filled band by band, each unfinished
 * table taking its next blocks of rows. One counter per curve, shared by all bands and pages,
 * holds the next block, so a long table goes on where it stopped.
 */
#include "SheetLayout.h"

#include <algorithm>

SheetLayout SheetLayout::For(PrintSheet sheet)
{
    SheetLayout layout;
    if (sheet == PrintSheet::Curve) {
        // One table under a small graph: five blocks of 30 fit across. The
        // page has the shape of A4 inside 10 mm margins, so it fills the
        // paper's width and height alike.
        layout.page = QSize(2400, 3500);
        // QRect's corner points are inclusive, hence the - 1: the frame is exactly 2000 wide and
        // 1025 high.
        layout.graphFrame = QRect(QPoint(175, 375), QPoint(2175 - 1, 1400 - 1));
        layout.rowsPerBlock = 30;
        layout.blocksPerBand = 5;
        layout.columnStep = 0;
        layout.firstPageBands = {1500};
        layout.followingBands = {120, 1760};
    } else {
        // Six tables side by side, each in a column of 800 that holds two
        // blocks of 60.
        layout.page = QSize(5100, 7435);
        layout.graphFrame = QRect(QPoint(175, 375), QPoint(4500 - 1, 3000 - 1));
        layout.graphHeightCut = 100;
        layout.rowsPerBlock = 60;
        layout.blocksPerBand = 2;
        layout.columnStep = 800;
        layout.firstPageBands = {3500};
        layout.followingBands = {120, 3500};
    }
    layout.footerTop = layout.page.height() - 100;
    return layout;
}

QList<int> SheetCurves(const Project& project, PrintSheet sheet, int activeCurve)
{
    // The result indexes project.curves, so an active curve of -1 becomes curve 0 instead of
    // reading outside.
    if (sheet == PrintSheet::Curve)
        return {std::clamp(activeCurve, 0, kCurveCount - 1)};
    QList<int> curves;
    for (int k = 0; k < std::clamp(project.curve_count, 0, kCurveCount); ++k)
        curves << k;
    return curves;
}

namespace {

// Lays the next blocks of every unfinished table into one band.
void FillBand(const SheetLayout& layout, const Project& project, const QList<int>& curves,
              QList<int>& nextBlock, int top, SheetPage& page)
{
    for (qsizetype i = 0; i < curves.size(); ++i) {
        const int k = curves[i];
        const int points = project.curves[std::size_t(k)].point_count();
        // 130 points at 60 rows make 130 / 60 + 1 = 3 blocks, the last with 10 rows. An empty
        // curve still gets one block, and an exact multiple ends in a block without rows.
        const int blocks = points / layout.rowsPerBlock + 1;
        if (nextBlock[i] >= blocks)
            continue;
        const int left = SheetLayout::kTableLeft + layout.columnStep * int(i);
        page.titles << TableTitle{k, QPoint(left, top)};
        for (int j = 0; j < layout.blocksPerBand && nextBlock[i] < blocks; ++j, ++nextBlock[i]) {
            const int first = nextBlock[i] * layout.rowsPerBlock;
            const QPoint at(left + SheetLayout::kBlockStep * j, top + SheetLayout::kHeadingDrop);
            page.blocks << TableBlock{k, first, std::min(layout.rowsPerBlock, points - first), at};
        }
    }
}

bool Finished(const Project& project, const SheetLayout& layout, const QList<int>& curves,
              const QList<int>& nextBlock)
{
    for (qsizetype i = 0; i < curves.size(); ++i) {
        const int points = project.curves[std::size_t(curves[i])].point_count();
        // Must count blocks as FillBand does: with a larger count here the page loop would never
        // end.
        if (nextBlock[i] < points / layout.rowsPerBlock + 1)
            return false;
    }
    return true;
}

} // namespace

QList<SheetPage> LayOutSheetTables(const Project& project, PrintSheet sheet, int activeCurve)
{
    const SheetLayout layout = SheetLayout::For(sheet);
    const QList<int> curves = SheetCurves(project, sheet, activeCurve);
    QList<int> nextBlock(curves.size(), 0);
    QList<SheetPage> pages;
    // Runs at least once, so a project without curves still gets a page for its summary and graph.
    do {
        SheetPage page;
        const QList<int>& bands = pages.isEmpty() ? layout.firstPageBands : layout.followingBands;
        for (int top : bands)
            FillBand(layout, project, curves, nextBlock, top, page);
        pages << page;
    } while (!Finished(project, layout, curves, nextBlock));
    return pages;
}
