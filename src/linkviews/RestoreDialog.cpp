/*
 * Writes a backup image back to the unit and tells how that ended. restore locks both buttons and
 * goes through keepThenWrite, which calls startRestore when the write may begin; a UnitRun then
 * drives the write and its steps move the bar. onFinished and onStopped close the run in the same
 * order: finish makes the report, reportRun passes it on, and the guard is told last. An attempt
 * that does not start ends in notStarted, which unlocks the buttons.
 */
#include "RestoreDialog.h"

#include "FixedTexts.h"
#include "ImageTexts.h"
#include "Languages.h"
#include "PartlyWritten.h"
#include "RegisterDifference.h"
#include "SessionTexts.h"

#include <QLabel>
#include <QPushButton>

CRestoreDlg::CRestoreDlg(LinkContext context, MessageSink& sink, UnitImage backup, QWidget* parent)
    : LinkDialog(std::move(context), sink, SessionKind::Send, parent), m_backup(std::move(backup)),
      m_guard(m_context)
{
    const ImageTexts& t = ImageTextsFor(language());
    setWindowTitle(t.restoreTitle);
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
    LayOutColumn(this, {{m_status, 0}, {m_progress, 0}}, {m_restore}, m_ok);
    resize(420, 120);
    connect(m_restore, &QPushButton::clicked, this, &CRestoreDlg::restore);
    connect(m_ok, &QPushButton::clicked, this, &QDialog::accept);
}

void CRestoreDlg::restore()
{
    if (isRunning())
        return;
    // Stays disabled through the gap between the backup read and the write as well, when isRunning
    // alone need not hold off a second click.
    m_restore->setEnabled(false);
    // OK would end the run; closing asks first.
    m_ok->setEnabled(false);
    keepThenWrite(m_guard, QStringLiteral("restore"), m_progress, m_status,
                  [this] { startRestore(); });
}

void CRestoreDlg::startRestore()
{
    RunRequest request = runRequest(RunRequest::Kind::Restore);
    request.backup = m_backup;
    request.before = m_guard.readBefore();
    // runRequest filled in the project's file and unsaved state; both are replaced, since the
    // registers come from the backup and not from the open project.
    request.file = m_backupFile;
    request.unsavedChanges = false;
    m_run = std::make_unique<UnitRun>(std::move(request));
    // Started after any backup read, so the time that report shows covers the restore alone.
    m_runTime.start();
    if (!startRun(*m_run))
        notStarted();
}

void CRestoreDlg::notStarted()
{
    m_restore->setEnabled(true);
    m_ok->setEnabled(true);
}

// Steps of a backup read do not come here, so m_run is set by the time session() is used.
void CRestoreDlg::onStep(const StepResult& step)
{
    showMessages(step);
    ShowProgress(*m_progress, session());
}

void CRestoreDlg::onFinished(LinkFailure failure)
{
    m_restore->setEnabled(true);
    m_ok->setEnabled(true);
    // Emptied whatever the outcome; report fills it again only for Done.
    m_progress->setValue(0);
    const RunReport run = m_run->finish(lineEnd(failure, false));
    reportRun(run);
    QString error;
    m_guard.ended(*m_run, run, &error);
    if (failure == LinkFailure::None)
        report();
    else if (m_guard.canFinish())
        // What it left, by curve; the restore button tries again.
        m_status->setText(PartlyWrittenText(m_run->plannedWrites(), m_run->writesMade(),
                                            ImageTextsFor(language())));
    else
        m_status->setText(notDoneText(run.written, run.planned));
}

// Called from done after stopRun, so lineEnd gives the saved line time. A stop during the backup
// read does not come here.
void CRestoreDlg::onStopped()
{
    const RunReport report = m_run->finish(lineEnd(LinkFailure::None, true));
    reportRun(report);
    QString error;
    m_guard.ended(*m_run, report, &error);
    tellStopped(m_run->writesSent(), m_run->writesPlanned());
}

void CRestoreDlg::report()
{
    const UnitCheckTexts& checks = UnitCheckTextsFor(language());
    switch (session().outcome()) {
    case ImageSession::Outcome::Done: {
        QLocale locale = LanguageLocale(language());
        // Without this, a locale that groups digits could show 1200 writes as 1,200. The time gets
        // one decimal: 12340 ms is shown as 12.3, with the language's decimal sign.
        locale.setNumberOptions(QLocale::OmitGroupSeparator);
        m_status->setText(
            ImageTextsFor(language())
                .restored.arg(locale.toString(session().writesSent()),
                              locale.toString(double(m_runTime.elapsed()) / 1000.0, 'f', 1)));
        m_progress->setValue(m_progress->maximum());
        break;
    }
    // Differs arrives with LinkFailure::None: the line worked, but registers were read back
    // otherwise, so the error is raised here and the bar stays empty.
    case ImageSession::Outcome::Differs:
        m_status->setText(checks.notHeld);
        m_sink.showMessage(
            {VerifyFailureText(session().differences(), checks), MessageIcon::Error});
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
