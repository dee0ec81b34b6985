/*
 * Compares the unit with the project by running a send session in its compare mode, then lists
 * what it found. compare() creates the session and its driver and starts the run; onStep() shows
 * messages and progress, and onFinished() ends with either a short notice or the filled table. The
 * Compare button stays off during a run, so a click cannot replace the session in use.
 */
#include "CompareDialog.h"

#include "RegisterDifference.h"
#include "SessionTexts.h"
#include "WindowTexts.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

CCompareDlg::CCompareDlg(LinkContext context, MessageSink& sink, QWidget* parent)
    : LinkDialog(std::move(context), sink, SessionKind::Send, parent)
{
    const CompareTexts& t = CompareTextsFor(language());
    setWindowTitle(t.title);
    m_status = new QLabel(t.intro, this);
    m_status->setWordWrap(true);
    m_progress = new QProgressBar(this);
    m_progress->setTextVisible(false);
    m_table = new QTableWidget(0, 4, this);
    m_table->setHorizontalHeaderLabels(
        {t.registerHeading, t.projectHeading, t.unitHeading, t.meaningHeading});
    m_table->horizontalHeader()->setStretchLastSection(true);
    m_table->verticalHeader()->hide();
    m_table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_compare = new QPushButton(t.compare, this);
    m_ok = new QPushButton(QStringLiteral("OK"), this);
    m_ok->setDefault(true);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(m_compare);
    buttons->addStretch();
    buttons->addWidget(m_ok);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_status);
    layout->addWidget(m_progress);
    layout->addWidget(m_table);
    layout->addLayout(buttons);
    resize(560, 360);
    connect(m_compare, &QPushButton::clicked, this, &CCompareDlg::compare);
    connect(m_ok, &QPushButton::clicked, this, &QDialog::accept);
}

void CCompareDlg::compare()
{
    m_session = std::make_unique<SendSession>(*m_context.project, *m_context.catalogue,
                                              m_context.installation.brandFilter, m_transport,
                                              language(), SendSession::Mode::Compare);
    m_driver = std::make_unique<DriverFor<SendSession>>(*m_session);
    // Old rows go before the run starts, so a run that fails leaves an empty table and not the
    // last result.
    m_table->setRowCount(0);
    // Stays off until onFinished(), or is put back just below when the run does not start.
    m_compare->setEnabled(false);
    if (!startRun(*m_driver))
        m_compare->setEnabled(true);
}

void CCompareDlg::onStep(const StepResult& step)
{
    showMessages(step);
    // The range goes first, as a progress bar ignores a value outside it.
    m_progress->setRange(0, m_session->progressMaximum());
    m_progress->setValue(m_session->progress());
}

void CCompareDlg::onFinished(LinkFailure failure)
{
    m_compare->setEnabled(true);
    m_progress->setValue(0);
    // A failed link and a refused session end alike: differences() is not read and the table stays
    // empty.
    if (failure != LinkFailure::None || m_session->outcome() == SendSession::Outcome::Refused) {
        m_status->setText(CompareTextsFor(language()).notCompared);
        return;
    }
    showDifferences();
    beep();
}

void CCompareDlg::showDifferences()
{
    const std::vector<RegisterDifference>& differences = m_session->differences();
    const CompareTexts& t = CompareTextsFor(language());
    const std::size_t count = differences.size();
    // None, one and several have texts of their own; only the last takes the count.
    m_status->setText(count == 0   ? t.identical
                      : count == 1 ? t.oneDiffers
                                   : t.manyDiffer.arg(count));
    m_table->setRowCount(int(differences.size()));
    for (int row = 0; row < int(differences.size()); ++row) {
        const RegisterDifference& d = differences[std::size_t(row)];
        // The order must match the headings set in the constructor: register, project, unit,
        // meaning.
        const QString cells[] = {QString::number(d.reg), QString::number(d.sent),
                                 QString::number(d.held), RegisterMeaning(d.reg)};
        for (int column = 0; column < 4; ++column)
            m_table->setItem(row, column, new QTableWidgetItem(cells[column]));
    }
}

QString CCompareDlg::statusText() const
{
    return m_status->text();
}

void ShowCompareDialog(const LinkContext& context, MessageSink& sink, QWidget* parent)
{
    if (context.portChoice == kPortNone) {
        sink.showMessage({kNoPortSelected, MessageIcon::None});
        return;
    }
    // exec() returns only once the dialog is closed, so the dialog can live on the stack.
    CCompareDlg dialog(context, sink, parent);
    dialog.exec();
}
