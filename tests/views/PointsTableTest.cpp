// The points table beside the graph: its rows are the active curve's
// points, its cells edit them, its chosen rows are the graph's chosen points.
#include "PointsTable.h"
#include "WindowFixture.h"

#include <QDockWidget>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>

namespace {

class PointsTableTest : public WindowFixture
{
protected:
    void SetUp() override
    {
        WindowFixture::SetUp();
        endLogo();
        set({{0, 0}, {2000, 10}, {6000, 30}, {16000, 30}});
    }
    // New points for curve 1, shown as after any change.
    void set(std::vector<CurvePoint> points)
    {
        SetUpDocument(window->editor(),
                      [&](Project& d) { d.curves[0].points = std::move(points); });
        window->editor().model().choose(ActivateCurve(0));
        window->editor().model().clearHistory();
    }
    PointsTable* panel() { return window->pointsPanel()->table(); }
    QTableWidget* table() { return panel()->table(); }
    QString cell(int row, int column) { return table()->item(row, column)->text(); }
    void edit(int row, int column, const QString& text)
    {
        table()->item(row, column)->setText(text);
    }
    const std::vector<CurvePoint>& points() { return project().curves[0].points; }
};

} // namespace

TEST_F(PointsTableTest, theRowsFollowTheActiveCurveAndUndo)
{
    ASSERT_EQ(table()->rowCount(), 4);
    EXPECT_EQ(cell(1, 0), QStringLiteral("2000"));
    EXPECT_EQ(cell(1, 1), QStringLiteral("10.00"));
    window->editor().run(
        PointCommands::nudge(window->editor().model().activeCurve(), 1, 0, 0.25f, -1));
    EXPECT_EQ(cell(1, 1), QStringLiteral("10.25"));
    window->editor().model().undo();
    EXPECT_EQ(cell(1, 1), QStringLiteral("10.00"));
    window->editor().run(OptionCommands::setCurveCount(2));
    window->editor().model().choose(ActivateCurve(1));
    EXPECT_EQ(table()->rowCount(), 2);
}

TEST_F(PointsTableTest, aCellEditMovesThePointOrIsRefusedWithItsReason)
{
    edit(1, 0, QStringLiteral("2500"));
    edit(1, 1, QStringLiteral("12,5"));
    EXPECT_EQ(points()[1], (CurvePoint{2500, 12.5f}));
    EXPECT_EQ(window->editor().model().undoStack().count(), 2);
    EXPECT_EQ(window->editor().model().undoName(window->editor().state().texts().steps),
              QStringLiteral("Edit point"));
    EXPECT_TRUE(panel()->refusal().isEmpty());

    window->setLanguage(2);
    struct Case
    {
        int row;
        int column;
        const char* text;
        const char* reason;
        QString shown;
    };
    const Case cases[] = {
        {1, 0, "7000", "die Drehzahl muss von Punkt zu Punkt steigen", QStringLiteral("2500")},
        {2, 0, "16500", "die Drehzahl muss zwischen 0 und 16000 liegen", QStringLiteral("6000")},
        {2, 1, "95", "die Frühzündung muss zwischen -90 und 90° liegen", QStringLiteral("30.00")},
        {2, 1, "viel", "ein Wert ist keine Zahl", QStringLiteral("30.00")},
        {2, 1, "nan", "ein Wert ist keine Zahl", QStringLiteral("30.00")},
        {2, 0, "NaN", "ein Wert ist keine Zahl", QStringLiteral("6000")},
        {2, 1, "-inf", "ein Wert ist keine Zahl", QStringLiteral("30.00")},
        {2, 1, "70", "die Frühzündung muss auf oder unter der Grenzlinie liegen",
         QStringLiteral("30.00")},
        {0, 1, "3", "unter dem digitalen Start ist der Zündzeitpunkt fest", QStringLiteral("0.00")},
        {0, 0, "100", "der erste und der letzte Punkt behalten ihre Drehzahl", QStringLiteral("0")},
    };
    for (const Case& c : cases) {
        edit(c.row, c.column, QString::fromLatin1(c.text));
        EXPECT_EQ(panel()->refusal(), QString::fromUtf8(c.reason)) << c.text;
        EXPECT_EQ(cell(c.row, c.column), c.shown) << c.text;
    }
    EXPECT_EQ(window->editor().model().undoStack().count(), 2);
}

TEST_F(PointsTableTest, rowsAreAddedAndDeletedAndTheChoiceIsTheGraphs)
{
    table()->selectRow(1);
    EXPECT_EQ(window->view().selected, std::vector<int>{1});
    EXPECT_EQ(window->view().currentIndex, 1);

    panel()->findChildren<QPushButton*>().at(0)->click(); // Add point
    ASSERT_EQ(points().size(), 5u);
    EXPECT_EQ(points()[2], (CurvePoint{4000, 20}));
    EXPECT_EQ(window->view().currentIndex, 2);
    EXPECT_TRUE(table()->selectionModel()->isRowSelected(2));

    // Several rows at once, then the graph's keys move the choice.
    table()->selectionModel()->select(
        QItemSelection(table()->model()->index(1, 0), table()->model()->index(3, 1)),
        QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    EXPECT_EQ(window->view().selected, (std::vector<int>{1, 2, 3}));
    panel()->findChildren<QPushButton*>().at(1)->click(); // Delete points
    EXPECT_EQ(points(), (std::vector<CurvePoint>{{0, 0}, {16000, 30}}));
    EXPECT_EQ(window->editor().model().undoStack().count(), 2);

    window->view().selectOnly(0, 1);
    QKeyEvent tab(QEvent::KeyPress, Qt::Key_Backtab, Qt::ShiftModifier);
    QApplication::sendEvent(graph(), &tab);
    EXPECT_TRUE(table()->selectionModel()->isRowSelected(0));
    EXPECT_FALSE(table()->selectionModel()->isRowSelected(1));
}

// The chosen points are indices into the curve: after opening another
// project they would name whichever of its points had those indices.
TEST_F(PointsTableTest, anOpenedProjectStartsWithNoPointChosenAndUndoKeepsTheChoice)
{
    window->view().selectOnly(0, 2);
    window->editor().run(
        CurveCommands::stepLimiter(0, 1, window->editor().state().noneWord())); // an undoable step
    EXPECT_EQ(window->view().selected, std::vector<int>{2});
    window->editor().model().undo();
    EXPECT_EQ(window->view().selected, std::vector<int>{2});

    const QString path = dir.filePath(QStringLiteral("other.tbp"));
    WriteFile(path, QByteArray("curve_count = 2\r\n\r\nactive = curve1\r\ncount = 3 none\r\n"
                               "0 5.00\r\n8000 20.00\r\n16000 25.00\r\n"));
    ASSERT_EQ(window->editor().files().open(path), OpenResult::Opened);
    EXPECT_TRUE(window->view().selected.empty());
    EXPECT_EQ(window->view().currentIndex, -1);
}

// The same for new points of the active curve: pasted, imported or a curve file.
TEST_F(PointsTableTest, newPointsOfTheCurveStartWithNoPointChosen)
{
    const QString curveFile = dir.filePath(QStringLiteral("c.cuv"));
    WriteFile(curveFile, QByteArray("count = 3 none\r\n0 1.00\r\n9000 9.00\r\n16000 2.00\r\n"));
    const std::function<void()> replacements[] = {
        [&] {
            window->editor().run(CurveCommands::replacePoints(
                &UndoTexts::pastePoints, window->editor().model().activeCurve(),
                {{0, 1}, {4000, 3}, {9000, 9}, {16000, 2}}));
        },
        [&] { ASSERT_TRUE(window->editor().files().openCurve(curveFile)); },
    };
    for (const auto& replace : replacements) {
        window->view().selectOnly(0, 2);
        replace();
        EXPECT_TRUE(window->view().selected.empty());
        EXPECT_EQ(window->view().currentIndex, -1);
    }
}

TEST_F(PointsTableTest, thePanelIsShownByItsMenuItemAndRemembered)
{
    EXPECT_FALSE(window->pointsPanel()->isVisible());
    window->pointsPanel()->setShown(true);
    EXPECT_TRUE(window->pointsPanel()->isVisible());
    EXPECT_TRUE(ReadFile(dir.filePath(QStringLiteral("settings/user/quorvel.conf")))
                    .contains("PointsTableShown=true"));
    restart();
    window->show();
    EXPECT_TRUE(window->pointsPanel()->isVisible());
    EXPECT_EQ(table()->accessibleName(), QStringLiteral("Points of the active curve"));

    // The title bar is as narrow as the table: its title fits in every language.
    QDockWidget* dock = window->pointsPanel();
    for (int language = 0; language < 5; ++language) {
        window->setLanguage(language);
        const int need = dock->fontMetrics().horizontalAdvance(dock->windowTitle());
        EXPECT_LE(need, dock->width() - 20) << dock->windowTitle().toStdString();
    }
}

// Another project's curves, dashed in their colours with a legend, and its
// advance at each point's rpm in the table, until comparing stops.
TEST_F(PointsTableTest, aReferenceProjectIsDrawnAndTabulated)
{
    const QString other = dir.filePath(QStringLiteral("other.tbp"));
    ASSERT_TRUE(window->saveProject(other));
    set({{0, 0}, {16000, 0}});
    window->view().showPointerValues = false;
    QTest::mouseMove(graph(), QPoint(1, 1));
    // Curve 1 of the reference rises to 10 degrees at 2000 rpm; the project's lies flat.
    const QPoint onReference = pixel(1000, 5);
    const auto colourAt = [&](QPoint at) { return QColor(graph()->grab().toImage().pixel(at)); };
    const QColor before = colourAt(onReference);
    ASSERT_TRUE(window->curveTools().compareWithFile(other));
    // A dash or the gap after it: one of the three pixels along the line is drawn.
    bool drawn = false;
    for (int dx = -2; dx <= 2; ++dx)
        drawn = drawn || colourAt(pixel(1000 + dx * 10, 5)) == QColor(Qt::black);
    EXPECT_TRUE(drawn);
    EXPECT_NE(before, QColor(Qt::black));
    // The legend's white box in the plot's top left corner.
    const QPoint legend = graph()->layout().plotArea.topLeft() + QPoint(14, 14);
    EXPECT_EQ(colourAt(legend), QColor(Qt::white));

    ASSERT_EQ(table()->columnCount(), 3);
    EXPECT_EQ(table()->horizontalHeaderItem(2)->text(), QStringLiteral("other.tbp (\u00b0)"));
    InsertHalfwayInActive(window->editor(), 0);
    EXPECT_EQ(cell(1, 2), QStringLiteral("30.00")); // the reference at 8000 rpm

    window->curveTools().stopComparing();
    EXPECT_EQ(table()->columnCount(), 2);
    EXPECT_NE(colourAt(legend), QColor(Qt::white));
}
