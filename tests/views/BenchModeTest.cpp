// Send Data in test mode, a bench's: each unit's own number and outcome go
// to the programming log, the unit's history and the totals; the dialog is
// ready for the next unit over a serial line too; and the project can be
// locked for the bench, unlocked only with the bench's password.
#include "BenchPassword.h"
#include "BenchPasswordDialog.h"
#include "BenchRows.h"
#include "BenchTexts.h"
#include "DialogUnits.h"
#include "PointsTable.h"
#include "PseudoTerminal.h"
#include "SendDialog.h"
#include "SerialUnit.h"
#include "SettingsStore.h"
#include "UnitHistory.h"
#include "WindowFixture.h"

#include <map>
#include <optional>
#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTableWidget>

namespace {

using Outcome = ProgrammingLogEntry::Outcome;

// The demo's Orvik Trail 200 (engine 215) as a unit, or a unit of another engine.
UnitSimulator Unit(int motorNr = 215)
{
    UnitConfig unit;
    unit.motorNr = motorNr;
    unit.curveCount = 6;
    unit.powerJets = 2;
    return UnitSimulator(unit);
}

class BenchModeTest : public WindowFixture
{
protected:
    void SetUp() override
    {
        install();
        if (HasFatalFailure())
            return;
        QDir().mkpath(docs());
        startIn(true);
    }

    // A start of the program in test mode or not, the simulated unit
    // chosen, the project made for its engine.
    void startIn(bool testMode)
    {
        settings.installation.testMode = testMode;
        restart();
        window->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
        window->selectPort(kPortSimulated);
        workshop->simulated() = Unit();
        chooseEngine(QStringLiteral("Orvik"), QStringLiteral("Trail 200"));
        sink.clear();
    }

    // Send Data as the window opens it, over the workshop's count.
    std::unique_ptr<CProgDlg> openSend()
    {
        auto dialog = std::make_unique<CProgDlg>(window->linkContext(), sink,
                                                 workshop->programmedCount(), window.get());
        dialog->show();
        return dialog;
    }
    static bool waitForRun(CProgDlg& dialog)
    {
        QSignalSpy finished(&dialog, &LinkDialog::runFinished);
        return finished.wait(20000);
    }
    // A unit's number scanned: its characters, then Enter.
    static void scan(CProgDlg& dialog, const QString& unitId)
    {
        QTest::keyClicks(dialog.bench()->unitIdEdit(), unitId);
        QTest::keyClick(dialog.bench()->unitIdEdit(), Qt::Key_Return);
    }

    std::vector<ProgrammingLogEntry> logLines() const
    {
        std::vector<ProgrammingLogEntry> lines;
        const QString log = QString::fromUtf8(ReadFile(ProgrammingLogPath(docs())));
        for (const QString& line : log.split(QStringLiteral("\r\n"), Qt::SkipEmptyParts)) {
            if (const auto entry = ParseProgrammingLogLine(line))
                lines.push_back(*entry);
        }
        return lines;
    }
    std::vector<HistoryEntry> historyWrites() const
    {
        const QString root = UnitHistory::InDocuments(docs());
        std::vector<HistoryEntry> writes;
        for (const QString& unit : UnitHistory(root).units()) {
            for (const HistoryEntry& entry : UnitHistory::Entries(root + unit))
                writes.push_back(entry);
        }
        return writes;
    }

    // The bench's password, with few rounds: a check uses the stored count.
    static void setPassword(const QString& password)
    {
        OpenSettings(SettingsScope::Machine, QStringLiteral("quorvel"))
            ->setValue(QStringLiteral("BenchPassword"),
                       BenchPasswordHash(password, "bench salt", 3));
    }
    static QString totals(int programmed, int verified, int failed)
    {
        return BenchTextsFor(0).totals.arg(programmed).arg(verified).arg(failed);
    }
};

} // namespace

TEST_F(BenchModeTest, theBenchRowsAreTestModesOnlyAndEachControlHasAName)
{
    auto send = openSend();
    ASSERT_TRUE(send->bench());
    EXPECT_TRUE(send->bench()->unitIdEdit()->isVisible());
    EXPECT_TRUE(send->bench()->lockBox()->isVisible());
    EXPECT_EQ(send->bench()->totalsText(), totals(0, 0, 0));
    // Ready for the first unit's number.
    EXPECT_EQ(send->focusWidget(), send->bench()->unitIdEdit());
    // The unit's number, the count and the lock; the totals and Reset.
    for (const QWidget* control : send->findChildren<QWidget*>()) {
        if ((qobject_cast<const QLineEdit*>(control) || qobject_cast<const QCheckBox*>(control)) &&
            control->isVisible()) {
            EXPECT_FALSE(control->accessibleName().isEmpty()) << control->metaObject()->className();
        }
    }
    for (const QLabel* label : send->findChildren<QLabel*>()) {
        if (label->text() == totals(0, 0, 0)) {
            EXPECT_EQ(label->accessibleName(), label->text());
        }
    }
    for (const QPushButton* button : send->findChildren<QPushButton*>()) {
        if (button->text() == QStringLiteral("Reset")) {
            EXPECT_EQ(button->accessibleName(), QStringLiteral("Reset"));
        }
    }

    // The window the dialog belongs to goes with the program.
    send.reset();
    startIn(false);
    const auto plain = openSend();
    EXPECT_FALSE(plain->bench());
    EXPECT_EQ(plain->size(), Dlu(0, 0, 257, 63).size());
}

// Two units: one programmed and verified, typed and started with Start; one
// of another engine, refused, scanned (Enter starts it and closes nothing).
// Each unit's number is its log line's and its history's; the totals count
// both; Reset clears the count and the totals.
TEST_F(BenchModeTest, eachUnitsNumberAndOutcomeReachTheLogTheHistoryAndTheTotals)
{
    const auto dialog = openSend();
    QTest::keyClicks(dialog->bench()->unitIdEdit(), QStringLiteral(" SN-0001 "));
    dialog->start();
    ASSERT_TRUE(waitForRun(*dialog));
    EXPECT_TRUE(dialog->statusText().contains(QStringLiteral("written and verified")))
        << dialog->statusText().toStdString();
    EXPECT_EQ(dialog->bench()->totalsText(), totals(1, 1, 0));
    EXPECT_EQ(*workshop->programmedCount(), 1);
    // Ready for the next unit: Start again, the number asked for afresh.
    EXPECT_TRUE(dialog->startButton()->isEnabled());
    EXPECT_TRUE(dialog->bench()->unitIdEdit()->text().isEmpty());
    EXPECT_EQ(dialog->focusWidget(), dialog->bench()->unitIdEdit());

    workshop->simulated() = Unit(120);
    scan(*dialog, QStringLiteral("SN-0002"));
    ASSERT_TRUE(waitForRun(*dialog));
    EXPECT_TRUE(dialog->isVisible());
    EXPECT_EQ(dialog->bench()->totalsText(), totals(1, 1, 1));
    EXPECT_EQ(*workshop->programmedCount(), 1);
    EXPECT_EQ(workshop->benchTally().units(), 2);

    const std::vector<ProgrammingLogEntry> log = logLines();
    ASSERT_EQ(log.size(), 2u);
    EXPECT_EQ(log[0].unitId, QStringLiteral("SN-0001"));
    EXPECT_EQ(log[0].outcome, Outcome::Done);
    EXPECT_EQ(log[1].unitId, QStringLiteral("SN-0002"));
    EXPECT_EQ(log[1].outcome, Outcome::Refused);
    // Each unit's history has its write, named by the unit's number.
    std::map<QString, Outcome> kept;
    for (const HistoryEntry& write : historyWrites()) {
        kept[write.run.unitId] = write.run.outcome;
        // Units alike are apart: each number has a folder of its own.
        EXPECT_TRUE(QFileInfo(QDir::cleanPath(write.folder))
                        .dir()
                        .dirName()
                        .endsWith(QLatin1Char('-') + write.run.unitId))
            << write.folder.toStdString();
    }
    EXPECT_EQ(kept, (std::map<QString, Outcome>{{QStringLiteral("SN-0001"), Outcome::Done},
                                                {QStringLiteral("SN-0002"), Outcome::Refused}}));

    for (QPushButton* button : dialog->findChildren<QPushButton*>()) {
        if (button->text() == QStringLiteral("Reset"))
            button->click();
    }
    EXPECT_EQ(dialog->bench()->totalsText(), totals(0, 0, 0));
    EXPECT_EQ(*workshop->programmedCount(), 0);
    EXPECT_EQ(workshop->benchTally().units(), 0);
}

// A port that never opened reached no unit: nothing counted, nothing logged.
TEST_F(BenchModeTest, aSendWhosePortNeverOpenedCountsNothing)
{
    window->selectPort(kPortDevice, dir.filePath(QStringLiteral("no-such-tty")));
    const auto dialog = openSend();
    QTest::keyClicks(dialog->bench()->unitIdEdit(), QStringLiteral("SN-0009"));
    dialog->start();
    EXPECT_FALSE(sink.messages.empty());
    EXPECT_EQ(dialog->bench()->totalsText(), totals(0, 0, 0));
    EXPECT_EQ(*workshop->programmedCount(), 0);
    EXPECT_TRUE(logLines().empty());
    EXPECT_TRUE(dialog->startButton()->isEnabled());
}

// Over a serial line, in test mode the dialog counts the unit and takes the
// next one (a whole send: it is not taken for the one before); outside test
// mode it counts nothing and stays as it was, to be opened again.
TEST_F(BenchModeTest, overASerialLineTestModeGoesOnToTheNextUnit)
{
    if (!PseudoTerminal::available())
        GTEST_SKIP() << "this system has no pseudo-terminal for the simulated unit's line";
    const auto simulator = SerialTrailUnit(dir);
    ASSERT_FALSE(simulator->device().isEmpty());
    const QString device = simulator->device();
    const QRegularExpression whole(QStringLiteral("^642 registers written and verified in "));
    for (const bool testMode : {false, true}) {
        SCOPED_TRACE(testMode);
        startIn(testMode);
        window->selectPort(kPortDevice, device);
        const auto dialog = openSend();
        dialog->start();
        ASSERT_TRUE(waitForRun(*dialog));
        EXPECT_TRUE(whole.match(dialog->statusText()).hasMatch())
            << dialog->statusText().toStdString();
        EXPECT_EQ(dialog->startButton()->isEnabled(), testMode);
        EXPECT_EQ(*workshop->programmedCount(), testMode ? 1 : 0);
        if (!testMode)
            continue;
        scan(*dialog, QStringLiteral("B-2"));
        ASSERT_TRUE(waitForRun(*dialog));
        EXPECT_TRUE(whole.match(dialog->statusText()).hasMatch())
            << dialog->statusText().toStdString();
        EXPECT_EQ(dialog->progressValue(), dialog->progressMaximum());
        EXPECT_EQ(*workshop->programmedCount(), 2);
        EXPECT_EQ(dialog->bench()->totalsText(), totals(2, 2, 0));
        const std::vector<ProgrammingLogEntry> log = logLines();
        ASSERT_EQ(log.size(), 3u);
        EXPECT_EQ(log[2].unitId, QStringLiteral("B-2"));
        EXPECT_EQ(log[2].registersWritten, 642);
    }
}

TEST_F(BenchModeTest, withoutABenchPasswordTheSwitchCannotLockAndSaysHowOneIsSet)
{
    const auto dialog = openSend();
    dialog->bench()->lockBox()->click();
    EXPECT_FALSE(dialog->bench()->lockBox()->isChecked());
    EXPECT_FALSE(window->editor().benchLock().isLocked());
    EXPECT_EQ(sink.texts(), QStringList{BenchTextsFor(0).noPassword});
}

// Locked from the dialog, the window's own ways of editing are refused and
// said once an attempt (a click in the graph would insert a point and drag
// it: the moves after it try nothing more); sending goes on.
TEST_F(BenchModeTest, aLockedProjectRefusesTheWindowsEditsAndIsStillSent)
{
    setPassword(QStringLiteral("bench 7"));
    const auto dialog = openSend();
    dialog->bench()->lockBox()->click();
    ASSERT_TRUE(dialog->bench()->lockBox()->isChecked());
    QApplication::processEvents();
    EXPECT_TRUE(window->windowTitle().endsWith(BenchTextsFor(0).lockedMark))
        << window->windowTitle().toStdString();
    endLogo();
    const Project before = project();
    const QStringList locked{BenchTextsFor(0).projectLocked};
    QTest::mouseMove(graph(), pixel(8000, 10));
    QTest::mousePress(graph(), Qt::LeftButton, {}, pixel(8000, 10));
    QApplication::processEvents();
    QTest::mouseMove(graph(), pixel(8000, 20));
    QTest::mouseRelease(graph(), Qt::LeftButton, {}, pixel(8000, 20));
    EXPECT_EQ(project(), before);
    EXPECT_EQ(sink.texts(), locked);

    // Nothing is asked first (save the changes?), nothing opened.
    sink.clear();
    QApplication::processEvents();
    window->newProject();
    window->openProject(dir.filePath(QStringLiteral("none.tbp")));
    EXPECT_EQ(project(), before);
    EXPECT_TRUE(sink.questions.empty());
    EXPECT_EQ(sink.texts(), locked);

    // A cell of the points table shows the point's own value again, and no
    // reason of a value's.
    sink.clear();
    QApplication::processEvents();
    PointsTable* points = window->pointsPanel()->table();
    const QString shown = points->table()->item(0, 1)->text();
    points->table()->item(0, 1)->setText(QStringLiteral("20"));
    EXPECT_EQ(project(), before);
    EXPECT_EQ(points->table()->item(0, 1)->text(), shown);
    EXPECT_TRUE(points->refusal().isEmpty());
    EXPECT_EQ(sink.texts(), locked);

    sink.clear();
    dialog->start();
    ASSERT_TRUE(waitForRun(*dialog));
    EXPECT_TRUE(dialog->statusText().contains(QStringLiteral("written and verified")));
    EXPECT_TRUE(sink.texts().isEmpty()) << sink.texts().join(QLatin1Char('|')).toStdString();
}

// Unlocking asks for the password: cancelled or wrong, the project stays
// locked; the bench's password unlocks it, and edits go through again.
TEST_F(BenchModeTest, onlyTheBenchsPasswordUnlocksTheProject)
{
    setPassword(QStringLiteral("bench 7"));
    const auto dialog = openSend();
    dialog->bench()->lockBox()->click();
    ASSERT_TRUE(window->editor().benchLock().isLocked());
    const QStringList wrong{BenchTextsFor(0).wrongPassword};
    struct Case
    {
        std::optional<QString> typed;
        bool unlocks;
        QStringList told;
    };
    const Case cases[] = {
        {std::nullopt, false, {}},
        {QString(), false, wrong},
        {QStringLiteral("Bench 7"), false, wrong},
        {QStringLiteral("bench 7"), true, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed.value_or(QStringLiteral("cancelled")).toStdString());
        sink.clear();
        int asked = 0;
        dialog->bench()->setPasswordPrompt([&] {
            ++asked;
            return c.typed;
        });
        dialog->bench()->lockBox()->click();
        EXPECT_EQ(asked, 1);
        EXPECT_EQ(dialog->bench()->lockBox()->isChecked(), !c.unlocks);
        EXPECT_EQ(window->editor().benchLock().isLocked(), !c.unlocks);
        EXPECT_EQ(sink.texts(), c.told);
    }
    QApplication::processEvents();
    EXPECT_FALSE(window->windowTitle().contains(BenchTextsFor(0).lockedMark));
    window->editor().run(OptionCommands::setCurveCount(2));
    EXPECT_EQ(project().curve_count, 2);
}

TEST_F(BenchModeTest, thePasswordIsTypedUnseen)
{
    for (int language = 0; language < 5; ++language) {
        const BenchPasswordDialog ask(language, window.get());
        EXPECT_EQ(ask.passwordEdit()->echoMode(), QLineEdit::Password);
        EXPECT_EQ(ask.windowTitle(), BenchTextsFor(language).unlockTitle);
        for (const QWidget* control : ask.findChildren<QWidget*>()) {
            if (!qobject_cast<const QLabel*>(control)) {
                EXPECT_FALSE(control->accessibleName().isEmpty())
                    << control->metaObject()->className();
            }
        }
    }
}
