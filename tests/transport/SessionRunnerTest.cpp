/*
 * Drives a session over a line and checks how the run ends: normally, by silence, by a lost line,
 * by an extra frame, by cancelling or by a refused opening. The runner sends the command of a
 * session's step, gathers the answer into a frame and hands it back for the next step, until a
 * step carries no command. Most tests script the answers on a fake line, which delivers them
 * through timers, so nothing arrives until an event loop runs. Handlers on the runner's signals
 * record the result and must be connected before that loop starts.
 */
#include "SessionRunner.h"
#include "SettingsSession.h"
#include "SimulatedChannel.h"
#include "TestSupport.h"

#include <gtest/gtest.h>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QTimer>

namespace {

// A line whose answers the test scripts: each command gets the next entry
// (empty: silence), split into the given chunks.
class ScriptedChannel : public Channel
{
public:
    bool open(QString* error) override
    {
        // The caller must pass a valid error pointer, since a refusal writes through it.
        if (refuseOpen) {
            *error = QStringLiteral("The port /dev/none could not be opened: busy.");
            return false;
        }
        opened = true;
        return true;
    }
    void close() override { opened = false; }
    void send(const QByteArray& bytes) override
    {
        sent << bytes;
        // An entry is used up by every send. A command beyond the script gets silence, just like
        // an empty entry.
        const QList<QByteArray> chunks =
            answers.isEmpty() ? QList<QByteArray>{} : answers.takeFirst();
        // The timer makes an answer arrive from the event loop and not inside send(), as on a real
        // line. The chunk is captured by value because the list is gone by then, and the channel
        // as context drops the timer if the channel is destroyed first.
        for (const QByteArray& chunk : chunks)
            QTimer::singleShot(1, this, [this, chunk] { emit received(chunk); });
    }
    QString name() const override { return QStringLiteral("scripted"); }

    QList<QList<QByteArray>> answers;
    QList<QByteArray> sent;
    bool opened = false;
    bool refuseOpen = false;
};

// A session of three reads that records what it was fed.
class ThreeReads : public SessionDriver
{
public:
    StepResult start() override { return next(); }
    StepResult onReply(const QByteArray& reply) override
    {
        replies << reply;
        return next();
    }

    QList<QByteArray> replies;

private:
    // Gives "#l 100;", "#l 101;" and "#l 102;" in turn, then a step without a command, which ends
    // the session. The count never goes back, so an object serves one run only.
    StepResult next()
    {
        StepResult step;
        if (m_count < 3)
            step.command = QByteArray("#l 10") + char('0' + m_count++) + ';';
        return step;
    }
    int m_count = 0;
};

struct Outcome
{
    bool finished = false;
    LinkFailure failure = LinkFailure::None;
    QString detail;
    // Both parts are needed: failure starts as None, so a run that never reported would otherwise
    // look like a success.
    bool ok() const { return finished && failure == LinkFailure::None; }
};

// Runs a session to its end and returns what the runner reported. If the line does not open, it
// returns at once with finished still false and the opening error as the detail.
Outcome RunSession(Channel& channel, SessionDriver& driver, int timeoutMs = 200)
{
    SessionRunner runner(channel, driver, timeoutMs);
    Outcome outcome;
    QEventLoop loop;
    QObject::connect(&runner, &SessionRunner::finished,
                     [&](LinkFailure failure, const QString& detail) {
                         outcome = {true, failure, detail};
                         loop.quit();
                     });
    // If this fires, finished stays false, so a hanging run shows up as a failed expectation
    // instead of blocking the suite.
    QTimer::singleShot(10000, &loop, &QEventLoop::quit); // a guard, never the expected way out
    QString error;
    if (!runner.start(&error)) {
        outcome.detail = error;
        return outcome;
    }
    loop.exec();
    return outcome;
}

class SessionRunnerTest : public ::testing::Test
{
protected:
    static void SetUpTestSuite() { EnsureCoreApplication(); }
    ScriptedChannel channel;
    ThreeReads session;
};

} // namespace

TEST_F(SessionRunnerTest, feedsEachWholeReplyAndEndsWithTheSession)
{
    // The stray "x" before the second frame must be dropped, and the third reply is shorter than
    // the others: a frame is ended by its ';', not by a length.
    channel.answers = {{"#00", "01;"}, {"x", "#0002;"}, {"#", "0", "3", ";"}};
    const Outcome outcome = RunSession(channel, session);
    EXPECT_TRUE(outcome.ok());
    EXPECT_EQ(session.replies, (QList<QByteArray>{"#0001;", "#0002;", "#03;"}));
    EXPECT_FALSE(channel.opened); // the line is closed at the end
}

TEST_F(SessionRunnerTest, aUnitThatFallsSilentEndsTheRunWithAMessage)
{
    // The first command is answered and the second meets silence, so one reply is recorded before
    // the 150 ms run out.
    channel.answers = {{"#0001;"}, {}};
    QElapsedTimer clock;
    clock.start();
    const Outcome outcome = RunSession(channel, session, 150);
    EXPECT_TRUE(outcome.finished);
    EXPECT_EQ(outcome.failure, LinkFailure::NoAnswer);
    EXPECT_EQ(session.replies.size(), 1);
    EXPECT_FALSE(channel.opened);
}

TEST_F(SessionRunnerTest, garbageIsNoReply)
{
    // There is a ';' but no '#' before it, so no frame is completed and the timeout still ends the
    // run.
    channel.answers = {{"@@zz", "x;"}};
    const Outcome outcome = RunSession(channel, session, 100);
    EXPECT_EQ(outcome.failure, LinkFailure::NoAnswer);
    EXPECT_TRUE(session.replies.isEmpty());
}

TEST_F(SessionRunnerTest, aLostLineEndsTheRunAndSaysWhy)
{
    channel.answers = {{"#0001;"}};
    SessionRunner runner(channel, session, 1000);
    Outcome outcome;
    QObject::connect(&runner, &SessionRunner::finished,
                     [&](LinkFailure failure, const QString& detail) {
                         outcome = {true, failure, detail};
                     });
    // The loss is raised from inside the runner's own signal, with one command sent, so the runner
    // has to cope with the line failing while it is still handling a step.
    QObject::connect(&runner, &SessionRunner::stepped, [&](const StepResult&) {
        if (channel.sent.size() == 1)
            emit channel.lineLost(LinkFailure::LineLost,
                                  QStringLiteral("The connection to scripted was lost: gone."));
    });
    QString error;
    ASSERT_TRUE(runner.start(&error));
    QEventLoop loop;
    // Shorter than the runner's 1000 ms timeout, so a run that finished in this time was ended by
    // the loss and not by silence.
    QTimer::singleShot(200, &loop, &QEventLoop::quit);
    loop.exec();
    EXPECT_TRUE(outcome.finished);
    EXPECT_EQ(outcome.failure, LinkFailure::LineLost);
    EXPECT_EQ(outcome.detail, QStringLiteral("The connection to scripted was lost: gone."));
}

TEST_F(SessionRunnerTest, aCancelledRunReportsNothingMoreAndClosesTheLine)
{
    channel.answers = {{"#0001;"}, {"#0002;"}, {"#0003;"}};
    SessionRunner runner(channel, session, 1000);
    bool finished = false;
    QObject::connect(&runner, &SessionRunner::finished, [&] { finished = true; });
    QString error;
    ASSERT_TRUE(runner.start(&error));
    // No event loop has run yet, so no answer has been delivered. The loop below gives a pending
    // one time to arrive, and it must not reach the session.
    runner.cancel();
    QEventLoop loop;
    QTimer::singleShot(100, &loop, &QEventLoop::quit);
    loop.exec();
    EXPECT_FALSE(finished);
    EXPECT_TRUE(session.replies.isEmpty());
    EXPECT_FALSE(channel.opened);
}

TEST_F(SessionRunnerTest, aLineThatCannotBeOpenedIsToldByName)
{
    channel.refuseOpen = true;
    const Outcome outcome = RunSession(channel, session);
    EXPECT_FALSE(outcome.finished);
    EXPECT_TRUE(outcome.detail.contains(QStringLiteral("/dev/none")));
}

TEST_F(SessionRunnerTest, silenceAnswersTheUsbProbes)
{
    // A locked unit of this generation answers only the second probe.
    EngineCatalogue catalogue;
    UnitConfig config;
    config.locked = true;
    UnitSimulator unit(config);
    SimulatedChannel line(unit);
    SettingsSession settings(catalogue, LinkTransport::Usb, 0, QStringLiteral("Quorvel 1.0"));
    // The first probe costs the full 50 ms. Here the silence has to be passed on to the session as
    // an answer, where for the scripted reads it ends the run with NoAnswer.
    const Outcome outcome = RunSession(line, settings, 50);
    EXPECT_TRUE(outcome.ok());
    EXPECT_EQ(settings.outcome(), SettingsSession::Outcome::Probed);
    EXPECT_TRUE(settings.overviewText().contains(QStringLiteral("But is Locked.")));
}

TEST_F(SessionRunnerTest, aSecondAnswerToOneCommandIsALineFault)
{
    // The protocol has no checksum: an extra frame would shift every answer after it.
    const struct
    {
        const char* name;
        QList<QList<QByteArray>> answers;
        int repliesTaken;
    } cases[] = {
        {"two frames in one reply", {{"#0001;"}, {"#0ff0;#0002;"}, {"#0003;"}}, 1},
        {"a frame after the last reply", {{"#0001;"}, {"#0002;"}, {"#0003;", "#0004;"}}, 3},
    };
    // In the first case both frames come in one chunk, and neither is taken, which leaves the one
    // reply from before. In the second the third reply is already taken when "#0004;" follows, so
    // the count is 3 but the run still fails.
    for (const auto& c : cases) {
        ScriptedChannel line;
        ThreeReads reads;
        line.answers = c.answers;
        SessionRunner runner(line, reads, 1000);
        Outcome outcome;
        bool lastStepShown = false;
        QEventLoop loop;
        // Every step overwrites the flag, so it tells whether the latest step shown was the one
        // without a command.
        QObject::connect(&runner, &SessionRunner::stepped,
                         [&](const StepResult& step) { lastStepShown = !step.command; });
        QObject::connect(&runner, &SessionRunner::finished,
                         [&](LinkFailure failure, const QString& detail) {
                             outcome = {true, failure, detail};
                             loop.quit();
                         });
        QTimer::singleShot(10000, &loop, &QEventLoop::quit);
        QString error;
        ASSERT_TRUE(runner.start(&error)) << c.name;
        loop.exec();
        EXPECT_EQ(outcome.failure, LinkFailure::ExtraReply) << c.name;
        EXPECT_EQ(reads.replies.size(), c.repliesTaken) << c.name;
        // The session's end is not shown as if the run had been clean.
        EXPECT_FALSE(lastStepShown) << c.name;
        EXPECT_FALSE(line.opened) << c.name;
    }
}

TEST_F(SessionRunnerTest, theLastStepIsShownOnceTheLineStaysQuiet)
{
    channel.answers = {{"#0001;"}, {"#0002;"}, {"#0003;"}};
    SessionRunner runner(channel, session, 1000);
    int lastSteps = 0;
    bool finishedAfterLastStep = false;
    QObject::connect(&runner, &SessionRunner::stepped, [&](const StepResult& step) {
        lastSteps += step.command ? 0 : 1;
    });
    // Tests the order as well as the count: the closing step must have been shown exactly once by
    // the time finished is emitted.
    QObject::connect(&runner, &SessionRunner::finished,
                     [&] { finishedAfterLastStep = lastSteps == 1; });
    QString error;
    ASSERT_TRUE(runner.start(&error));
    QEventLoop loop;
    // Connecting after start() is early enough, because the answers need the event loop to arrive.
    QObject::connect(&runner, &SessionRunner::finished, &loop, &QEventLoop::quit);
    QTimer::singleShot(10000, &loop, &QEventLoop::quit);
    loop.exec();
    EXPECT_TRUE(finishedAfterLastStep);
}
