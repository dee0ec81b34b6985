#pragma once

#include "Channel.h"
#include "ImageSession.h"
#include "LinkContext.h"
#include "MessageSink.h"
#include "PortChoice.h"
#include "SendSession.h"
#include "SessionRunner.h"
#include "UnitImage.h"
#include "UnitRun.h"

#include <functional>
#include <memory>
#include <QDialog>
#include <QElapsedTimer>
#include <QProgressBar>
#include <utility>
#include <vector>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class WriteGuard;

// A session's progress on its bar; the maximum may grow as the session
// learns the unit, so both are set each time.
template <typename Session> void ShowProgress(QProgressBar& bar, const Session& session)
{
    bar.setRange(0, session.progressMaximum());
    bar.setValue(session.progress());
}

// What the link dialogs share: the line of the chosen port, the runner
// that drives their session over it, and safe closing: closing the dialog
// while a run is under way stops the run and closes the line first, so
// nothing reports after the dialog is gone and nothing reports success that
// did not happen.
class LinkDialog : public QDialog
{
    Q_OBJECT

public:
    LinkDialog(LinkContext context, MessageSink& sink, SessionKind kind, QWidget* parent = nullptr);
    ~LinkDialog() override;

    bool isRunning() const { return m_runner && m_runner->isRunning(); }
    LinkTransport transport() const { return m_transport; }
    int language() const { return m_context.language; }

    // A run ended (by itself or by a failure) — for tests and the window.
    int finishedRuns() const { return m_finishedRuns; }

signals:
    void runFinished(LinkFailure failure);

protected:
    // Starts a run of the driver over a fresh line; false when the line could
    // not be opened (the user was told).
    bool startRun(SessionDriver& driver);
    virtual void onStep(const StepResult& step) = 0;
    virtual void onFinished(LinkFailure failure) = 0;
    void showMessages(const StepResult& step);
    void beep();
    // What the dialog says before a run: ready, over the USB cable, a serial
    // line or to the simulated unit.
    template <typename Texts> const QString& readyText(const Texts& t) const
    {
        if (m_context.portChoice == kPortSimulated)
            return t.readySimulated;
        return m_transport == LinkTransport::Usb ? t.readyUsb : t.readySerial;
    }
    // Closing under a run that writes to the unit asks first (No is the
    // answer to Enter), and a stop the user agreed to is told and logged.
    void done(int result) override;
    virtual bool writesToUnit() const { return false; }
    // Keeps what the unit holds before the write of `action`, then starts
    // the write with `write`: at once when backups are off or the unit is
    // known whole, else once a read of the unit is done (its progress on
    // `bar`). Where the unit cannot be kept, nothing is written: `status`
    // says why and the dialog is as before (notStarted()).
    void keepThenWrite(WriteGuard& guard, const QString& action, QProgressBar* bar, QLabel* status,
                       std::function<void()> write);
    // A write that did not start: the dialog as before it.
    virtual void notStarted() {}
    // The dialogs' controls as the fixed layouts place them.
    static QPushButton* Button(const QString& text, const QRect& geometry, QWidget* parent);
    static QProgressBar* Progress(const QRect& geometry, QWidget* parent);
    // The laid-out dialogs' column: `rows` top to bottom, each with its
    // stretch, then `buttons` on the left and OK, the default, on the right.
    static void LayOutColumn(QWidget* dialog, const std::vector<std::pair<QWidget*, int>>& rows,
                             const std::vector<QPushButton*>& buttons, QPushButton* ok);
    // A run the user stopped: what it wrote, its log line, the unit no longer known.
    virtual void onStopped() {}
    // What the unit holds after a stop of `planned` writes, `written` of them sent.
    void tellStopped(int written, int planned);
    // The status after a failed run: not done, and what it wrote.
    QString notDoneText(int written, int planned) const;
    // A run's report to the window, and what it leaves known of the unit to
    // this dialog's next run.
    void reportRun(const RunReport& report);
    // How the line ended the last run, for its report.
    LineEnd lineEnd(LinkFailure failure, bool stopped) const;
    // The image of the registers just read from the whole unit, which the
    // window then knows the unit by.
    UnitImage learnImage(std::map<int, int> registers) const;
    // A request of the run of `kind` to the unit of this dialog's port.
    RunRequest runRequest(RunRequest::Kind kind) const;

    LinkContext m_context;
    MessageSink& m_sink;
    SessionKind m_kind;
    LinkTransport m_transport;

private:
    void stopRun();
    // The read of the unit before a write ended: the write follows, or is not made.
    void backupReadEnded(LinkFailure failure);

    struct BackupRead
    {
        WriteGuard* guard = nullptr;
        QString action;
        QProgressBar* bar = nullptr;
        QLabel* status = nullptr;
        std::function<void()> write;
        ImageSession* read = nullptr;
    };
    std::optional<BackupRead> m_backup;

    std::unique_ptr<Channel> m_channel;
    std::unique_ptr<SessionRunner> m_runner;
    int m_finishedRuns = 0;
    qint64 m_lineTimeMs = 0;
};
