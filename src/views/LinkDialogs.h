#pragma once

#include "Channel.h"
#include "ImageSession.h"
#include "Installation.h"
#include "MessageSink.h"
#include "PortChoice.h"
#include "ProgrammingLog.h"
#include "ReadBackSession.h"
#include "SendSession.h"
#include "SessionRunner.h"
#include "SettingsSession.h"
#include "UnitImage.h"
#include "UsbChannel.h"

#include <functional>
#include <memory>
#include <QDialog>
#include <QElapsedTimer>
#include <QFont>
#include <QProgressBar>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class UnitSimulator;

// What a link dialog works with, handed over by the window: the chosen port,
// the project (read only), the installation, and where its results go. The
// dialogs change nothing themselves: a result is handed to a callback, which
// makes it a command of the project's editor.
struct LinkContext
{
    int portChoice = kPortNone;
    QString portDevice;                 // the path for kPortDevice
    UnitSimulator* simulated = nullptr; // for kPortSimulated; it keeps what is sent
    UsbChannel::CableFactory cableFactory = MakeUsbCable;
    int language = 0;
    const Project* project = nullptr;
    const EngineCatalogue* catalogue = nullptr;
    Installation installation;
    QFont font;
    // A send gave the unit a lower shift delay time than the project's.
    std::function<void(int ms)> shiftDelayLowered;
    // "Set Data" and "Set Settings".
    std::function<void(const ReadBackResult&)> setData;
    std::function<void(const SettingsResult&)> setSettings;
    // A send reads every register it wrote back and fails on a difference.
    bool verifyAfterSending = false;
    // A send of the changes then reads back every register, not only those it wrote.
    bool verifyEveryRegister = false;
    // What the unit on this port held when this run of the program last
    // knew it (after a verified send, a restore or a compare); a send then
    // writes only the changes. None when it is not known.
    const UnitImage* knownUnit = nullptr;
    // A run learned what the unit holds (no registers: it no longer knows).
    std::function<void(const UnitImage&)> unitSeen;
    // A run to the unit ended: its line of the programming log.
    std::function<void(ProgrammingLogEntry)> logRun;
    // The port as a backup names it, and where the user wants one saved
    // (empty: not saved).
    QString portName;
    std::function<QString()> chooseBackupPath;
};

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
    // The dialogs' controls as the fixed layouts place them.
    static QPushButton* Button(const QString& text, const QRect& geometry, QWidget* parent);
    static QProgressBar* Progress(const QRect& geometry, QWidget* parent);
    // A run the user stopped: what it wrote, its log line, the unit no longer known.
    virtual void onStopped() {}
    // What the unit holds after a stop of `planned` writes, `written` of them sent.
    void tellStopped(int written, int planned);
    // The status after a failed run: not done, and what it wrote.
    QString notDoneText(int written, int planned) const;
    // The last run's time on the line, for its log line.
    double lineSeconds() const;

    LinkContext m_context;
    MessageSink& m_sink;
    SessionKind m_kind;
    LinkTransport m_transport;

private:
    void stopRun();

    std::unique_ptr<Channel> m_channel;
    std::unique_ptr<SessionRunner> m_runner;
    int m_finishedRuns = 0;
    qint64 m_lineTimeMs = 0;
};

// "Send Data": programs the unit with the project (SendDialog.cpp).
class CProgDlg : public LinkDialog
{
    Q_OBJECT

public:
    CProgDlg(LinkContext context, MessageSink& sink, int* programmedCount,
             QWidget* parent = nullptr);

    void start();
    QString statusText() const;
    int progressValue() const;
    int progressMaximum() const;
    QPushButton* startButton() const { return m_start; }
    QPushButton* okButton() const { return m_ok; }
    // Shown when the unit is known: checked, a send writes everything.
    QCheckBox* everythingBox() const { return m_everything; }

protected:
    void onStep(const StepResult& step) override;
    void onFinished(LinkFailure failure) override;
    bool writesToUnit() const override { return true; }
    void onStopped() override;

private:
    // What the window learns of the unit from a run, and its log line.
    void tellUnitSeen();
    void logSend(bool lineFailed, bool stopped);
    void showState();
    // A send that went through: the bar full and what it did.
    void showSummary();
    // The project takes the shift delay time the unit was sent, when lower.
    void takeLoweredShiftDelayTime();

    int* m_programmedCount;
    std::unique_ptr<SendSession> m_session;
    QLabel* m_status = nullptr;
    QProgressBar* m_progress = nullptr;
    QPushButton* m_start = nullptr;
    QPushButton* m_ok = nullptr;
    QPushButton* m_reset = nullptr;
    QLineEdit* m_counter = nullptr;
    QCheckBox* m_everything = nullptr;
    QElapsedTimer m_runTime;
};

// A dialog that asks the unit what it holds and can apply the answer to the
// project: Get, Set and OK in a row. Set is offered once a run brought a
// usable answer.
class UnitQueryDialog : public LinkDialog
{
    Q_OBJECT

public:
    QPushButton* getButton() const { return m_get; }
    QPushButton* setButton() const { return m_set; }
    QPushButton* okButton() const { return m_ok; }

protected:
    UnitQueryDialog(LinkContext context, MessageSink& sink, SessionKind kind, QWidget* parent);
    // The three buttons with their captions where `row` says; Set starts disabled.
    void addButtons(const std::array<QString, 3>& captions, const std::array<QRect, 3>& row);
    // Get and Set answer the buttons.
    virtual void get() = 0;
    virtual void set() = 0;

    QPushButton* m_get = nullptr;
    QPushButton* m_set = nullptr;
    QPushButton* m_ok = nullptr;
};

// "Get Data": reads back what the unit holds and shows the overview.
class CGettingsDlg : public UnitQueryDialog
{
    Q_OBJECT

public:
    CGettingsDlg(LinkContext context, MessageSink& sink, QWidget* parent = nullptr);

    void get() override;
    void set() override;
    // "Save unit backup…": reads everything the unit holds and saves it.
    void saveBackup();
    QString reportText() const;
    const ReadBackSession* session() const { return m_session.get(); }
    QPushButton* backupButton() const { return m_backup; }

protected:
    void onStep(const StepResult& step) override;
    void onFinished(LinkFailure failure) override;

private:
    void backupRead(LinkFailure failure);

    std::unique_ptr<ReadBackSession> m_session;
    std::unique_ptr<ImageSession> m_imageSession;
    QString m_backupPath;
    QPushButton* m_backup = nullptr;
    QPlainTextEdit* m_report = nullptr;
    QProgressBar* m_progress = nullptr;
};

// "Get Settings": asks the unit what it was built for.
class CSettingsDlg : public UnitQueryDialog
{
    Q_OBJECT

public:
    CSettingsDlg(LinkContext context, MessageSink& sink, QWidget* parent = nullptr);

    void get() override;
    void set() override;
    QString overviewText() const;
    const SettingsSession* session() const { return m_session.get(); }

protected:
    void onStep(const StepResult& step) override;
    void onFinished(LinkFailure failure) override;

private:
    std::unique_ptr<SettingsSession> m_session;
    QLabel* m_overview = nullptr;
};
