/*
 * Compares what the unit holds now with the last write on record for it, then shows and records
 * the result. check starts the read, and imageRead receives the image and asks LastWriteTo for the
 * write to compare it with. When there is one, tell words the verdict and keep passes it to the
 * window and to the write's own folder.
 */
#include "PowerCheckDialog.h"

#include "FixedTexts.h"
#include "ImageTexts.h"
#include "ProblemList.h"
#include "RegisterDifference.h"
#include "SessionTexts.h"
#include "UnitHistory.h"

#include <QLabel>
#include <QProgressBar>
#include <QPushButton>

PowerCheckDialog::PowerCheckDialog(LinkContext context, MessageSink& sink, QWidget* parent)
    : UnitImageDialog(std::move(context), sink, &HistoryTexts::powerCheckTitle, parent)
{
    m_ok = new QPushButton(Fixed().ok, this);
    m_ok->setAccessibleName(Fixed().ok);
    // The status takes the spare height, as the registers that differ are listed in it.
    LayOutColumn(this, {{m_status, 1}, {m_progress, 0}}, {}, m_ok);
    resize(480, 160);
    connect(m_ok, &QPushButton::clicked, this, &QDialog::accept);
}

void PowerCheckDialog::check()
{
    readUnit();
}

void PowerCheckDialog::imageRead(const std::optional<UnitImage>& image)
{
    // Without an image there is nothing to compare, so no check is reported or kept.
    if (!image)
        return;
    const QString root = UnitHistory::InDocuments(m_context.installation.docsFolder);
    const KnownUnit* known = m_context.knownUnit ? &*m_context.knownUnit : nullptr;
    if (const std::optional<LastWrite> last = LastWriteTo(root, *image, known))
        tell(*last, *image);
    else
        m_status->setText(HistoryTextsFor(language()).nothingToCheck.arg(image->fingerprint()));
}

void PowerCheckDialog::tell(const LastWrite& last, const UnitImage& now)
{
    const HistoryTexts& t = HistoryTextsFor(language());
    const UnitCheckTexts& checks = UnitCheckTextsFor(language());
    const std::vector<RegisterDifference> differences =
        RegistersHeldOtherwise(last.image.registers, now.registers);
    const QString when = KnownSinceText(last.when, language());
    if (differences.empty()) {
        m_status->setText(t.stillHolds.arg(when, last.image.fingerprint()));
    } else {
        QStringList lines;
        for (const RegisterDifference& d : differences)
            lines << VerifyLine(d, checks);
        m_status->setText(t.noLongerHolds.arg(when, last.image.fingerprint(),
                                              JoinProblems(lines, checks.andMore)));
    }
    keep(last, now, differences.empty());
}

void PowerCheckDialog::keep(const LastWrite& last, const UnitImage& now, bool holds)
{
    RunReport report;
    // Failed here means that registers differ; the read itself gave an image, or imageRead would
    // have returned early.
    report.outcome =
        holds ? ProgrammingLogEntry::Outcome::Done : ProgrammingLogEntry::Outcome::Failed;
    report.log = CompletedLogEntry(PowerCheckRun(last, now, holds, m_context.portName),
                                   *m_context.catalogue);
    // lineEnd is called only for its line time, which is in milliseconds: 2500 becomes 2.5
    // seconds.
    report.log->seconds = double(lineEnd(LinkFailure::None, false).lineTimeMs) / 1000.0;
    // What the read leaves known of the unit the window learned from it.
    reportRun(report);
    QString error;
    // A write without a folder is reported to the window only. When KeepCheck fails the user is
    // warned, and the report already passed on stands.
    if (!last.entryFolder.isEmpty() &&
        !UnitHistory::KeepCheck(last.entryFolder, *report.log, &error))
        m_sink.showMessage(
            {ImageTextsFor(language()).logNotWritten.arg(error), MessageIcon::Warning});
}
