#pragma once

#include "LinkDialogs.h"

class QTableWidget;

// "Compare unit with project": reads every register a send of the project to
// the unit would write, writes nothing, and lists each register the unit
// holds otherwise (register, project value, unit value, meaning).
class CCompareDlg : public LinkDialog
{
    Q_OBJECT

public:
    CCompareDlg(LinkContext context, MessageSink& sink, QWidget* parent = nullptr);

    void compare();
    QString statusText() const;
    QTableWidget* table() const { return m_table; }
    QPushButton* compareButton() const { return m_compare; }

protected:
    void onStep(const StepResult& step) override;
    void onFinished(LinkFailure failure) override;

private:
    void showDifferences();

    std::unique_ptr<SendSession> m_session;
    std::unique_ptr<DriverFor<SendSession>> m_driver;
    QLabel* m_status = nullptr;
    QProgressBar* m_progress = nullptr;
    QTableWidget* m_table = nullptr;
    QPushButton* m_compare = nullptr;
    QPushButton* m_ok = nullptr;
};

// Opens the dialog for the window's context; without a port, says so.
void ShowCompareDialog(const LinkContext& context, MessageSink& sink, QWidget* parent);
