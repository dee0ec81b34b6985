#pragma once

#include "LinkContext.h"

#include <functional>
#include <optional>
#include <QObject>
#include <QString>

class QCheckBox;
class QLabel;
class QLineEdit;
class QWidget;

// The send dialog's rows on a bench (test mode): the unit's own number,
// typed or scanned (a scanner is a keyboard that ends with Enter, and Enter
// starts the send), the switch that locks the project for the bench, and
// the bench's totals.
class BenchRows : public QObject
{
    Q_OBJECT

public:
    // Their height in dialog units.
    static constexpr int kHeight = 34;

    // On `dialog` from `top` (dialog units) down; the context must outlive
    // them. `startSend` is what Enter in the number does.
    BenchRows(QWidget* dialog, int top, const LinkContext& context,
              std::function<void()> startSend);

    QLineEdit* unitIdEdit() const { return m_unitId; }
    QCheckBox* lockBox() const { return m_lock; }
    QString totalsText() const;
    // The unit's number as the log keeps it.
    QString unitId() const;

    // A send that reached a unit counts in the totals.
    void count(const RunReport& report);
    void showTotals();
    // The next unit's number is asked for afresh.
    void askNextUnit();
    // Where the bench's password is asked for: a dialog unless set (tests).
    void setPasswordPrompt(std::function<std::optional<QString>()> ask)
    {
        m_askPassword = std::move(ask);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // The switch was clicked: locks, or asks for the password to unlock.
    void switchLock(bool lock);

    const LinkContext& m_context;
    std::function<void()> m_startSend;
    std::function<std::optional<QString>()> m_askPassword;
    QLineEdit* m_unitId = nullptr;
    QCheckBox* m_lock = nullptr;
    QLabel* m_totals = nullptr;
};
