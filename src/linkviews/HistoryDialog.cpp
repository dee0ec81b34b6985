/*
 * Lists the writes kept of a unit and lets one be put back or compared with what the unit holds
 * now. Both the list and the comparison start with a reading of the unit that ends in imageRead,
 * and m_comparedWith tells them apart: empty means list, filled means compare. start() therefore
 * clears it and compare() fills it before readUnit() is called. Table rows run parallel to m_kept,
 * so the selected row is also the index of its entry.
 */
#include "HistoryDialog.h"

#include "FixedTexts.h"
#include "HistoryTexts.h"
#include "ImageTexts.h"
#include "InputFile.h"
#include "Languages.h"
#include "RegisterDifference.h"
#include "RestoreDialog.h"
#include "TextSnippets.h"
#include "WindowTexts.h"

#include <QDir>
#include <QFileInfo>
#include <QHeaderView>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QTableWidget>

namespace {

// A list of rows to read, not to edit, chosen a row at a time.
QTableWidget* Table(const QStringList& headings, const QString& name, QWidget* parent)
{
    auto* table = new QTableWidget(0, int(headings.size()), parent);
    table->setHorizontalHeaderLabels(headings);
    table->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    table->horizontalHeader()->setStretchLastSection(true);
    table->verticalHeader()->hide();
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table->setSelectionBehavior(QAbstractItemView::SelectRows);
    table->setSelectionMode(QAbstractItemView::SingleSelection);
    table->setAccessibleName(name);
    return table;
}

// The row must already exist, since setItem ignores cells outside the table. The table owns the
// items it is given.
void SetRow(QTableWidget* table, int row, const QStringList& cells)
{
    for (int column = 0; column < int(cells.size()); ++column)
        table->setItem(row, column, new QTableWidgetItem(cells[column]));
}

QString OutcomeText(ProgrammingLogEntry::Outcome outcome, const HistoryTexts& t)
{
    // In the order of the outcomes.
    static const QString HistoryTexts::*const kWords[] = {
        &HistoryTexts::done, &HistoryTexts::refused, &HistoryTexts::failed, &HistoryTexts::stopped,
        &HistoryTexts::partlyWritten};
    // The outcome's number is the index, so a new outcome needs its word at the same place in the
    // list. Pointers to members let one list serve every language: index 1 picks `refused` from
    // whichever texts are passed.
    return t.*kWords[std::size_t(outcome)];
}

// An empty fingerprint shows as "?", so the sentence in the change column has no gap.
QString Known(const QString& fingerprint)
{
    return fingerprint.isEmpty() ? QStringLiteral("?") : fingerprint;
}

QPushButton* NamedButton(const QString& text, QWidget* parent)
{
    auto* button = new QPushButton(text, parent);
    button->setAccessibleName(text);
    return button;
}

} // namespace

HistoryDialog::HistoryDialog(LinkContext context, MessageSink& sink, QWidget* parent)
    : UnitImageDialog(std::move(context), sink, &HistoryTexts::historyTitle, parent)
{
    const HistoryTexts& t = HistoryTextsFor(language());
    const CompareTexts& c = CompareTextsFor(language());
    m_entries =
        Table({t.whenHeading, t.whatHeading, t.fileHeading, t.changeHeading}, t.historyTitle, this);
    m_differences =
        Table({c.registerHeading, t.keptHeading, c.unitHeading, c.meaningHeading}, t.compare, this);
    // Stays hidden until a comparison finds a difference.
    m_differences->hide();
    m_putBack = NamedButton(t.putBack, this);
    m_compare = NamedButton(t.compare, this);
    m_ok = NamedButton(Fixed().ok, this);
    LayOutColumn(this, {{m_status, 0}, {m_progress, 0}, {m_entries, 2}, {m_differences, 1}},
                 {m_putBack, m_compare}, m_ok);
    resize(720, 420);
    connect(m_entries, &QTableWidget::itemSelectionChanged, this, &HistoryDialog::showChoice);
    connect(m_putBack, &QPushButton::clicked, this, &HistoryDialog::putBack);
    connect(m_compare, &QPushButton::clicked, this, &HistoryDialog::compare);
    connect(m_ok, &QPushButton::clicked, this, &QDialog::accept);
    // Nothing is chosen yet, so this disables both buttons.
    showChoice();
}

void HistoryDialog::start()
{
    // An image left here would make imageRead take this reading for a comparison.
    m_comparedWith.reset();
    // Called once the run is under way, so that the buttons are disabled while it lasts.
    if (readUnit())
        showChoice();
}

// Without an image neither view changes: the list from the last good reading stays.
void HistoryDialog::imageRead(const std::optional<UnitImage>& image)
{
    if (image && m_comparedWith)
        showComparison(*image);
    else if (image)
        list(*image);
    // Cleared after its use above, whether or not the unit could be read, so the next reading
    // starts without it.
    m_comparedWith.reset();
    showChoice();
}

void HistoryDialog::list(const UnitImage& image)
{
    const HistoryTexts& t = HistoryTextsFor(language());
    // Found from the documents folder and not from the context's historyRoot, which is empty when
    // backups are turned off: writes kept earlier can still be listed.
    const QString root = UnitHistory::InDocuments(m_context.installation.docsFolder);
    const QString unit = root.isEmpty() ? QString() : UnitHistory(root).unitFolder(image);
    // With no root the folder name is empty, which does not exist as a file, so the list comes out
    // empty and the status says there is no history.
    m_kept = QFileInfo::exists(unit) ? UnitHistory::Entries(unit) : std::vector<HistoryEntry>();
    m_status->setText((m_kept.empty() ? t.noHistory : t.listed).arg(image.fingerprint()));
    m_differences->hide();
    // The selection belongs to the old rows. Kept, it would point at whichever entry now has that
    // row number, and putBack() would act on a write the user did not choose.
    m_entries->clearSelection();
    m_entries->setRowCount(int(m_kept.size()));
    for (int n = 0; n < int(m_kept.size()); ++n)
        SetRow(m_entries, n, row(m_kept[std::size_t(n)]));
}

QStringList HistoryDialog::row(const HistoryEntry& entry) const
{
    const HistoryTexts& t = HistoryTextsFor(language());
    const ProgrammingLogEntry& run = entry.run;
    // An action other than these two is shown as the log spells it.
    const QString what = run.action == QLatin1String("send")      ? t.send
                         : run.action == QLatin1String("restore") ? t.restore
                                                                  : run.action;
    // All four values go into one arg() call, so a "%" in one of them is not taken for a place
    // marker. The last fingerprint is the run's own, else the one the entry says was left, else
    // "?".
    QString change = t.change.arg(
        QString::number(run.registersWritten), OutcomeText(run.outcome, t),
        Known(run.fingerprintBefore),
        Known(run.fingerprintAfter.isEmpty() ? entry.leftFingerprint : run.fingerprintAfter));
    // Nothing is added when no power check was made. An outcome other than Done counts as lost.
    if (entry.powerCheck)
        change +=
            QStringLiteral("; ") + (entry.powerCheck->outcome == ProgrammingLogEntry::Outcome::Done
                                        ? t.heldAfterPowerCycle
                                        : t.lostAfterPowerCycle);
    return {LanguageLocale(language()).toString(run.when, QLocale::ShortFormat), what,
            QFileInfo(run.file).fileName(), change};
}

// Null when no row is selected. The pointer leads into m_kept and is dead as soon as list()
// replaces it, so it must not be held across a new reading.
const HistoryEntry* HistoryDialog::chosen() const
{
    const QList<QTableWidgetItem*> items = m_entries->selectedItems();
    const int row = items.isEmpty() ? -1 : items.front()->row();
    return row >= 0 && row < int(m_kept.size()) ? &m_kept[std::size_t(row)] : nullptr;
}

// Both actions need a chosen write and an idle line. Called whenever the selection changes or a
// reading starts or ends.
void HistoryDialog::showChoice()
{
    const bool free = chosen() && !isRunning();
    m_putBack->setEnabled(free);
    m_compare->setEnabled(free);
}

std::optional<UnitImage> HistoryDialog::keptImage(const QString& path)
{
    QString error;
    std::optional<UnitImage> image;
    // Reading and parsing write to the same `error`, so one message serves both failures.
    if (const auto json = ReadInputFile(path, kMaxUnitImageBytes, &error, FileTextsFor(language())))
        image = UnitImage::fromJson(*json, &error);
    if (!image)
        m_sink.showMessage(
            {ImageTextsFor(language()).notABackup.arg(QDir::toNativeSeparators(path), error),
             MessageIcon::Error});
    return image;
}

void HistoryDialog::putBack()
{
    const HistoryEntry* entry = chosen();
    if (!entry || isRunning())
        return;
    // The image from before the write is what undoes it. The path is a copy, so it does not depend
    // on the entry while the restore dialog is open.
    const QString path = entry->beforeImage();
    auto before = keptImage(path);
    if (!before)
        return;
    CRestoreDlg restore(m_context, m_sink, std::move(*before), this);
    restore.setBackupFile(QFileInfo(path).absoluteFilePath());
    // The result is not looked at: the unit is read again even after a cancelled restore.
    restore.exec();
    // What the unit holds now decides which of its writes are listed.
    start();
}

void HistoryDialog::compare()
{
    const HistoryEntry* entry = chosen();
    if (!entry || isRunning())
        return;
    // Remembered now because the answer comes later, in imageRead, when another row may be
    // selected. An entry without an after image is compared with its before image.
    m_withAfter = entry->hasAfter;
    m_comparedWith = keptImage(m_withAfter ? entry->afterImage() : entry->beforeImage());
    // If the kept image cannot be read or the run does not start, the image is dropped again, so
    // it cannot turn a later listing into a comparison.
    if (m_comparedWith && readUnit())
        showChoice();
    else
        m_comparedWith.reset();
}

void HistoryDialog::showComparison(const UnitImage& image)
{
    const HistoryTexts& t = HistoryTextsFor(language());
    // The kept image goes first, so `sent` is the kept value and `held` the unit's, in the order
    // of the table's headings.
    const std::vector<RegisterDifference> differences =
        RegistersHeldOtherwise(m_comparedWith->registers, image.registers);
    const QString fingerprint = m_comparedWith->fingerprint();
    if (differences.empty())
        m_status->setText((m_withAfter ? t.sameAsAfter : t.sameAsBefore).arg(fingerprint));
    else
        m_status->setText((m_withAfter ? t.differsFromAfter : t.differsFromBefore)
                              .arg(fingerprint)
                              .arg(differences.size()));
    m_differences->setRowCount(int(differences.size()));
    const UnitCheckTexts& checks = UnitCheckTextsFor(language());
    for (int n = 0; n < int(differences.size()); ++n) {
        const RegisterDifference& d = differences[std::size_t(n)];
        SetRow(m_differences, n,
               {QString::number(d.reg), QString::number(d.sent), QString::number(d.held),
                RegisterMeaning(d.reg, checks)});
    }
    // With no difference the status line says it all, and a table from an earlier comparison
    // disappears.
    m_differences->setVisible(!differences.empty());
}
