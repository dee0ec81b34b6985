#pragma once

#include "CurveTools.h"
#include "FileDialogSetup.h"
#include "GraphView.h"
#include "InstallationSettings.h"
#include "LinkAction.h"
#include "LinkContext.h"
#include "MessageSink.h"
#include "ProjectEditor.h"
#include "UnitLink.h"
#include "UnitSimulator.h"
#include "UsbChannel.h"
#include "WindowTexts.h"

#include <array>
#include <functional>
#include <memory>
#include <QMainWindow>
#include <QUndoStack>
#include <vector>

class QLabel;
class ControlBand;
class MainMenus;
struct MenuCommands;
class PointsPanel;
class GraphWidget;
class QMenu;

// The main window: renders the project editor's model and state and
// forwards every control, menu command and accelerator to it as a command.
// Lives on the user-interface thread.
class CQuorvelDlg : public QMainWindow
{
    Q_OBJECT

public:
    // The editor, the workshop (the unit side of the program) and the sink
    // must outlive the window.
    CQuorvelDlg(const StartupSettings& settings, ProjectEditor& editor, Workshop& workshop,
                MessageSink& sink, QWidget* parent = nullptr);
    ~CQuorvelDlg() override;

    ProjectEditor& editor() { return m_editor; }
    GraphViewState& view() { return m_view; }
    GraphWidget* graph() const { return m_graph; }
    // Runs a command of the editor and shows the result.
    void apply(const std::function<void()>& command);

    // Commands (also reachable from the menus and buttons).
    void newProject();
    void openProject(const QString& path = QString());
    bool saveProject(const QString& path = QString());
    void openCurve(const QString& path = QString());
    void saveCurve(const QString& path = QString());
    // `device` names the serial device of kPortDevice.
    void selectPort(int port, const QString& device = QString());
    void setLanguage(int language);
    // The unit's link (UnitLink.h).
    void requestLink(LinkAction action) { m_link.request(action); }
    LinkContext linkContext() { return m_link.context(); }
    // "Sent and verified 17:02", "Changed since 17:02" or nothing: what the
    // window knows of the unit on the chosen port against the project.
    QString unitStateText() const;
    QMenu* optionsMenu() const;
    CurveTools& curveTools() { return *m_tools; }
    PointsPanel* pointsPanel() const { return m_points; }

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    // Copies the model into the controls and the menu.
    void refreshControls();
    // Asks for one refresh once the current command is over: one command of
    // the model reports many changes, the controls need showing once.
    void scheduleRefresh();
    // Reads the controls back (the amount of "Adjust Active Curve", the shift
    // delay time); false, after telling the user, when one is not valid.
    bool readControls(double* adjustAmount = nullptr);
    // Asks whether to save unsaved changes: true when the caller may go on.
    bool maySetProjectAside();
    void toggleDisplayOption(bool GraphViewState::*option);
    void showTutorial();
    void openHtmlHelp();
    void showInfo();
    // The hidden expert settings: the warning, the expert dialog, then its
    // values into the project as one undoable step.
    void showExpertSettings();
    // Asks for a unit file and makes its unit the port.
    void chooseSimulatedUnitFile();
    // The unit's state beside the menus, whole.
    void showUnitState();
    // The project's caption, marked when it has unsaved changes and when
    // it is locked for the bench.
    QString windowCaption() const;
    void connectBand();
    // The size of the band and a usable graph at least, at most the screen's.
    void openFittingTheScreen();
    // What the menus run: the window's own commands.
    MenuCommands menuCommands();
    void setUpPointsPanel();
    void buildShortcuts();
    void adjustActiveCurve(int sign);
    void onEngineChosen(const QString& name);
    QString chooseFile(bool save, const FileDialogSetup& setup);

    MessageSink& m_sink;
    StartupSettings m_settings;
    ProjectEditor& m_editor;
    GraphViewState m_view;
    bool m_refreshing = false;
    bool m_refreshPending = false;
    UnitLink m_link;
    QLabel* m_unitState = nullptr;

    GraphWidget* m_graph = nullptr;
    std::unique_ptr<CurveTools> m_tools;
    PointsPanel* m_points = nullptr;
    ControlBand* m_band = nullptr;
    std::unique_ptr<MainMenus> m_menus;
};
