#pragma once

#include "LinkDialog.h"
#include "WriteGuard.h"

class BenchRows;

// "Send Data": programs the unit with the project. With backups on, what
// the unit holds is kept first (read when it is not known whole); a send cut
// part-way offers to finish it, to put the unit back as it was, or to leave it.
// In test mode it is a bench's: it counts the units and their totals, takes
// each unit's own number (typed or scanned) for the log, is ready for the
// next unit after each, and locks the project for the bench.
class CProgDlg : public LinkDialog
{
    Q_OBJECT

public:
    CProgDlg(LinkContext context, MessageSink& sink, int* programmedCount,
             QWidget* parent = nullptr);

    void start();
    QString statusText() const;
    int progressValue() const;
    int progressMaximum() const;
    QPushButton* startButton() const { return m_start; }
    QPushButton* okButton() const { return m_ok; }
    // Shown when the unit is known: checked, a send writes everything.
    QCheckBox* everythingBox() const { return m_everything; }
    // What a send cut part-way left, and the ways back, shown after it.
    QString leftText() const;
    QPushButton* finishButton() const { return m_finish; }
    QPushButton* putBackButton() const { return m_putBack; }
    QPushButton* leaveButton() const { return m_leave; }
    // The bench's rows in test mode; none otherwise.
    BenchRows* bench() const { return m_bench; }

protected:
    void onStep(const StepResult& step) override;
    void onFinished(LinkFailure failure) override;
    bool writesToUnit() const override { return true; }
    void notStarted() override;
    void onStopped() override;

private:
    enum class Phase
    {
        Send,    // the send itself, or one finishing a cut send
        PutBack, // a restore of what the unit held before the cut send
    };

    const SendSession& session() const { return *m_run->send(); }
    RunRequest sendRequest() const;
    void startWrite(RunRequest request, Phase phase);
    void putBackEnded(LinkFailure failure);
    void sendEnded(LinkFailure failure);
    // After a send cut part-way: what it left, and the ways back.
    void showWaysBack(bool shown);
    // A way back: its write, recorded as going on from what the cut one left.
    void goBackWith(RunRequest request, Phase phase);
    // Where the whole unit is known, asks whether to send what would change
    // on it; false to write nothing.
    bool acceptChanges();
    void showState();
    // A send that went through: the bar full and what it did.
    void showSummary();
    // The project takes the shift delay time the unit was sent, when lower.
    void takeLoweredShiftDelayTime();
    // A send that reached a unit is one of the bench's totals (test mode).
    void countForBench(const RunReport& report);
    // Test mode: Start again for the next unit, whose number is asked for.
    void readyForNextUnit();

    int* m_programmedCount;
    WriteGuard m_guard;
    // In dialog units: the bench's rows in test mode, and a row more for
    // "Send everything" when the unit was known.
    int m_benchHeight;
    int m_baseHeight;
    Phase m_phase = Phase::Send;
    std::unique_ptr<UnitRun> m_run;
    QLabel* m_status = nullptr;
    QProgressBar* m_progress = nullptr;
    QPushButton* m_start = nullptr;
    QPushButton* m_ok = nullptr;
    QPushButton* m_reset = nullptr;
    QLineEdit* m_counter = nullptr;
    QCheckBox* m_everything = nullptr;
    QLabel* m_left = nullptr;
    QPushButton* m_finish = nullptr;
    QPushButton* m_putBack = nullptr;
    QPushButton* m_leave = nullptr;
    BenchRows* m_bench = nullptr;
    QElapsedTimer m_runTime;
};
