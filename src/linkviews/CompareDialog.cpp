/*
 * Carries out the comparison of a unit with the project and shows its result as a table and a
 * graph. compare() makes a fresh UnitRun, onStep moves the progress bar while it goes on, and
 * onFinished reports the run and, if it succeeded, has showDifferences fill both views from the
 * session. session() dereferences m_run, so it may be used only once compare() has made a run.
 */
#include "CompareDialog.h"

#include "FixedTexts.h"
#include "GraphPainter.h"
#include "Languages.h"
#include "RegisterDifference.h"
#include "SessionTexts.h"
#include "UnitCurves.h"
#include "WindowTexts.h"

#include <QHeaderView>
#include <QLabel>
#include <QPainter>
#include <QProgressBar>
#include <QPushButton>
#include <QTableWidget>

// Keeps a reference to the project, not a copy, so the project must outlive the graph.
CompareGraph::CompareGraph(const Project& project, int language, QWidget* parent)
    : QWidget(parent), m_project(project), m_language(language)
{
    // The least size in which the graph draws its plot.
    setMinimumSize(500, 260);
}

void CompareGraph::setUnitCurves(std::vector<UnitCurve> curves)
{
    // The graph takes the curves over and repaints later: update() only schedules the paint.
    m_curves = std::move(curves);
    update();
}

void CompareGraph::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), palette().window());
    const WindowCaptions& texts = WindowCaptionsFor(m_language);
    PaintCurveComparison(painter, rect(), m_project, m_curves, texts.legendProject,
                         texts.legendUnit);
}

// The context is moved into the base class, so the body must read m_context and language(), never
// the emptied parameter.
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
    // The numbers take what they need, the meaning the rest: it is the longest.
    m_table->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    m_table->horizontalHeader()->setStretchLastSection(true);
    m_table->verticalHeader()->hide();
    m_table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_graph = new CompareGraph(*m_context.project, language(), this);
    m_graph->hide();
    m_compare = new QPushButton(t.compare, this);
    m_ok = new QPushButton(Fixed().ok, this);
    LayOutColumn(this, {{m_status, 0}, {m_progress, 0}, {m_table, 1}, {m_graph, 2}}, {m_compare},
                 m_ok);
    resize(560, 360);
    connect(m_compare, &QPushButton::clicked, this, &CCompareDlg::compare);
    connect(m_ok, &QPushButton::clicked, this, &QDialog::accept);
}

// The run must be in m_run before startRun, because onStep and onFinished reach the session
// through it. Assigning it destroys the run before, and with it the differences showDifferences
// read.
void CCompareDlg::compare()
{
    m_run = std::make_unique<UnitRun>(runRequest(RunRequest::Kind::Compare));
    // The old result goes first, so a run that fails leaves no rows or curves that look like its
    // own.
    m_table->setRowCount(0);
    m_graph->hide();
    m_compare->setEnabled(false);
    m_runTime.start();
    if (!startRun(*m_run))
        m_compare->setEnabled(true);
}

void CCompareDlg::onStep(const StepResult& step)
{
    showMessages(step);
    ShowProgress(*m_progress, session());
}

void CCompareDlg::onFinished(LinkFailure failure)
{
    m_compare->setEnabled(true);
    m_progress->setValue(0);
    const SendSession::Outcome outcome = session().outcome();
    // Reported before the outcome is judged, so a failed or refused compare is handed on too.
    reportRun(m_run->finish(lineEnd(failure, false)));
    // A line that held is not enough: a refused or implausible unit also has no differences worth
    // showing, and an empty list would read as "identical".
    if (failure != LinkFailure::None || outcome == SendSession::Outcome::Refused ||
        outcome == SendSession::Outcome::Implausible) {
        m_status->setText(CompareTextsFor(language()).notCompared);
        return;
    }
    showDifferences();
}

// In each difference `sent` is the project's value and `held` the unit's. No difference gives the
// "identical" text, one its own wording, and five the plural text with 5 filled in.
void CCompareDlg::showDifferences()
{
    const std::vector<RegisterDifference>& differences = session().differences();
    const CompareTexts& t = CompareTextsFor(language());
    const std::size_t count = differences.size();
    m_status->setText(count == 0   ? t.identical
                      : count == 1 ? t.oneDiffers
                                   : t.manyDiffer.arg(count));
    // The rows must exist before they are filled, since setItem ignores a cell outside the table.
    m_table->setRowCount(int(differences.size()));
    for (int row = 0; row < int(differences.size()); ++row) {
        const RegisterDifference& d = differences[std::size_t(row)];
        const QString cells[] = {QString::number(d.reg), QString::number(d.sent),
                                 QString::number(d.held), meaning(d)};
        for (int column = 0; column < 4; ++column)
            m_table->setItem(row, column, new QTableWidgetItem(cells[column]));
    }
    // Set even when empty, so curves of an earlier compare do not stay behind. The graph is still
    // hidden from compare() then.
    m_graph->setUnitCurves(DifferingUnitCurves(*m_context.project, m_transport, differences));
    if (m_graph->unitCurves().empty())
        return;
    // The window only grows: 560 x 360 becomes 640 x 680, while 900 x 500 becomes 900 x 680.
    m_graph->show();
    // Room for the list and the graph both.
    resize(size().expandedTo(QSize(640, 680)));
}

QString CCompareDlg::meaning(const RegisterDifference& d) const
{
    const QString what = RegisterMeaning(d.reg, UnitCheckTextsFor(language()));
    const auto advances = AdvancesOf(*m_context.project, m_transport, d);
    // A register without advances is described by its meaning alone. Otherwise both advances
    // follow with two decimals in the language's own format: 12.5 shows as 12.50, or as 12,50 with
    // a decimal comma.
    if (!advances)
        return what;
    const QLocale locale = LanguageLocale(language());
    return CompareTextsFor(language())
        .tableDifference.arg(what, locale.toString(double(advances->project), 'f', 2),
                             locale.toString(double(advances->unit), 'f', 2));
}

QString CCompareDlg::statusText() const
{
    return m_status->text();
}
