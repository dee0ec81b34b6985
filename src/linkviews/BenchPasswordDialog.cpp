/*
 * Builds a small fixed-size dialog with one hidden-text field, OK and Cancel, and gives back what
 * was typed. Ask is the usual way in: it runs the dialog modally and reads the field before the
 * dialog goes out of scope. The password is not checked here; that is left to the caller.
 */
#include "BenchPasswordDialog.h"

#include "BenchTexts.h"
#include "DialogUnits.h"
#include "FixedTexts.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

BenchPasswordDialog::BenchPasswordDialog(int language, QWidget* parent) : QDialog(parent)
{
    const BenchTexts& t = BenchTextsFor(language);
    setFont(DialogFont());
    setWindowTitle(t.unlockTitle);
    setFixedSize(Dlu(0, 0, 180, 59).size());
    auto* label = new QLabel(t.passwordLabel, this);
    label->setGeometry(Dlu(7, 7, 166, 8));
    m_password = new QLineEdit(this);
    m_password->setGeometry(Dlu(7, 18, 166, 14));
    m_password->setEchoMode(QLineEdit::Password);
    m_password->setAccessibleName(ControlName(t.passwordLabel));
    label->setBuddy(m_password);
    auto* ok = new QPushButton(Fixed().ok, this);
    ok->setGeometry(Dlu(68, 38, 50, 14));
    ok->setAccessibleName(ok->text());
    // Enter in the password field presses the default button, so it accepts the dialog.
    ok->setDefault(true);
    auto* cancel = new QPushButton(t.cancel, this);
    cancel->setGeometry(Dlu(123, 38, 50, 14));
    cancel->setAccessibleName(cancel->text());
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    m_password->setFocus();
}

std::optional<QString> BenchPasswordDialog::Ask(int language, QWidget* parent)
{
    BenchPasswordDialog dialog(language, parent);
    // Closing the dialog counts as cancelling. OK on an empty field is different: it returns an
    // empty string, not nothing.
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    return dialog.passwordEdit()->text();
}
