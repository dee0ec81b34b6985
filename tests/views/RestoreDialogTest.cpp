// Options › "Restore unit from backup…": the unit put back as the backup
// holds it, or refused untouched, told in the window's language.
#include "RestoreDialog.h"
#include "ImageSession.h"
#include "Ports.h"
#include "SimulatedRun.h"
#include "WindowFixture.h"

#include <QMenuBar>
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
        unit.motorNr = 215;
        unit.curveCount = 6;
        unit.powerJets = 2;
        for (int reg = 120; reg < 1980; ++reg)
            unit.registers[reg] = 3000 + reg % 97;
        window->simulatedUnit() = UnitSimulator(unit);
    }

    // The backup of the simulated unit as it is now.
    UnitImage backup()
    {
        ImageSession read(ImageSession::Mode::Read, LinkTransport::Serial);
        EXPECT_TRUE(RunWithSimulator(read, window->simulatedUnit()));
        UnitImage image;
        image.registers = read.registers();
        image.motorNr = image.value(100);
        return image;
    }
    QString restore(const UnitImage& image)
    {
        CRestoreDlg dialog(window->linkContext(), sink, image);
        QSignalSpy finished(&dialog, &LinkDialog::runFinished);
        dialog.restore();
        EXPECT_TRUE(finished.wait(20000));
        return dialog.statusText();
    }

    UnitConfig unit;
};

} // namespace

TEST_F(RestoreDialogTest, theUnitIsPutBackAsTheBackupHoldsIt)
{
    const UnitImage saved = backup();
    for (int reg = 120; reg < 1980; reg += 7)
        window->simulatedUnit().setRegister(reg, 5000);
    window->simulatedUnit().setRegister(105, 2);
    const QString status = restore(saved);
    EXPECT_TRUE(QRegularExpression(
                    QStringLiteral("^1882 registers restored and verified in \\d+\\.\\d s\\.$"))
                    .match(status)
                    .hasMatch())
        << status.toStdString();
    EXPECT_EQ(backup().registers, saved.registers);
    EXPECT_TRUE(sink.messages.empty());
}

TEST_F(RestoreDialogTest, aUnitOfAnotherEngineIsRefusedInTheWindowsLanguageAndNotWritten)
{
    UnitImage other = backup();
    other.registers[100] = 120;
    other.motorNr = 120;
    window->setLanguage(2);
    const std::size_t before = window->simulatedUnit().received().size();
    restore(other);
    ASSERT_EQ(sink.messages.size(), 1u);
    EXPECT_EQ(sink.messages[0].text,
              QStringLiteral("Die Sicherung kann nicht in diese Einheit zur\u00fcckgeschrieben "
                             "werden: die Einheit ist Motor 215, die Sicherung Motor 120. Es wurde "
                             "nichts geschrieben."));
    const auto& received = window->simulatedUnit().received();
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
