// "Send Data": the dialog that programs the unit with the project.
#include "SendDialog.h"

#include "BenchRows.h"
#include "BenchTexts.h"
#include "ChangeSummary.h"
#include "ChangeTexts.h"
#include "DialogUnits.h"
#include "FixedTexts.h"
#include "ImageTexts.h"
#include "PartlyWritten.h"
#include "Phrases.h"
#include "SendWarning.h"
#include "SessionTexts.h"
#include "TextSnippets.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>

// ---------------------------------------------------------------- CProgDlg

CProgDlg::CProgDlg(LinkContext context, MessageSink& sink, int* programmedCount, QWidget* parent)
    : LinkDialog(std::move(context), sink, SessionKind::Send, parent),
      m_programmedCount(programmedCount), m_guard(m_context),
      m_benchHeight(m_context.installation.testMode ? BenchRows::kHeight : 0),
      m_baseHeight(63 + m_benchHeight + (m_context.knownUnit ? 12 : 0))
{
    const SendTexts& t = SendTextsFor(language());
    // A row more for the choice of sending everything, when the unit is known.
    // Two lines of status: a send of the changes says what it wrote and what
    // it only assumes. A row more for the choice of sending everything, when
    // the unit is known.
    setFixedSize(Dlu(0, 0, 257, m_baseHeight).size());
    m_status = new QLabel(readyText(t), this);
    m_status->setGeometry(Dlu(7, 6, 243, 17));
    m_status->setWordWrap(true);
    m_status->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    m_progress = Progress(Dlu(7, 27, 243, 8), this);
    m_progress->setRange(0, SendSession::kInitialProgressMaximum);
    m_progress->setValue(0);
    m_start = Button(t.startCaption, Dlu(7, 42, 89, 14), this);
    m_counter = new QLineEdit(this);
    m_counter->setGeometry(Dlu(98, 42, 30, 14));
    m_counter->setReadOnly(true);
    m_counter->setAlignment(Qt::AlignCenter);
    m_reset = Button(Fixed().resetCount, Dlu(130, 42, 30, 14), this);
    m_ok = Button(Fixed().ok, Dlu(161, 42, 89, 14), this);
    m_ok->setDefault(true);
    const bool testMode = m_context.installation.testMode;
    m_counter->setVisible(testMode);
    m_reset->setVisible(testMode);
    m_counter->setText(QString::number(*m_programmedCount));
    m_counter->setAccessibleName(BenchTextsFor(language()).programmedName);
    m_reset->setAccessibleName(m_reset->text());
    if (testMode)
        m_bench = new BenchRows(this, 60, m_context, [this] {
            if (m_start->isEnabled())
                start();
        });
    m_everything = new QCheckBox(ImageTextsFor(language()).sendEverything, this);
    m_everything->setAccessibleName(m_everything->text());
    m_everything->setGeometry(Dlu(7, 60 + m_benchHeight, 243, 10));
    m_everything->setVisible(m_context.knownUnit.has_value());
    // The ways back from a send cut part-way, in a row of their own.
    const ImageTexts& it = ImageTextsFor(language());
    // What the cut send left, by curve, takes up to three lines above them.
    const int waysBack = m_baseHeight;
    m_left = new QLabel(this);
    m_left->setGeometry(Dlu(7, waysBack, 243, 25));
    m_left->setWordWrap(true);
    m_left->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    m_left->hide();
    m_finish = Button(it.finishWrite, Dlu(7, waysBack + 27, 60, 14), this);
    m_putBack = Button(it.putBack, Dlu(69, waysBack + 27, 122, 14), this);
    m_leave = Button(it.leaveIt, Dlu(193, waysBack + 27, 57, 14), this);
    for (QPushButton* button : {m_finish, m_putBack, m_leave}) {
        button->setAccessibleName(button->text());
        button->hide();
    }
    connect(m_finish, &QPushButton::clicked, this,
            [this] { goBackWith(m_guard.finishing(sendRequest()), Phase::Send); });
    connect(m_putBack, &QPushButton::clicked, this, [this] {
        m_status->setText(ImageTextsFor(language()).puttingBack);
        goBackWith(m_guard.puttingBack(sendRequest()), Phase::PutBack);
    });
    connect(m_leave, &QPushButton::clicked, this, [this] { showWaysBack(false); });
    connect(m_start, &QPushButton::clicked, this, &CProgDlg::start);
    connect(m_ok, &QPushButton::clicked, this, &QDialog::accept);
    connect(m_reset, &QPushButton::clicked, this, [this] {
        *m_programmedCount = 0;
        m_counter->setText(QStringLiteral("0"));
        if (m_context.benchTally)
            *m_context.benchTally = {};
        if (m_bench)
            m_bench->showTotals();
    });
}

void CProgDlg::countForBench(const RunReport& report)
{
    if (m_bench)
        m_bench->count(report);
}

void CProgDlg::readyForNextUnit()
{
    // The next unit is another one: what was known of this one says nothing
    // of it, so its send is whole and its backup its own.
    m_context.knownUnit.reset();
    m_start->setEnabled(true);
    m_bench->askNextUnit();
}

void CProgDlg::start()
{
    if (isRunning())
        return;
    if (!AcceptPointsAboveLimit(*m_context.project, m_sink, SnippetsFor(language()).limit))
        return;
    if (!acceptChanges())
        return;
    showWaysBack(false);
    m_start->setEnabled(false);
    // OK would end the run; closing asks first (done()).
    m_ok->setEnabled(false);
    m_guard.setUnitId(m_bench ? m_bench->unitId() : QString());
    keepThenWrite(m_guard, QStringLiteral("send"), m_progress, m_status,
                  [this] { startWrite(sendRequest(), Phase::Send); });
}

RunRequest CProgDlg::sendRequest() const
{
    RunRequest request = runRequest(RunRequest::Kind::Send);
    request.everything = m_everything->isChecked();
    request.before = m_guard.readBefore();
    if (m_bench)
        request.unitId = m_bench->unitId();
    return request;
}

void CProgDlg::startWrite(RunRequest request, Phase phase)
{
    m_phase = phase;
    m_run = std::make_unique<UnitRun>(std::move(request));
    m_start->setEnabled(false);
    // OK would end the run; closing asks first (done()).
    m_ok->setEnabled(false);
    // A new run starts from an empty bar, not from the last run's full one.
    m_progress->setRange(0, SendSession::kInitialProgressMaximum);
    m_progress->setValue(0);
    m_runTime.start();
    if (!startRun(*m_run))
        notStarted();
}

void CProgDlg::notStarted()
{
    if (m_transport == LinkTransport::Usb) {
        accept();
        return;
    }
    m_start->setEnabled(true);
    m_ok->setEnabled(true);
}

void CProgDlg::goBackWith(RunRequest request, Phase phase)
{
    showWaysBack(false);
    // This write too has its record, from what the cut one left.
    QString error;
    if (!m_guard.continueFromLeft(
            phase == Phase::PutBack ? QStringLiteral("restore") : QStringLiteral("send"), &error)) {
        m_status->setText(ImageTextsFor(language()).notKeptBeforeWriting.arg(error));
        return;
    }
    request.before.reset();
    startWrite(std::move(request), phase);
}

void CProgDlg::showWaysBack(bool shown)
{
    const int height = m_baseHeight + (shown ? 45 : 0);
    setFixedSize(Dlu(0, 0, 257, height).size());
    if (shown)
        m_left->setText(PartlyWrittenText(m_run->plannedWrites(), m_run->writesMade(),
                                          ImageTextsFor(language())));
    m_left->setVisible(shown);
    m_finish->setVisible(shown);
    m_putBack->setVisible(shown && m_guard.canPutBack());
    m_leave->setVisible(shown);
    if (shown)
        m_leave->setFocus();
}

namespace {

// The changes one a line, the first few of them: a message box has no scroll bar.
QString ChangeLines(const QStringList& lines, int language)
{
    constexpr qsizetype kNamed = 12;
    QString text = lines.mid(0, kNamed).join(QLatin1Char('\n'));
    if (lines.size() > kNamed)
        text += PhrasesFor(language).andMore.arg(lines.size() - kNamed);
    return text;
}

} // namespace

bool CProgDlg::acceptChanges()
{
    // Only a unit known whole tells what a send changes.
    const std::optional<KnownUnit>& known = m_context.knownUnit;
    if (!known || known->image.partial || !known->image.noLongerHeld.isEmpty())
        return true;
    const Project& project = *m_context.project;
    const auto differences = DifferencesFromImage(project, m_transport, known->image);
    if (differences.empty())
        return true;
    const QStringList lines = ChangeSummary(project, m_transport, differences, language());
    return m_sink.askYesNo(
        {.text = ChangeTextsFor(language()).sendTheseChanges.arg(ChangeLines(lines, language())),
         .icon = MessageIcon::Information});
}

void CProgDlg::showState()
{
    if (!m_run)
        return;
    if (m_phase == Phase::PutBack) {
        m_progress->setRange(0, m_run->progressMaximum());
        m_progress->setValue(m_run->progress());
        return;
    }
    m_status->setText(session().statusText());
    ShowProgress(*m_progress, session());
}

void CProgDlg::onStep(const StepResult& step)
{
    showMessages(step);
    showState();
}

void CProgDlg::takeLoweredShiftDelayTime()
{
    const auto time = m_run->send() ? session().loweredShiftDelayTime() : std::nullopt;
    if (time && m_context.shiftDelayLowered)
        m_context.shiftDelayLowered(*time);
}

void CProgDlg::onStopped()
{
    // The program register may have been sent already.
    takeLoweredShiftDelayTime();
    const RunReport report = m_run->finish(lineEnd(LinkFailure::None, true));
    reportRun(report);
    if (m_phase == Phase::Send)
        countForBench(report);
    QString error;
    m_guard.ended(*m_run, report, &error);
    tellStopped(m_run->writesSent(), m_run->writesPlanned());
}

void CProgDlg::onFinished(LinkFailure failure)
{
    switch (m_phase) {
    case Phase::PutBack:
        putBackEnded(failure);
        return;
    case Phase::Send:
        sendEnded(failure);
        return;
    }
}

void CProgDlg::putBackEnded(LinkFailure failure)
{
    const RunReport report = m_run->finish(lineEnd(failure, false));
    reportRun(report);
    QString error;
    m_guard.ended(*m_run, report, &error);
    m_ok->setEnabled(true);
    if (report.done()) {
        m_status->setText(ImageTextsFor(language()).putBackDone.arg(report.written));
        m_progress->setValue(m_progress->maximum());
        return;
    }
    // Cut again: the unit's history still holds the image to put back
    // (Options: Unit history…).
    m_status->setText(notDoneText(report.written, report.planned));
}

void CProgDlg::sendEnded(LinkFailure failure)
{
    m_ok->setEnabled(true);
    takeLoweredShiftDelayTime();
    const RunReport report = m_run->finish(lineEnd(failure, false));
    reportRun(report);
    countForBench(report);
    QString error;
    m_guard.ended(*m_run, report, &error);
    if (!error.isEmpty())
        m_sink.showMessage(
            {ImageTextsFor(language()).logNotWritten.arg(error), MessageIcon::Warning});
    if (failure != LinkFailure::None) {
        // Not the last progress text: the run did not get there.
        m_status->setText(notDoneText(report.written, report.planned));
        showWaysBack(m_guard.canFinish());
        return;
    }
    showState();
    showSummary();
    if (session().outcome() == SendSession::Outcome::Differs)
        m_sink.showMessage(
            {VerifyFailureText(session().differences(), UnitCheckTextsFor(language())),
             MessageIcon::Error});
    // Outside test mode only a send over the cable counts, and the dialog
    // takes one unit.
    if (m_transport != LinkTransport::Usb && !m_bench)
        return;
    // Only a unit that was really programmed counts.
    if (report.done())
        ++*m_programmedCount;
    m_counter->setText(QString::number(*m_programmedCount));
    if (m_bench)
        readyForNextUnit();
}

void CProgDlg::showSummary()
{
    const SendSession& s = session();
    const SendSession::Outcome outcome = s.outcome();
    if (outcome != SendSession::Outcome::Done && outcome != SendSession::Outcome::Differs) {
        // Refused, or answers no unit gives: the message said why.
        m_status->setText(notDoneText(s.writesSent(), s.writesPlanned()));
        return;
    }
    const SendSummary summary{.writes = s.writesSent(),
                              .elapsedMs = m_runTime.elapsed(),
                              .verified = m_context.verifyAfterSending,
                              .differing = int(s.differences().size())};
    if (s.changesOnly() && outcome == SendSession::Outcome::Done) {
        const ChangesSummary changes{.written = summary.writes,
                                     .elapsedMs = summary.elapsedMs,
                                     .verified = summary.verified,
                                     .assumed = s.planSize() - summary.writes,
                                     .checked = s.spotChecks(),
                                     .everyRegister = s.verifiesEveryRegister()};
        m_status->setText(ChangesSummaryText(
            changes, m_context.knownUnit ? m_context.knownUnit->readAt : QDateTime(), language()));
    } else {
        m_status->setText(SendSummaryText(summary, language()));
    }
    // Only a unit that holds what was sent ends with the bar full.
    if (outcome == SendSession::Outcome::Done)
        m_progress->setValue(m_progress->maximum());
}

QString CProgDlg::statusText() const
{
    return m_status->text();
}

QString CProgDlg::leftText() const
{
    return m_left->isHidden() ? QString() : m_left->text();
}

int CProgDlg::progressValue() const
{
    return m_progress->value();
}

int CProgDlg::progressMaximum() const
{
    return m_progress->maximum();
}
