#pragma once

#include "LinkAction.h"
#include "ProjectEditor.h"
#include "WindowTexts.h"

#include <array>
#include <functional>
#include <optional>
#include <QObject>
#include <QSize>
#include <utility>
#include <vector>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QScrollArea;
class QWidget;
class SpinArrows;

// The band of controls above the graph: the curve rows, the link and file
// buttons, the power jets, the shift delay and Project Info, laid out in
// dialog units on a pane at the top of the graph's surface. Where the surface
// is narrower than the band (large fonts, a small screen), Project Info moves
// below the other controls where the surface is tall enough for that; else
// the pane scrolls sideways. It shows the editor's state and runs the editor's
// commands; what only the window can do (a link dialog, a file, a new engine)
// it asks for by signal. Lives on the user-interface thread.
class ControlBand : public QObject
{
    Q_OBJECT

public:
    // The editor must outlive the band; the band takes the top of `surface`
    // and follows its width.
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
    // The pixels the controls take as they stand now: the band's right and
    // lower edges.
    QSize size() const;
    // Whether Project Info stands below the other controls.
    bool wrapped() const { return m_wrapped; }
    // The least width the band keeps in view: the curve rows.
    int leastWidth() const;
    // The height the band needs on any surface: one row and its scroll bar
    // (it wraps only on a surface tall enough for that).
    int mostHeight() const;
    // Where the graph starts below the band (and its scroll bar, if shown).
    int graphTop() const;
    // The controls, on a pane that scrolls sideways when the surface is narrow.
    QScrollArea* scrollArea() const { return m_scroll; }

    bool eventFilter(QObject* watched, QEvent* event) override;

signals:
    // An editor command ran: the window shows the model again.
    void commandRun();
    // The band's scroll bar came or went: the graph starts elsewhere.
    void graphTopChanged(int graphTop);
    void linkRequested(LinkAction action);
    void openProjectRequested();
    void saveProjectRequested();
    void printProjectRequested();
    // "+" (1) or "-" (-1) next to the adjust amount.
    void adjustRequested(int sign);
    void engineChosen(const QString& name);

private:
    void build(QWidget* band);
    // Spans the band over the surface's width, wrapping Project Info below
    // the other controls and scrolling only where even that is too wide.
    void place(QSize surface);
    void placeProjectInfo();
    // The band in one row and with Project Info below.
    QSize rowSize() const;
    QSize wrappedSize() const;
    // Project Info's text in two columns, each as wide as its longest text.
    void showProjectInfo();
    void buildCurveRows(QWidget* parent);
    void buildCurveRow(QWidget* parent, int k);
    void buildAdjust(QWidget* parent);
    void buildButtons(QWidget* parent);
    void buildPowerJets(QWidget* parent);
    // Where one power jet's controls stand.
    struct JetLayout
    {
        int jet, x, spinX, editX, spinBX, editBX;
    };
    void buildJet(QWidget* parent, const JetLayout& layout);
    void buildShiftDelay(QWidget* parent);
    void buildProjectInfo(QWidget* parent);
    // `widget` shows the caption `text` of the interface language.
    template <typename Widget> Widget* captioned(Widget* widget, QString WindowCaptions::*text)
    {
        m_captions.push_back({widget, text});
        return widget;
    }
    void nameControls(const WindowCaptions& captions);
    // Enables the controls that the marks of the document allow.
    void enableControls();
    void run(const std::function<void()>& command);

    ProjectEditor& m_editor;
    QScrollArea* m_scroll = nullptr;
    QWidget* m_pane = nullptr;
    int m_graphTop = 0;
    QSize m_surface;
    bool m_wrapped = false;
    int m_infoWidth = 0; // Project Info's group, in pixels
    std::vector<std::pair<QWidget*, QString WindowCaptions::*>> m_captions;
    std::array<QCheckBox*, 6> m_active{};
    std::array<QCheckBox*, 6> m_visible{};
    std::array<QPushButton*, 6> m_copyButtons{};
    std::array<QPushButton*, 6> m_resetButtons{};
    std::array<SpinArrows*, 6> m_limiterSpins{};
    std::array<QLabel*, 6> m_limiterLabels{};
    // What the curve count allows of each row: its number, check boxes and arrows.
    std::array<std::vector<QWidget*>, 6> m_rowControls;
    // Each jet's reset buttons and threshold arrows; the group and both check boxes.
    std::array<std::vector<QWidget*>, 2> m_jetControls;
    std::vector<QWidget*> m_jetSwitches;
    std::vector<QWidget*> m_shiftDelayControls;
    std::array<QLineEdit*, 4> m_v{};
    std::array<QLineEdit*, 4> m_w{};
    std::array<std::array<SpinArrows*, 4>, 2> m_jetSpins{};
    QCheckBox* m_jet1 = nullptr;
    QCheckBox* m_jet2 = nullptr;
    SpinArrows* m_gearTimeSpin = nullptr;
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
