#pragma once

#include "ProjectEditor.h"
#include "WindowTexts.h"

#include <array>
#include <functional>
#include <optional>
#include <QObject>
#include <unordered_map>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QWidget;
class SpinArrows;

// The band of controls above the graph: the curve rows, the link and file
// buttons, the power jets, the shift delay and Project Info, laid out in
// dialog units on the graph's surface. It shows the editor's state and runs
// the editor's commands; what only the window can do (a link dialog, a file,
// a new engine) it asks for by signal. Lives on the user-interface thread.
class ControlBand : public QObject
{
    Q_OBJECT

public:
    // The editor must outlive the band; the controls become children of `surface`.
    ControlBand(ProjectEditor& editor, QWidget* surface);

    // The captions of the interface language.
    void applyCaptions();
    // Copies the editor's state into the controls.
    void refresh();
    void refreshLists();
    // After an engine was turned down: the lists as the project has them.
    void restoreProjectEngine();
    // The amount in "Adjust Active Curve"; nothing when it is no number.
    std::optional<double> adjustAmount() const;
    QLineEdit* adjustEdit() const { return m_adjust; }
    // The pixels the band takes: its right and lower edges, where the graph
    // starts below it, and the colour square of each curve row.
    QSize size() const;
    int graphTop() const;
    std::array<QRect, kCurveCount> colourSquares() const;

signals:
    // An editor command ran: the window shows the model again.
    void commandRun();
    void linkRequested(int button);
    void openProjectRequested();
    void saveProjectRequested();
    void printProjectRequested();
    // "+" (1) or "-" (-1) next to the adjust amount.
    void adjustRequested(int sign);
    void engineChosen(const QString& name);

private:
    void build(QWidget* band);
    void buildCurveRows(QWidget* parent);
    void buildButtons(QWidget* parent);
    void buildPowerJets(QWidget* parent);
    void buildShiftDelay(QWidget* parent);
    void buildProjectInfo(QWidget* parent);
    void nameControls(const WindowCaptions& captions);
    void nameSpin(int id, const QString& name);
    void registerControl(int id, QWidget* widget);
    void run(const std::function<void()>& command);

    ProjectEditor& m_editor;
    std::unordered_map<int, QWidget*> m_controls;
    std::unordered_map<int, QWidget*> m_captioned;
    std::array<QCheckBox*, 6> m_active{};
    std::array<QCheckBox*, 6> m_visible{};
    std::array<QLabel*, 6> m_limiterLabels{};
    std::array<QLineEdit*, 4> m_v{};
    std::array<QLineEdit*, 4> m_w{};
    std::array<std::array<SpinArrows*, 4>, 2> m_jetSpins{};
    QCheckBox* m_jet1 = nullptr;
    QCheckBox* m_jet2 = nullptr;
    QLineEdit* m_gearTime = nullptr;
    QLabel* m_shiftText = nullptr;
    QLabel* m_projectInfo = nullptr;
    QGroupBox* m_projectInfoGroup = nullptr;
    QComboBox* m_brands = nullptr;
    QComboBox* m_engines = nullptr;
    QLineEdit* m_adjust = nullptr;
    // The project's brand while another brand's engines are being offered.
    std::optional<QString> m_brandBeforeChoice;
};
