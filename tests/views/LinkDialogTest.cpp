// The three link dialogs with the simulated unit of the Ports menu: whole
// runs, their texts and button states, applying results to the window's
// model, and closing under a run.
#include "LinkDialog.h"
#include "CompareDialog.h"
#include "CurveColours.h"
#include "DialogSink.h"
#include "GetDataDialog.h"
#include "GetSettingsDialog.h"
#include "GraphGeometry.h"
#include "Ports.h"
#include "PseudoTerminal.h"
#include "SendDialog.h"
#include "SendWarning.h"
#include "SerialUnit.h"
#include "WindowFixture.h"

#include <mutex>
#include <QCheckBox>
#include <QImage>
#include <QLabel>
#include <QLayout>
#include <QMenu>
#include <QProgressBar>
#include <QPushButton>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTableWidget>
#include <QTimer>

namespace {

// A USB cable with the simulated unit behind it; it lives on the worker
// thread, so what it shares with the test is guarded.
struct CableState
{
    // Held by open, write and read of the cable for their whole length. A test fills in the other
    // fields before it starts a run.
    std::mutex mutex;
    // False makes open fail with "no cable", which stands for an unplugged interface.
    bool present = true;
    // The unit that answers what is written to the cable; a test assigns its own before the run.
    UnitSimulator unit;
    // Reply bytes the link has not fetched yet: write appends at the end, read takes from the
    // front.
    QByteArray pending;
};

// Each cable the factory makes is a thin handle on the shared state. The link may destroy its
// cable when a run ends, while the test's own shared_ptr keeps the unit alive.
class SimulatedCable : public FtdiCable
{
public:
    explicit SimulatedCable(std::shared_ptr<CableState> state) : m_state(std::move(state)) {}
    // Fills in the error only on failure, so a caller may look at it only after a false result,
    // and has to pass a real pointer for that case.
    bool open(const QString&, QString* error) override
    {
        std::lock_guard lock(m_state->mutex);
        if (!m_state->present)
            *error = QStringLiteral("no cable");
        return m_state->present;
    }
    // The reply is worked out during the write and waits in pending until it is read. Each call is
    // handed to the unit as one whole request, so a request split over two writes would not be put
    // together here. A lone "#" or ";" counts as written but does not reach the unit, and a
    // request the unit leaves unanswered adds nothing; in both cases the write still succeeds.
    bool write(const QByteArray& bytes) override
    {
        std::lock_guard lock(m_state->mutex);
        if (bytes != "#" && bytes != ";") {
            if (auto reply = m_state->unit.respond(bytes))
                m_state->pending += *reply;
        }
        return true;
    }
    // Does not wait: with nothing pending it returns 0, and the caller has to ask again. A reply
    // longer than the buffer comes in pieces: with 7 bytes pending and room for 4, the first call
    // gives 4 and the next gives 3.
    int read(char* buffer, int max) override
    {
        std::lock_guard lock(m_state->mutex);
        const int n = std::min(max, int(m_state->pending.size()));
        std::memcpy(buffer, m_state->pending.constData(), std::size_t(n));
        m_state->pending.remove(0, n);
        return n;
    }
    // Replies already queued stay in pending through a purge or a close.
    void purge() override {}
    void close() override {}

private:
    std::shared_ptr<CableState> m_state;
};

// Whether a send's status is the whole of `pattern`: the seconds vary.
testing::AssertionResult Says(const QString& status, const char* pattern)
{
    // Anchored at both ends, so extra text fails the match. The plain pattern for "642 registers
    // written in 2.1 s" would otherwise also accept that status with "; 1 differs on verify"
    // behind it. Read as UTF-8 because the translated patterns hold accented letters.
    const QRegularExpression expected(
        QRegularExpression::anchoredPattern(QString::fromUtf8(pattern)));
    if (expected.match(status).hasMatch())
        return testing::AssertionSuccess();
    return testing::AssertionFailure() << status.toStdString();
}

// The status of a verified send of the demo project to the simulated unit.
constexpr const char* kSentAndVerified = R"(642 registers written and verified in \d+\.\d s)";

// Starts each test in the same place: the simulated port chosen, and a unit whose motor number
// belongs to the engine chosen in the project. Tests that need another unit replace it before they
// start a run.
class LinkDialogTest : public WindowFixture
{
protected:
    void SetUp() override
    {
        // The base comes first: the window and the workshop used below are its work.
        WindowFixture::SetUp();
        window->selectPort(kPortSimulated);
        UnitConfig unit;
        unit.motorNr = 215; // Orvik Trail 200 of the demo catalogue
        unit.curveCount = 6;
        unit.powerJets = 2;
        // Replaces the simulator as a whole, registers and the list of received requests included,
        // so a test can count requests from zero.
        workshop->simulated() = UnitSimulator(unit);
        // Has to agree with motor number 215 above: a send to a unit with another number is
        // refused, as aRefusedSendShowsTheMessageAndNoSuccess shows.
        chooseEngine(QStringLiteral("Orvik"), QStringLiteral("Trail 200"));
    }

    // Runs the dialog's session until it ends.
    template <typename Dialog> bool waitForRun(Dialog& dialog)
    {
        QSignalSpy finished(&dialog, &LinkDialog::runFinished);
        return finished.count() > 0 || finished.wait(20000);
    }
};

} // namespace

TEST_F(LinkDialogTest, sendProgramsTheSimulatedUnitAndSaysDone)
{
    // Declared before the dialog, which gets a pointer to it, so that it is still there for as
    // long as the dialog lives.
    int programmed = 0;
    CProgDlg dialog(window->linkContext(), sink, &programmed);
    EXPECT_EQ(dialog.statusText(), QStringLiteral("Ready to send data to the simulated unit."));
    EXPECT_TRUE(dialog.startButton()->isEnabled());
    dialog.start();
    EXPECT_FALSE(dialog.startButton()->isEnabled());
    EXPECT_FALSE(dialog.okButton()->isEnabled()); // OK would end the run
    ASSERT_TRUE(waitForRun(dialog));
    EXPECT_TRUE(Says(dialog.statusText(), kSentAndVerified));
    // The maximum is 5 more than the 642 registers, and it is 647 for a send without verify too:
    // reading every register back does not lengthen the bar.
    EXPECT_EQ(dialog.progressValue(), 647);
    EXPECT_EQ(dialog.progressMaximum(), 647);
    EXPECT_FALSE(dialog.startButton()->isEnabled()); // one run per opening
    EXPECT_EQ(programmed, 0);                        // only USB runs are counted
    EXPECT_TRUE(sink.messages.empty());
    // Asks the simulator itself, so the test does not rest on the dialog's word alone.
    EXPECT_EQ(workshop->simulated().reg(105), 2);
}

// Before a run each dialog names what it talks to: the simulated unit is no serial line.
TEST_F(LinkDialogTest, theDialogsNameTheSimulatedUnit)
{
    // Language numbers as the texts in these tests show them: 0 English, 1 Dutch, 2 German, 3
    // French, 4 Italian.
    window->setLanguage(2);
    int programmed = 0;
    CProgDlg send(window->linkContext(), sink, &programmed);
    CGettingsDlg read(window->linkContext(), sink);
    CSettingsDlg unitSettings(window->linkContext(), sink);
    EXPECT_EQ(send.statusText(), SendTextsFor(2).readySimulated);
    EXPECT_EQ(read.reportText(), ReadBackTextsFor(2).readySimulated);
    EXPECT_EQ(unitSettings.overviewText(), SettingsTextsFor(2).readySimulated);
    // The comparisons above take their expected text from the same tables the dialogs use; this
    // literal also pins what one of the tables says.
    EXPECT_TRUE(send.statusText().contains(QStringLiteral("simulierte Einheit")));

    // The dialogs already open keep their text; the new port shows in a dialog made from a new
    // context.
    window->selectPort(2); // a serial line again
    CProgDlg serial(window->linkContext(), sink, &programmed);
    EXPECT_EQ(serial.statusText(), SendTextsFor(2).readySerial);
    window->setLanguage(0);
}

// A send that went through ends with the bar full and says, in the window's
// language, how many registers it wrote, whether it read them back, and how
// long it took; only a verifying send reads back.
TEST_F(LinkDialogTest, aSendThatWentThroughFillsTheBarAndSaysWhatItDid)
{
    // The status is a regular expression, since the seconds differ from run to run. Its decimal
    // sign is part of the check: a point in English, a comma in the other languages.
    struct Case
    {
        int language;
        bool verify;
        const char* status;
    };
    const Case cases[] = {
        {0, true, kSentAndVerified},
        {0, false, R"(642 registers written in \d+\.\d s)"},
        {2, true, R"(642 Register in \d+,\d s geschrieben und geprüft)"},
        {3, true, R"(642 registres écrits et vérifiés en \d+,\d s)"},
        {4, false, R"(642 registri scritti in \d+,\d s)"},
    };
    // Copied before the first send, while nothing has been written and no request received. Each
    // case starts again from this copy, so the request count below belongs to one send only.
    const UnitSimulator fresh = workshop->simulated();
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "language " << c.language << ", verify " << c.verify);
        window->setLanguage(c.language);
        workshop->simulated() = fresh;
        // A copy of the window's settings: the changes below hold for this one dialog and leave
        // the menu's verify choice alone.
        LinkContext context = window->linkContext();
        context.verifyAfterSending = c.verify;
        context.knownUnit.reset(); // a fresh unit each time: everything is sent
        int programmed = 0;
        CProgDlg send(context, sink, &programmed);
        send.start();
        ASSERT_TRUE(waitForRun(send));
        EXPECT_TRUE(Says(send.statusText(), c.status));
        EXPECT_EQ(send.progressMaximum(), 647);
        EXPECT_EQ(send.progressValue(), send.progressMaximum());
        // Five reads of what the unit is, the writes, and a read of each write to verify.
        EXPECT_EQ(workshop->simulated().received().size(), 5u + 642 * (c.verify ? 2 : 1));
        EXPECT_TRUE(sink.messages.empty()) << sink.texts().join(QLatin1Char('|')).toStdString();
    }
}

TEST_F(LinkDialogTest, aRefusedSendShowsTheMessageAndNoSuccess)
{
    UnitConfig other;
    // The project is for motor number 215, so the unit's 120 is a mismatch found before the first
    // write.
    other.motorNr = 120;
    workshop->simulated() = UnitSimulator(other);
    int programmed = 0;
    CProgDlg dialog(window->linkContext(), sink, &programmed);
    dialog.start();
    ASSERT_TRUE(waitForRun(dialog));
    // One message exactly: a refusal must not be followed by a second one about the failed run.
    ASSERT_EQ(sink.messages.size(), 1u);
    EXPECT_TRUE(sink.messages[0].text.startsWith(
        QStringLiteral("You are trying to program your unit as a Orvik")));
    // Not the last progress text: what the run got to.
    EXPECT_EQ(dialog.statusText(), QStringLiteral("Not done: nothing was written."));
    EXPECT_EQ(dialog.progressValue(), 0); // the bar ends full only for a send that went through
}

TEST_F(LinkDialogTest, readBackShowsTheOverviewAndSetDataTakesItIntoTheProject)
{
    // A program in the unit first, then read back into a changed project.
    int programmed = 0;
    {
        // Curve 1 gets a shape of its own, with 28 degrees at 9000 rpm, that can be recognised
        // after the trip through the unit's registers.
        SetUpDocument(window->editor(), [&](Project& d) {
            d.curves[0].points = {{0, 5}, {3000, 5}, {9000, 28}, {16000, 26}};
        });
        CProgDlg send(window->linkContext(), sink, &programmed);
        send.start();
        ASSERT_TRUE(waitForRun(send));
    }
    // Flattens the curve in the project after the send, so the 28 degrees checked below can only
    // have come from the unit.
    SetUpDocument(window->editor(),
                  [&](Project& d) { d.curves[0].points = IgnitionCurve::StraightPoints(); });
    CGettingsDlg dialog(window->linkContext(), sink);
    EXPECT_EQ(dialog.getButton()->text(), QStringLiteral("Read Data"));
    EXPECT_FALSE(dialog.setButton()->isEnabled());
    dialog.get();
    // No second run on top of the first: the button is off until it ends.
    EXPECT_FALSE(dialog.getButton()->isEnabled());
    // Called directly, past the disabled button: the dialog itself has to ignore a request during
    // a run. finishedRuns() being 1 below shows that it did.
    dialog.get();
    ASSERT_TRUE(waitForRun(dialog));
    EXPECT_EQ(dialog.finishedRuns(), 1);
    EXPECT_TRUE(dialog.getButton()->isEnabled());
    // The name is looked up from the motor number the unit reports, 215.
    EXPECT_TRUE(dialog.reportText().startsWith(
        QStringLiteral("CDI-unit overview\n-----------------\n\nBrand: Trail 200")));
    ASSERT_TRUE(dialog.setButton()->isEnabled());
    dialog.set();
    const auto& points = project().curves[0].points;
    // The curve is rebuilt from register values, so its points need not be the four that were
    // sent. The test compares the advance at 9000 rpm instead, with 0.3 degrees of room for
    // rounding.
    EXPECT_GE(points.size(), 4u);
    EXPECT_NEAR(EvaluateCurve(points, 9000), 28.0f, 0.3f);
    EXPECT_TRUE(window->editor().model().isModified());
    // One undo has to bring back the straight curve, so what the dialog took over counts as a
    // single step for the user.
    window->editor().model().undo();
    EXPECT_EQ(project().curves[0].points, IgnitionCurve::StraightPoints());
}

TEST_F(LinkDialogTest, settingsShowTheUnitAndSetSettingsAdoptsIt)
{
    UnitConfig unit;
    // Not the project's 215: the settings dialog reads any known unit, and adopting the difference
    // is what is tested.
    unit.motorNr = 310; // Valmora Régate 300
    unit.curveCount = 6;
    unit.powerJets = 1;
    unit.shiftDelayInput = false;
    workshop->simulated() = UnitSimulator(unit);
    CSettingsDlg dialog(window->linkContext(), sink);
    dialog.get();
    EXPECT_FALSE(dialog.getButton()->isEnabled());
    ASSERT_TRUE(waitForRun(dialog));
    // The escape stands for the accented e of the catalogue name and keeps this literal
    // independent of the source file's encoding.
    EXPECT_TRUE(dialog.overviewText().contains(QStringLiteral("Brand: R\u00e9gate 300")));
    EXPECT_TRUE(dialog.overviewText().contains(QStringLiteral("1 Dorod Ora Available")));
    ASSERT_TRUE(dialog.setButton()->isEnabled());
    dialog.set();
    // Motor number, curve count and power jets come from the unit set up above; the project held
    // another engine before.
    EXPECT_EQ(project().motornr, 310);
    EXPECT_EQ(project().curve_count, 6);
    EXPECT_EQ(project().valve_control, 1);
    // Unlike the read-back dialog, whose button comes back after each run.
    EXPECT_FALSE(dialog.getButton()->isEnabled()); // still one run per opening
}

// Escape, the close box and Alt+F4 come to one close; Enter finds OK
// disabled. A run is never stopped without the question, whose Enter is No;
// a stop says what the unit holds, is logged, and the unit is no longer known.
TEST_F(LinkDialogTest, closingUnderARunAsksFirstAndAStopIsToldAndLogged)
{
    // The programming log is read from this folder at the end of the test, so it has to exist
    // before the first send.
    QDir().mkpath(docs());
    int programmed = 0;
    // A complete send first, so that the window knows the unit. Without it the check that a stop
    // makes the unit unknown would pass for no reason.
    CProgDlg first(window->linkContext(), sink, &programmed);
    first.start();
    ASSERT_TRUE(waitForRun(first));
    ASSERT_TRUE(window->linkContext().knownUnit);

    // On the heap, so that the test can destroy it while replies may still be queued.
    auto dialog = std::make_unique<CProgDlg>(window->linkContext(), sink, &programmed);
    // The unit already holds the project after the first send. Sending everything all the same
    // gives a run long enough to be stopped in the middle.
    dialog->findChild<QCheckBox*>()->setChecked(true); // everything: a long run
    dialog->start();
    ASSERT_TRUE(dialog->isRunning());
    // OK is disabled during the run, so Enter has no button to press: the run goes on and no
    // question comes up.
    QTest::keyClick(dialog.get(), Qt::Key_Return);
    EXPECT_TRUE(dialog->isRunning());
    EXPECT_TRUE(sink.questions.empty());

    // Closed part-way, from the event loop as a key press would come.
    bool stillRunningAfterNo = false;
    // The bar passes 100 once but reports every later value as well; this latch lets only the
    // first one set off the closing.
    bool closing = false;
    QObject::connect(dialog->findChild<QProgressBar*>(), &QProgressBar::valueChanged, dialog.get(),
                     [&](int value) {
                         // At 100 of 647 some registers have been written and most are still to
                         // come, so the stop falls inside the writing.
                         if (value < 100 || closing)
                             return;
                         closing = true;
                         // Puts the close off until the progress signal has returned, so that
                         // reject, with its question, does not run inside the dialog's own
                         // progress update. The dialog is the timer's context, which drops the
                         // call if the dialog is gone.
                         QTimer::singleShot(0, dialog.get(), [&] {
                             // The first close is answered No and must leave the run going; the
                             // result is kept for a check after the run, outside the callback.
                             sink.answer = false;
                             dialog->reject(); // Esc or the close box
                             stillRunningAfterNo = dialog->isRunning();
                             sink.answer = true;
                             // Empties the list so that the single message counted below is the
                             // one about the stop.
                             sink.messages.clear();
                             dialog->reject();
                         });
                     });
    // Waits on isRunning() rather than with waitForRun: a stopped run is not counted as finished,
    // as finishedRuns() of 0 shows below.
    QTRY_VERIFY_WITH_TIMEOUT(!dialog->isRunning(), 20000);
    EXPECT_TRUE(stillRunningAfterNo);
    // One question for each reject: the No does not settle the matter for the second attempt.
    ASSERT_EQ(sink.questions.size(), 2u);
    EXPECT_EQ(sink.questions[0].text,
              QStringLiteral("Stop programming? The unit will be partly written."));
    EXPECT_TRUE(sink.questions[0].noByDefault);
    ASSERT_EQ(sink.messages.size(), 1u);
    // The number of registers depends on when the stop arrives, so the pattern leaves it open and
    // holds only the start of the text.
    EXPECT_TRUE(
        QRegularExpression(QStringLiteral("^Programming was stopped after \\d+ of 642 registers: "
                                          "the unit is partly written\\."))
            .match(sink.messages[0].text)
            .hasMatch())
        << sink.messages[0].text.toStdString();
    EXPECT_FALSE(window->linkContext().knownUnit);
    // Lines end in CR LF; skipping empty parts drops the piece behind the last line end, so last()
    // is the newest entry.
    const QStringList log =
        QString::fromUtf8(ReadFile(docs() + QStringLiteral("ProgrammingLog.csv")))
            .split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
    EXPECT_TRUE(log.last().contains(QStringLiteral(",send,partly written,")))
        << log.last().toStdString();

    // Taken now because the dialog is destroyed on the next line.
    const int finished = dialog->finishedRuns();
    dialog.reset();
    QTest::qWait(50); // any reply still queued must find nobody to report to
    EXPECT_EQ(finished, 0);
    EXPECT_EQ(sink.messages.size(), 1u);
}

// No reply comes at all, so the run has to end through the link giving up, well within the 20
// seconds of waitForRun.
TEST_F(LinkDialogTest, aSilentUnitEndsTheRunWithAMessageNotDone)
{
    UnitConfig old;
    old.generation = UnitConfig::Generation::Old; // answers none of the reads
    workshop->simulated() = UnitSimulator(old);
    int programmed = 0;
    CProgDlg dialog(window->linkContext(), sink, &programmed);
    dialog.start();
    ASSERT_TRUE(waitForRun(dialog));
    ASSERT_EQ(sink.messages.size(), 1u);
    EXPECT_TRUE(sink.messages[0].text.contains(QStringLiteral("does not answer")));
    // Not the last progress text: what the run got to.
    EXPECT_EQ(dialog.statusText(), QStringLiteral("Not done: nothing was written."));
    EXPECT_EQ(dialog.progressValue(), 0); // the bar ends full only for a send that went through
    EXPECT_TRUE(dialog.okButton()->isEnabled());
}

TEST_F(LinkDialogTest, withoutAPortNoDialogOpens)
{
    window->selectPort(kPortNone);
    window->requestLink(LinkAction::ReadBack);
    // Compares the whole list of texts, so a second message would fail the test as well.
    EXPECT_EQ(sink.texts(),
              QStringList{QStringLiteral(
                  "No port has been selected. Select one first and try sending again.")});
}

TEST_F(LinkDialogTest, sendAndReadBackOverARealSerialLine)
{
    // Without a pseudo-terminal there is no device to open, so the test counts as skipped, not as
    // failed.
    if (!PseudoTerminal::available())
        GTEST_SKIP() << "this system has no pseudo-terminal for the simulated unit's line";
    // Has to stay alive through both runs: it answers at the other end of the line.
    const auto simulator = SerialTrailUnit(dir);
    ASSERT_FALSE(simulator->device().isEmpty());
    const QString device = simulator->device();
    window->selectPort(kPortDevice, device);

    int programmed = 0;
    CProgDlg send(window->linkContext(), sink, &programmed);
    send.start();
    ASSERT_TRUE(waitForRun(send));
    EXPECT_TRUE(Says(send.statusText(), kSentAndVerified))
        << sink.texts().join(QLatin1Char('|')).toStdString();

    // Reads from the same simulator the send wrote to, in a session of its own.
    CGettingsDlg read(window->linkContext(), sink);
    read.get();
    ASSERT_TRUE(waitForRun(read));
    EXPECT_TRUE(read.reportText().contains(QStringLiteral("Brand: Trail 200")));
    EXPECT_TRUE(read.setButton()->isEnabled());
}

TEST_F(LinkDialogTest, overTheUsbCableTheDialogLocksItselfAndCountsProgrammedUnits)
{
    auto cable = std::make_shared<CableState>();
    UnitConfig unit;
    unit.motorNr = 215;
    cable->unit = UnitSimulator(unit);
    // The lambda holds its own reference to the state, and every cable it makes talks to the same
    // unit, however often the link opens one.
    workshop->setCableFactory([cable] { return std::make_unique<SimulatedCable>(cable); });
    window->selectPort(kPortUsb);

    int programmed = 0;
    CProgDlg dialog(window->linkContext(), sink, &programmed);
    EXPECT_EQ(dialog.statusText(), QStringLiteral("Ready to send data using a USB interface."));
    dialog.start();
    EXPECT_FALSE(dialog.startButton()->isEnabled());
    EXPECT_FALSE(dialog.okButton()->isEnabled()); // no closing under a USB run
    ASSERT_TRUE(waitForRun(dialog));
    EXPECT_TRUE(Says(dialog.statusText(), kSentAndVerified));
    EXPECT_TRUE(dialog.okButton()->isEnabled());
    // Raised through the pointer given to the dialog. The same send to the simulated unit leaves
    // it at 0.
    EXPECT_EQ(programmed, 1);
    EXPECT_TRUE(sink.messages.empty()) << sink.texts().join(QLatin1Char('|')).toStdString();
}

TEST_F(LinkDialogTest, withoutTheUsbCableTheDialogSaysSoAndCloses)
{
    auto cable = std::make_shared<CableState>();
    cable->present = false;
    workshop->setCableFactory([cable] { return std::make_unique<SimulatedCable>(cable); });
    window->selectPort(kPortUsb);
    CSettingsDlg dialog(window->linkContext(), sink);
    // Shown first, so that not being visible afterwards proves the dialog closed itself.
    dialog.show();
    dialog.get();
    // There is no wait in between: the message and the closing must have happened by the time
    // get() returns.
    EXPECT_EQ(sink.texts(), QStringList{QStringLiteral("No USB Interface Connected!")});
    EXPECT_FALSE(dialog.isVisible());
    // Closes as if by OK, not through reject, which is the way that can ask about a run.
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
}

// ---------------------------------------------------------------- verify and implausible answers

namespace {

// Finds the item by its English text, so it works only while the window is in English. Returns
// null when there is no such item; callers assert on that first.
QAction* VerifyItem(QMenu* options)
{
    for (QAction* action : options->actions()) {
        if (action->text() == QStringLiteral("Verify after sending"))
            return action;
    }
    return nullptr;
}

} // namespace

TEST_F(LinkDialogTest, verifyAfterSendingIsOnByDefaultAndRememberedPerUser)
{
    QAction* verify = VerifyItem(window->optionsMenu());
    ASSERT_TRUE(verify);
    EXPECT_TRUE(verify->isCheckable());
    EXPECT_TRUE(verify->isChecked());
    EXPECT_TRUE(window->linkContext().verifyAfterSending);
    // Triggering a checkable action flips it, here from on to off, as a click in the menu does.
    verify->trigger();
    EXPECT_FALSE(window->linkContext().verifyAfterSending);
    // The next start of the program finds it off.
    restart();
    // Looked up afresh, as the pointer from before the restart belongs to the earlier menu.
    ASSERT_TRUE(VerifyItem(window->optionsMenu()));
    EXPECT_FALSE(VerifyItem(window->optionsMenu())->isChecked());
    EXPECT_FALSE(window->linkContext().verifyAfterSending);
}

TEST_F(LinkDialogTest, aVerifiedSendToAUnitThatStoresAValueWrongFailsAndNamesIt)
{
    UnitConfig unit;
    unit.motorNr = 215;
    unit.curveCount = 6;
    unit.powerJets = 2;
    // Register 500 holds 1233 whatever is written to it. The test needs the project to send
    // another value there, or verify would find no difference.
    unit.stuckRegisters = {{500, 1233}};
    workshop->simulated() = UnitSimulator(unit);
    int programmed = 0;
    CProgDlg dialog(window->linkContext(), sink, &programmed);
    dialog.start();
    ASSERT_TRUE(waitForRun(dialog));
    // All 642 writes count as done: the unit accepted them, and only reading back shows the one
    // that did not hold.
    EXPECT_TRUE(
        Says(dialog.statusText(), R"(642 registers written in \d+\.\d s; 1 differs on verify)"));
    EXPECT_EQ(dialog.progressMaximum(), 647); // one bar for the writes and the reads
    // Every step was taken, yet the bar goes back to 0, since a full bar means success.
    EXPECT_EQ(dialog.progressValue(), 0);
    ASSERT_EQ(sink.messages.size(), 1u);
    // The value written is left open, because it comes from the project's curve; only the register
    // and the stuck value are fixed.
    EXPECT_TRUE(sink.messages[0].text.contains(QStringLiteral("register 500: wrote ")))
        << sink.messages[0].text.toStdString();
    EXPECT_TRUE(sink.messages[0].text.contains(QStringLiteral(", unit holds 1233")));
    EXPECT_TRUE(dialog.okButton()->isEnabled());
}

TEST_F(LinkDialogTest, answersNoUnitGivesKeepSetDataAndSetSettingsOff)
{
    UnitConfig unit;
    unit.motorNr = 215;
    unit.curveCount = 6;
    // Sets raw register values over those the configuration gives. A curve count of 300 is one no
    // unit has, so the whole answer is doubted.
    unit.registers = {{101, 300}, {105, 4130}};
    workshop->simulated() = UnitSimulator(unit);
    CGettingsDlg read(window->linkContext(), sink);
    read.get();
    ASSERT_TRUE(waitForRun(read));
    EXPECT_FALSE(read.setButton()->isEnabled());
    EXPECT_TRUE(read.reportText().contains(QStringLiteral("register 101 (curve count) reads 300")));
    EXPECT_TRUE(read.reportText().contains(QStringLiteral("Check the connection and read again.")));
    // Called past the disabled button: set() has to refuse by itself, or 300 would end up as the
    // project's curve count.
    read.set();
    EXPECT_NE(project().curve_count, 300);

    CSettingsDlg settingsDialog(window->linkContext(), sink);
    settingsDialog.get();
    ASSERT_TRUE(waitForRun(settingsDialog));
    EXPECT_FALSE(settingsDialog.setButton()->isEnabled());
    // The settings dialog tells this in a message, where the read-back dialog puts it in its
    // report.
    EXPECT_TRUE(sink.messages.back().text.contains(QStringLiteral("cannot be right")));
}

TEST_F(LinkDialogTest, compareListsEachRegisterTheUnitHoldsOtherwiseAndWritesNothing)
{
    int programmed = 0;
    {
        // Brings the unit in line with the project, so that the first compare has nothing to list.
        CProgDlg send(window->linkContext(), sink, &programmed);
        send.start();
        ASSERT_TRUE(waitForRun(send));
        ASSERT_TRUE(Says(send.statusText(), kSentAndVerified));
    }
    CCompareDlg same(window->linkContext(), sink);
    same.compare();
    ASSERT_TRUE(waitForRun(same));
    EXPECT_EQ(same.statusText(), QStringLiteral("The unit holds what the project gives."));
    EXPECT_EQ(same.table()->rowCount(), 0);
    EXPECT_TRUE(same.graph()->isHidden());

    const int held = workshop->simulated().reg(510);
    // A difference of 1 is the smallest there can be, and it must be listed: compare allows no
    // tolerance.
    workshop->simulated().setRegister(510, held + 1);
    // The send above filled the list of requests with writes. Only entries from this index on
    // belong to the compare.
    const std::size_t before = workshop->simulated().received().size();
    CCompareDlg differs(window->linkContext(), sink);
    differs.compare();
    ASSERT_TRUE(waitForRun(differs));
    ASSERT_EQ(differs.table()->rowCount(), 1);
    // The columns are register, the project's value, the unit's value, and what the register
    // stands for.
    const QStringList row{differs.table()->item(0, 0)->text(), differs.table()->item(0, 1)->text(),
                          differs.table()->item(0, 2)->text(), differs.table()->item(0, 3)->text()};
    EXPECT_EQ(row.mid(0, 3), (QStringList{QStringLiteral("510"), QString::number(held),
                                          QString::number(held + 1)}));
    // Register 500 is curve 2 at 4050 rpm in the tests here, and 510 is the same curve at 4550:
    // ten registers cover 500 rpm, so one step is 50 rpm.
    EXPECT_TRUE(row[3].startsWith(QStringLiteral("curve 2 at 4550 rpm: project ")))
        << row[3].toStdString();
    EXPECT_FALSE(differs.graph()->isHidden());
    const auto& received = workshop->simulated().received();
    // Requests that start with "#s" are the writes; a compare may send only reads.
    for (std::size_t i = before; i < received.size(); ++i)
        EXPECT_FALSE(received[i].startsWith("#s")) << received[i].constData();
    EXPECT_TRUE(sink.messages.empty());
}

TEST_F(LinkDialogTest, compareDrawsTheProjectsAndTheUnitsCurveWhereTheyDiffer)
{
    SetUpDocument(window->editor(), [&](Project& d) {
        d.curves[1].points = {{0, 5}, {6000, 20}, {16000, 18}};
    });
    UnitConfig unit;
    unit.motorNr = 215;
    unit.curveCount = 6;
    unit.powerJets = 2;
    unit.stuckRegisters = {{500, 0}}; // curve 2 at 4050 rpm: no delay, the most advance
    workshop->simulated() = UnitSimulator(unit);
    int programmed = 0;
    {
        // This send ends with a failed verify because of the stuck register. The test needs only
        // that the other registers were written, so it checks that the run ended and not its
        // status.
        CProgDlg send(window->linkContext(), sink, &programmed);
        send.start();
        ASSERT_TRUE(waitForRun(send));
    }
    CCompareDlg dialog(window->linkContext(), sink);
    EXPECT_TRUE(dialog.graph()->isHidden());
    dialog.compare();
    ASSERT_TRUE(waitForRun(dialog));
    // One row, since register 500 is the only one that did not keep what was sent.
    ASSERT_EQ(dialog.table()->rowCount(), 1);
    EXPECT_FALSE(dialog.graph()->isHidden());
    ASSERT_EQ(dialog.graph()->unitCurves().size(), 1u);
    // Counts from 0, so 1 is what the texts call curve 2.
    EXPECT_EQ(dialog.graph()->unitCurves()[0].curve, 1);

    // A fixed size, so that the pixel counts below mean the same on every run.
    dialog.graph()->resize(640, 360);
    const QImage image = dialog.graph()->grab().toImage();
    // Maps rpm and degrees to pixels for the grabbed image, with the scale top taken from the
    // project and its active curve. It has to agree with the graph's own mapping, or the strip
    // searched below lies in the wrong place.
    image.save(TestImagePath(QStringLiteral("compare-graph.png"))); // for a person to look at
    // The project's curve stays below 20 degrees; the unit's rises far above it at 4050 rpm.
    const PlotMapping m = PlotMapping::For(
        image.rect(), kMaxRpm, ScaleTop(project(), window->editor().model().activeCurve()));
    // Pixel rows count downwards, so a smaller y is a higher advance. The project's curve runs
    // from 5 degrees at 0 rpm to 20 at 6000, about 15 at 4050, and so stays under this row at 21
    // degrees.
    const int aboveProject = m.toClient(0, m.y(21.0)).y();
    int projectPixels = 0;
    int unitPixels = 0;
    for (int y = 0; y < image.height(); ++y) {
        // Only the strip from 3000 to 5000 rpm, around the one point where the curves part.
        for (int x = m.toClient(m.x(3000), 0).x(); x < m.toClient(m.x(5000), 0).x(); ++x) {
            // Both curves are drawn in curve 2's colour, so height alone tells them apart. The
            // match is exact: pixels blended with the background at a line's edge are not counted,
            // and the limits below are low to allow for that.
            if (image.pixelColor(x, y) == CurveColour(1))
                ++(y < aboveProject ? unitPixels : projectPixels);
        }
    }
    EXPECT_GT(projectPixels, 50);
    EXPECT_GT(unitPixels, 20);
    // The dialog has not been shown, so its layout is brought up to date by hand before the
    // picture is taken.
    dialog.layout()->activate();
    dialog.grab().save(TestImagePath(QStringLiteral("compare-dialog.png")));
    // A second compare in the same dialog is allowed, and it must not leave the graph hidden from
    // its own restart.
    dialog.compare();
    ASSERT_TRUE(waitForRun(dialog));
    EXPECT_FALSE(dialog.graph()->isHidden()); // the same difference again
}

// The compare dialog and a serial line's failures speak the window's
// language; the command-line tool's words stay English (its own tests).
TEST_F(LinkDialogTest, compareAndSerialLineFailuresSpeakTheWindowsLanguage)
{
    // The expected texts for one language: status without a difference, status with one, and the
    // message for a device that does not exist.
    struct Case
    {
        int language;
        const char* identical;
        const char* oneDiffers;
        const char* noDevice;
    };
    const Case cases[] = {
        {0, "The unit holds what the project gives.",
         "1 register of the unit differs from the project.",
         "The port /dev/quorvel-none could not be opened: there is no such device."},
        {2, "Das Gerät enthält, was das Projekt vorgibt.",
         "1 Register des Geräts weicht vom Projekt ab.",
         "Der Anschluss /dev/quorvel-none konnte nicht geöffnet werden: dieses Gerät gibt es "
         "nicht."},
        {3, "L'unité contient ce que donne le projet.", "1 registre de l'unité diffère du projet.",
         "Le port /dev/quorvel-none n'a pas pu être ouvert : ce périphérique n'existe pas."},
    };
    const int held = workshop->simulated().reg(510);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.language);
        window->setLanguage(c.language);
        workshop->simulated().setRegister(510, held);
        int programmed = 0;
        {
            CProgDlg send(window->linkContext(), sink, &programmed);
            send.start();
            ASSERT_TRUE(waitForRun(send));
        }
        CCompareDlg same(window->linkContext(), sink);
        same.compare();
        ASSERT_TRUE(waitForRun(same));
        EXPECT_EQ(same.statusText(), QString::fromUtf8(c.identical));
        workshop->simulated().setRegister(510, held + 1);
        CCompareDlg differs(window->linkContext(), sink);
        differs.compare();
        ASSERT_TRUE(waitForRun(differs));
        EXPECT_EQ(differs.statusText(), QString::fromUtf8(c.oneDiffers));

        // Only this copy points to the missing device; the window stays on the simulated unit for
        // the next language.
        LinkContext context = window->linkContext();
        context.portChoice = kPortDevice;
        context.portDevice = QStringLiteral("/dev/quorvel-none");
        sink.messages.clear();
        CSettingsDlg unitSettings(context, sink);
        unitSettings.get();
        // No wait here: opening the port fails inside get(), so the message must be there when it
        // returns.
        ASSERT_FALSE(sink.messages.empty());
        EXPECT_EQ(sink.messages.back().text, QString::fromUtf8(c.noDevice));
    }
}

// What a verify, a compare and a read of answers no unit gives found is told in
// the window's language; the command-line tool's words stay English (its own
// tests).
TEST_F(LinkDialogTest, whatAVerifyACompareAndAReadFoundSpeaksTheWindowsLanguage)
{
    // The texts for one language. Those around numbers are split where a value comes in that the
    // test does not fix, such as what was written to register 500.
    struct Case
    {
        int language;
        const char* notHeld;      // the send dialog's status (a pattern: the seconds vary)
        const char* verifyFailed; // the message, up to the first register
        const char* wrote;        // register 500's line, up to the value written
        const char* holds;        // and after it
        const char* meaning;      // of register 510 in the compare table
        const char* implausible;  // the read-back's report, up to the first answer
        const char* curveCount;   // register 101's answer
    };
    const Case cases[] = {
        {0, R"(642 registers written in \d+\.\d s; 1 differs on verify)",
         "The unit does not hold what was sent: ", "register 500: wrote ", ", unit holds 1233",
         "curve 2 at 4550 rpm", "The unit's answers cannot be right:\n",
         "register 101 (curve count) reads 300"},
        {2, R"(642 Register in \d+,\d s geschrieben; 1 weicht bei der Prüfung ab)",
         "Das Gerät enthält nicht, was gesendet wurde: ", "Register 500: geschrieben ",
         ", Gerät enthält 1233", "Kurve 2 bei 4550 U/min",
         "Die Antworten des Geräts können nicht stimmen:\n",
         "Register 101 (Anzahl der Kurven) liefert 300"},
        {4, R"(642 registri scritti in \d+,\d s; 1 diverso alla verifica)",
         "L'unità non contiene ciò che è stato inviato: ", "registro 500: scritto ",
         ", l'unità contiene 1233", "curva 2 a 4550 giri/min",
         "Le risposte dell'unità non possono essere corrette:\n",
         "il registro 101 (numero di curve) indica 300"},
    };
    // The same unit for all the languages, with register 500 stuck at 1233 so that each verify
    // fails in one place.
    UnitConfig stuck;
    stuck.motorNr = 215;
    stuck.curveCount = 6;
    stuck.powerJets = 2;
    stuck.stuckRegisters = {{500, 1233}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.language);
        window->setLanguage(c.language);
        workshop->simulated() = UnitSimulator(stuck);
        // Each language ends with dialogs that may have told something; the count below is for
        // this send alone.
        sink.messages.clear();
        int programmed = 0;
        // A new unit on the port: nothing the window knew of the last one holds.
        LinkContext context = window->linkContext();
        context.knownUnit.reset();
        CProgDlg send(context, sink, &programmed);
        send.start();
        ASSERT_TRUE(waitForRun(send));
        EXPECT_TRUE(Says(send.statusText(), c.notHeld));
        ASSERT_EQ(sink.messages.size(), 1u);
        const QString told = sink.messages[0].text;
        EXPECT_TRUE(told.startsWith(QString::fromUtf8(c.verifyFailed))) << told.toStdString();
        EXPECT_TRUE(told.contains(QString::fromUtf8(c.wrote))) << told.toStdString();
        EXPECT_TRUE(told.contains(QString::fromUtf8(c.holds))) << told.toStdString();

        // Now two registers differ from the project: 500, which is stuck, and 510, raised by one.
        workshop->simulated().setRegister(510, workshop->simulated().reg(510) + 1);
        CCompareDlg compare(window->linkContext(), sink);
        compare.compare();
        ASSERT_TRUE(waitForRun(compare));
        // Collects the last column of every row, since the row for 510 is not alone and its place
        // is not what is tested.
        QStringList meanings;
        for (int row = 0; row < compare.table()->rowCount(); ++row)
            meanings << compare.table()->item(row, 3)->text();
        // The meaning, then the advances the register stands for.
        EXPECT_TRUE(std::any_of(meanings.begin(), meanings.end(), [&](const QString& meaning) {
            // The colon makes sure the expected words are the whole meaning and not just the start
            // of a longer one.
            return meaning.startsWith(QString::fromUtf8(c.meaning) + QLatin1Char(':'));
        })) << meanings.join(u'|').toStdString();

        // The same unit with a curve count of 300, which the read-back must reject in the window's
        // language.
        UnitConfig implausible = stuck;
        implausible.registers = {{101, 300}};
        workshop->simulated() = UnitSimulator(implausible);
        CGettingsDlg read(window->linkContext(), sink);
        read.get();
        ASSERT_TRUE(waitForRun(read));
        EXPECT_TRUE(read.reportText().startsWith(QString::fromUtf8(c.implausible)))
            << read.reportText().toStdString();
        EXPECT_TRUE(read.reportText().contains(QString::fromUtf8(c.curveCount)))
            << read.reportText().toStdString();
    }
}

// A reply time-out the program cannot use is named, as a run starts, in the
// window's language; the command-line tool names it in English (its tests).
TEST_F(LinkDialogTest, anUnusableReplyTimeOutIsNamedInTheWindowsLanguage)
{
    struct Case
    {
        int language;
        const char* told;
    };
    const Case cases[] = {
        {0, "Settings ignored: LinkReplyTimeout \"abc\" is not a whole number from 10 to "
            "600000; 1000 is used."},
        {1, "Genegeerde instellingen: LinkReplyTimeout \"abc\" is geen geheel getal van 10 tot "
            "600000; 1000 wordt gebruikt."},
        {4, "Impostazioni ignorate: LinkReplyTimeout \"abc\" non è un numero intero da 10 a "
            "600000; si usa 1000."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.language);
        window->setLanguage(c.language);
        // Rewrites the whole settings file, so the language goes in again beside the bad time-out.
        // The window is not restarted: the value is picked up when the run starts.
        WriteFile(dir.filePath(QStringLiteral("settings/user/quorvel.conf")),
                  QByteArrayLiteral("[General]\nApplicationLang=") +
                      QByteArray::number(c.language) + "\nLinkReplyTimeout=abc\n");
        sink.messages.clear();
        CSettingsDlg unitSettings(window->linkContext(), sink);
        unitSettings.get();
        // The bad value does not stop the run: it goes on with 1000 and comes to its end.
        ASSERT_TRUE(waitForRun(unitSettings));
        ASSERT_FALSE(sink.messages.empty());
        // The first message, because the setting is named before anything the run itself may have
        // to tell.
        EXPECT_EQ(sink.messages[0].text, QString::fromUtf8(c.told));
    }
}

// Before a send, the curves above the limit line are asked about in the
// window's language.
TEST_F(LinkDialogTest, pointsAboveTheLimitLineAreAskedAboutInTheWindowsLanguage)
{
    struct Case
    {
        int language;
        const char* question;
    };
    const Case cases[] = {
        {0, "curve 2 has points above the limit line: the unit gets the limit there\n\n"
            "Send anyway?"},
        {1, "curve 2 heeft punten boven de grenslijn: de unit krijgt daar de grenswaarde\n\n"
            "Toch verzenden?"},
        {3, "la courbe 2 a des points au-dessus de la ligne limite : l'unité y reçoit la "
            "limite\n\nEnvoyer quand même ?"},
    };
    SetUpDocument(window->editor(), [&](Project& d) { d.curve_count = 2; });
    SetUpDocument(window->editor(), [&](Project& d) {
        // A peak of 80 degrees at 8000 rpm puts curve 2 above the limit line.
        d.curves[1].points = {{0, 5}, {8000, 80}, {16000, 5}};
    });
    // With No as the answer no run begins, so the loop can go to the next language without waiting
    // or resetting the unit.
    sink.answer = false;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.language);
        window->setLanguage(c.language);
        sink.questions.clear();
        int programmed = 0;
        CProgDlg send(window->linkContext(), sink, &programmed);
        send.start();
        // The question is put inside start(), before it returns.
        ASSERT_EQ(sink.questions.size(), 1u);
        EXPECT_EQ(sink.questions[0].text, QString::fromUtf8(c.question));
    }
}

TEST_F(LinkDialogTest, compareWithoutAPortSaysSo)
{
    // Takes the window's own way to the dialog, as the check for a port comes before one opens.
    window->selectPort(kPortNone);
    window->requestLink(LinkAction::Compare);
    ASSERT_EQ(sink.messages.size(), 1u);
    EXPECT_EQ(sink.messages[0].text, kNoPortSelected);
}

TEST_F(LinkDialogTest, pointsAboveTheLimitLineAreToldOnceBeforeASendAndTheUserMayStop)
{
    // The project as it stands gives no warning, so the one below comes from the edit.
    EXPECT_TRUE(PointsAboveLimit(project()).isEmpty());
    SetUpDocument(window->editor(), [&](Project& d) { d.curve_count = 2; });
    SetUpDocument(window->editor(), [&](Project& d) {
        d.curves[1].points = {{0, 5}, {8000, 80}, {16000, 5}};
    });
    EXPECT_EQ(PointsAboveLimit(project()),
              QStringList{QStringLiteral(
                  "curve 2 has points above the limit line: the unit gets the limit there")});

    sink.answer = false;
    int programmed = 0;
    CProgDlg stopped(window->linkContext(), sink, &programmed);
    stopped.start();
    ASSERT_EQ(sink.questions.size(), 1u);
    EXPECT_TRUE(sink.questions[0].text.endsWith(QStringLiteral("Send anyway?")));
    // Enter, or a hurried click on the default, must not send such a curve.
    const auto box = MakeMessageBox(sink.questions[0], QMessageBox::Yes | QMessageBox::No);
    EXPECT_EQ(box->defaultButton(), box->button(QMessageBox::No));
    EXPECT_FALSE(stopped.isRunning());
    // A send the user declined does not use up the dialog's single run.
    EXPECT_TRUE(stopped.startButton()->isEnabled());
    // Not even the reads that open a send went out: the question comes before any contact with the
    // unit.
    EXPECT_TRUE(workshop->simulated().received().empty());

    sink.answer = true;
    CProgDlg goesOn(window->linkContext(), sink, &programmed);
    goesOn.start();
    ASSERT_TRUE(waitForRun(goesOn));
    // One question from the stopped send and one from this one: each send asks once.
    EXPECT_EQ(sink.questions.size(), 2u);
    EXPECT_TRUE(Says(goesOn.statusText(), kSentAndVerified));
}
