#pragma once

#include "GraphView.h"
#include "LinkAction.h"
#include "MenuTable.h"
#include "WindowTexts.h"

#include <functional>
#include <QString>
#include <vector>

class CurveTools;
class MessageSink;
class PointsPanel;
class ProjectEditor;
class QMainWindow;
class QMenu;
class RecentProjects;
class SerialDeviceItems;

// What the menus ask of the window they are in.
struct MenuCommands
{
    std::function<void()> newProject;
    // An empty path: the user chooses the file.
    std::function<void(const QString& path)> openProject;
    std::function<void()> saveProject;
    std::function<void()> openCurve;
    std::function<void()> saveCurve;
    // Closes the window once its controls hold valid values.
    std::function<void()> exit;
    std::function<void(int port, const QString& device)> selectPort;
    std::function<void()> chooseSimulatedUnitFile;
    std::function<void(int language)> setLanguage;
    std::function<void(LinkAction action)> requestLink;
    std::function<void(bool GraphViewState::*option)> toggleDisplayOption;
    // Runs a command of the editor and shows the result.
    std::function<void(const std::function<void()>& command)> apply;
    std::function<void()> showTutorial;
    std::function<void()> openHtmlHelp;
    std::function<void()> showInfo;
};

// The main window's menu bar, as one table: each command's text, handler and
// check rule. Built anew in the language shown; the lists that change (recent
// projects, serial devices) are kept across builds.
class MainMenus
{
public:
    // The editor, the view, the tools, the panel and the sink must outlive the menus.
    MainMenus(QMainWindow* window, ProjectEditor& editor, const GraphViewState& view,
              CurveTools& tools, PointsPanel& points, MessageSink& sink, QString keyName,
              MenuCommands commands);

    // The menu bar in the language of the editor's state, checks as they are.
    void build();
    // Every check mark as its rule says now.
    void refreshChecks();
    // `path` first among the recent projects.
    void addRecentProject(const QString& path);
    QMenu* optionsMenu() const { return m_optionsMenu; }

private:
    std::vector<MenuEntry> menuTable(const MenuTexts& t);
    std::vector<MenuEntry> fileMenu(const MenuTexts& t);
    std::vector<MenuEntry> curveMenu();
    MenuEntry linkCommand(QString WindowCaptions::*caption, LinkAction action, Qt::Key key);
    std::vector<MenuEntry> portsMenu(const MenuTexts& t);
    std::vector<MenuEntry> displayMenu(const MenuTexts& t);
    std::vector<MenuEntry> cdiMenu(const MenuTexts& t);
    std::vector<MenuEntry> languageMenu();
    void addUndoItems(QMenu* menu, const MenuTexts& t);
    void addVerifyItem(QMenu* menu, const MenuTexts& t);

    QMainWindow* m_window;
    ProjectEditor& m_editor;
    const GraphViewState& m_view;
    CurveTools& m_tools;
    PointsPanel& m_points;
    MessageSink& m_sink;
    QString m_keyName;
    MenuCommands m_commands;
    CheckRules m_checkRules;
    RecentProjects* m_recent = nullptr;
    SerialDeviceItems* m_devices = nullptr;
    QMenu* m_optionsMenu = nullptr;
};
