/*
 * Writes a stored backup into the unit and tells the user, the log and the owner of the context
 * how it went. restore() starts an ImageSession through startRun(); onStep() shows its progress,
 * and a run ends in onFinished() or onStopped(). Both endings pass through tellUnitSeen() and
 * log(), which read the counts and outcome from m_session, so the session is kept after the run
 * and replaced only by the next restore().
 */
#include "RestoreDialog.h"

#include "RunOutcome.h"

#include "FixedTexts.h"
#include "ImageTexts.h"
#include "Languages.h"
#include "RegisterDifference.h"
#include "SessionTexts.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

// The backup is moved into the dialog, because each session gets a pointer to it and needs it for
// the whole run.
CRestoreDlg::CRestoreDlg(LinkContext context, MessageSink& sink, UnitImage backup, QWidget* parent)
    : LinkDialog(std::move(context), sink, SessionKind::Send, parent), m_backup(std::move(backup))
{
    const ImageTexts& t = ImageTextsFor(language());
    setWindowTitle(t.restoreTitle);
    // Until a run reports something, the label names the backup: motor number, engine name and the
    // time it was taken. Name and time go in with one arg() call, so a "%3" inside the name would
    // not be taken for the place of the time.
    m_status = new QLabel(
        QStringLiteral("%1 %2 (%3)")
            .arg(m_backup.motorNr)
            .arg(
                m_backup.engineName,
                QLocale(LanguageLocale(language())).toString(m_backup.taken, QLocale::ShortFormat)),
        this);
    m_status->setWordWrap(true);
    m_status->setAccessibleName(t.restoreTitle);
    m_progress = new QProgressBar(this);
    m_progress->setTextVisible(false);
    m_progress->setAccessibleName(t.restoreTitle);
    m_restore = new QPushButton(t.restoreStart, this);
    m_restore->setAccessibleName(t.restoreStart);
    m_ok = new QPushButton(Fixed().ok, this);
    m_ok->setAccessibleName(Fixed().ok);
    m_ok->setDefault(true);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(m_restore);
    buttons->addStretch();
    buttons->addWidget(m_ok);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_status);
    layout->addWidget(m_progress);
    layout->addLayout(buttons);
    resize(420, 120);
    connect(m_restore, &QPushButton::clicked, this, &CRestoreDlg::restore);
    connect(m_ok, &QPushButton::clicked, this, &QDialog::accept);
}

void CRestoreDlg::restore()
{
    // A second start would replace m_session while the current run still works with it.
    if (isRunning())
        return;
    m_session =
        std::make_unique<ImageSession>(ImageSession::Mode::Restore, m_transport, &m_backup,
                                       ImageTextsFor(language()), UnitCheckTextsFor(language()));
    m_restore->setEnabled(false);
    // OK would end the run; closing asks first.
    m_ok->setEnabled(false);
    // Started before the run, so the time reported at the end covers the start of the run too.
    m_runTime.start();
    // When no run began, the buttons are given back here, as onFinished() does after a run.
    if (!startRun(*m_session)) {
        m_restore->setEnabled(true);
        m_ok->setEnabled(true);
    }
}

void CRestoreDlg::onStep(const StepResult& step)
{
    showMessages(step);
    ShowProgress(*m_progress, *m_session);
}

void CRestoreDlg::onFinished(LinkFailure failure)
{
    m_restore->setEnabled(true);
    m_ok->setEnabled(true);
    // The bar goes back to zero first; report() fills it again only for the outcome Done.
    m_progress->setValue(0);
    // No link failure means only that the exchange came to its end. The session's outcome can
    // still be Differs or Implausible, which report() sorts out; after a failure the label gives
    // the writes sent out of those planned.
    if (failure == LinkFailure::None)
        report();
    else
        m_status->setText(notDoneText(m_session->writesSent(), m_session->writesPlanned()));
    const ImageSession::Outcome outcome = m_session->outcome();
    // Verified, the unit holds the backup; anything else leaves it unknown.
    tellUnitSeen(failure == LinkFailure::None && outcome == ImageSession::Outcome::Done);
    log(failure != LinkFailure::None, false);
}

void CRestoreDlg::onStopped()
{
    // A stopped run may have written part of the backup, so the unit's content counts as unknown.
    tellUnitSeen(false);
    log(false, true);
    tellStopped(m_session->writesSent(), m_session->writesPlanned());
}

void CRestoreDlg::tellUnitSeen(bool holdsBackup)
{
    // With no write sent the unit is unchanged, and what was known of it still holds. After even
    // one write, an unverified run passes an empty UnitImage.
    if (!m_context.unitSeen || m_session->writesSent() == 0)
        return;
    m_context.unitSeen(holdsBackup ? m_backup : UnitImage());
}

void CRestoreDlg::log(bool lineFailed, bool stopped)
{
    if (!m_context.logRun)
        return;
    ProgrammingLogEntry entry = RestoreRunEntry(*m_session, m_backup, lineFailed, stopped);
    entry.file = m_backupFile;
    entry.seconds = lineSeconds();
    m_context.logRun(entry);
}

void CRestoreDlg::report()
{
    const UnitCheckTexts& checks = UnitCheckTextsFor(language());
    switch (m_session->outcome()) {
    case ImageSession::Outcome::Done: {
        QLocale locale = LanguageLocale(language());
        // Without the group separator 1234 writes appear as "1234". The time is turned from
        // milliseconds into seconds with one decimal, so 12340 gives 12.3, with the language's own
        // decimal sign.
        locale.setNumberOptions(QLocale::OmitGroupSeparator);
        m_status->setText(
            ImageTextsFor(language())
                .restored.arg(locale.toString(m_session->writesSent()),
                              locale.toString(double(m_runTime.elapsed()) / 1000.0, 'f', 1)));
        m_progress->setValue(m_progress->maximum());
        break;
    }
    // The label gets the short result, and the differences found go to the message sink as an
    // error.
    case ImageSession::Outcome::Differs:
        m_status->setText(checks.notHeld);
        m_sink.showMessage(
            {VerifyFailureText(m_session->differences(), checks), MessageIcon::Error});
        break;
    case ImageSession::Outcome::Implausible:
        m_status->setText(checks.badAnswers);
        break;
    default:
        break; // the refusal was shown; the backup stays named
    }
}

QString CRestoreDlg::statusText() const
{
    return m_status->text();
}
