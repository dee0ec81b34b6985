#pragma once

#include "UnitQueryDialog.h"

// "Get Data": reads back what the unit holds and shows the overview.
class CGettingsDlg : public UnitQueryDialog
{
    Q_OBJECT

public:
    CGettingsDlg(LinkContext context, MessageSink& sink, QWidget* parent = nullptr);

    void get() override;
    void set() override;
    // "Save unit backup…": reads everything the unit holds and saves it.
    void saveBackup();
    QString reportText() const;
    const ReadBackSession* session() const { return m_session.get(); }
    QPushButton* backupButton() const { return m_backup; }

protected:
    void onStep(const StepResult& step) override;
    void onFinished(LinkFailure failure) override;

private:
    void backupRead(LinkFailure failure);

    std::unique_ptr<ReadBackSession> m_session;
    std::unique_ptr<ImageSession> m_imageSession;
    QString m_backupPath;
    QPushButton* m_backup = nullptr;
    QPlainTextEdit* m_report = nullptr;
    QProgressBar* m_progress = nullptr;
};
