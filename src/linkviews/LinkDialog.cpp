/*
 * Runs one session at a time over the line of the chosen port and closes that line before the
 * dialog goes away. startRun builds a channel and a runner, whose signals go either to the derived
 * dialog's onStep and onFinished or, while m_backup is set, to the backup read that comes before a
 * write. keepThenWrite sets m_backup, backupReadEnded decides whether the write follows, and done
 * stops what is still running. Derived dialogs pass their results through reportRun, so that the
 * next runRequest starts from what is then known of the unit.
 */
#include "LinkDialog.h"

#include "ImageTexts.h"
#include "NumberSettings.h"
#include "Ports.h"
#include "PortSettings.h"
#include "SessionTexts.h"
#include "WriteGuard.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

// ---------------------------------------------------------------- LinkDialog

QPushButton* LinkDialog::Button(const QString& text, const QRect& geometry, QWidget* parent)
{
    auto* button = new QPushButton(text, parent);
    button->setGeometry(geometry);
    // Qt makes push buttons in a dialog auto-default, so one with the focus would take Enter;
    // switching this off leaves Enter to the button marked as default.
    button->setAutoDefault(false);
    return button;
}

QProgressBar* LinkDialog::Progress(const QRect& geometry, QWidget* parent)
{
    auto* bar = new QProgressBar(parent);
    bar->setGeometry(geometry);
    bar->setTextVisible(false);
    return bar;
}

void LinkDialog::LayOutColumn(QWidget* dialog, const std::vector<std::pair<QWidget*, int>>& rows,
                              const std::vector<QPushButton*>& buttons, QPushButton* ok)
{
    ok->setDefault(true);
    auto* row = new QHBoxLayout;
    for (QPushButton* button : buttons)
        row->addWidget(button);
    // The stretch takes the spare width, which keeps OK at the right edge even when `buttons` is
    // empty.
    row->addStretch();
    row->addWidget(ok);
    auto* layout = new QVBoxLayout(dialog);
    for (const auto& [widget, stretch] : rows)
        layout->addWidget(widget, stretch);
    layout->addLayout(row);
}

// m_transport is worked out from m_context because the parameter has been moved from by then; this
// needs m_context to stay declared before m_transport.
LinkDialog::LinkDialog(LinkContext context, MessageSink& sink, SessionKind kind, QWidget* parent)
    : QDialog(parent), m_context(std::move(context)), m_sink(sink), m_kind(kind),
      m_transport(TransportOf(m_context.portChoice))
{
    setFont(m_context.font);
}

LinkDialog::~LinkDialog()
{
    stopRun();
}

bool LinkDialog::startRun(SessionDriver& driver)
{
    // The previous runner must go before its channel is replaced, since it was given that channel
    // by reference.
    stopRun();
    const QString& key = m_context.installation.keyName;
    const LineTexts& line = LineTextsFor(language());
    m_channel = MakePortChannel(m_context.portChoice, m_context.simulated,
                                PortChoiceDevice(m_context.portChoice, m_context.portDevice, key),
                                m_context.cableFactory, line);
    if (!m_channel) {
        m_sink.showMessage({kNoPortSelected, MessageIcon::None});
        return false;
    }
    m_runner = std::make_unique<SessionRunner>(
        *m_channel, driver, ReadReplyTimeoutMs(key, m_sink, IgnoredTextsFor(language())));
    // The steps of a backup read belong to the guard's session, so they move the backup's bar and
    // do not reach onStep, where a dialog may count on its own run being there.
    connect(m_runner.get(), &SessionRunner::stepped, this, [this](const StepResult& step) {
        if (m_backup) {
            showMessages(step);
            ShowProgress(*m_backup->bar, *m_backup->read);
            return;
        }
        onStep(step);
        // The session says when its end is marked with a beep.
        if (step.beep)
            beep();
    });
    connect(m_runner.get(), &SessionRunner::finished, this,
            [this](LinkFailure failure, const QString& detail) {
                // The backup read counts too: a write that follows one raises the count by two,
                // though runFinished is emitted once for the pair.
                ++m_finishedRuns;
                if (failure != LinkFailure::None)
                    m_sink.showMessage({LinkFailureText(m_kind, m_transport, failure, detail,
                                                        language(), LineTextsFor(language())),
                                        MessageIcon::Error});
                if (m_backup) {
                    backupReadEnded(failure);
                    return;
                }
                onFinished(failure);
                emit runFinished(failure);
            });
    QString error;
    if (m_runner->start(&error))
        return true;
    m_sink.showMessage(
        {LinkFailureText(m_kind, m_transport, m_runner->openFailure(), error, language(), line),
         MessageIcon::Error});
    return false;
}

void LinkDialog::stopRun()
{
    // The runner closes the line and reports nothing more once cancelled.
    if (m_runner) {
        m_runner->cancel();
        // Saved before the runner is destroyed, because onStopped runs after this and lineEnd then
        // falls back on the saved value.
        m_lineTimeMs = m_runner->lineTimeMs();
    }
    m_runner.reset();
    m_channel.reset();
}

void LinkDialog::done(int result)
{
    // A run that is settling, or a dialog that does not write, closes without a question.
    // Answering No returns before QDialog::done, so the dialog stays open and the run goes on.
    if (isRunning() && !m_runner->isSettling() && writesToUnit()) {
        const Message question{.text = LineTextsFor(language()).stopQuestion,
                               .icon = MessageIcon::Warning,
                               .noByDefault = true};
        if (!m_sink.askYesNo(question))
            return;
    }
    // The run may have come to its end meanwhile: it ends as it went.
    if (isRunning() && m_runner->isSettling())
        m_runner->settleNow();
    // The line is stopped before the user is told, so the counts can no longer change. A stopped
    // backup read bypasses onStopped, as the dialog's own write run may not exist yet.
    if (isRunning() && writesToUnit()) {
        stopRun();
        // Stopped while the unit was only being read for its backup: nothing written.
        if (m_backup)
            tellStopped(0, 0);
        else
            onStopped();
    }
    // A write that was to follow its backup does not start.
    m_backup.reset();
    // Covers runs not stopped above, such as those of a dialog that only reads; after an earlier
    // stopRun it finds no runner and leaves the saved line time alone.
    stopRun();
    QDialog::done(result);
}

// The write starts directly when the guard wants no backup, after guard.begin when there is
// nothing to read first, or after a read that ends in backupReadEnded. For that last case guard,
// bar and status are kept as plain pointers, so they must outlive the read.
void LinkDialog::keepThenWrite(WriteGuard& guard, const QString& action, QProgressBar* bar,
                               QLabel* status, std::function<void()> write)
{
    if (!guard.wanted()) {
        write();
        return;
    }
    const ImageTexts& t = ImageTextsFor(language());
    ImageSession* read = guard.backupRead(m_transport);
    if (!read) {
        QString error;
        if (guard.begin(action, false, &error)) {
            write();
            return;
        }
        status->setText(t.notKeptBeforeWriting.arg(error));
        notStarted();
        return;
    }
    // Set before startRun, because the signal handlers look at m_backup to tell the backup read
    // from the write.
    m_backup = BackupRead{&guard, action, bar, status, std::move(write), read};
    status->setText(t.readingBeforeWriting);
    if (startRun(*read))
        return;
    m_backup.reset();
    notStarted();
}

void LinkDialog::backupReadEnded(LinkFailure failure)
{
    BackupRead backup = std::move(*m_backup);
    QString error;
    // begin is called after a failed read as well, and learns of the failure from its second
    // argument.
    const bool kept = backup.guard->begin(backup.action, failure == LinkFailure::None, &error);
    // A unit holding what no unit of its kind holds is the one most in need
    // of a write: the user may choose to write without a backup.
    const bool anyway = !kept && backup.guard->unitImplausible() &&
                        m_sink.askYesNo({.text = ImageTextsFor(language()).writeWithoutBackup,
                                         .icon = MessageIcon::Warning,
                                         .noByDefault = true});
    if (kept || anyway) {
        // Started once the read's runner has let go of the line; not when
        // the dialog was closed meanwhile.
        m_backup = std::move(backup);
        QTimer::singleShot(0, this, [this] {
            if (!m_backup)
                return;
            // The function is moved out first, since clearing m_backup would destroy it; m_backup
            // is cleared before the call so that the write's steps and end reach onStep and
            // onFinished.
            const std::function<void()> write = std::move(m_backup->write);
            m_backup.reset();
            write();
        });
        return;
    }
    const ImageTexts& t = ImageTextsFor(language());
    backup.status->setText(error.isEmpty() ? t.notReadBeforeWriting
                                           : t.notKeptBeforeWriting.arg(error));
    backup.bar->setValue(0);
    notStarted();
    // The finished handler does not emit after a backup read, so the signal is sent here, where no
    // write follows to send it.
    emit runFinished(failure);
}

void LinkDialog::reportRun(const RunReport& report)
{
    // Updated whether or not the window set a callback, since the next runRequest copies it.
    m_context.knownUnit = KnownAfter(m_context.knownUnit, report.knowledge);
    if (m_context.runEnded)
        m_context.runEnded(report);
}

// During onFinished the runner still exists and gives its own time; after stopRun the saved one is
// used. `opened` is fixed to true, so this fits only a run whose line did open.
LineEnd LinkDialog::lineEnd(LinkFailure failure, bool stopped) const
{
    return {.opened = true,
            .failure = failure,
            .stopped = stopped,
            .lineTimeMs = m_runner ? m_runner->lineTimeMs() : m_lineTimeMs};
}

RunRequest LinkDialog::runRequest(RunRequest::Kind kind) const
{
    RunRequest r;
    r.kind = kind;
    r.transport = m_transport;
    r.project = m_context.project;
    r.catalogue = m_context.catalogue;
    r.brandFilter = m_context.installation.brandFilter;
    r.verify = m_context.verifyAfterSending;
    r.verifyEveryRegister = m_context.verifyEveryRegister;
    r.known = m_context.knownUnit;
    r.language = language();
    r.checksLanguage = language();
    r.port = m_context.portName;
    r.file = m_context.projectFile;
    r.unsavedChanges = m_context.unsavedChanges;
    return r;
}

// Hands the image to the window through unitRead and leaves this dialog's own knownUnit as it was.
UnitImage LinkDialog::learnImage(std::map<int, int> registers) const
{
    const UnitImage image =
        TakenImage(std::move(registers), m_context.portName, QCoreApplication::applicationVersion(),
                   *m_context.catalogue);
    if (m_context.unitRead)
        m_context.unitRead({.image = image,
                            .source = KnownUnit::Source::Read,
                            .since = image.taken,
                            .readAt = image.taken});
    return image;
}

QString LinkDialog::notDoneText(int written, int planned) const
{
    const LineTexts& t = LineTextsFor(language());
    // qMax keeps the total from falling below the count written: 3 written of 10 planned gives 3
    // and 10, while 7 of 5 gives 7 and 7.
    return written == 0 ? t.notDone
                        : t.notDonePartlyWritten.arg(written).arg(qMax(planned, written));
}

void LinkDialog::tellStopped(int written, int planned)
{
    const LineTexts& t = LineTextsFor(language());
    m_sink.showMessage({written == 0
                            ? t.stoppedBeforeWriting
                            : t.stoppedPartlyWritten.arg(written).arg(qMax(planned, written)),
                        MessageIcon::Warning});
}

void LinkDialog::showMessages(const StepResult& step)
{
    for (const QString& message : step.messages)
        m_sink.showMessage({message, MessageIcon::None});
}

void LinkDialog::beep()
{
    QApplication::beep();
}
