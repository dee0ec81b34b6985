// Options › "Restore unit from backup…": the unit put back as the backup
// holds it, or refused untouched, told in the window's language.
#include "RestoreDialog.h"
#include "GetDataDialog.h"
#include "LinkDialog.h"
#include "Ports.h"
#include "SendDialog.h"
#include "UnitHistory.h"
#include "WindowFixture.h"

#include <QDir>
#include <QMenuBar>
#include <QPushButton>
#include <QRegularExpression>
#include <QSignalSpy>

namespace {

class RestoreDialogTest : public WindowFixture
{
protected:
    void SetUp() override
    {
        WindowFixture::SetUp();
        window->selectPort(kPortSimulated);
        workshop->simulated() = UnitSimulator(SixCurveUnit());
    }

    // The backup of the simulated unit as it is now.
    UnitImage backup() { return simulatedImage(); }
    QString restore(const UnitImage& image)
    {
        CRestoreDlg dialog(window->linkContext(), sink, image);
        QSignalSpy finished(&dialog, &LinkDialog::runFinished);
        dialog.restore();
        EXPECT_TRUE(finished.wait(20000));
        return dialog.statusText();
    }
};

} // namespace

TEST_F(RestoreDialogTest, theUnitIsPutBackAsTheBackupHoldsIt)
{
    const UnitImage saved = backup();
    for (int reg = 120; reg < 1980; reg += 7)
        workshop->simulated().setRegister(reg, 5000);
    workshop->simulated().setRegister(105, 2);
    const QString status = restore(saved);
    EXPECT_TRUE(QRegularExpression(
                    QStringLiteral("^1882 registers restored and verified in \\d+\\.\\d s\\.$"))
                    .match(status)
                    .hasMatch())
        << status.toStdString();
    EXPECT_EQ(backup().registers, saved.registers);
    EXPECT_TRUE(sink.messages.empty());
}

// With a documents folder, what the unit held before the restore is kept in
// its history first: the restore can itself be undone.
TEST_F(RestoreDialogTest, whatTheUnitHeldBeforeIsKeptInItsHistory)
{
    QDir().mkpath(docs());
    const UnitImage saved = backup();
    for (int reg = 120; reg < 1980; reg += 7)
        workshop->simulated().setRegister(reg, 150 + reg % 3);
    const UnitImage changed = backup();
    restore(saved);
    EXPECT_EQ(backup().registers, saved.registers);
    const UnitHistory history(UnitHistory::InDocuments(docs()));
    ASSERT_EQ(history.units().size(), 1);
    const auto entries =
        UnitHistory::Entries(UnitHistory::InDocuments(docs()) + history.units()[0]);
    ASSERT_EQ(entries.size(), 1u);
    EXPECT_EQ(entries[0].run.action, QStringLiteral("restore"));
    EXPECT_EQ(entries[0].run.outcome, ProgrammingLogEntry::Outcome::Done);
    QString error;
    const auto before = UnitImage::fromJson(ReadFile(entries[0].beforeImage()), &error);
    ASSERT_TRUE(before) << error.toStdString();
    EXPECT_EQ(before->registers, changed.registers);

    // A unit holding what no unit of its kind holds cannot be kept: the user
    // is asked (No is the default), and No writes nothing.
    for (int reg = 120; reg < 1980; reg += 7)
        workshop->simulated().setRegister(reg, 5000);
    const UnitImage broken = backup();
    // Not known as the restore left it: it is read before writing.
    workshop->setSimulated(UnitSimulator(workshop->simulated()));
    sink.answer = false;
    restore(saved);
    ASSERT_EQ(sink.questions.size(), 1u);
    EXPECT_TRUE(sink.questions[0].noByDefault);
    EXPECT_EQ(backup().registers, broken.registers);
    sink.answer = true;
    restore(saved);
    EXPECT_EQ(backup().registers, saved.registers);
}

TEST_F(RestoreDialogTest, aUnitOfAnotherEngineIsRefusedInTheWindowsLanguageAndNotWritten)
{
    UnitImage other = backup();
    other.registers[100] = 120;
    other.motorNr = 120;
    window->setLanguage(2);
    const std::size_t before = workshop->simulated().received().size();
    restore(other);
    ASSERT_EQ(sink.messages.size(), 1u);
    EXPECT_EQ(sink.messages[0].text,
              QStringLiteral("Die Sicherung kann nicht in diese Einheit zur\u00fcckgeschrieben "
                             "werden: die Einheit ist Motor 215, die Sicherung Motor 120. Es wurde "
                             "nichts geschrieben."));
    const auto& received = workshop->simulated().received();
    for (std::size_t i = before; i < received.size(); ++i)
        EXPECT_FALSE(received[i].startsWith("#s")) << received[i].constData();
}

TEST_F(RestoreDialogTest, theOptionsMenuOffersIt)
{
    bool found = false;
    for (QAction* action : window->menuBar()->findChildren<QAction*>())
        found = found || action->text() == QStringLiteral("Restore unit from backup…");
    EXPECT_TRUE(found);
}

// The read-back dialog keeps the unit whole: every table it can hold, not
// only the curves in use that the overview shows.
TEST_F(RestoreDialogTest, theReadBackDialogSavesABackupThatRestoresTheUnit)
{
    // The project's curves in the unit, so that they read back as curves.
    chooseEngine(QStringLiteral("Orvik"), QStringLiteral("Trail 200"));
    ASSERT_TRUE(sendProject());
    ASSERT_LT(project().curve_count, 6); // tables not in use stay as they were
    LinkContext context = window->linkContext();
    const QString path = dir.filePath(QStringLiteral("backup.json"));
    context.chooseBackupPath = [&] { return path; };
    CGettingsDlg read(context, sink);
    EXPECT_FALSE(read.backupButton()->isEnabled());
    QSignalSpy finished(&read, &LinkDialog::runFinished);
    read.get();
    ASSERT_TRUE(finished.wait(20000));
    ASSERT_TRUE(read.backupButton()->isEnabled());
    read.backupButton()->click();
    ASSERT_TRUE(finished.wait(20000));
    QString error;
    const auto saved = UnitImage::fromJson(ReadFile(path), &error);
    ASSERT_TRUE(saved) << error.toStdString();
    // It names the file and the fingerprint of what the unit holds.
    EXPECT_TRUE(
        read.reportText().endsWith(QStringLiteral("Unit backup saved as %1: the unit holds %2.")
                                       .arg(QDir::toNativeSeparators(path), saved->fingerprint())))
        << read.reportText().toStdString();
    EXPECT_EQ(saved->registers, backup().registers);
    EXPECT_EQ(saved->engineName, QStringLiteral("Orvik Trail 200"));
    EXPECT_EQ(saved->port, QStringLiteral("sim"));

    for (int reg = 1000; reg < 1010; ++reg) // a table not in use
        workshop->simulated().setRegister(reg, 7000);
    restore(*saved);
    EXPECT_EQ(backup().registers, saved->registers);
}
