// "Get Data": what the unit holds, its overview and its backup.
#include "GetDataDialog.h"

#include "ApplyUnitData.h"
#include "DialogUnits.h"

#include "ImageTexts.h"
#include "Languages.h"
#include "SessionTexts.h"

#include <QDir>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTextCursor>

// ---------------------------------------------------------------- CGettingsDlg

CGettingsDlg::CGettingsDlg(LinkContext context, MessageSink& sink, QWidget* parent)
    : UnitQueryDialog(std::move(context), sink, SessionKind::ReadBack, parent)
{
    const ReadBackTexts& t = ReadBackTextsFor(language());
    setFixedSize(Dlu(0, 0, 244, 163).size());
    m_report = new QPlainTextEdit(this);
    m_report->setGeometry(Dlu(7, 7, 230, 95));
    m_report->setReadOnly(true);
    m_report->setPlainText(readyText(t));
    m_progress = Progress(Dlu(7, 109, 230, 8), this);
    m_progress->setRange(0, 322);
    m_progress->setValue(0);
    addButtons({t.getDataCaption, t.setDataCaption, t.okCaption},
               {Dlu(7, 124, 74, 14), Dlu(85, 124, 74, 14), Dlu(163, 124, 74, 14)});
    m_backup = Button(ImageTextsFor(language()).saveBackup, Dlu(7, 142, 230, 14), this);
    m_backup->setAccessibleName(m_backup->text());
    m_backup->setEnabled(false);
    connect(m_backup, &QPushButton::clicked, this, &CGettingsDlg::saveBackup);
}

void CGettingsDlg::saveBackup()
{
    if (isRunning() || !m_context.chooseBackupPath)
        return;
    m_backupPath = m_context.chooseBackupPath();
    if (m_backupPath.isEmpty())
        return;
    // The read-back reads only the curves in use; a backup holds every table.
    m_imageSession =
        std::make_unique<ImageSession>(ImageSession::Mode::Read, m_transport, nullptr,
                                       ImageTextsFor(language()), UnitCheckTextsFor(language()));
    for (QPushButton* button : {m_get, m_set, m_backup})
        button->setEnabled(false);
    if (!startRun(*m_imageSession)) {
        m_imageSession.reset();
        m_get->setEnabled(true);
    }
}

void CGettingsDlg::backupRead(LinkFailure failure)
{
    const std::unique_ptr<ImageSession> session = std::move(m_imageSession);
    m_get->setEnabled(m_transport != LinkTransport::Usb);
    m_set->setEnabled(m_session && m_session->outcome() == ReadBackSession::Outcome::Done);
    m_backup->setEnabled(true);
    m_progress->setValue(0);
    if (failure != LinkFailure::None || session->outcome() != ImageSession::Outcome::Done)
        return;
    const UnitImage image = learnImage(session->registers());
    if (SaveFileAtomically(m_backupPath, image.toJson(), m_sink, FileTextsFor(language())))
        m_report->appendPlainText(
            QStringLiteral("\n") +
            ImageTextsFor(language())
                .backupSaved.arg(QDir::toNativeSeparators(m_backupPath), image.fingerprint()));
}

void CGettingsDlg::get()
{
    // One run at a time: a second click must not start over on a line that
    // still carries the first run's replies.
    if (isRunning())
        return;
    const Installation& inst = m_context.installation;
    m_session = std::make_unique<ReadBackSession>(
        *m_context.project, *m_context.catalogue, inst.brandFilter, inst.correctionsFolder(),
        m_transport, language(), UnitCheckTextsFor(language()));
    // No earlier result may be applied while a new one is being read.
    m_set->setEnabled(false);
    m_get->setEnabled(false);
    if (m_transport == LinkTransport::Usb)
        m_ok->setEnabled(false);
    if (!startRun(*m_session)) {
        if (m_transport == LinkTransport::Usb) {
            accept();
            return;
        }
        m_get->setEnabled(true);
    }
}

void CGettingsDlg::onStep(const StepResult& step)
{
    showMessages(step);
    if (m_imageSession) {
        ShowProgress(*m_progress, *m_imageSession);
        return;
    }
    m_report->setPlainText(m_session->reportText());
    ShowProgress(*m_progress, *m_session);
}

void CGettingsDlg::onFinished(LinkFailure failure)
{
    if (m_imageSession) {
        backupRead(failure);
        return;
    }
    m_ok->setEnabled(true);
    // Over a serial line the unit can be read again once this run is over.
    m_get->setEnabled(m_transport != LinkTransport::Usb);
    if (failure != LinkFailure::None) {
        m_report->setPlainText(LineTextsFor(language()).notDone);
        m_progress->setValue(0);
        return;
    }
    m_report->setPlainText(m_session->reportText());
    m_progress->setValue(0);
    const bool supported = m_session->outcome() == ReadBackSession::Outcome::Done;
    m_set->setEnabled(supported);
    if (supported && m_context.unitRead) {
        // What was read is what the unit holds: the next send writes only
        // what differs from it.
        KnownUnit seen;
        seen.source = KnownUnit::Source::Read;
        seen.image.registers = m_session->result().registers;
        seen.image.partial = true;
        seen.since = seen.readAt = NowWithUtcOffset();
        m_context.unitRead(seen);
    }
    // A unit the catalogue does not know can still be kept whole.
    m_backup->setEnabled(m_session->outcome() != ReadBackSession::Outcome::Implausible &&
                         m_context.chooseBackupPath != nullptr);
}

void CGettingsDlg::set()
{
    if (!m_session || m_session->outcome() != ReadBackSession::Outcome::Done)
        return;
    if (!m_context.setData)
        return;
    m_context.setData(m_session->result());
    // The rebuild simplifies the curves: say how far the new project is
    // from the unit, and where an exact copy is kept.
    const SetDataDistance distance = DistanceFromUnit(*m_context.project, m_session->result());
    const ImageTexts& t = ImageTextsFor(language());
    QLocale locale = LanguageLocale(language());
    locale.setNumberOptions(QLocale::OmitGroupSeparator);
    const QString said =
        distance.tableValues == 0
            ? t.setDataSame
            : t.setDataDiffers.arg(locale.toString(distance.tableValues),
                                   locale.toString(double(distance.maxDegrees), 'f', 1));
    // Above the overview, where it is seen: below, it followed 640 lines of
    // table values in a box shown from its top.
    m_report->setPlainText(said + QStringLiteral("\n\n") + m_session->reportText());
    m_report->moveCursor(QTextCursor::Start);
}

QString CGettingsDlg::reportText() const
{
    return m_report->toPlainText();
}
