// The Curve menu's tools in the window: range tools on the chosen points,
// the generator with its preview, paste and import.
#include "WindowFixture.h"

#include <QApplication>
#include <QClipboard>
#include <QDialogButtonBox>
#include <QDoubleSpinBox>
#include <QMenuBar>
#include <QPushButton>
#include <QSpinBox>
#include <QTimer>

using namespace Qt::StringLiterals;

namespace {

// Runs the Curve menu's tools on one curve of the window's project and checks the resulting
// points, the name of the undo step and the message of a refusal. Each test starts from the same
// five points with an empty undo history. The range dialog and the generator are modal and hold up
// the call that opens them, so a zero timer is queued first: it fires inside the dialog's own
// event loop, fills in the fields and closes it. Paste and import run straight through, and their
// refusals are read from the sink.
class CurveToolsTest : public WindowFixture
{
protected:
    void SetUp() override
    {
        WindowFixture::SetUp();
        endLogo();
        SetUpDocument(window->editor(), [](Project& d) {
            d.curves[0].points = {{0, 0}, {1000, 10}, {2000, 4}, {3000, 16}, {16000, 20}};
        });
        // Cleared after the points are set, so that the undo count in the tests holds only the
        // tools' own steps.
        window->editor().model().clearHistory();
    }
    const std::vector<CurvePoint>& points() { return project().curves[0].points; }
    std::vector<float> advances()
    {
        std::vector<float> a;
        for (const CurvePoint& p : points())
            a.push_back(p.advance);
        return a;
    }
    CurveTools& tools() { return window->curveTools(); }
};

} // namespace

TEST_F(CurveToolsTest, aRangeToolStartsOnTheChosenPointsAndIsOneNamedStep)
{
    // Points 1 to 3 lie at 1000, 2000 and 3000 rpm, hence the 1000 and 3000 expected in the
    // dialog.
    window->view().selected = {1, 2, 3};
    window->view().currentIndex = 1;
    window->view().selectedCurve = 0;
    // The dialog opens on the chosen points' rpm; OK applies it.
    QTimer::singleShot(0, [] {
        auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        ASSERT_TRUE(dialog);
        // The fields are told apart by their order among the dialog's children: from, then to. The
        // degrees field is a QDoubleSpinBox, which is no QSpinBox, so it does not count here.
        const auto rpms = dialog->findChildren<QSpinBox*>();
        ASSERT_EQ(rpms.size(), 2);
        EXPECT_EQ(rpms[0]->value(), 1000);
        EXPECT_EQ(rpms[1]->value(), 3000);
        EXPECT_EQ(rpms[0]->accessibleName(), QStringLiteral("From rpm"));
        dialog->findChild<QDoubleSpinBox*>()->setValue(2);
        dialog->accept();
    });
    tools().rangeTool(RangeTool::AddDegrees);
    // Only the chosen points gain the 2 degrees: 10, 4 and 16 become 12, 6 and 18, while the end
    // points keep 0 and 20.
    EXPECT_EQ(advances(), (std::vector<float>{0, 12, 6, 18, 20}));
    EXPECT_EQ(window->editor().model().undoName(window->editor().state().texts().steps),
              QStringLiteral("Add 2.00\u00b0"));

    tools().applyRangeTool(RangeTool::Smooth, {0, 0, 3000});
    EXPECT_EQ(window->editor().model().undoName(window->editor().state().texts().steps),
              QStringLiteral("Smooth"));
    EXPECT_EQ(window->editor().model().undoStack().count(), 2);
    // The step keeps no fixed wording: the same Smooth step is named from the texts of the
    // language now chosen.
    window->setLanguage(2);
    EXPECT_EQ(window->editor().model().undoName(window->editor().state().texts().steps),
              QStringLiteral("Glätten"));
}

TEST_F(CurveToolsTest, theGeneratorShowsItsCurveBeforeItIsTaken)
{
    std::vector<CurvePoint> previewed;
    QTimer::singleShot(0, [&] {
        auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        ASSERT_TRUE(dialog);
        const auto degrees = dialog->findChildren<QDoubleSpinBox*>();
        ASSERT_EQ(degrees.size(), 3);
        // A maximum above the limit line is refused with the reason.
        QPushButton* ok = dialog->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok);
        // The preview follows each change of a field at once: a refused value leaves it empty, a
        // valid one fills it again.
        degrees[1]->setValue(80);
        EXPECT_FALSE(ok->isEnabled());
        EXPECT_TRUE(window->view().preview.empty());
        degrees[1]->setValue(32);
        EXPECT_TRUE(ok->isEnabled());
        degrees[2]->setValue(4); // the retard
        // Copied before the dialog closes, because closing empties the preview.
        previewed = window->view().preview;
        dialog->accept();
    });
    // A copy, since points() refers to the live project and a reference would change along with
    // it.
    const std::vector<CurvePoint> before = points();
    tools().generate();
    // Only two fields were set: 32 is the maximum and 28 is that less the retard of 4. The other
    // values come from what the dialog opened with.
    const std::vector<CurvePoint> expected = {{0, 10}, {1500, 10}, {7000, 32}, {16000, 28}};
    EXPECT_EQ(previewed, expected);
    EXPECT_EQ(points(), expected);
    EXPECT_TRUE(window->view().preview.empty());
    EXPECT_EQ(window->editor().model().undoName(window->editor().state().texts().steps),
              QStringLiteral("Generate curve"));

    // Called off: the preview goes and the curve stays.
    QTimer::singleShot(0,
                       [] { qobject_cast<QDialog*>(QApplication::activeModalWidget())->reject(); });
    // Brings the five points back before the second run. The queued timer cannot fire yet, as no
    // event loop runs until generate() opens its dialog.
    window->editor().model().undo();
    tools().generate();
    EXPECT_EQ(points(), before);
    EXPECT_TRUE(window->view().preview.empty());
}

TEST_F(CurveToolsTest, pastedAndImportedPointsOrARefusalWithTheLine)
{
    // The heading row is skipped, and between tabs a comma is a decimal sign: 18,25 is read as
    // 18.25.
    QApplication::clipboard()->setText(
        QStringLiteral("rpm\tadvance\n0\t5\n7000\t18,25\n16000\t20\n"));
    tools().paste();
    EXPECT_EQ(points(), (std::vector<CurvePoint>{{0, 5}, {7000, 18.25f}, {16000, 20}}));
    EXPECT_EQ(window->editor().model().undoName(window->editor().state().texts().steps),
              QStringLiteral("Paste points"));

    window->setLanguage(3);
    EXPECT_FALSE(tools().pasteText("0 1\n9000 2\n8000 3\n"));
    ASSERT_EQ(sink.messages.size(), 1u);
    EXPECT_EQ(sink.messages[0].text,
              QStringLiteral("Les points n'ont pas été repris : ligne 3 : le régime doit croître "
                             "d'un point à l'autre."));
    EXPECT_EQ(points().size(), 3u);

    window->setLanguage(0);
    // Here the comma separates the columns: "0,1" is 0 rpm and 1 degree, not 0.1.
    WriteFile(dir.filePath(QStringLiteral("curve.csv")), "0,1\r\n16000,2\r\n");
    EXPECT_TRUE(tools().importCurve(dir.filePath(QStringLiteral("curve.csv"))));
    EXPECT_EQ(points(), (std::vector<CurvePoint>{{0, 1}, {16000, 2}}));
    EXPECT_EQ(window->editor().model().undoName(window->editor().state().texts().steps),
              QStringLiteral("Import curve"));
    WriteFile(dir.filePath(QStringLiteral("bad.csv")), "0,1\r\n16000,abc\r\n");
    EXPECT_FALSE(tools().importCurve(dir.filePath(QStringLiteral("bad.csv"))));
    // The last message is taken because the French one from the refused paste is still in the
    // sink.
    EXPECT_EQ(
        sink.messages.back().text,
        QStringLiteral("bad.csv: the points were not taken: line 2: a value is not a number."));
    EXPECT_EQ(points().size(), 2u);
}

TEST_F(CurveToolsTest, theCurveMenuOffersEveryToolInEachLanguage)
{
    // Reads the menu anew at each call, so it also shows the texts after a change of language. The
    // menu is found by place, as the last but one in the bar.
    const auto items = [this] {
        QStringList texts;
        const QList<QAction*> menus = window->menuBar()->actions();
        const QMenu* curve = menus.at(menus.size() - 2)->menu();
        for (const QAction* action : curve->actions())
            texts << (action->isSeparator() ? QStringLiteral("-") : action->text());
        return texts;
    };
    EXPECT_EQ(items(), (QStringList{u"Add degrees..."_s, u"Scale..."_s, u"Straight line..."_s,
                                    u"Smooth..."_s, u"-"_s, u"Generate curve..."_s, u"-"_s,
                                    u"Paste points"_s, u"-"_s, u"Compare with project file..."_s,
                                    u"Stop comparing"_s, u"-"_s, u"Points table"_s}));

    // "Stop comparing" is offered only while there is a reference.
    const QList<QAction*> menus = window->menuBar()->actions();
    QMenu* curve = menus.at(menus.size() - 2)->menu();
    // Index 10 counts the separators too, as in the list above.
    QAction* stop = curve->actions().at(10);
    // The menu is never opened here, so the signal that brings its items up to date is sent by
    // hand, and again once the reference is set.
    emit curve->aboutToShow();
    EXPECT_FALSE(stop->isEnabled());
    window->view().reference = {{{0, 5}, {16000, 5}}};
    emit curve->aboutToShow();
    EXPECT_TRUE(stop->isEnabled());
    stop->trigger();
    EXPECT_TRUE(window->view().reference.empty());

    window->setLanguage(4);
    EXPECT_EQ(items().first(), QStringLiteral("Aggiungi gradi..."));
    EXPECT_EQ(items().last(), QStringLiteral("Tabella dei punti"));
}
