/*
 * Reads the whole unit in one run and hands the image, or none, to the derived dialog's imageRead.
 * readUnit creates the session and starts it, onStep draws the bar from it, and onFinished takes
 * it away again, so m_read holds a session just for the length of a run.
 */
#include "UnitImageDialog.h"

#include "HistoryTexts.h"
#include "ImageTexts.h"
#include "SessionTexts.h"

#include <QLabel>
#include <QProgressBar>

UnitImageDialog::UnitImageDialog(LinkContext context, MessageSink& sink,
                                 QString HistoryTexts::*title, QWidget* parent)
    : LinkDialog(std::move(context), sink, SessionKind::ReadBack, parent)
{
    const QString& caption = HistoryTextsFor(language()).*title;
    setWindowTitle(caption);
    m_status = new QLabel(this);
    m_status->setWordWrap(true);
    m_status->setTextFormat(Qt::PlainText);
    m_status->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    m_status->setAccessibleName(caption);
    m_progress = new QProgressBar(this);
    m_progress->setTextVisible(false);
    m_progress->setAccessibleName(HistoryTextsFor(language()).reading);
}

bool UnitImageDialog::readUnit()
{
    if (isRunning())
        return false;
    m_read =
        std::make_unique<ImageSession>(ImageSession::Mode::Read, m_transport, nullptr,
                                       ImageTextsFor(language()), UnitCheckTextsFor(language()));
    m_status->setText(HistoryTextsFor(language()).reading);
    if (startRun(*m_read))
        return true;
    m_read.reset();
    m_status->setText(HistoryTextsFor(language()).notRead);
    return false;
}

void UnitImageDialog::onStep(const StepResult& step)
{
    showMessages(step);
    ShowProgress(*m_progress, *m_read);
}

void UnitImageDialog::onFinished(LinkFailure failure)
{
    // Taken out of the member first, so that m_read is already empty when imageRead is called and
    // a session set from there is not destroyed at the end of this method.
    const std::unique_ptr<ImageSession> read = std::move(m_read);
    m_progress->setValue(0);
    // A run can end without a link failure and still not be Done; both count as not read.
    if (failure != LinkFailure::None || read->outcome() != ImageSession::Outcome::Done) {
        m_status->setText(HistoryTextsFor(language()).notRead);
        imageRead(std::nullopt);
        return;
    }
    imageRead(learnImage(read->registers()));
}

QString UnitImageDialog::statusText() const
{
    return m_status->text();
}
