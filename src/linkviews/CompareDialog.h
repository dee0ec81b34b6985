#pragma once

#include "LinkDialog.h"
#include "RegisterDifference.h"
#include "UnitCurve.h"

#include <vector>

class QTableWidget;

// The compare dialog's graph: each curve the unit holds otherwise, beside the
// project's (PaintCurveComparison).
class CompareGraph : public QWidget
{
public:
    CompareGraph(const Project& project, int language, QWidget* parent = nullptr);

    void setUnitCurves(std::vector<UnitCurve> curves);
    const std::vector<UnitCurve>& unitCurves() const { return m_curves; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    const Project& m_project;
    int m_language;
    std::vector<UnitCurve> m_curves;
};

// "Compare unit with project": reads every register a send of the project to
// the unit would write, writes nothing, and lists each register the unit
// holds otherwise (register, project value, unit value, meaning); where
// curves differ, both curves in a graph below the table.
class CCompareDlg : public LinkDialog
{
    Q_OBJECT

public:
    CCompareDlg(LinkContext context, MessageSink& sink, QWidget* parent = nullptr);

    void compare();
    QString statusText() const;
    QTableWidget* table() const { return m_table; }
    QPushButton* compareButton() const { return m_compare; }
    // Shown only after a compare that found curves differing.
    CompareGraph* graph() const { return m_graph; }

protected:
    void onStep(const StepResult& step) override;
    void onFinished(LinkFailure failure) override;

private:
    void showDifferences();
    const SendSession& session() const { return *m_run->send(); }
    // What a register means; for a timing table, the advances it stands for.
    QString meaning(const RegisterDifference& difference) const;

    std::unique_ptr<UnitRun> m_run;
    QLabel* m_status = nullptr;
    QProgressBar* m_progress = nullptr;
    QTableWidget* m_table = nullptr;
    CompareGraph* m_graph = nullptr;
    QPushButton* m_compare = nullptr;
    QPushButton* m_ok = nullptr;
    QElapsedTimer m_runTime;
};
