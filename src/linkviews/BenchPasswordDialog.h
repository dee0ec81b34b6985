#pragma once

#include <optional>
#include <QDialog>
#include <QString>

class QLineEdit;

// Asks for the bench's password, which unlocks the project: typed unseen.
class BenchPasswordDialog : public QDialog
{
    Q_OBJECT

public:
    BenchPasswordDialog(int language, QWidget* parent = nullptr);

    QLineEdit* passwordEdit() const { return m_password; }
    // The password typed; none when the user cancelled.
    static std::optional<QString> Ask(int language, QWidget* parent);

private:
    QLineEdit* m_password = nullptr;
};
