/*
 * Adds the bench's rows to a dialog: a field for the unit's number, a box that locks the project,
 * and a line of totals. Enter in the field starts a send; the dialog then hands the finished run
 * to count and calls askNextUnit to make ready for the next one. The lock and the tally are shared
 * through the context and may each be absent, in which case their row is hidden.
 */
#include "BenchRows.h"

#include "BenchLock.h"
#include "BenchPasswordDialog.h"
#include "BenchTexts.h"
#include "DialogUnits.h"

#include <QCheckBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QSignalBlocker>

BenchRows::BenchRows(QWidget* dialog, int top, const LinkContext& context,
                     std::function<void()> startSend)
    : QObject(dialog), m_context(context), m_startSend(std::move(startSend)),
      m_askPassword([dialog, language = context.language] {
          // Kept as a callable, so switchLock does not depend on the dialog class itself.
          return BenchPasswordDialog::Ask(language, dialog);
      })
{
    const BenchTexts& t = BenchTextsFor(m_context.language);
    auto* label = new QLabel(t.unitIdLabel, dialog);
    label->setGeometry(Dlu(7, top, 56, 14));
    m_unitId = new QLineEdit(dialog);
    m_unitId->setGeometry(Dlu(65, top, 86, 14));
    m_unitId->setAccessibleName(ControlName(t.unitIdLabel));
    label->setBuddy(m_unitId);
    m_unitId->installEventFilter(this);
    m_lock = new QCheckBox(t.lockProject, dialog);
    m_lock->setGeometry(Dlu(156, top, 94, 14));
    m_lock->setAccessibleName(m_lock->text());
    m_lock->setVisible(m_context.benchLock != nullptr);
    m_lock->setChecked(m_context.benchLock && m_context.benchLock->isLocked());
    // `clicked` comes from the user's action and not from setChecked, so setting the box up does
    // not run switchLock.
    connect(m_lock, &QCheckBox::clicked, this, &BenchRows::switchLock);
    m_totals = new QLabel(dialog);
    m_totals->setGeometry(Dlu(7, top + 19, 243, 8));
    m_totals->setVisible(m_context.benchTally != nullptr);
    showTotals();
    m_unitId->setFocus();
}

QString BenchRows::unitId() const
{
    return m_unitId->text().trimmed();
}

QString BenchRows::totalsText() const
{
    return m_totals->text();
}

void BenchRows::showTotals()
{
    // Without a tally the label is hidden and stays empty.
    if (!m_context.benchTally)
        return;
    const BenchTally& tally = *m_context.benchTally;
    m_totals->setText(BenchTextsFor(m_context.language)
                          .totals.arg(tally.programmed)
                          .arg(tally.verified)
                          .arg(tally.failed));
    m_totals->setAccessibleName(m_totals->text());
}

void BenchRows::count(const RunReport& report)
{
    // A run whose port never opened has no log line: it reached no unit.
    if (!m_context.benchTally || !report.log)
        return;
    m_context.benchTally->count(report);
    showTotals();
}

void BenchRows::askNextUnit()
{
    m_unitId->clear();
    m_unitId->setFocus();
}

void BenchRows::switchLock(bool lock)
{
    // The box is visible only when there is a lock, so a click implies that the pointer is set.
    BenchLock& bench = *m_context.benchLock;
    if (lock) {
        bench.lock();
    } else if (const std::optional<QString> password = m_askPassword()) {
        bench.unlock(*password);
    }
    // The click has already changed the box, but a cancelled or refused password leaves the
    // project locked. The box is therefore set again from the lock's real state, with its signals
    // held back.
    const QSignalBlocker quiet(m_lock);
    m_lock->setChecked(bench.isLocked());
}

bool BenchRows::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_unitId && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            // Not OK, the dialog's default button: it stays for the next unit.
            m_startSend();
            // Marks the key as handled, so it reaches neither the field nor the dialog's default
            // button. Other keys go on as usual.
            return true;
        }
    }
    return QObject::eventFilter(watched, event);
}
