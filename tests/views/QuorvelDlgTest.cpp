// The main window driven as a user would, headless: the model it edits is
// checked, and a screenshot is kept for a person to look at.
#include "ControlIds.h"
#include "PortChoice.h"
#include "WindowFixture.h"

#include <gtest/gtest.h>
#include <QCheckBox>
#include <QComboBox>
#include <QMenu>
#include <QMenuBar>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

namespace {

class MainWindowTest : public WindowFixture
{
};

} // namespace

TEST_F(MainWindowTest, startsWithTheBrandsAndANewProject)
{
    const QComboBox* brands = combo(0);
    QStringList items;
    for (int i = 0; i < brands->count(); ++i)
        items << brands->itemText(i);
    EXPECT_EQ(items, (QStringList{QStringLiteral("Brennholt"), QStringLiteral("Orvik"),
                                  QStringLiteral("Santerra"), QStringLiteral("Valmora")}));
    EXPECT_EQ(combo(1)->currentText(), QStringLiteral(" none"));
    EXPECT_TRUE(window->view().showLogo);
    EXPECT_TRUE(project().curves[0].visible);
    EXPECT_FALSE(window->isModified());
}

TEST_F(MainWindowTest, choosingAnEngineAppliesItAndTheGraphFollows)
{
    chooseEngine(QStringLiteral("Valmora"), QStringLiteral("Sprint 125"));
    EXPECT_EQ(project().engine_name, QStringLiteral("Sprint 125"));
    EXPECT_EQ(project().motornr, 145); // the later of two engines of that name
    EXPECT_TRUE(window->windowTitle().startsWith(QStringLiteral("Quorvel 1.0 - Untitled.tbp")));
}

TEST_F(MainWindowTest, theMouseInsertsDragsCapsAndDeletesPoints)
{
    chooseEngine(QStringLiteral("Valmora"), QStringLiteral("Sprint 125")); // digital start 800 rpm
    endLogo();
    auto& points = [this]() -> std::vector<CurvePoint>& { return project().curves[0].points; }();
    ASSERT_EQ(points.size(), 2u);

    // A click between the two points inserts one at the pointer and drags it.
    QTest::mouseMove(graph(), pixel(8000, 10));
    QTest::mousePress(graph(), Qt::LeftButton, {}, pixel(8000, 10));
    ASSERT_EQ(points.size(), 3u);
    EXPECT_NEAR(points[1].rpm, 8000, 50);
    EXPECT_NEAR(points[1].advance, 10, 0.5);
    // Dragged far above the limit line, the point stays at the limit.
    QTest::mouseMove(graph(), pixel(points[1].rpm, 34));
    QTest::mouseRelease(graph(), Qt::LeftButton, {}, pixel(points[1].rpm, 34));
    EXPECT_LE(points[1].advance, UnclampedLimitAt(project(), points[1].rpm) + 1e-4);
    EXPECT_GT(points[1].advance, 20);
    EXPECT_TRUE(window->isModified());
    // The insert and the whole drag are one step.
    EXPECT_EQ(window->undoStack().count(), 1);
    EXPECT_EQ(window->undoStack().undoText(), QStringLiteral("Insert point"));

    // A right click on the point removes it again.
    QTest::mouseMove(graph(), pixel(points[1].rpm, points[1].advance));
    QTest::mouseClick(graph(), Qt::RightButton, {}, pixel(points[1].rpm, points[1].advance));
    EXPECT_EQ(points.size(), 2u);
    EXPECT_EQ(window->undoStack().undoText(), QStringLiteral("Delete point"));

    // Below the digital start the ignition point is fixed: a click changes nothing.
    QTest::mouseMove(graph(), pixel(400, 10));
    QTest::mouseClick(graph(), Qt::LeftButton, {}, pixel(400, 10));
    EXPECT_EQ(points.size(), 2u);

    // Undo brings the point back, redo removes it again.
    window->undoStack().undo();
    EXPECT_EQ(project().curves[0].points.size(), 3u);
    window->undoStack().redo();
    EXPECT_EQ(project().curves[0].points.size(), 2u);
}

TEST_F(MainWindowTest, escapeDoesNothingAndTheMotorNumberShortcutShowsIt)
{
    chooseEngine(QStringLiteral("Orvik"), QStringLiteral("Trail 200"));
    QTest::keyClick(window.get(), Qt::Key_Escape);
    EXPECT_TRUE(window->isVisible());
    sink.clear();
    QTest::keyClick(window.get(), Qt::Key_N,
                    Qt::ControlModifier | Qt::AltModifier | Qt::ShiftModifier);
    EXPECT_EQ(sink.texts(), QStringList{QStringLiteral("215")});
}

TEST_F(MainWindowTest, portsAndDisplayOptionsAreCheckedByPosition)
{
    QMenu* options = window->optionsMenu();
    QMenu* ports = options->actions().at(0)->menu();
    QMenu* display = options->actions().at(1)->menu();
    ASSERT_TRUE(ports && display);
    ports->actions().at(4)->trigger(); // COM 3
    ports->actions().at(7)->trigger(); // USB
    EXPECT_EQ(window->editor().portChoice(), 10);
    for (int position : {2, 3, 4, 5})
        EXPECT_FALSE(ports->actions().at(position)->isChecked()) << position;
    EXPECT_TRUE(ports->actions().at(7)->isChecked());

    // After USB, the unit in memory: one click away for a user without hardware.
    QAction* simulated = ports->actions().at(9);
    EXPECT_EQ(simulated->text(), QStringLiteral("Simulated unit"));
    simulated->trigger();
    EXPECT_EQ(window->editor().portChoice(), kPortSimulated);
    EXPECT_TRUE(simulated->isChecked());
    EXPECT_FALSE(ports->actions().at(7)->isChecked());
    EXPECT_EQ(ports->actions().at(10)->text(), QStringLiteral("Simulated unit file..."));

    EXPECT_FALSE(display->actions().at(2)->isChecked()); // graph background
    EXPECT_TRUE(display->actions().at(3)->isChecked());  // pointer values
    EXPECT_TRUE(display->actions().at(4)->isChecked());  // curve values
    display->actions().at(2)->trigger();
    EXPECT_TRUE(window->view().whiteBackground);
    EXPECT_TRUE(display->actions().at(2)->isChecked());
    display->actions().at(2)->trigger();
    EXPECT_FALSE(display->actions().at(2)->isChecked());
}

TEST_F(MainWindowTest, unsavedChangesAreAskedAboutBeforeTheyAreLost)
{
    chooseEngine(QStringLiteral("Orvik"), QStringLiteral("Trail 200"));
    window->apply([this] { window->editor().SetCurveCount(6); });
    ASSERT_TRUE(window->isModified());
    EXPECT_TRUE(window->windowTitle().endsWith(QStringLiteral(" *")));

    sink.threeWayAnswer = MessageSink::Answer::Cancel;
    window->newProject();
    EXPECT_EQ(project().curve_count, 6); // kept
    EXPECT_EQ(sink.questions.size(), 1u);

    sink.threeWayAnswer = MessageSink::Answer::No;
    window->newProject();
    EXPECT_EQ(project().curve_count, 2);
    EXPECT_FALSE(window->isModified());
}

TEST_F(MainWindowTest, savingAndOpeningAProjectKeepsItAndClearsTheMark)
{
    chooseEngine(QStringLiteral("Santerra"), QStringLiteral("Dune 350"));
    window->apply([this] { window->editor().StepLimiter(0, -1); });
    const QString path = docs() + QStringLiteral("dune.tbp");
    ASSERT_TRUE(window->saveProject(path));
    EXPECT_FALSE(window->isModified());
    EXPECT_TRUE(window->windowTitle().startsWith(QStringLiteral("Quorvel 1.0 - dune.tbp")));
    window->newProject();
    window->openProject(path);
    EXPECT_EQ(project().engine_name, QStringLiteral("Dune 350"));
    EXPECT_EQ(project().curves[0].limiter, QStringLiteral("15900"));
}

TEST_F(MainWindowTest, aLinkCommandWithoutAPortIsRefused)
{
    window->requestLink(1053);
    EXPECT_EQ(sink.texts(),
              QStringList{QStringLiteral(
                  "No port has been selected. Select one first and try sending again.")});
}

TEST_F(MainWindowTest, closingWritesTheStandardOptions)
{
    window->selectPort(3);
    window->close();
    EXPECT_TRUE(ReadFile(docs() + QStringLiteral("Quorvel.ini")).contains("comm_port = 3"));
}

TEST_F(MainWindowTest, aScreenshotOfADemoProject)
{
    chooseEngine(QStringLiteral("Valmora"), QStringLiteral("R\u00e9gate 300"));
    window->apply([this] {
        ProjectEditor& e = window->editor();
        e.SetCurveCount(2);
        project().curves[0].points = {{0, 8}, {2400, 8}, {5000, 22}, {9000, 31}, {16000, 29}};
        project().curves[0].limiter = QStringLiteral("12500");
        project().curves[1].points = {{0, 6}, {2400, 6}, {6000, 18}, {16000, 20}};
        e.SelectActiveCurve(0);
    });
    endLogo();
    QTest::mouseMove(graph(), pixel(7000, 20));
    const QImage shot = window->grab().toImage();
    EXPECT_FALSE(shot.isNull());
    // Kept so a person can look at the window.
    shot.save(TestImagePath(QStringLiteral("main-window.png")));
    // The axis is drawn where the layout puts it (between two grid lines).
    EXPECT_EQ(QColor(shot.pixel(graph()->mapTo(window.get(), pixel(3500, 0)))), QColor(Qt::black));
}
