// Send Data once the window knows what the unit holds: only the changes go,
// after a spot check, unless the user asks for everything.
#include "CompareDialog.h"
#include "GetDataDialog.h"
#include "LinkDialog.h"
#include "Ports.h"
#include "Protocol.h"
#include "SendDialog.h"
#include "UnitHistory.h"
#include "WindowFixture.h"

#include <QAction>
#include <QCheckBox>
#include <QDir>
#include <QLabel>
#include <QMenuBar>
#include <QPushButton>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTableWidget>

namespace {

class ChangesSendTest : public WindowFixture
{
protected:
    void SetUp() override
    {
        WindowFixture::SetUp();
        window->selectPort(kPortSimulated);
        UnitConfig unit;
        unit.motorNr = 215;
        unit.curveCount = 6;
        unit.powerJets = 2;
        workshop->simulated() = UnitSimulator(unit);
        chooseEngine(QStringLiteral("Orvik"), QStringLiteral("Trail 200"));
    }

    // A send from a fresh dialog, as the window opens it; its status.
    QString send(bool everything = false, bool* boxShown = nullptr)
    {
        int programmed = 0;
        CProgDlg dialog(window->linkContext(), sink, &programmed);
        if (boxShown)
            *boxShown = !dialog.everythingBox()->isHidden();
        dialog.everythingBox()->setChecked(everything);
        QSignalSpy finished(&dialog, &LinkDialog::runFinished);
        dialog.start();
        EXPECT_TRUE(finished.wait(20000));
        return dialog.statusText();
    }
    // Get Data from a fresh dialog: the window learns the curves in use.
    void readBack()
    {
        CGettingsDlg read(window->linkContext(), sink);
        QSignalSpy finished(&read, &LinkDialog::runFinished);
        read.get();
        ASSERT_TRUE(finished.wait(20000));
    }
    static bool Matches(const QString& text, const QString& pattern)
    {
        return QRegularExpression(QRegularExpression::anchoredPattern(pattern))
            .match(text)
            .hasMatch();
    }
    static bool Matches(const QString& text, const char* pattern)
    {
        return Matches(text, QString::fromUtf8(pattern));
    }

    // The marker's time of day, as the language says it.
    static inline const QString Time = QStringLiteral(R"(\d+[:.]\d\d( [AP]M)?)");
    static inline const QString SentAndVerified = QStringLiteral("Sent and verified ") + Time;
};

} // namespace

TEST_F(ChangesSendTest, afterAVerifiedSendOnlyTheChangesGoAndTheUnitHoldsTheProject)
{
    bool boxShown = true;
    EXPECT_TRUE(
        Matches(send(false, &boxShown), R"(642 registers written and verified in \d+\.\d s)"));
    EXPECT_FALSE(boxShown); // nothing is known of the unit yet

    SetUpDocument(window->editor(), [&](Project& d) { d.curves[0].points[1].advance += 0.5f; });
    const QString changes = send(false, &boxShown);
    EXPECT_TRUE(boxShown);
    EXPECT_TRUE(Matches(
        changes,
        R"(\d+ registers changed — sent and verified in \d+\.\d s; the other \d+ as read at [0-9:]+( [AP]M)? \(\d+ checked\))"))
        << changes.toStdString();
    EXPECT_LT(changes.section(QLatin1Char(' '), 0, 0).toInt(), 642);

    CCompareDlg compare(window->linkContext(), sink);
    QSignalSpy compared(&compare, &LinkDialog::runFinished);
    compare.compare();
    ASSERT_TRUE(compared.wait(20000));
    EXPECT_EQ(compare.table()->rowCount(), 0);

    EXPECT_TRUE(Matches(send(true), R"(642 registers written and verified in \d+\.\d s)"));
}

TEST_F(ChangesSendTest, aUnitChangedBehindTheWindowsBackGetsEverything)
{
    send();
    // Another program sent curve 1 another table: a spot check finds that;
    // a single stray register it may miss.
    for (int reg = 120; reg < 430; ++reg)
        workshop->simulated().setRegister(reg, workshop->simulated().reg(reg) + 3);
    sink.messages.clear();
    EXPECT_TRUE(Matches(send(), R"(642 registers written and verified in \d+\.\d s)"));
    ASSERT_EQ(sink.messages.size(), 1u);
    EXPECT_EQ(sink.messages[0].text, QStringLiteral("The unit does not hold what it held when last "
                                                    "seen: everything is sent."));
}

TEST_F(ChangesSendTest, eachSendAndCompareIsALineOfTheProgrammingLog)
{
    QDir().mkpath(docs());
    send();
    CCompareDlg compare(window->linkContext(), sink);
    QSignalSpy compared(&compare, &LinkDialog::runFinished);
    compare.compare();
    ASSERT_TRUE(compared.wait(20000));
    const QStringList lines =
        QString::fromUtf8(ReadFile(docs() + QStringLiteral("ProgrammingLog.csv")))
            .split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
    ASSERT_EQ(lines.size(), 3) << lines.join(QLatin1Char('|')).toStdString();
    // The unit as it answered and the project's engine, what the unit held
    // before (its backup read it) and after; the project as it was sent: an
    // untitled one has no file.
    EXPECT_TRUE(Matches(lines[1].section(QLatin1Char(','), 1, 13),
                        "send,done,sim,215,Orvik Trail 200,215,Orvik Trail 200,[0-9a-f]{8},"
                        "[0-9a-f]{8},Untitled,no,642,all"))
        << lines[1].toStdString();
    EXPECT_TRUE(lines[2].contains(QStringLiteral(",compare,done,sim,215,")))
        << lines[2].toStdString();
    EXPECT_TRUE(lines[2].contains(QStringLiteral(",0,all,"))) << lines[2].toStdString();
}

// After Get Data the window knows what the unit holds of the curves in use:
// Send Data then writes only what differs, but the unit is not called up to
// date on what a read-back leaves unread.
TEST_F(ChangesSendTest, afterAReadBackOnlyTheChangesGo)
{
    // The unit holds the project; what the read-back learns replaces what
    // the verified send left known.
    send();
    readBack();
    EXPECT_EQ(window->unitStateText(), QString()); // what was read is not all a send writes
    SetUpDocument(window->editor(), [&](Project& d) { d.curves[0].points[1].advance += 0.5f; });
    bool boxShown = false;
    const QString changes = send(false, &boxShown);
    EXPECT_TRUE(boxShown);
    EXPECT_TRUE(Matches(
        changes,
        R"(\d+ registers changed — sent and verified in \d+\.\d s; the other \d+ as read at [0-9:]+( [AP]M)? \(\d+ checked\))"))
        << changes.toStdString();
    EXPECT_LT(changes.section(QLatin1Char(' '), 0, 0).toInt(), 642);
    EXPECT_TRUE(Matches(window->unitStateText(), SentAndVerified))
        << window->unitStateText().toStdString();
}

// The marker beside the menus says what is known now: it follows a compare
// or a failed send while its dialog is still open, and a unit loaded in the
// simulated one's place is not the unit that was sent.
TEST_F(ChangesSendTest, theMarkerFollowsWhatIsKnownOfTheUnitOnThePort)
{
    const auto marker = [this] {
        return static_cast<QLabel*>(window->menuBar()->cornerWidget(Qt::TopRightCorner))->text();
    };
    send();
    EXPECT_TRUE(Matches(marker(), SentAndVerified)) << marker().toStdString();
    UnitSimulator& unit = workshop->simulated();
    unit.setRegister(120, unit.reg(120) + 40); // changed behind the program's back
    {
        CCompareDlg compare(window->linkContext(), sink);
        QSignalSpy compared(&compare, &LinkDialog::runFinished);
        compare.compare();
        ASSERT_TRUE(compared.wait(20000));
        EXPECT_TRUE(Matches(marker(), QStringLiteral("Changed since ") + Time))
            << marker().toStdString();
    }
    send(true);
    EXPECT_TRUE(Matches(marker(), SentAndVerified)) << marker().toStdString();

    // A unit that does not keep what it was sent: the failed send leaves
    // nothing known, said while its dialog is still open.
    UnitConfig stuck;
    stuck.motorNr = 215;
    stuck.stuckRegisters = {{500, 1233}};
    workshop->simulated() = UnitSimulator(stuck);
    {
        int programmed = 0;
        CProgDlg dialog(window->linkContext(), sink, &programmed);
        dialog.everythingBox()->setChecked(true);
        QSignalSpy finished(&dialog, &LinkDialog::runFinished);
        dialog.start();
        ASSERT_TRUE(finished.wait(20000));
        EXPECT_EQ(marker(), QString());
    }
    UnitConfig good;
    good.motorNr = 215;
    workshop->simulated() = UnitSimulator(good);
    send(true);
    EXPECT_TRUE(Matches(marker(), SentAndVerified)) << marker().toStdString();

    UnitConfig other;
    other.motorNr = 310;
    workshop->setSimulated(UnitSimulator(other));
    EXPECT_EQ(marker(), QString());
}

// With "Verify every register" a send of the changes reads everything back:
// nothing it says is only assumed, and nothing sent is said as such.
TEST_F(ChangesSendTest, verifyingEveryRegisterLeavesNothingAssumed)
{
    send();
    QAction* every = nullptr;
    for (QAction* action : window->optionsMenu()->actions()) {
        if (action->text() == QStringLiteral("Verify every register"))
            every = action;
    }
    ASSERT_TRUE(every);
    EXPECT_TRUE(every->isEnabled());
    every->setChecked(true);
    EXPECT_TRUE(Matches(
        send(),
        R"(Nothing changed, nothing sent: all 642 registers read back and verified in \d+\.\d s)"));
    SetUpDocument(window->editor(), [&](Project& d) { d.curves[0].points[1].advance += 0.5f; });
    EXPECT_TRUE(Matches(
        send(),
        R"(\d+ registers changed — sent, and all 642 read back and verified in \d+\.\d s)"));
    EXPECT_TRUE(Matches(window->unitStateText(), SentAndVerified))
        << window->unitStateText().toStdString();
}

TEST_F(ChangesSendTest, theWindowSaysWhetherTheUnitHoldsTheProject)
{
    EXPECT_EQ(window->unitStateText(), QString()); // nothing known yet
    send();
    EXPECT_TRUE(Matches(window->unitStateText(), SentAndVerified))
        << window->unitStateText().toStdString();
    // Shown whole beside the menus: the menu bar gave it the room of its
    // empty text before, and cut it off at the window's edge.
    window->apply([] {});
    const auto* shown = window->menuBar()->cornerWidget(Qt::TopRightCorner);
    ASSERT_NE(shown, nullptr);
    EXPECT_GE(shown->width(), shown->sizeHint().width());
    EXPECT_LE(shown->geometry().right(), window->menuBar()->width());
    const float before = project().curves[0].points[1].advance;
    SetUpDocument(window->editor(),
                  [&](Project& d) { d.curves[0].points[1].advance = before + 0.5f; });
    EXPECT_TRUE(Matches(window->unitStateText(), QStringLiteral("Changed since ") + Time));
    window->setLanguage(3);
    EXPECT_TRUE(Matches(window->unitStateText(), QStringLiteral("Modifié depuis ") + Time));
    SetUpDocument(window->editor(), [&](Project& d) {
        d.curves[0].points[1].advance = before;
    }); // back as it was sent
    EXPECT_TRUE(Matches(window->unitStateText(), QStringLiteral("Envoyé et vérifié ") + Time));
    // Another port: nothing is known of its unit.
    window->selectPort(kPortUsb);
    EXPECT_EQ(window->unitStateText(), QString());
}

namespace {

// Every register a send to the simulated unit may write.
std::map<int, int> Registers(const UnitSimulator& unit)
{
    std::map<int, int> regs;
    for (int reg = 98; reg < 120 + 6 * 310; ++reg)
        regs[reg] = unit.reg(reg);
    for (int reg = 2000; reg < 2004; ++reg)
        regs[reg] = unit.reg(reg);
    return regs;
}

} // namespace

// Where the window knows the whole unit, Send Data first says what would
// change on it: No writes nothing, Yes sends. Nothing to change, or a unit
// not known, asks nothing.
TEST_F(ChangesSendTest, aKnownUnitIsToldWhatASendChangesBeforeAnythingIsWritten)
{
    send();
    EXPECT_TRUE(sink.questions.empty()); // nothing was known of the unit
    EXPECT_TRUE(Matches(send(), R"(Nothing changed, nothing sent: .*)"));
    EXPECT_TRUE(sink.questions.empty());

    SetUpDocument(window->editor(), [&](Project& d) { d.curves[0].points[1].advance += 0.5f; });
    const std::map<int, int> before = Registers(workshop->simulated());
    sink.answer = false;
    {
        int programmed = 0;
        CProgDlg dialog(window->linkContext(), sink, &programmed);
        const QString ready = dialog.statusText();
        dialog.start();
        ASSERT_EQ(sink.questions.size(), 1u);
        EXPECT_TRUE(Matches(sink.questions[0].text,
                            "Sending writes these changes to the unit:\n\ncurve 1, "
                            "[0-9,]+(–[0-9,]+)? rpm: (up to )?\\+0\\.[0-9]{2}°(\n.*)*"
                            "\n\nSend them\\?"))
            << sink.questions[0].text.toStdString();
        EXPECT_FALSE(dialog.isRunning());
        EXPECT_EQ(dialog.statusText(), ready);
    }
    EXPECT_EQ(Registers(workshop->simulated()), before);

    sink.clear();
    sink.answer = true;
    EXPECT_TRUE(Matches(send(), R"(\d+ registers changed — sent and verified in .*)"));
    EXPECT_EQ(sink.questions.size(), 1u);
    EXPECT_NE(Registers(workshop->simulated()), before);
}

// A read-back knows only the curves in use: not enough to say what a send changes.
TEST_F(ChangesSendTest, aUnitKnownOnlyInPartIsNotAskedAbout)
{
    send();
    readBack();
    SetUpDocument(window->editor(), [&](Project& d) { d.curves[0].points[1].advance += 0.5f; });
    sink.clear();
    EXPECT_TRUE(Matches(send(), R"(\d+ registers changed — sent and verified in .*)"));
    EXPECT_TRUE(sink.questions.empty());
}

// A send cut part-way by a line that went down says what it left, by curve,
// and offers the ways back: finishing writes what is still missing and the
// unit then holds the project; putting back leaves it as it was before.
TEST_F(ChangesSendTest, aCutSendOffersToFinishItOrToPutTheUnitBack)
{
    QDir().mkpath(docs());
    OpenSettings(SettingsScope::User, window->editor().state().installation().keyName)
        ->setValue(QStringLiteral("LinkReplyTimeout"), 200);
    const UnitSimulator fresh = workshop->simulated();
    for (const bool finish : {true, false}) {
        SCOPED_TRACE(finish ? "finish" : "put back");
        // A unit not known yet: its backup is read first.
        workshop->setSimulated(fresh);
        UnitSimulator& unit = workshop->simulated();
        int programmed = 0;
        CProgDlg dialog(window->linkContext(), sink, &programmed);
        QSignalSpy finished(&dialog, &LinkDialog::runFinished);
        // The backup read (its 1887 reads), then some 300 commands of the send.
        unit.cutLineAfter(2200);
        dialog.start();
        ASSERT_TRUE(finished.wait(20000));
        EXPECT_TRUE(dialog.statusText().startsWith(QStringLiteral("Not done: ")))
            << dialog.statusText().toStdString();
        EXPECT_TRUE(dialog.leftText().startsWith(QStringLiteral("The unit is partly written: ")))
            << dialog.leftText().toStdString();
        ASSERT_FALSE(dialog.finishButton()->isHidden());
        ASSERT_FALSE(dialog.putBackButton()->isHidden());
        EXPECT_FALSE(dialog.leaveButton()->isHidden());
        unit.cutLineAfter(-1); // the cable is back
        (finish ? dialog.finishButton() : dialog.putBackButton())->click();
        ASSERT_TRUE(finished.wait(20000));
        EXPECT_TRUE(dialog.finishButton()->isHidden());
        if (finish) {
            EXPECT_TRUE(
                Matches(dialog.statusText(), R"(\d+ registers changed — sent and verified.*)"))
                << dialog.statusText().toStdString();
            CCompareDlg compare(window->linkContext(), sink);
            QSignalSpy compared(&compare, &LinkDialog::runFinished);
            compare.compare();
            ASSERT_TRUE(compared.wait(20000));
            EXPECT_EQ(compare.table()->rowCount(), 0);
        } else {
            EXPECT_TRUE(dialog.statusText().startsWith(
                QStringLiteral("The unit is back as it was before the send: ")))
                << dialog.statusText().toStdString();
            for (int reg : ImageRegisters(fresh.reg(Reg::kCurveCount), fresh.reg(Reg::kPowerJets)))
                EXPECT_EQ(unit.reg(reg), fresh.reg(reg)) << reg;
        }
        // Both writes are in the unit's history: the cut one, then the way back.
        const UnitHistory history(UnitHistory::InDocuments(docs()));
        std::vector<HistoryEntry> writes;
        for (const QString& folder : history.units()) {
            for (const HistoryEntry& entry :
                 UnitHistory::Entries(UnitHistory::InDocuments(docs()) + folder))
                writes.push_back(entry);
        }
        ASSERT_EQ(writes.size(), finish ? 2u : 4u);
        const HistoryEntry& way = writes.back();
        EXPECT_EQ(way.run.action, finish ? QStringLiteral("send") : QStringLiteral("restore"));
        EXPECT_EQ(way.run.outcome, ProgrammingLogEntry::Outcome::Done);
        EXPECT_EQ(writes[writes.size() - 2].run.outcome,
                  ProgrammingLogEntry::Outcome::PartlyWritten);
    }
}
