#pragma once

#include "Channel.h"
#include "LinkSession.h"
#include "ReplyCollector.h"

#include <QElapsedTimer>
#include <QTimer>

// Runs a session over a line on the user-interface thread: writes each
// command, collects the reply until a whole frame has arrived and feeds it to
// the session. A unit that stays silent longer than the reply time-out, or a
// line that fails, ends the run with a message; it never waits for ever.
// The protocol has no checksum: a second answer to one command shifts every
// answer after it. Two frames in one reply, or a frame that still arrives
// after the last reply (kSettleMs), end the run as a line fault instead of
// its last step.
class SessionRunner : public QObject
{
    Q_OBJECT

public:
    // How long the line must stay quiet after the last reply.
    static constexpr int kSettleMs = 50;

    // Channel and driver must outlive the runner.
    SessionRunner(Channel& channel, SessionDriver& driver, int replyTimeoutMs,
                  QObject* parent = nullptr);
    ~SessionRunner() override;

    // Opens the line and sends the first command; false (the reason set)
    // when the line cannot be opened.
    bool start(QString* error);
    // Why the line could not be opened (after start returned false).
    LinkFailure openFailure() const { return m_channel.openFailure(); }
    // Stops a run under way and closes the line; nothing is reported after it.
    void cancel();
    bool isRunning() const { return m_running; }
    // The time this run spent on the line: from each command to its reply,
    // not the time a person took to answer a question on the way.
    qint64 lineTimeMs() const { return m_lineTimeMs; }
    // The session has had its last reply; the run only waits to see that no
    // other follows.
    bool isSettling() const { return m_running && m_lastStep.has_value(); }
    // Ends a settling run now, as the quiet time would: closing a dialog
    // then loses nothing of a run that wrote all it had to.
    void settleNow();

signals:
    // After every step of the session: its messages, progress and state.
    void stepped(const StepResult& step);
    // The run is over: the session ended by itself (failure None), or the
    // line failed; detail names the line and the cause where it can.
    void finished(LinkFailure failure, const QString& detail);

private:
    void handle(const StepResult& step);
    void onReceived(const QByteArray& bytes);
    void onTimeout();
    void end(LinkFailure failure, const QString& detail);
    void settle(const StepResult& last);

    Channel& m_channel;
    SessionDriver& m_driver;
    ReplyCollector m_collector;
    QTimer m_timer;
    int m_replyTimeoutMs;
    bool m_running = false;
    QElapsedTimer m_sent;
    qint64 m_lineTimeMs = 0;
    // The session's last step, held back until the line stayed quiet.
    std::optional<StepResult> m_lastStep;
};
