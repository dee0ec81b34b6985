/*
 * Runs sessions with the unit from dialogs and hands their results to the callbacks in the
 * context. A derived dialog creates its session and gives it to startRun, which opens a line and a
 * runner; the runner's signals then arrive as onStep and onFinished. A write passed to
 * keepThenWrite may be preceded by a backup read, which takes those signals for itself. Closing
 * goes through done, which settles or stops a run before the dialog ends. A session has to live as
 * long as the run that drives it.
 */
#include "LinkDialogs.h"

#include "ApplyUnitData.h"
#include "DialogUnits.h"

#include "FixedTexts.h"
#include "ImageTexts.h"
#include "InstallationSettings.h"
#include "Languages.h"
#include "NumberSettings.h"
#include "Ports.h"
#include "PortSettings.h"
#include "Protocol.h"
#include "SessionTexts.h"
#include "TextSnippets.h"
#include "WriteGuard.h"

#include <QApplication>
#include <QDir>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTextCursor>
#include <QTimer>
#include <QVBoxLayout>

// ---------------------------------------------------------------- LinkDialog

QPushButton* LinkDialog::Button(const QString& text, const QRect& geometry, QWidget* parent)
{
    auto* button = new QPushButton(text, parent);
    button->setGeometry(geometry);
    // QDialog makes its push buttons auto-default, which would let Enter press whichever one has
    // the focus. With that off, Enter is left to the button marked as default.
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

// Stacks the rows from top to bottom and puts the buttons below them, with OK pushed to the right
// edge. The number paired with a widget is its stretch factor: a row with 0 leaves the spare
// height to rows with more.
void LinkDialog::LayOutColumn(QWidget* dialog, const std::vector<std::pair<QWidget*, int>>& rows,
                              const std::vector<QPushButton*>& buttons, QPushButton* ok)
{
    ok->setDefault(true);
    auto* row = new QHBoxLayout;
    for (QPushButton* button : buttons)
        row->addWidget(button);
    row->addStretch();
    row->addWidget(ok);
    auto* layout = new QVBoxLayout(dialog);
    for (const auto& [widget, stretch] : rows)
        layout->addWidget(widget, stretch);
    layout->addLayout(row);
}

// The transport is taken from m_context because the parameter has already been moved from. This
// relies on m_context being declared before m_transport. The sink is kept by reference and must
// outlive the dialog.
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
    // The previous run lets go of its line before a new one is opened, since both may name the
    // same port.
    stopRun();
    const QString& key = m_context.installation.keyName;
    const LineTexts& line = LineTextsFor(language());
    m_channel = MakePortChannel(m_context.portChoice, m_context.simulated,
                                PortChoiceDevice(m_context.portChoice, m_context.portDevice, key),
                                m_context.cableFactory, line);
    // No channel means that the choice names no port. The user is told here, so callers only have
    // to put their controls back.
    if (!m_channel) {
        m_sink.showMessage({kNoPortSelected, MessageIcon::None});
        return false;
    }
    m_runner = std::make_unique<SessionRunner>(
        *m_channel, driver, ReadReplyTimeoutMs(key, m_sink, IgnoredTextsFor(language())));
    // While m_backup is set, the steps belong to the backup read: they move the bar named there
    // and reach neither onStep nor the beep, as the derived dialog's own session has not started
    // yet.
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
    // The failure is shown before the derived dialog hears of the end, so onFinished need not
    // report it again. The end of a backup read is not passed on as the end of the dialog's run;
    // backupReadEnded decides what follows.
    connect(m_runner.get(), &SessionRunner::finished, this,
            [this](LinkFailure failure, const QString& detail) {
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
    // A line that cannot be opened is reported here with the runner's openFailure, not through
    // onFinished. Callers must therefore undo their preparations themselves when they get false.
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
        // The time on the line is kept because lineEnd may be asked for it after the runner is
        // gone.
        m_lineTimeMs = m_runner->lineTimeMs();
    }
    // The runner works on *m_channel, so it has to go before the channel does.
    m_runner.reset();
    m_channel.reset();
}

// Each condition asks for the run's state afresh, because the run can go on, settle or end while
// the question is open. Answering No leaves both the dialog and the run as they are. A run that
// does not write to the unit is stopped without a question.
void LinkDialog::done(int result)
{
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
    if (isRunning() && writesToUnit()) {
        // The run is stopped before anything is told, so the counts that onStopped works with can
        // no longer change.
        stopRun();
        // Stopped while the unit was only being read for its backup: nothing written.
        if (m_backup)
            tellStopped(0, 0);
        else
            onStopped();
    }
    // A write that was to follow its backup does not start.
    m_backup.reset();
    stopRun();
    QDialog::done(result);
}

// Calls write once the guard agrees. If no backup is wanted, that is at once. If the guard offers
// no session to read with, its begin alone decides. Otherwise the unit is read first and write
// follows from backupReadEnded. When nothing is written, notStarted lets the derived dialog put
// its controls back.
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
    // Set before the run starts, because the handlers in startRun recognise a backup read by it.
    m_backup = BackupRead{&guard, action, bar, status, std::move(write), read};
    status->setText(t.readingBeforeWriting);
    if (startRun(*read))
        return;
    // The line did not open, so no end of the run will come to clear this.
    m_backup.reset();
    notStarted();
}

// Asks the guard whether the write may begin, telling it whether the read went through. The
// question about writing without a backup comes up only if the guard refused and finds the unit
// implausible; after any other refusal the write is dropped.
void LinkDialog::backupReadEnded(LinkFailure failure)
{
    BackupRead backup = std::move(*m_backup);
    QString error;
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
            // The write is taken out and m_backup cleared before the call, because the write may
            // start a run of its own, whose steps have to reach onStep.
            const std::function<void()> write = std::move(m_backup->write);
            m_backup.reset();
            write();
        });
        return;
    }
    const ImageTexts& t = ImageTextsFor(language());
    // An empty error means that the guard gave no reason, so the text says only that the unit was
    // not read; otherwise the reason is put into the text.
    backup.status->setText(error.isEmpty() ? t.notReadBeforeWriting
                                           : t.notKeptBeforeWriting.arg(error));
    backup.bar->setValue(0);
    notStarted();
    // The finished handler returned early for the backup read, so the end is announced here. When
    // a write follows, its own run announces it.
    emit runFinished(failure);
}

// The dialog updates its own knowledge of the unit first, so another run from the same dialog
// starts from what this one left, even if no callback is set.
void LinkDialog::reportRun(const RunReport& report)
{
    m_context.knownUnit = KnownAfter(m_context.knownUnit, report.knowledge);
    if (m_context.runEnded)
        m_context.runEnded(report);
}

// Describes how a run ended for its report. It takes the time from the runner while there is one
// and from the value stopRun kept afterwards. It counts the line as opened, so it is meant for
// runs that got that far.
LineEnd LinkDialog::lineEnd(LinkFailure failure, bool stopped) const
{
    return {.opened = true,
            .failure = failure,
            .stopped = stopped,
            .lineTimeMs = m_runner ? m_runner->lineTimeMs() : m_lineTimeMs};
}

// Gathers the settings of a run from the context as they are at this moment, so a request made
// after reportRun carries the updated knowledge of the unit.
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

// Makes an image of registers just read, stamped with the port and the program's version, and
// tells the window about it. The moment of reading serves both as the start of this knowledge and
// as the last read. The catalogue must be set, as it is dereferenced.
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

// With 5 of 40 planned writes sent, the text gets 5 and 40. Should more have been written than
// planned, qMax raises the second number, so it is never below the first.
QString LinkDialog::notDoneText(int written, int planned) const
{
    const LineTexts& t = LineTextsFor(language());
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

// ---------------------------------------------------------------- UnitQueryDialog

UnitQueryDialog::UnitQueryDialog(LinkContext context, MessageSink& sink, SessionKind kind,
                                 QWidget* parent)
    : LinkDialog(std::move(context), sink, kind, parent)
{
}

// OK is the default button. Set stays disabled until a derived dialog has a usable result. The
// clicks call the virtual get and set, so the derived dialog's versions answer them.
void UnitQueryDialog::addButtons(const std::array<QString, 3>& captions,
                                 const std::array<QRect, 3>& row)
{
    m_get = Button(captions[0], row[0], this);
    m_set = Button(captions[1], row[1], this);
    m_set->setEnabled(false);
    m_ok = Button(captions[2], row[2], this);
    m_ok->setDefault(true);
    connect(m_get, &QPushButton::clicked, this, [this] { get(); });
    connect(m_set, &QPushButton::clicked, this, [this] { set(); });
    connect(m_ok, &QPushButton::clicked, this, &QDialog::accept);
}

// ---------------------------------------------------------------- CGettingsDlg

CGettingsDlg::CGettingsDlg(LinkContext context, MessageSink& sink, QWidget* parent)
    : UnitQueryDialog(std::move(context), sink, SessionKind::ReadBack, parent)
{
    const ReadBackTexts& t = ReadBackTextsFor(language());
    // Only the size of the rectangle is used: 244 by 163 units make 366 by 265 px.
    setFixedSize(Dlu(0, 0, 244, 163).size());
    m_report = new QPlainTextEdit(this);
    m_report->setGeometry(Dlu(7, 7, 230, 95));
    m_report->setReadOnly(true);
    m_report->setPlainText(readyText(t));
    m_progress = Progress(Dlu(7, 109, 230, 8), this);
    // A first range only; ShowProgress replaces it with the session's own maximum at each step.
    m_progress->setRange(0, 322);
    m_progress->setValue(0);
    addButtons({t.getDataCaption, t.setDataCaption, t.okCaption},
               {Dlu(7, 124, 74, 14), Dlu(85, 124, 74, 14), Dlu(163, 124, 74, 14)});
    m_backup = Button(ImageTextsFor(language()).saveBackup, Dlu(7, 142, 230, 14), this);
    m_backup->setAccessibleName(m_backup->text());
    m_backup->setEnabled(false);
    connect(m_backup, &QPushButton::clicked, this, &CGettingsDlg::saveBackup);
}

// Reads the whole unit in a separate ImageSession and leaves m_session alone, so an earlier
// read-back can still be applied afterwards. The path is asked for first: if the user names none,
// the unit is not read at all.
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
        // onStep and onFinished go by this pointer, so it must not stay set when no backup run is
        // under way.
        m_imageSession.reset();
        m_get->setEnabled(true);
    }
}

void CGettingsDlg::backupRead(LinkFailure failure)
{
    // Moving the session out empties m_imageSession, so that later steps and ends count as those
    // of a read-back again.
    const std::unique_ptr<ImageSession> session = std::move(m_imageSession);
    m_get->setEnabled(m_transport != LinkTransport::Usb);
    // Set depends on the earlier read-back, not on the backup: it comes back only if that one
    // ended with a usable result.
    m_set->setEnabled(m_session && m_session->outcome() == ReadBackSession::Outcome::Done);
    m_backup->setEnabled(true);
    m_progress->setValue(0);
    if (failure != LinkFailure::None || session->outcome() != ImageSession::Outcome::Done)
        return;
    // The window learns the image before the file is written, so that knowledge holds even if
    // saving fails. The note with the path and fingerprint appears only after a successful save.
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
    // Over USB, OK stays disabled for the length of the run; onFinished enables it again.
    if (m_transport == LinkTransport::Usb)
        m_ok->setEnabled(false);
    if (!startRun(*m_session)) {
        // Over USB, both Get and OK are disabled by now, so a line that did not open closes the
        // dialog. Over a serial line the user can try again.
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
    // A backup moves only the bar, so the report of an earlier read-back stays on view.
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
    // After a failure the partly read report is replaced. Set needs no change here, since get
    // disabled it before the run.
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
        // The read-back covers only the curves in use, so the image is marked partial and must not
        // pass for a whole backup.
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
    // set is public and can be called without its button, so it checks for a usable result itself.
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
    // Without group separators a count of 1234 reads 1234, not 1,234. The degrees get one decimal,
    // so 12.34 is shown as 12.3.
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

// ---------------------------------------------------------------- CSettingsDlg

CSettingsDlg::CSettingsDlg(LinkContext context, MessageSink& sink, QWidget* parent)
    : UnitQueryDialog(std::move(context), sink, SessionKind::Settings, parent)
{
    const SettingsTexts& t = SettingsTextsFor(language());
    setFixedSize(Dlu(0, 0, 198, 121).size());
    m_overview = new QLabel(readyText(t), this);
    m_overview->setGeometry(Dlu(7, 7, 184, 91));
    m_overview->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    m_overview->setWordWrap(true);
    // QLabel guesses the format by default; as plain text, a report with a < in it is not taken
    // for markup.
    m_overview->setTextFormat(Qt::PlainText);
    addButtons({t.getSettingsCaption, t.setSettingsCaption, t.okCaption},
               {Dlu(7, 100, 59, 14), Dlu(69, 100, 59, 14), Dlu(132, 100, 59, 14)});
}

// Unlike the read-back, Get stays disabled whatever the outcome, so another try needs the dialog
// opened anew. This is also why Set need not be disabled here: it still is from addButtons.
void CSettingsDlg::get()
{
    if (isRunning())
        return;
    const Installation& inst = m_context.installation;
    m_session = std::make_unique<SettingsSession>(*m_context.catalogue, m_transport, language(),
                                                  inst.applicationName + inst.applicationVersion,
                                                  UnitCheckTextsFor(language()));
    // One run per opening of the dialog.
    m_get->setEnabled(false);
    if (m_transport == LinkTransport::Usb)
        m_ok->setEnabled(false);
    // Over USB, OK was disabled for the run and no end will come to enable it, so the dialog
    // closes itself. Over a serial line OK is still usable and the dialog stays open.
    if (!startRun(*m_session) && m_transport == LinkTransport::Usb)
        accept();
}

void CSettingsDlg::onStep(const StepResult& step)
{
    showMessages(step);
}

void CSettingsDlg::onFinished(LinkFailure failure)
{
    m_ok->setEnabled(true);
    // The failure has already been shown by the base class; the overview keeps its text and Set
    // stays disabled.
    if (failure != LinkFailure::None)
        return;
    // The overview is shown for whatever outcome the session reached, but only a completed one may
    // be applied to the project.
    m_overview->setText(m_session->overviewText());
    m_set->setEnabled(m_session->outcome() == SettingsSession::Outcome::Completed);
}

void CSettingsDlg::set()
{
    // As in the read-back dialog, this guards direct calls: there may be no session yet, or one
    // without a complete result.
    if (!m_session || m_session->outcome() != SettingsSession::Outcome::Completed)
        return;
    if (m_context.setSettings)
        m_context.setSettings(m_session->result());
}

QString CSettingsDlg::overviewText() const
{
    return m_overview->text();
}
