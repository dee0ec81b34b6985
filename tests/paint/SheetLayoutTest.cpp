/*
 * Checks how curve tables are split into blocks and pages, and where those blocks and their titles
 * lie, on the layout data alone and without painting. Projects are built from point counts, laid
 * out by LayOutSheetTables, and then either summed up per curve or checked block by block against
 * the sheet's measures.
 */
#include "SheetLayout.h"

#include <gtest/gtest.h>

namespace {

std::vector<CurvePoint> Points(int count)
{
    std::vector<CurvePoint> points;
    for (int i = 0; i < count; ++i)
        points.push_back({float(i * 32), 10.0f});
    return points;
}

// Fills curves from the first on. The list may be longer than the count in use, which leaves
// curves with points that are not in use, but not longer than the project's curve array, as the
// index is not checked.
Project WithCurves(int count, std::initializer_list<int> pointCounts)
{
    Project project;
    project.curve_count = count;
    int k = 0;
    for (int n : pointCounts)
        project.curves[std::size_t(k++)].points = Points(n);
    return project;
}

struct TableShape
{
    int blocks = 0;
    int rows = 0;
    int pages = 0;
};

// Adds up the blocks of one curve over all pages, while the page number covers the whole sheet.
// Each block has to start where the rows so far end: 31 points on the curve sheet give blocks
// starting at 0 and 30, with 30 rows and 1.
TableShape ShapeOf(const QList<SheetPage>& pages, int curve)
{
    TableShape shape;
    shape.pages = int(pages.size());
    for (const SheetPage& page : pages) {
        for (const TableBlock& block : page.blocks) {
            if (block.curve != curve)
                continue;
            EXPECT_EQ(block.firstPoint, shape.rows) << "blocks follow on";
            ++shape.blocks;
            shape.rows += block.rowCount;
        }
    }
    return shape;
}

} // namespace

TEST(SheetLayout, tablesHaveABlockPerFullRowCountAndGoOnOverPages)
{
    struct Case
    {
        PrintSheet sheet;
        int points;
        int blocks;
        int pages;
    };
    // A block holds 30 rows on the curve sheet and 60 on the project sheet, and a full last block
    // is followed by an empty one: 149 / 30 + 1 = 5 blocks, 150 / 30 + 1 = 6. The pairs 149 and
    // 150, 119 and 120 sit on either side of the step to a second page.
    const Case cases[] = {
        {PrintSheet::Curve, 2, 1, 1},     {PrintSheet::Curve, 30, 2, 1},
        {PrintSheet::Curve, 31, 2, 1},    {PrintSheet::Curve, 149, 5, 1},
        {PrintSheet::Curve, 150, 6, 2},   {PrintSheet::Curve, 500, 17, 3},
        {PrintSheet::Project, 2, 1, 1},   {PrintSheet::Project, 60, 2, 1},
        {PrintSheet::Project, 119, 2, 1}, {PrintSheet::Project, 120, 3, 2},
        {PrintSheet::Project, 500, 9, 3},
    };
    for (const Case& c : cases) {
        const Project project = WithCurves(1, {c.points});
        const TableShape shape = ShapeOf(LayOutSheetTables(project, c.sheet, 0), 0);
        const auto what = ::testing::Message() << int(c.sheet) << " sheet, " << c.points;
        EXPECT_EQ(shape.blocks, c.blocks) << what;
        EXPECT_EQ(shape.rows, c.points) << what;
        EXPECT_EQ(shape.pages, c.pages) << what;
    }
}

// Every block stays in its curve's column and above the page's foot line, and a title names
// the curve in each band its table runs in.
TEST(SheetLayout, blocksStayInTheirColumnAndOnThePage)
{
    for (PrintSheet sheet : {PrintSheet::Curve, PrintSheet::Project}) {
        const SheetLayout layout = SheetLayout::For(sheet);
        // On the project sheet 60 just fills a block, while 61 and 121 put a single row into the
        // next one.
        const Project project = WithCurves(6, {500, 121, 61, 60, 2, 31});
        const QList<SheetPage> pages = LayOutSheetTables(project, sheet, 0);
        for (qsizetype p = 0; p < pages.size(); ++p) {
            for (const TableBlock& block : pages[p].blocks) {
                // A column step of 0 means one table across the sheet, so the page's width is the
                // limit instead of the next column.
                const int column = SheetLayout::kTableLeft + layout.columnStep * block.curve;
                const int right =
                    layout.columnStep > 0 ? column + layout.columnStep : layout.page.width();
                EXPECT_GE(block.at.x(), column);
                EXPECT_LE(block.at.x() + SheetLayout::kBlockStep, right) << p;
                // The extra row is the line of headings at the top of the block.
                const int bottom = block.at.y() + SheetLayout::kRowStep * (block.rowCount + 1);
                EXPECT_LE(bottom, layout.footerTop) << p;
                const bool titled = std::any_of(
                    pages[p].titles.begin(), pages[p].titles.end(), [&](const TableTitle& t) {
                        return t.curve == block.curve && t.at.x() == column &&
                               t.at.y() + SheetLayout::kHeadingDrop == block.at.y();
                    });
                EXPECT_TRUE(titled) << "page " << p << " curve " << block.curve;
            }
        }
    }
}

TEST(SheetLayout, theCurveSheetShowsTheActiveCurveAndTheProjectSheetTheCurvesInUse)
{
    // Index 2 has points but lies outside the two curves in use. The curve sheet shows it all the
    // same because it is active; the project sheet goes by the count and ignores the active curve.
    Project project = WithCurves(2, {2, 3, 4});
    EXPECT_EQ(SheetCurves(project, PrintSheet::Curve, 2), QList<int>{2});
    EXPECT_EQ(SheetCurves(project, PrintSheet::Project, 2), (QList<int>{0, 1}));
    project.curve_count = 1;
    EXPECT_EQ(SheetCurves(project, PrintSheet::Project, 2), QList<int>{0});
}
