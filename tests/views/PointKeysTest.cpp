// The chosen point of the active curve: chosen by a click or Tab, moved,
// inserted and deleted by keys, shown and spoken.
#include "PointKeys.h"
#include "WindowFixture.h"

#include <QAccessible>

// Runs PointKeyFor alone, with no window. The fixture tests below check what the graph does with
// the result.
TEST(PointKeyTable, eachKeyWithAndWithoutShift)
{
    struct Case
    {
        int key;
        Qt::KeyboardModifiers modifiers;
        PointKey::Action action;
        float rpmStep;
        float advanceStep;
    };
    const Qt::KeyboardModifiers none;
    // Without Shift an arrow steps 50 rpm or 0.25 degrees, with Shift 500 rpm or 1 degree. The
    // keypad modifier must change nothing, alone or beside Shift, while Control turns an arrow
    // into None. Qt reports Shift+Tab as Key_Backtab, which is why that row carries Shift.
    const Case cases[] = {
        {Qt::Key_Left, none, PointKey::Move, -50, 0},
        {Qt::Key_Left, Qt::ShiftModifier, PointKey::Move, -500, 0},
        {Qt::Key_Right, none, PointKey::Move, 50, 0},
        {Qt::Key_Right, Qt::ShiftModifier, PointKey::Move, 500, 0},
        {Qt::Key_Up, none, PointKey::Move, 0, 0.25f},
        {Qt::Key_Up, Qt::ShiftModifier, PointKey::Move, 0, 1},
        {Qt::Key_Down, Qt::KeypadModifier, PointKey::Move, 0, -0.25f},
        {Qt::Key_Down, Qt::ShiftModifier | Qt::KeypadModifier, PointKey::Move, 0, -1},
        {Qt::Key_Delete, none, PointKey::Delete, 0, 0},
        {Qt::Key_Insert, none, PointKey::Insert, 0, 0},
        {Qt::Key_Tab, none, PointKey::Next, 0, 0},
        {Qt::Key_Backtab, Qt::ShiftModifier, PointKey::Previous, 0, 0},
        {Qt::Key_Left, Qt::ControlModifier, PointKey::None, 0, 0}, // the menus' keys
        {Qt::Key_A, none, PointKey::None, 0, 0},
    };
    for (const Case& c : cases) {
        const PointKey k = PointKeyFor(c.key, c.modifiers);
        // The steps can be compared exactly because 0.25 and the whole numbers have exact float
        // values. Rows that don't move must give zero for both steps.
        EXPECT_EQ(k.action, c.action) << c.key;
        EXPECT_EQ(k.rpmStep, c.rpmStep) << c.key;
        EXPECT_EQ(k.advanceStep, c.advanceStep) << c.key;
    }
}

namespace {

class PointKeysTest : public WindowFixture
{
protected:
    // Looked up anew at every call, so a check after an edit or an undo reads the current points.
    // Don't hold a reference to one element across an insert, which can move the vector's storage.
    const std::vector<CurvePoint>& points() { return project().curves[0].points; }
    void press(int key, Qt::KeyboardModifiers modifiers = {}, bool autoRepeat = false)
    {
        // Sent straight to the graph and handled before sendEvent returns, so a check may follow
        // at once and the graph need not have the focus. autoRepeat marks the event as coming from
        // a key held down.
        QKeyEvent event(QEvent::KeyPress, key, modifiers, QString(), autoRepeat);
        QApplication::sendEvent(graph(), &event);
    }
    // A click on point `index`, which chooses it.
    void clickPoint(int index)
    {
        // A copy, so the move and the click aim at the same pixel whatever their handling does to
        // the vector.
        const CurvePoint p = points()[std::size_t(index)];
        QTest::mouseMove(graph(), pixel(p.rpm, p.advance));
        QTest::mouseClick(graph(), Qt::LeftButton, {}, pixel(p.rpm, p.advance));
    }
};

} // namespace

TEST_F(PointKeysTest, aClickedPointIsMovedByTheKeysOneStepAPress)
{
    chooseEngine(QStringLiteral("Valmora"), QStringLiteral("Sprint 125"));
    endLogo();
    SetUpDocument(window->editor(), [](Project& d) {
        d.curves[0].points = {{0, 0}, {5000, 10}, {7000, 12}, {16000, 12}};
    });
    window->editor().model().clearHistory();
    clickPoint(1);
    ASSERT_EQ(window->view().currentIndex, 1);
    // Read back rather than taken as 10, so the checks below hold whatever advance the click left.
    const float clicked = points()[1].advance;
    // Cleared again after the click, so the count below holds only the steps made by keys.
    window->editor().model().clearHistory();

    press(Qt::Key_Right);
    press(Qt::Key_Up, Qt::ShiftModifier);
    press(Qt::Key_Up, Qt::ShiftModifier, true); // held: the same step
    EXPECT_EQ(points()[1], (CurvePoint{5050, clicked + 2}));
    // Three presses make two steps: Right is one, and the held Up joins the Up before it.
    EXPECT_EQ(window->editor().model().undoStack().count(), 2);
    EXPECT_EQ(window->view().pointerRpm, 5050.0f); // the read-out shows the point
    // The spoken numbers start at 1, so index 1 is read as point 2.
    EXPECT_EQ(graph()->accessibleDescription(),
              QStringLiteral("Curve 1, point 2 of 4: 5050 rpm, %1 degrees")
                  .arg(QString::number(clicked + 2, 'f', 2)));

    // It stops short of its neighbour.
    for (int i = 0; i < 6; ++i)
        press(Qt::Key_Right, Qt::ShiftModifier);
    // Six steps of 500 from 5050 would reach 8050, past the neighbour at 7000. The point stops 1
    // rpm below it, so the rpm still rises from point to point.
    EXPECT_EQ(points()[1].rpm, 6999.0f);

    // Tab chooses the next point, Insert adds one halfway, Delete removes it.
    press(Qt::Key_Tab);
    EXPECT_EQ(window->view().currentIndex, 2);
    press(Qt::Key_Insert);
    ASSERT_EQ(points().size(), 5u);
    // Halfway between the chosen point and the next: (7000 + 16000) / 2 = 11500. The new point
    // takes index 3 and becomes the chosen one.
    EXPECT_EQ(points()[3].rpm, 11500.0f);
    EXPECT_EQ(window->view().currentIndex, 3);
    EXPECT_EQ(window->editor().model().undoName(window->editor().state().texts().steps),
              QStringLiteral("Insert point"));
    press(Qt::Key_Delete);
    EXPECT_EQ(points().size(), 4u);
    // With the chosen point gone, the choice falls back to the one before it.
    EXPECT_EQ(window->view().currentIndex, 2);

    // Undo keeps the choice where it still fits.
    window->editor().model().undo();
    // The first undo brings the deleted point back, giving five, and this one takes the insert
    // back, giving four. Index 2 exists throughout, so it stays chosen.
    window->editor().model().undo();
    EXPECT_EQ(points().size(), 4u);
    EXPECT_EQ(window->view().currentIndex, 2);
}

TEST_F(PointKeysTest, tabLeavesTheGraphPastTheLastPointAndTheEndsStay)
{
    endLogo();
    SetUpDocument(window->editor(), [](Project& d) { d.curves[0].points = {{0, 0}, {16000, 5}}; });
    graph()->setFocus();
    press(Qt::Key_Tab);
    EXPECT_EQ(window->view().currentIndex, 0);
    press(Qt::Key_Right, Qt::ShiftModifier);
    press(Qt::Key_Delete);
    // Both points are ends: Shift+Right may not change the first one's rpm, and Delete may not
    // remove it.
    EXPECT_EQ(points(), (std::vector<CurvePoint>{{0, 0}, {16000, 5}}));
    press(Qt::Key_Tab);
    press(Qt::Key_Up, Qt::ShiftModifier);
    // An end keeps its rpm but can still move in advance: 5 + 1 = 6.
    EXPECT_EQ(points()[1], (CurvePoint{16000, 6}));
    // Past the last point Tab is the window's again: the focus moves on.
    press(Qt::Key_Tab);
    // The index stays at the last point and does not wrap round to 0.
    EXPECT_EQ(window->view().currentIndex, 1);
}

TEST_F(PointKeysTest, theChosenPointWearsARing)
{
    endLogo();
    SetUpDocument(window->editor(), [](Project& d) {
        d.curves[0].points = {{0, 0}, {8000, 10}, {16000, 10}};
    });
    window->view().showPointerValues = false;
    QTest::mouseMove(graph(), QPoint(1, 1)); // away from the plot: no hover ring
    const QPoint centre = pixel(8000, 10);
    // Draws the graph afresh at each call and reads the pixel 7 above the point. The curve rises
    // to the point and runs level after it, so its line stays clear of that pixel.
    const auto ringPixel = [&] {
        return QColor(graph()->grab().toImage().pixel(centre + QPoint(0, -7)));
    };
    // Read before anything is chosen: if the pixel were black already, finding black later would
    // prove nothing about the ring.
    const QColor without = ringPixel();
    window->view().selectOnly(0, 1);
    // selectOnly changes the view directly, so the graph is told of it here.
    graph()->selectionChanged();
    EXPECT_EQ(ringPixel(), QColor(Qt::black));
    EXPECT_NE(without, QColor(Qt::black));
}
