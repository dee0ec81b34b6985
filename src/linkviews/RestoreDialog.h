#pragma once

#include "ImageSession.h"
#include "LinkDialog.h"
#include "WriteGuard.h"

#include <memory>

// "Restore unit from backup…": puts the unit back as a backup holds it and
// reads every register written back. A unit of another kind than the
// backup's is refused before anything is written. With backups on, what the
// unit holds is kept first; a restore cut part-way says what it left.
class CRestoreDlg : public LinkDialog
{
    Q_OBJECT

public:
    // The backup is copied.
    CRestoreDlg(LinkContext context, MessageSink& sink, UnitImage backup,
                QWidget* parent = nullptr);

    void restore();
    QString statusText() const;
    // The backup's file, for the log.
    void setBackupFile(const QString& path) { m_backupFile = path; }
    QPushButton* restoreButton() const { return m_restore; }

protected:
    void onStep(const StepResult& step) override;
    void onFinished(LinkFailure failure) override;
    bool writesToUnit() const override { return true; }
    void onStopped() override;
    void notStarted() override;

private:
    void report();
    void startRestore();
    const ImageSession& session() const { return *m_run->restore(); }

    UnitImage m_backup;
    QString m_backupFile;
    WriteGuard m_guard;
    std::unique_ptr<UnitRun> m_run;
    QLabel* m_status = nullptr;
    QProgressBar* m_progress = nullptr;
    QPushButton* m_restore = nullptr;
    QPushButton* m_ok = nullptr;
    QElapsedTimer m_runTime;
};
