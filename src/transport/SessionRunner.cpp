/*
 * Passes commands from the driver to the channel and reply frames back, one at a time, with one
 * timer for both the reply time-out and the quiet time after the last reply. A step without a
 * command is the last: it is held in m_lastStep and emitted only when that quiet time ends.
 */
#include "SessionRunner.h"

SessionRunner::SessionRunner(Channel& channel, SessionDriver& driver, int replyTimeoutMs,
                             QObject* parent)
    : QObject(parent), m_channel(channel), m_driver(driver), m_replyTimeoutMs(replyTimeoutMs)
{
    m_timer.setSingleShot(true);
    connect(&m_timer, &QTimer::timeout, this, &SessionRunner::onTimeout);
    connect(&m_channel, &Channel::received, this, &SessionRunner::onReceived);
    connect(&m_channel, &Channel::lineLost, this,
            [this](LinkFailure failure, const QString& reason) {
                if (m_running)
                    end(failure, reason);
            });
}

SessionRunner::~SessionRunner()
{
    cancel();
}

bool SessionRunner::start(QString* error)
{
    m_collector.clear();
    m_lastStep.reset();
    m_lineTimeMs = 0;
    if (!m_channel.open(error))
        return false;
    // Set before handle, which gives up after stepped when no run is on.
    m_running = true;
    handle(m_driver.start());
    return true;
}

void SessionRunner::cancel()
{
    if (!m_running)
        return;
    m_running = false;
    m_timer.stop();
    m_channel.close();
}

void SessionRunner::handle(const StepResult& step)
{
    if (!step.command) {
        settle(step);
        return;
    }
    emit stepped(step);
    if (!m_running)
        return; // cancelled by whoever watched the step
    if (step.purgeFirst)
        m_channel.purge();
    m_collector.clear();
    // Started before send, which can emit lineLost at once: end would then stop the timer first,
    // and a start after it would leave it running with the run over.
    m_timer.start(m_replyTimeoutMs);
    m_sent.start();
    m_channel.send(*step.command);
}

void SessionRunner::settle(const StepResult& last)
{
    m_lastStep = last;
    m_collector.clear();
    m_timer.start(kSettleMs);
}

void SessionRunner::onReceived(const QByteArray& bytes)
{
    if (!m_running || !m_timer.isActive())
        return;
    auto frame = m_collector.feed(bytes);
    if (!frame)
        return;
    // While settling, a single whole frame is already one too many.
    if (m_lastStep || m_collector.moreFollowed()) {
        end(LinkFailure::ExtraReply, QString());
        return;
    }
    m_timer.stop();
    m_lineTimeMs += m_sent.elapsed();
    handle(m_driver.onReply(*frame));
}

void SessionRunner::settleNow()
{
    if (isSettling()) {
        m_timer.stop();
        onTimeout();
    }
}

void SessionRunner::onTimeout()
{
    if (!m_running)
        return;
    if (m_lastStep) {
        // A copy, since a slot of stepped may cancel and start again, which resets m_lastStep.
        const StepResult last = *m_lastStep;
        emit stepped(last);
        if (m_running)
            end(LinkFailure::None, QString());
        return;
    }
    if (m_driver.acceptsSilence()) {
        handle(m_driver.onSilence());
        return;
    }
    end(LinkFailure::NoAnswer, QString());
}

void SessionRunner::end(LinkFailure failure, const QString& detail)
{
    // The run is closed down before finished goes out, so that a slot can start the next one.
    m_running = false;
    m_timer.stop();
    m_channel.close();
    emit finished(failure, detail);
}
