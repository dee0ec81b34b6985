// Options › "Unit history…" and "Check the unit after switching it off and
// on": the writes kept of the unit on the port, a unit put back as it was
// before one of them or compared with it, and whether the unit still holds
// what was last written to it.
#include "HistoryDialog.h"
#include "HistoryTexts.h"
#include "LinkDialog.h"
#include "Ports.h"
#include "PowerCheckDialog.h"
#include "RestoreDialog.h"
#include "UnitHistory.h"
#include "WindowFixture.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QMenuBar>
#include <QPushButton>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTableWidget>
#include <QTimer>

namespace {

using Outcome = ProgrammingLogEntry::Outcome;

class HistoryDialogTest : public WindowFixture
{
protected:
    void SetUp() override
    {
        WindowFixture::SetUp();
        ASSERT_TRUE(QDir().mkpath(docs()));
        window->selectPort(kPortSimulated);
        workshop->simulated() = UnitSimulator(SixCurveUnit());
        original = simulatedImage();
        for (int reg = 120; reg < 130; ++reg)
            workshop->simulated().setRegister(reg, 150);
        sent = simulatedImage();
    }

    // A write kept in the unit's history as the tool keeps it.
    QString keep(const UnitImage& before, const QString& action, Outcome outcome, int written,
                 const std::optional<UnitImage>& after)
    {
        const QString root = UnitHistory::InDocuments(docs());
        EXPECT_FALSE(root.isEmpty());
        const UnitHistory history(root);
        QString error;
        const auto entry = history.begin(before, action, "motornr = 215\r\n", &error);
        if (!entry) {
            ADD_FAILURE() << error.toStdString();
            return QString();
        }
        ProgrammingLogEntry run;
        run.when = NowWithUtcOffset();
        run.action = action;
        run.outcome = outcome;
        run.fingerprintBefore = before.fingerprint();
        run.fingerprintAfter = after ? after->fingerprint() : QString();
        run.file = QStringLiteral("/home/tuner/Trail 200.tbp");
        run.registersWritten = written;
        EXPECT_TRUE(UnitHistory::End(*entry, run, after, &error)) << error.toStdString();
        return *entry;
    }
    // The three writes of the tests: a send, a refused restore, a send cut part-way.
    void keepThreeWrites()
    {
        keep(original, QStringLiteral("send"), Outcome::Done, 642, sent);
        keep(sent, QStringLiteral("restore"), Outcome::Refused, 0, std::nullopt);
        keep(sent, QStringLiteral("send"), Outcome::PartlyWritten, 100, std::nullopt);
    }
    // Waits for the dialog's next run to end.
    static void WaitForRun(LinkDialog& dialog)
    {
        QSignalSpy finished(&dialog, &LinkDialog::runFinished);
        ASSERT_TRUE(finished.wait(20000));
    }
    // The history dialog once it read the unit and listed its writes.
    std::unique_ptr<HistoryDialog> openHistory()
    {
        auto dialog = std::make_unique<HistoryDialog>(window->linkContext(), sink);
        QSignalSpy finished(dialog.get(), &LinkDialog::runFinished);
        dialog->start();
        EXPECT_TRUE(finished.wait(20000));
        return dialog;
    }
    QString powerCheck()
    {
        PowerCheckDialog dialog(window->linkContext(), sink);
        QSignalSpy finished(&dialog, &LinkDialog::runFinished);
        dialog.check();
        EXPECT_TRUE(finished.wait(20000));
        return dialog.statusText();
    }
    static QString Cell(const QTableWidget* table, int row, int column)
    {
        const QTableWidgetItem* item = table->item(row, column);
        return item ? item->text() : QString();
    }
    QByteArray programmingLog() { return ReadFile(docs() + QStringLiteral("ProgrammingLog.csv")); }

    const HistoryTexts& texts = HistoryTextsFor(0);
    UnitImage original;
    UnitImage sent;
};

} // namespace

TEST_F(HistoryDialogTest, theWritesKeptOfTheUnitAreListedWithWhatTheyDid)
{
    keepThreeWrites();
    const auto dialog = openHistory();
    EXPECT_EQ(dialog->statusText(), texts.listed.arg(sent.fingerprint()));
    const QTableWidget* table = dialog->entriesTable();
    const struct
    {
        const char* what;
        QString change;
    } rows[] = {
        {"send", QStringLiteral("642 registers written, done; %1 → %2")
                     .arg(original.fingerprint(), sent.fingerprint())},
        {"restore", QStringLiteral("0 registers written, refused; %1 → ?").arg(sent.fingerprint())},
        {"send",
         QStringLiteral("100 registers written, partly written; %1 → ?").arg(sent.fingerprint())},
    };
    ASSERT_EQ(table->rowCount(), 3);
    for (int row = 0; row < 3; ++row) {
        SCOPED_TRACE(row);
        EXPECT_FALSE(Cell(table, row, 0).isEmpty());
        EXPECT_EQ(Cell(table, row, 1), QString::fromUtf8(rows[row].what));
        EXPECT_EQ(Cell(table, row, 2), QStringLiteral("Trail 200.tbp"));
        EXPECT_EQ(Cell(table, row, 3), rows[row].change);
    }
    // Nothing is chosen yet: nothing to put back or compare.
    EXPECT_FALSE(dialog->putBackButton()->isEnabled());
    EXPECT_FALSE(dialog->compareButton()->isEnabled());
}

TEST_F(HistoryDialogTest, aUnitWithoutWritesKeptSaysSo)
{
    keep(sent, QStringLiteral("send"), Outcome::Done, 642, sent); // another unit's
    for (int reg = 120; reg < 130; ++reg)
        workshop->simulated().setRegister(reg, 170);
    const auto dialog = openHistory();
    EXPECT_EQ(dialog->statusText(), texts.noHistory.arg(simulatedImage().fingerprint()));
    EXPECT_EQ(dialog->entriesTable()->rowCount(), 0);
}

TEST_F(HistoryDialogTest, putBackRestoresTheUnitAsItWasBeforeTheWrite)
{
    keepThreeWrites();
    const auto dialog = openHistory();
    dialog->entriesTable()->selectRow(0);
    ASSERT_TRUE(dialog->putBackButton()->isEnabled());
    QTimer::singleShot(0, [this] {
        auto* restore = qobject_cast<CRestoreDlg*>(QApplication::activeModalWidget());
        ASSERT_TRUE(restore);
        QSignalSpy finished(restore, &LinkDialog::runFinished);
        restore->restore();
        EXPECT_TRUE(finished.wait(20000));
        restore->accept();
    });
    QSignalSpy refreshed(dialog.get(), &LinkDialog::runFinished);
    dialog->putBackButton()->click();
    EXPECT_EQ(simulatedImage().registers, original.registers);
    // The list is read again: the unit holds what it held before the first
    // write, and the put-back is a write of the history too.
    ASSERT_TRUE(refreshed.wait(20000));
    EXPECT_EQ(dialog->statusText(), texts.listed.arg(original.fingerprint()));
    EXPECT_EQ(dialog->entriesTable()->rowCount(), 4);
}

// A write read back is compared with what it left; one that was not, with
// what the unit held before it.
TEST_F(HistoryDialogTest, aCompareListsTheRegistersTheUnitHoldsOtherwiseThanTheWritesImage)
{
    keepThreeWrites();
    // The unit is found by what it holds; then changed behind the program's back.
    const auto dialog = openHistory();
    workshop->simulated().setRegister(510, 160);
    const struct
    {
        int row;
        QString status;
    } cases[] = {
        {0, texts.differsFromAfter.arg(sent.fingerprint()).arg(1)},
        {1, texts.differsFromBefore.arg(sent.fingerprint()).arg(1)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.row);
        dialog->entriesTable()->selectRow(c.row);
        dialog->compareButton()->click();
        WaitForRun(*dialog);
        EXPECT_EQ(dialog->statusText(), c.status);
        const QTableWidget* differences = dialog->differencesTable();
        ASSERT_EQ(differences->rowCount(), 1);
        EXPECT_EQ(Cell(differences, 0, 0), QStringLiteral("510"));
        EXPECT_EQ(Cell(differences, 0, 1), QString::number(sent.value(510)));
        EXPECT_EQ(Cell(differences, 0, 2), QStringLiteral("160"));
        EXPECT_EQ(Cell(differences, 0, 3), QStringLiteral("curve 2 at 4550 rpm"));
    }
    workshop->simulated().setRegister(510, sent.value(510));
    dialog->compareButton()->click();
    WaitForRun(*dialog);
    EXPECT_EQ(dialog->statusText(), texts.sameAsBefore.arg(sent.fingerprint()));
    EXPECT_EQ(dialog->differencesTable()->rowCount(), 0);
}

// ---------------------------------------------------------------- after switching off and on

TEST_F(HistoryDialogTest, aUnitThatStillHoldsItsLastWriteIsVerifiedInTheLogAndTheHistory)
{
    const QString entry = keep(original, QStringLiteral("send"), Outcome::Done, 642, sent);
    const QString status = powerCheck();
    EXPECT_TRUE(
        QRegularExpression(QStringLiteral("^The unit still holds what was written at "
                                          "\\d+[:.]\\d\\d( [AP]M)? \\(fingerprint %1\\)\\.$")
                               .arg(sent.fingerprint()))
            .match(status)
            .hasMatch())
        << status.toStdString();
    EXPECT_TRUE(programmingLog().contains(",power check,done,sim,")) << programmingLog().data();
    const auto entries = UnitHistory::Entries(QFileInfo(QDir::cleanPath(entry)).path());
    ASSERT_EQ(entries.size(), 1u);
    ASSERT_TRUE(entries[0].powerCheck);
    EXPECT_EQ(entries[0].powerCheck->outcome, Outcome::Done);
    // The history shows it.
    const auto dialog = openHistory();
    EXPECT_TRUE(Cell(dialog->entriesTable(), 0, 3).endsWith(texts.heldAfterPowerCycle));
}

// What the window sent and read back is what the unit must hold: a register
// changed behind the program's back is named.
TEST_F(HistoryDialogTest, aRegisterChangedSinceTheWindowsSendIsNamed)
{
    chooseEngine(QStringLiteral("Orvik"), QStringLiteral("Trail 200"));
    ASSERT_TRUE(sendProject());
    ASSERT_TRUE(window->linkContext().knownUnit);
    const int held = workshop->simulated().reg(500);
    workshop->simulated().setRegister(500, held + 1);
    const QString status = powerCheck();
    EXPECT_TRUE(status.startsWith(QStringLiteral("The unit no longer holds what was written at ")))
        << status.toStdString();
    EXPECT_TRUE(status.endsWith(
        QStringLiteral("register 500: wrote %1, unit holds %2.").arg(held).arg(held + 1)))
        << status.toStdString();
    EXPECT_TRUE(programmingLog().contains(",power check,failed,sim,")) << programmingLog().data();
}

TEST_F(HistoryDialogTest, aUnitNothingWasWrittenToHasNothingToCheckAgainst)
{
    EXPECT_EQ(powerCheck(), texts.nothingToCheck.arg(sent.fingerprint()));
    EXPECT_FALSE(programmingLog().contains("power check"));
}

TEST_F(HistoryDialogTest, theCheckAsksToSwitchTheUnitOffAndOnFirstAndNoReadsNothing)
{
    sink.answer = false;
    const std::size_t before = workshop->simulated().received().size();
    window->requestLink(LinkAction::PowerCheck);
    ASSERT_EQ(sink.questions.size(), 1u);
    EXPECT_EQ(sink.questions[0].text, texts.switchOffAndOn);
    EXPECT_EQ(workshop->simulated().received().size(), before);
}

TEST_F(HistoryDialogTest, theOptionsMenuOffersBoth)
{
    for (int language = 0; language < kLanguageCount; ++language) {
        window->setLanguage(language);
        QStringList items;
        for (QAction* action : window->menuBar()->findChildren<QAction*>())
            items << action->text();
        const HistoryTexts& t = HistoryTextsFor(language);
        EXPECT_TRUE(items.contains(t.historyMenu)) << language;
        EXPECT_TRUE(items.contains(t.powerCheckMenu)) << language;
    }
}
