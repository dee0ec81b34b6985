// What the compare dialog shows of a unit whose timing tables differ from the
// project: the unit's table entries as they are, in the graph and in words.
#include "CompareDialog.h"
#include "Conversion.h"
#include "CurveColours.h"
#include "GetDataDialog.h"
#include "GraphGeometry.h"
#include "LinkDialog.h"
#include "Ports.h"
#include "Protocol.h"
#include "SendDialog.h"
#include "WindowFixture.h"

#include <QImage>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTableWidget>

namespace {

class CompareGraphTest : public WindowFixture
{
protected:
    void SetUp() override
    {
        WindowFixture::SetUp();
        window->selectPort(kPortSimulated);
        chooseEngine(QStringLiteral("Orvik"), QStringLiteral("Trail 200"));
        SetUpDocument(window->editor(), [&](Project& d) {
            d.curves[1].points = {{0, 5}, {6000, 20}, {16000, 18}};
        });
    }

    // A compare against the simulated unit whose curve 2 holds the table of
    // a flat `advance` in its first `entries` entries (from 550 rpm up),
    // whatever it is sent.
    void compareWithUnitHolding(CCompareDlg& dialog, int entries, float advance)
    {
        UnitConfig unit;
        unit.motorNr = 215;
        unit.curveCount = 6;
        unit.powerJets = 2;
        Project flat = project();
        flat.curves[1].points = {{0, advance}, {16000, advance}};
        for (int j = 0; j < entries; ++j)
            unit.stuckRegisters[Reg::kTableFirst + Reg::kTableLength + j] = TableValue(flat, 1, j);
        workshop->simulated() = UnitSimulator(unit);
        int programmed = 0;
        {
            CProgDlg send(window->linkContext(), sink, &programmed);
            QSignalSpy sent(&send, &LinkDialog::runFinished);
            send.start();
            ASSERT_TRUE(sent.wait(20000));
        }
        QSignalSpy compared(&dialog, &LinkDialog::runFinished);
        dialog.compare();
        ASSERT_TRUE(compared.wait(20000));
    }
};

} // namespace

// Below the digital start a unit's curve used to be drawn flattened as Set
// Data rebuilds it: the table listed differences the graph did not show.
TEST_F(CompareGraphTest, aDifferenceBelowTheDigitalStartIsDrawn)
{
    const int digitalStart = int(project().expert.digital_start_rpm);
    ASSERT_GE(digitalStart, 800);
    const int below = (digitalStart - kTableBaseRpm) / 50; // entries 550 rpm to the digital start
    CCompareDlg dialog(window->linkContext(), sink);
    compareWithUnitHolding(dialog, below, 25.0f);
    ASSERT_EQ(dialog.table()->rowCount(), below);
    ASSERT_FALSE(dialog.graph()->isHidden());

    dialog.graph()->resize(640, 360);
    const QImage image = dialog.graph()->grab().toImage();
    image.save(TestImagePath(QStringLiteral("compare-below-digital-start.png")));
    // The project's curve 2 stays below 9 degrees there; the unit's is far above.
    const PlotMapping m = PlotMapping::For(
        image.rect(), kMaxRpm, ScaleTop(project(), window->editor().model().activeCurve()));
    const int above = m.toClient(0, m.y(12.0)).y();
    int unitPixels = 0;
    for (int x = m.toClient(m.x(600), 0).x(); x < m.toClient(m.x(digitalStart - 100), 0).x(); ++x) {
        for (int y = 0; y < above; ++y)
            unitPixels += image.pixelColor(x, y) == CurveColour(1) ? 1 : 0;
    }
    EXPECT_GT(unitPixels, 10);
}

TEST_F(CompareGraphTest, theMeaningOfATableRegisterGivesBothAdvances)
{
    CCompareDlg dialog(window->linkContext(), sink);
    compareWithUnitHolding(dialog, 1, 25.0f);
    ASSERT_EQ(dialog.table()->rowCount(), 1);
    const QString meaning = dialog.table()->item(0, 3)->text();
    const QRegularExpression form(
        QStringLiteral("^curve 2 at 550 rpm: project (\\d+\\.\\d\\d)°, unit (\\d+\\.\\d\\d)°$"));
    const auto match = form.match(meaning);
    ASSERT_TRUE(match.hasMatch()) << meaning.toStdString();
    // The project's 6.38 degrees at 550 rpm and the unit's 25, within a timer count.
    EXPECT_NEAR(match.captured(1).toDouble(), 5.0 + 15.0 * 550 / 6000, 0.1);
    EXPECT_NEAR(match.captured(2).toDouble(), 25.0, 0.1);
}

// Set Data rebuilds the curves; the read-back dialog then says by how much
// the project differs from the unit, in as many table values as a compare
// of the two finds.
TEST_F(CompareGraphTest, setDataSaysHowFarTheNewProjectIsFromTheUnit)
{
    SetUpDocument(window->editor(), [](Project& d) {
        d.curves[0].points = {{0, 3},        {1700, 9.3f},   {3100, 14.1f}, {5200, 22.7f},
                              {7300, 27.9f}, {11000, 24.2f}, {16000, 19.6f}};
    });
    CCompareDlg sent(window->linkContext(), sink);
    compareWithUnitHolding(sent, 0, 0.0f); // a send of this project, then a compare
    CGettingsDlg read(window->linkContext(), sink);
    QSignalSpy finished(&read, &LinkDialog::runFinished);
    read.get();
    ASSERT_TRUE(finished.wait(20000));
    read.set();
    const QRegularExpression said(QStringLiteral(
        "The project differs from the unit in (\\d+) table values, by up to (\\d+\\.\\d)°"));
    const auto match = said.match(read.reportText());
    ASSERT_TRUE(match.hasMatch()) << read.reportText().toStdString();
    EXPECT_EQ(match.capturedStart(), 0); // above the overview, where it is seen
    EXPECT_GT(match.captured(2).toDouble(), 0.0);
    EXPECT_TRUE(read.reportText().contains(QStringLiteral("\"Save unit backup…\"")));

    CCompareDlg after(window->linkContext(), sink);
    QSignalSpy compared(&after, &LinkDialog::runFinished);
    after.compare();
    ASSERT_TRUE(compared.wait(20000));
    int tableRows = 0;
    for (int row = 0; row < after.table()->rowCount(); ++row)
        tableRows += after.table()->item(row, 0)->text().toInt() >= Reg::kTableFirst ? 1 : 0;
    EXPECT_GT(tableRows, 0);
    EXPECT_EQ(match.captured(1).toInt(), tableRows);
}
