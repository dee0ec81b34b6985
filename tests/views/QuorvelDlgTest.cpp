// The main window driven as a user would, headless: the model it edits is
// checked, and a screenshot is kept for a person to look at.
#include "LimitLine.h"
#include "PortChoice.h"
#include "WindowFixture.h"
#include "WindowTexts.h"

#include <gtest/gtest.h>
#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QSignalSpy>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;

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
    EXPECT_TRUE(window->editor().model().view().isVisible(0));
    EXPECT_FALSE(window->editor().model().isModified());
}

TEST_F(MainWindowTest, qtsOwnButtonsSpeakTheWindowsLanguage)
{
    const auto buttons = [] {
        QMessageBox box(QMessageBox::Warning, QString(), QString(),
                        QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
        return QStringList{box.button(QMessageBox::Yes)->text(),
                           box.button(QMessageBox::No)->text(),
                           box.button(QMessageBox::Cancel)->text()};
    };
    window->setLanguage(2);
    EXPECT_EQ(buttons(), (QStringList{u"&Ja"_s, u"&Nein"_s, u"Abbrechen"_s}));
    window->setLanguage(4);
    EXPECT_EQ(buttons().at(0), u"&S\u00ec"_s);
    window->setLanguage(0);
    EXPECT_EQ(buttons(), (QStringList{u"&Yes"_s, u"&No"_s, u"Cancel"_s}));
}

TEST_F(MainWindowTest, noLimiterAndAnUntitledProjectReadInTheWindowsLanguage)
{
    chooseEngine(QStringLiteral("Valmora"), QStringLiteral("Sprint 125"));
    window->setLanguage(4);
    SetUpDocument(window->editor(), [&](Project& d) {
        d.curves[0].limiter = u"none"_s;
    });                     // as an English file brings it
    window->setLanguage(4); // shown again
    QStringList labels;
    for (const QLabel* label : graph()->findChildren<QLabel*>())
        labels << label->text();
    EXPECT_TRUE(labels.contains(u"Nessuno"_s));
    EXPECT_FALSE(labels.contains(u"none"_s));
    EXPECT_EQ(project().curves[0].limiter, u"none"_s); // the project keeps what it was given
    EXPECT_TRUE(window->windowTitle().contains(u"Nuovo Progetto.tbp"_s))
        << window->windowTitle().toStdString();
    window->setLanguage(0);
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
    const std::vector<CurvePoint>& points = project().curves[0].points;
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
    EXPECT_TRUE(window->editor().model().isModified());
    // The insert and the whole drag are one step.
    EXPECT_EQ(window->editor().model().undoStack().count(), 1);
    EXPECT_EQ(window->editor().model().undoName(window->editor().state().texts().steps),
              QStringLiteral("Insert point"));

    // A right click on the point removes it again.
    QTest::mouseMove(graph(), pixel(points[1].rpm, points[1].advance));
    QTest::mouseClick(graph(), Qt::RightButton, {}, pixel(points[1].rpm, points[1].advance));
    EXPECT_EQ(points.size(), 2u);
    EXPECT_EQ(window->editor().model().undoName(window->editor().state().texts().steps),
              QStringLiteral("Delete point"));

    // Below the digital start the ignition point is fixed: a click changes nothing.
    QTest::mouseMove(graph(), pixel(400, 10));
    QTest::mouseClick(graph(), Qt::LeftButton, {}, pixel(400, 10));
    EXPECT_EQ(points.size(), 2u);

    // Undo brings the point back, redo removes it again.
    window->editor().model().undo();
    EXPECT_EQ(project().curves[0].points.size(), 3u);
    window->editor().model().redo();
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

// Ctrl+S keeps a project that has a file in that file, without the file
// dialog and its "Replace?" question.
TEST_F(MainWindowTest, ctrlSSavesAProjectWithAFileInPlace)
{
    const QString path = dir.filePath(QStringLiteral("trail.tbp"));
    WriteFile(path, "motornr = 215\r\ncurve_count = 1\r\n");
    ASSERT_EQ(window->editor().files().open(path), OpenResult::Opened);
    window->editor().run(OptionCommands::setCurveCount(2));
    ASSERT_TRUE(window->editor().model().isModified());
    QTest::keyClick(window.get(), Qt::Key_S, Qt::ControlModifier);
    EXPECT_FALSE(window->editor().model().isModified());
    EXPECT_TRUE(ReadFile(path).contains("curve_count = 2")) << ReadFile(path).constData();
}

// Send Data, Get Data and Get Settings are menu items with their keys too.
TEST_F(MainWindowTest, theLinkCommandsAreReachableFromTheKeyboard)
{
    QStringList found;
    for (const QAction* action : window->optionsMenu()->actions()) {
        if (!action->shortcut().isEmpty())
            found << action->text() + QLatin1Char(' ') + action->shortcut().toString();
    }
    EXPECT_EQ(found, (QStringList{QStringLiteral("Send Data F5"), QStringLiteral("Get Data F6"),
                                  QStringLiteral("Get Settings F7")}));
}

TEST_F(MainWindowTest, portsAndDisplayOptionsAreCheckedByPosition)
{
    QMenu* options = window->optionsMenu();
    QMenu* ports = options->actions().at(0)->menu();
    QMenu* display = options->actions().at(1)->menu();
    ASSERT_TRUE(ports && display);
    ports->actions().at(4)->trigger(); // COM 3
    ports->actions().at(7)->trigger(); // USB
    EXPECT_EQ(window->editor().state().portChoice(), 10);
    for (int position : {2, 3, 4, 5})
        EXPECT_FALSE(ports->actions().at(position)->isChecked()) << position;
    EXPECT_TRUE(ports->actions().at(7)->isChecked());

    // After USB, the unit in memory: one click away for a user without hardware.
    QAction* simulated = ports->actions().at(9);
    EXPECT_EQ(simulated->text(), QStringLiteral("Simulated unit"));
    simulated->trigger();
    EXPECT_EQ(window->editor().state().portChoice(), kPortSimulated);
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
    window->apply([this] { window->editor().run(OptionCommands::setCurveCount(6)); });
    ASSERT_TRUE(window->editor().model().isModified());
    EXPECT_TRUE(window->windowTitle().endsWith(QStringLiteral(" *")));

    sink.threeWayAnswer = MessageSink::Answer::Cancel;
    window->newProject();
    EXPECT_EQ(project().curve_count, 6); // kept
    EXPECT_EQ(sink.questions.size(), 1u);

    sink.threeWayAnswer = MessageSink::Answer::No;
    window->newProject();
    EXPECT_EQ(project().curve_count, 2);
    EXPECT_FALSE(window->editor().model().isModified());
}

TEST_F(MainWindowTest, savingAndOpeningAProjectKeepsItAndClearsTheMark)
{
    chooseEngine(QStringLiteral("Santerra"), QStringLiteral("Dune 350"));
    window->apply([this] {
        window->editor().run(
            CurveCommands::stepLimiter(0, -1, window->editor().state().noneWord()));
    });
    const QString path = docs() + QStringLiteral("dune.tbp");
    ASSERT_TRUE(window->saveProject(path));
    EXPECT_FALSE(window->editor().model().isModified());
    EXPECT_TRUE(window->windowTitle().startsWith(QStringLiteral("Quorvel 1.0 - dune.tbp")));
    window->newProject();
    window->openProject(path);
    EXPECT_EQ(project().engine_name, QStringLiteral("Dune 350"));
    EXPECT_EQ(project().curves[0].limiter, QStringLiteral("15900"));
}

TEST_F(MainWindowTest, aLinkCommandWithoutAPortIsRefused)
{
    window->requestLink(LinkAction::Send);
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
        e.run(OptionCommands::setCurveCount(2));
        SetUpDocument(window->editor(), [&](Project& d) {
            d.curves[0].points = {{0, 8}, {2400, 8}, {5000, 22}, {9000, 31}, {16000, 29}};
        });
        SetUpDocument(window->editor(),
                      [&](Project& d) { d.curves[0].limiter = QStringLiteral("12500"); });
        SetUpDocument(window->editor(), [&](Project& d) {
            d.curves[1].points = {{0, 6}, {2400, 6}, {6000, 18}, {16000, 20}};
        });
        e.model().choose(ActivateCurve(0));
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

// The File menu of each language: the first items, the export, undo and
// recent items added after Print Curve, and Exit (German without a
// separator before it); "-" stands for a separator.
TEST_F(MainWindowTest, theFileMenuOfEachLanguage)
{
    struct Case
    {
        int language;
        QStringList items;
    };
    const QString sep = QStringLiteral("-");
    const Case cases[] = {
        {0,
         {u"&New Project"_s, u"&Open Project"_s, u"&Save Project"_s, sep, u"Print Project"_s, sep,
          u"Open Curve"_s, u"Save Curve"_s, u"Import curve..."_s, sep, u"Print Curve"_s,
          u"Export Curve PDF..."_s, u"Export Project PDF..."_s, sep, u"Undo"_s, u"Redo"_s,
          u"Recent projects"_s, sep, u"E&xit"_s}},
        {1,
         {u"&Nieuw Project"_s, u"Project &Openen"_s, u"Project Op&slaan"_s, sep,
          u"&Print Project"_s, sep, u"Curve Openen"_s, u"Curve Opslaan"_s, u"Curve importeren..."_s,
          sep, u"Print Curve"_s, u"Curve als PDF exporteren..."_s,
          u"Project als PDF exporteren..."_s, sep, u"Ongedaan maken"_s, u"Opnieuw"_s,
          u"Recente projecten"_s, sep, u"&Sluiten"_s}},
        {2,
         {u"&Neues Projekt"_s, u"&Projekt öffnen"_s, u"Projekt &Speichern"_s, sep,
          u"Projekt &Drucken"_s, sep, u"Kurve öffnen"_s, u"Kurve Speichern"_s,
          u"Kurve importieren..."_s, sep, u"Kurve Drucken"_s, u"Kurve als PDF exportieren..."_s,
          u"Projekt als PDF exportieren..."_s, sep, u"Rückgängig"_s, u"Wiederholen"_s,
          u"Letzte Projekte"_s, u"&Ende"_s}},
        {3,
         {u"&Nouveau Projet"_s, u"&Ouvre Projet"_s, u"&Sauve Projet"_s, sep, u"&Imprime Projet"_s,
          sep, u"Ouvre Courbe"_s, u"Sauve Courbe"_s, u"Importer une courbe..."_s, sep,
          u"Imprime Courbe"_s, u"Exporter la courbe en PDF..."_s, u"Exporter le projet en PDF..."_s,
          sep, u"Annuler"_s, u"Rétablir"_s, u"Projets récents"_s, sep, u"&Fermer"_s}},
        {4,
         {u"&Nuovo Progetto"_s, u"&Apri Progetto"_s, u"&Salva Progetto"_s, sep,
          u"Stampa &Progetto"_s, sep, u"Apri Curva"_s, u"Salva Curva"_s, u"Importa curva..."_s, sep,
          u"Stampa Curva"_s, u"Esporta curva in PDF..."_s, u"Esporta progetto in PDF..."_s, sep,
          u"Annulla"_s, u"Ripeti"_s, u"Progetti recenti"_s, sep, u"&Esci"_s}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.language);
        window->setLanguage(c.language);
        QStringList items;
        for (const QAction* action : window->menuBar()->actions().at(0)->menu()->actions())
            items << (action->isSeparator() ? sep : action->text());
        EXPECT_EQ(items, c.items);
    }
}

// The headings of the Options submenus are greyed where the language's menus
// grey them; German and Italian leave them enabled.
TEST_F(MainWindowTest, submenuHeadingsAreGreyedByLanguage)
{
    for (int language = 0; language < 5; ++language) {
        SCOPED_TRACE(language);
        window->setLanguage(language);
        const bool enabled = language == 2 || language == 4;
        for (const QAction* submenu : window->optionsMenu()->actions()) {
            if (!submenu->menu() || submenu->menu()->actions().size() < 2 ||
                !submenu->menu()->actions().at(1)->isSeparator())
                continue; // the Language submenu has no heading
            EXPECT_EQ(submenu->menu()->actions().at(0)->isEnabled(), enabled)
                << submenu->text().toStdString();
        }
    }
}

TEST_F(MainWindowTest, theLinkItemsOfTheOptionsMenuSpeakEachLanguage)
{
    const char* const verify[] = {"Verify after sending", "Controleren na verzenden",
                                  "Nach dem Senden pr\u00fcfen", "V\u00e9rifier apr\u00e8s l'envoi",
                                  "Verifica dopo l'invio"};
    for (int language = 0; language < 5; ++language) {
        window->setLanguage(language);
        QStringList texts;
        for (const QAction* action : window->optionsMenu()->actions())
            texts << action->text();
        EXPECT_TRUE(texts.contains(QString::fromUtf8(verify[language])))
            << texts.join(QLatin1Char('|')).toStdString();
    }
}

// Cancel in the save question of an engine change keeps the project, and
// the lists show its brand and engine again, not the brand looked at.
TEST_F(MainWindowTest, cancellingAnEngineChangeShowsTheProjectsEngineAgain)
{
    chooseEngine(QStringLiteral("Orvik"), QStringLiteral("Trail 200"));
    window->apply([this] { window->editor().run(OptionCommands::setCurveCount(6)); });
    sink.threeWayAnswer = MessageSink::Answer::Cancel;
    chooseEngine(QStringLiteral("Valmora"), QStringLiteral("Sprint 125"));
    EXPECT_EQ(project().curve_count, 6);
    EXPECT_EQ(project().brand_name, QStringLiteral("Orvik"));
    EXPECT_EQ(combo(0)->currentText(), QStringLiteral("Orvik"));
    EXPECT_EQ(combo(1)->currentText(), QStringLiteral("Trail 200"));
    // A project never saved is named, never left as a gap in the question.
    ASSERT_EQ(sink.questions.size(), 1u);
    EXPECT_FALSE(sink.questions[0].text.contains(QStringLiteral("  ")))
        << sink.questions[0].text.toStdString();
}

// The band keeps its place and size; the graph takes what the window gains
// and keeps a usable plot at the least size.
TEST_F(MainWindowTest, resizingGivesTheGraphTheSpaceAndKeepsTheBand)
{
    const QWidget* adjust = window->findChild<QLineEdit*>();
    ASSERT_NE(adjust, nullptr);
    const QRect bandControl = adjust->geometry();
    struct Case
    {
        const char* name;
        QSize size;
    };
    const Case cases[] = {{"least", QSize(1, 1)}, {"large", QSize(3000, 2000)}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        window->resize(c.size);
        QCoreApplication::processEvents();
        EXPECT_EQ(adjust->geometry(), bandControl);
        const GraphLayout& layout = graph()->layout();
        const PlotMapping m =
            PlotMapping::For(layout.graphFrame, project().max_rpm,
                             ScaleTop(project(), window->editor().model().activeCurve()));
        EXPECT_FALSE(m.tooSmall()) << m.plotWidth << " x " << m.plotHeight;
        EXPECT_GE(layout.readoutArea.top(), graph()->graphTop() - 3);
        EXPECT_EQ(layout.graphFrame.right() + 1, graph()->width() - 5);
        EXPECT_EQ(layout.graphFrame.bottom() + 1, graph()->height() - kFrameBottomMargin);
    }
    // Every control of the band lies above the graph.
    for (const QWidget* child : graph()->findChildren<QWidget*>())
        EXPECT_LE(child->geometry().bottom(), graph()->graphTop())
            << child->metaObject()->className();
}

// "x1000 rpm" at the graph's foot touched the window's bottom edge.
TEST_F(MainWindowTest, nothingOfTheGraphTouchesTheWindowsBottomEdge)
{
    window->resize(1280, 800);
    endLogo();
    QCoreApplication::processEvents();
    const QImage image = graph()->grab().toImage();
    const QRgb background = image.pixel(0, image.height() - 1);
    int lowestInk = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (image.pixel(x, y) != background)
                lowestInk = y;
        }
    }
    EXPECT_LE(lowestInk, image.height() - 1 - 3) << "three pixels of air at least";
}

// The window opens within the screen's available area, unless the band and
// a usable graph need more (the test screen is 800 x 600).
TEST_F(MainWindowTest, opensWithinTheScreen)
{
    const QSize available = window->screen()->availableGeometry().size();
    const QSize least = window->minimumSizeHint();
    EXPECT_LE(window->width(), std::max(available.width(), least.width()));
    EXPECT_LE(window->height(), std::max(available.height(), least.height()));
    EXPECT_GE(window->width(), least.width());
    EXPECT_GE(window->height(), least.height());
}

// The band's buttons as low as their text (Reset, and its words in the other
// languages) label it in the button's whole height: the Windows styles' room
// inside the frame would cut the letters' tops and feet.
TEST_F(MainWindowTest, theBandsLowButtonsLabelInTheirWholeHeight)
{
    int low = 0;
    for (const QPushButton* button : graph()->findChildren<QPushButton*>()) {
        if (button->height() > button->fontMetrics().height() + 2)
            continue;
        ++low;
        QStyleOptionButton option;
        option.initFrom(button);
        option.text = button->text();
        const QRect label =
            button->style()->subElementRect(QStyle::SE_PushButtonContents, &option, button);
        EXPECT_GE(label.height(), button->height()) << button->text().toStdString();
    }
    EXPECT_GE(low, 4); // the Dorod Ora rows' four
}

// A band wider than the window (large fonts, a small screen) puts Project
// Info below the other controls instead of scrolling it out of view, where
// the window is tall enough to leave the graph a usable height; else, or in a
// window narrower than that, it scrolls sideways. The graph always starts
// below the band, and every control can be brought into view.
TEST_F(MainWindowTest, aBandWiderThanTheWindowWrapsProjectInfoBelowTheOtherControls)
{
    auto* scroll = graph()->findChild<QScrollArea*>();
    ASSERT_NE(scroll, nullptr);
    const QWidget* pane = scroll->widget();
    const QWidget* brands = pane->findChild<QComboBox*>(); // Project Info's top
    const QWidget* adjust = pane->findChild<QLineEdit*>(); // the curve rows' foot
    const auto everyControlCanBeShown = [&] {
        for (QWidget* control : pane->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
            scroll->ensureWidgetVisible(control, 0, 0);
            const QRect shown(control->mapTo(scroll->viewport(), QPoint()), control->size());
            EXPECT_TRUE(scroll->viewport()->rect().contains(shown))
                << control->metaObject()->className() << " at " << control->x();
        }
    };
    struct Case
    {
        const char* name;
        QSize size;
        bool wrapped;
        bool scrolls;
    };
    const Case cases[] = {
        {"narrow and tall", {700, 1000}, true, false},
        {"narrow and low: the graph keeps its height", {700, 500}, false, true},
        {"wide", {2500, 700}, false, false},
        {"narrower than the wrapped band", {300, 1000}, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        window->resize(c.size);
        QCoreApplication::processEvents();
        // No window is narrower than the curve rows above a usable plot
        // (560 px), and the wrapped band is wider than that only in a font
        // with larger dialog units than the base ones (DejaVu's): in
        // Windows' metrics the narrowest window holds it whole.
        const bool scrolls = c.scrolls && (!c.wrapped || pane->width() > window->width());
        EXPECT_EQ(scroll->horizontalScrollBar()->isVisible(), scrolls);
        EXPECT_EQ(brands->y() > adjust->geometry().bottom(), c.wrapped);
        EXPECT_EQ(graph()->graphTop(), scroll->geometry().bottom() + 1 + 5);
        EXPECT_GE(scroll->height(), pane->height());
        everyControlCanBeShown();
    }
}

// A file that cannot be saved is told in the window's language; an editor of
// its own, as the command-line tool has it, keeps to English in any language.
TEST_F(MainWindowTest, aFileThatCannotBeSavedIsToldInTheWindowsLanguage)
{
    struct Case
    {
        int language;
        const char* said; // after the file's path
    };
    const Case cases[] = {
        {0, " could not be saved: the folder does not exist. The file was not changed."},
        {1, " kon niet worden opgeslagen: de map bestaat niet. Het bestand is niet gewijzigd."},
        {2, " konnte nicht gespeichert werden: der Ordner existiert nicht. Die Datei wurde nicht "
            "verändert."},
        {3, " n'a pas pu être enregistré : le dossier n'existe pas. Le fichier n'a pas été "
            "modifié."},
    };
    const QString nowhere = dir.filePath(QStringLiteral("missing/p.tbp"));
    // The message names the file as the system writes paths.
    const QString named = QDir::toNativeSeparators(nowhere);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.language);
        window->setLanguage(c.language);
        sink.messages.clear();
        EXPECT_FALSE(window->editor().files().save(nowhere));
        ASSERT_EQ(sink.messages.size(), 1u);
        EXPECT_EQ(sink.messages[0].text, named + QString::fromUtf8(c.said));
    }
    AppState ownState(settings.installation);
    DocumentModel ownModel;
    ProjectEditor own(ownModel, ownState, catalogue, sink);
    own.ApplyLanguage(2);
    sink.messages.clear();
    EXPECT_FALSE(own.files().save(nowhere));
    ASSERT_EQ(sink.messages.size(), 1u);
    EXPECT_EQ(sink.messages[0].text, named + QString::fromUtf8(cases[0].said));
}

// What opening a file left out or held to a range, and a file that cannot be
// read, are told in the window's language; an editor of its own, as the
// command-line tool has it, keeps to English in any language.
TEST_F(MainWindowTest, whatAFileLeftOutOrHeldIsToldInTheWindowsLanguage)
{
    WriteFile(dir.filePath(QStringLiteral("held.tbp")),
              "motornr = 310\r\ncurve_count = 1\r\ngearing = 1\r\ngear_time = 99999\r\n"
              "spark = 0\r\nactive = curve9\r\nactive = curve1\r\ncount = 3 none\r\n"
              "0 5\r\n20000 5\r\n");
    WriteFile(dir.filePath(QStringLiteral("short.cuv")), "count = 4 none\r\n0 5\r\n16000 6\r\n");
    struct Case
    {
        int language;
        const char* notRead;   // after the project's path
        const char* held;      // after the project's path
        const char* notTaken;  // %1 the curve file's path
        const char* notOpened; // %1 the missing file's path
    };
    const Case cases[] = {
        {0, " was not read completely: there is no curve 9; curve 1 says 3 points and has 2.",
         ": values outside their ranges were changed: gear_time 99999 -> 1000; curve 1 point "
         "20000 -> 16000.",
         "The points of %1 were not taken: it says 4 points and holds 2.",
         "%1 could not be opened."},
        {2,
         " wurde nicht vollständig gelesen: es gibt keine Kurve 9; Kurve 1 nennt 3 Punkte und "
         "hat 2.",
         ": Werte außerhalb ihres Bereichs wurden geändert: gear_time 99999 -> 1000; Kurve 1 "
         "Punkt 20000 -> 16000.",
         "Die Punkte von %1 wurden nicht übernommen: sie nennt 4 Punkte und enthält 2.",
         "%1 konnte nicht geöffnet werden."},
        {4,
         " non è stato letto completamente: non esiste la curva 9; la curva 1 indica 3 punti e "
         "ne ha 2.",
         ": i valori fuori dal loro intervallo sono stati modificati: gear_time 99999 -> 1000; "
         "curva 1 punto 20000 -> 16000.",
         "I punti di %1 non sono stati acquisiti: indica 4 punti e ne contiene 2.",
         "Impossibile aprire %1."},
    };
    const QString project = QDir::toNativeSeparators(dir.filePath(QStringLiteral("held.tbp")));
    const QString curveFile = QDir::toNativeSeparators(dir.filePath(QStringLiteral("short.cuv")));
    const QString missing = QDir::toNativeSeparators(dir.filePath(QStringLiteral("missing.tbp")));
    auto told = [&](ProjectEditor& editor) {
        sink.messages.clear();
        editor.files().open(project);
        editor.files().openCurve(curveFile);
        editor.files().open(missing);
        return sink.texts();
    };
    auto expected = [&](const Case& c) {
        return QStringList{project + QString::fromUtf8(c.notRead),
                           project + QString::fromUtf8(c.held),
                           QString::fromUtf8(c.notTaken).arg(curveFile),
                           QString::fromUtf8(c.notOpened).arg(missing)};
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.language);
        window->setLanguage(c.language);
        EXPECT_EQ(told(window->editor()), expected(c));
    }
    AppState ownState(settings.installation);
    DocumentModel ownModel;
    ProjectEditor own(ownModel, ownState, catalogue, sink);
    own.ApplyLanguage(2);
    EXPECT_EQ(told(own), expected(cases[0]));
}

// The Undo and Redo items name the step in the window's language.
TEST_F(MainWindowTest, undoAndRedoNameTheStepInTheWindowsLanguage)
{
    struct Case
    {
        int language;
        const char* limiter;
        const char* curveCount;
    };
    const Case cases[] = {
        {0, "Rev limiter", "Number of curves"},
        {2, "Drehzahlbegrenzer", "Anzahl der Kurven"},
        {3, "Limiteur de régime", "Nombre de courbes"},
    };
    // The menus are built anew for each language.
    auto item = [&](const QString& start) -> QString {
        for (const QAction* action : window->menuBar()->actions().at(0)->menu()->actions())
            if (action->text().startsWith(start))
                return action->text();
        return {};
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.language);
        window->setLanguage(c.language);
        const MenuTexts& menu = MenuTextsFor(c.language);
        window->editor().run(
            CurveCommands::stepLimiter(0, -1, window->editor().state().noneWord()));
        window->editor().run(OptionCommands::setCurveCount(6));
        window->editor().run(OptionCommands::setCurveCount(2));
        window->editor().model().undo();
        EXPECT_EQ(item(menu.undo), menu.undo + u' ' + QString::fromUtf8(c.curveCount));
        EXPECT_EQ(item(menu.redo), menu.redo + u' ' + QString::fromUtf8(c.curveCount));
        window->editor().model().undo();
        EXPECT_EQ(item(menu.undo), menu.undo + u' ' + QString::fromUtf8(c.limiter));
    }
}

// What shows no text of its own (small buttons, check boxes, arrows, edits,
// lists) has a name for screen readers, in the window's language; the small
// Copy and Reset buttons also have a tip.
TEST_F(MainWindowTest, everyControlHasANameOrAText)
{
    for (int language : {0, 2}) {
        SCOPED_TRACE(language);
        window->setLanguage(language);
        for (const QWidget* widget : graph()->findChildren<QWidget*>()) {
            const auto* button = qobject_cast<const QAbstractButton*>(widget);
            const bool control = button || qobject_cast<const QLineEdit*>(widget) ||
                                 qobject_cast<const QComboBox*>(widget) ||
                                 widget->inherits("SpinArrows");
            // The dividers between the jets' columns are decoration.
            const bool divider = button && !button->isEnabled() && button->text().isEmpty() &&
                                 widget->objectName() == QStringLiteral("divider");
            if (!control || divider || (button && !button->text().isEmpty()))
                continue;
            EXPECT_FALSE(widget->accessibleName().isEmpty())
                << widget->metaObject()->className() << " at " << widget->x() << ", "
                << widget->y();
        }
    }
    int tips = 0;
    for (const QPushButton* button : graph()->findChildren<QPushButton*>())
        tips += button->toolTip().isEmpty() ? 0 : 1;
    EXPECT_EQ(tips, 12); // Copy and Reset of six rows
}
