/*
 * Builds the window's menu bar from a table of entries in the current language and keeps its ticks
 * in step with the state. build() makes the table anew, and AddMenuEntries turns it into actions
 * and collects the check rules that refreshChecks() later evaluates. Entries that a plain table
 * cannot express, such as undo, the verify settings and the serial devices, receive the menu
 * itself and add their own actions. Commands go to the editor, the curve tools or the callbacks in
 * m_commands. As texts are taken when the table is made, a new language needs another build(),
 * while a change of state needs only refreshChecks().
 */
#include "MainMenus.h"

#include "CurveTools.h"
#include "FixedTexts.h"
#include "HistoryTexts.h"
#include "ImageTexts.h"
#include "MenuLists.h"
#include "PointsTable.h"
#include "PortChoice.h"
#include "PrintCommands.h"
#include "ProjectEditor.h"
#include "VerifySetting.h"
#include "WindowMarks.h"

#include <QMainWindow>
#include <QMenuBar>
#include <QUndoStack>

// m_recent and m_devices are made from the members m_keyName and m_commands, because the
// parameters have been moved from by then. Members are initialized in the order of their
// declaration, so those two must be declared ahead of the objects that use them.
MainMenus::MainMenus(QMainWindow* window, ProjectEditor& editor, const GraphViewState& view,
                     CurveTools& tools, PointsPanel& points, MessageSink& sink, QString keyName,
                     MenuCommands commands)
    : m_window(window), m_editor(editor), m_view(view), m_tools(tools), m_points(points),
      m_sink(sink), m_keyName(std::move(keyName)), m_commands(std::move(commands)),
      m_recent(new RecentProjects(m_keyName, m_commands.openProject, window)),
      m_devices(new SerialDeviceItems(
          // The window's children, deleted after these menus: they keep no pointer to them.
          [select = m_commands.selectPort](const QString& device) { select(kPortDevice, device); },
          [&editor](const QString& device) {
              // Both tests are needed: while another kind of port is chosen no device is ticked,
              // whatever name the state holds.
              return editor.state().portChoice() == kPortDevice &&
                     device == editor.state().portDevice();
          },
          window))
{
}

void MainMenus::build()
{
    QMenuBar* bar = m_window->menuBar();
    bar->clear();
    // The rules point at actions of the former menus. Kept, they would pile up with each build and
    // go on being evaluated for entries that are no longer shown.
    m_checkRules.clear();
    const MenuTexts& t = MenuTextsFor(m_editor.state().language());
    for (const MenuEntry& menu : menuTable(t))
        AddMenuEntries(bar->addMenu(menu.text), menu.entries, t.grayedTitles, m_checkRules);
    // Gives the new actions their ticks at once, so a caller need not refresh after building.
    refreshChecks();
}

void MainMenus::refreshChecks()
{
    // A click flips a checkable action by itself, whether or not its command changed anything.
    // Asking the rule again puts the tick back to what the state says.
    for (const auto& [action, checked] : m_checkRules)
        action->setChecked(checked());
    // The device items are not in the rules, as m_devices adds and checks them itself.
    m_devices->refreshChecks();
}

void MainMenus::addRecentProject(const QString& path)
{
    m_recent->add(path);
}

std::vector<MenuEntry> MainMenus::menuTable(const MenuTexts& t)
{
    using E = MenuEntry;
    // The callbacks run long after this method has returned, so those that need the texts hold a
    // copy of t rather than the reference. The last entry of the options menu adds nothing
    // visible: it only records the menu in m_optionsMenu.
    return {
        E::submenu(t.fileMenu, fileMenu(t)),
        E::submenu(
            t.optionsMenu,
            {
                E::submenu(t.portsMenu, portsMenu(t)),
                E::submenu(t.displayMenu, displayMenu(t)),
                E::submenu(t.cdiMenu, cdiMenu(t)),
                E::line(),
                E::submenu(t.languageMenu, languageMenu()),
                E::line(),
                E::added([this, t](QMenu* menu) { addVerifyItem(menu, t); }),
                E::command(t.compareUnit, [this] { m_commands.requestLink(LinkAction::Compare); }),
                E::command(ImageTextsFor(m_editor.state().language()).restoreMenu,
                           [this] { m_commands.requestLink(LinkAction::Restore); }),
                E::command(HistoryTextsFor(m_editor.state().language()).historyMenu,
                           [this] { m_commands.requestLink(LinkAction::History); }),
                E::command(HistoryTextsFor(m_editor.state().language()).powerCheckMenu,
                           [this] { m_commands.requestLink(LinkAction::PowerCheck); }),
                E::line(),
                linkCommand(&WindowCaptions::sendData, LinkAction::Send, Qt::Key_F5),
                linkCommand(&WindowCaptions::getData, LinkAction::ReadBack, Qt::Key_F6),
                linkCommand(&WindowCaptions::getSettings, LinkAction::Settings, Qt::Key_F7),
                E::command(t.setStandard, [this] { m_editor.files().setAsStandardOptions(); }),
                E::added([this](QMenu* menu) { m_optionsMenu = menu; }),
            }),
        E::submenu(CurveEditTextsFor(m_editor.state().language()).curveMenu, curveMenu()),
        E::submenu(t.helpMenu,
                   {
                       E::command(t.tutorial, m_commands.showTutorial),
                       E::line(),
                       E::command(t.help, m_commands.openHtmlHelp),
                       E::line(),
                       E::command(t.info, m_commands.showInfo),
                   }),
    };
}

// A button's link command in the menu too, with a key: the keyboard
// reaches the unit as the mouse does.
MenuEntry MainMenus::linkCommand(QString WindowCaptions::*caption, LinkAction action, Qt::Key key)
{
    // The member pointer picks the caption from the same set the buttons use. A button may break
    // its caption over two lines; here "A\nB" becomes "A B". The empty braces below stand where
    // other entries pass their check rule, so a link command has no tick.
    QString text = WindowCaptionsFor(m_editor.state().language()).*caption;
    text.replace(QLatin1Char('\n'), QLatin1Char(' '));
    return MenuEntry::command(
        text, [this, action] { m_commands.requestLink(action); }, {}, QKeySequence(key));
}

std::vector<MenuEntry> MainMenus::curveMenu()
{
    std::vector<MenuEntry> entries = m_tools.menuEntries();
    entries.push_back(MenuEntry::line());
    // isVisibleTo tells whether the panel would show if the window did. Plain isVisible would
    // report false while the window itself is still hidden, and the tick and the toggle would both
    // go wrong.
    entries.push_back(MenuEntry::command(
        CurveEditTextsFor(m_editor.state().language()).pointsTable,
        [this] { m_points.setShown(!m_points.isVisibleTo(m_window)); },
        [this] { return m_points.isVisibleTo(m_window); }));
    return entries;
}

std::vector<MenuEntry> MainMenus::fileMenu(const MenuTexts& t)
{
    using E = MenuEntry;
    // print(sheet) does not print; it returns the command that will. The sheet is captured by
    // value, since this helper is gone when the command runs.
    const auto print = [this](PrintSheet sheet) {
        return [this, sheet] { PrintSheetFromWindow(m_window, m_editor, sheet); };
    };
    // An added entry, because AddExportPdfItem needs the menu to put its item in.
    const auto exportPdf = [this](PrintSheet sheet) {
        return E::added([this, sheet](QMenu* menu) {
            AddExportPdfItem(menu, m_window, m_editor, m_sink, sheet);
        });
    };
    std::vector<MenuEntry> entries = {
        E::command(t.newProject, m_commands.newProject),
        E::command(t.openProject, [this] { m_commands.openProject(QString()); }),
        E::command(t.saveProject, m_commands.saveProject),
        E::line(),
        E::command(t.printProject, print(PrintSheet::Project)),
        E::line(),
        E::command(t.openCurve, m_commands.openCurve),
        E::command(t.saveCurve, m_commands.saveCurve),
        E::command(CurveEditTextsFor(m_editor.state().language()).importCurve,
                   [this] { m_tools.importCurve(); }),
        E::line(),
        E::command(t.printCurve, print(PrintSheet::Curve)),
        exportPdf(PrintSheet::Curve),
        exportPdf(PrintSheet::Project),
        E::line(),
        E::added([this, t](QMenu* menu) { addUndoItems(menu, t); }),
    };
    // Whether a line precedes Exit depends on the language's texts, so the end of the menu is
    // appended separately.
    if (t.separatorBeforeExit)
        entries.push_back(E::line());
    entries.push_back(E::command(t.exit, m_commands.exit));
    return entries;
}

void MainMenus::addUndoItems(QMenu* menu, const MenuTexts& t)
{
    // Through the model, which refuses them while the project is locked.
    const QUndoStack& stack = m_editor.model().undoStack();
    QAction* undo = menu->addAction(t.undo);
    // The action is also the context of the connection, so the connection ends with the action
    // when the menu goes.
    QObject::connect(undo, &QAction::triggered, undo, [this] { m_editor.model().undo(); });
    undo->setShortcut(QKeySequence::Undo);
    QAction* redo = menu->addAction(t.redo);
    QObject::connect(redo, &QAction::triggered, redo, [this] { m_editor.model().redo(); });
    // The platform's own redo key is not Ctrl+Y everywhere, so that one is named as well.
    redo->setShortcuts({QKeySequence(Qt::CTRL | Qt::Key_Y), QKeySequence::Redo});
    // The steps keep their names as keys: the items name them in the language shown.
    const auto name = [&editor = m_editor, undo, redo, undoWord = t.undo, redoWord = t.redo] {
        // An empty step name means there is nothing to undo or redo: the item is disabled and
        // shows the bare word. Otherwise the step follows the word, so "Undo" and "Paste" give
        // "Undo Paste".
        const auto item = [](QAction* action, const QString& word, const QString& step) {
            action->setEnabled(!step.isEmpty());
            action->setText(step.isEmpty() ? word : word + QLatin1Char(' ') + step);
        };
        item(undo, undoWord, editor.model().undoName(editor.state().texts().steps));
        item(redo, redoWord, editor.model().redoName(editor.state().texts().steps));
    };
    // The undo action is the context here too: the lambda holds pointers to both actions, and must
    // not be called once they are deleted with their menu.
    QObject::connect(&stack, &QUndoStack::indexChanged, undo, name);
    QObject::connect(&stack, &QUndoStack::cleanChanged, undo, name);
    // Neither signal comes until the stack changes, so the first names and enabled states are set
    // by hand.
    name();
    m_recent->attach(menu->addMenu(t.recentProjects));
}

std::vector<MenuEntry> MainMenus::portsMenu(const MenuTexts& t)
{
    using E = MenuEntry;
    // The choice is both what the command selects and what the tick compares. These ports need no
    // device name, so an empty one is passed.
    const auto port = [this](QString text, int choice) {
        return E::command(
            std::move(text), [this, choice] { m_commands.selectPort(choice, QString()); },
            [this, choice] { return m_editor.state().portChoice() == choice; });
    };
    std::vector<MenuEntry> entries = {E::title(t.selectPort)};
    // The loop number is label and port choice in one: for n = 3 the entry reads comPort followed
    // by 3 and selects choice 3.
    for (int n = 1; n <= 4; ++n)
        entries.push_back(port(t.comPort + QString::number(n), n));
    // Beyond the unit's own ports: a unit in memory, so that everything can
    // be tried without hardware, and the serial devices present.
    entries.insert(entries.end(),
                   {E::line(), port(t.usb, kPortUsb), E::line(),
                    port(t.simulatedUnit, kPortSimulated),
                    E::command(t.simulatedUnitFile, m_commands.chooseSimulatedUnitFile),
                    E::added([this](QMenu* menu) { m_devices->attach(menu); })});
    return entries;
}

std::vector<MenuEntry> MainMenus::displayMenu(const MenuTexts& t)
{
    using E = MenuEntry;
    // One member pointer names the flag for both the command and the tick. The menu only reads the
    // flag; changing it is left to toggleDisplayOption.
    const auto option = [this](QString text, bool GraphViewState::*flag) {
        return E::command(
            std::move(text), [this, flag] { m_commands.toggleDisplayOption(flag); },
            [this, flag] { return m_view.*flag; });
    };
    return {
        E::title(t.displayingOptions),
        option(t.graphBackground, &GraphViewState::whiteBackground),
        option(t.pointerValues, &GraphViewState::showPointerValues),
        option(t.curveValues, &GraphViewState::showCurveValues),
        E::line(),
        E::command(t.viewDataGrid, [this] { ShowDataGrid(m_window, m_editor); }),
    };
}

std::vector<MenuEntry> MainMenus::cdiMenu(const MenuTexts& t)
{
    using E = MenuEntry;
    // A command of the editor, checked as the document's marks say.
    const auto option = [this](QString text, std::function<void()> command,
                               std::function<bool(const WindowMarks&)> mark) {
        return E::command(
            std::move(text), [this, command] { m_commands.apply(command); },
            [this, mark] {
                // The marks are worked out afresh at each check, so the ticks follow the project
                // and the port without anything being cached.
                return mark(MarksOf(m_editor.project(), m_editor.state().portChoice()));
            });
    };
    std::vector<MenuEntry> counts;
    // Each pair is a curve count and its place in WindowMarks::curveCount: six curves are the
    // third entry, index 2. The init-capture n = n is there because a structured binding cannot be
    // captured directly before C++20.
    for (auto [n, i] : {std::pair{1, 0}, std::pair{2, 1}, std::pair{6, 2}})
        counts.push_back(option(
            QStringLiteral("&%1").arg(n),
            [this, n = n] { m_editor.run(OptionCommands::setCurveCount(n)); },
            [i = std::size_t(i)](const WindowMarks& m) { return m.curveCount[i]; }));
    std::vector<MenuEntry> shift;
    // The order is the mode number: the index picks the text, is passed to setShiftDelayMode and
    // selects the mark, so break contact is mode 2 in all three places.
    const QString modes[] = {t.shiftOff, t.makeContact, t.breakContact};
    for (int mode = 0; mode < 3; ++mode)
        shift.push_back(option(
            modes[mode], [this, mode] { m_editor.run(OptionCommands::setShiftDelayMode(mode)); },
            [mode](const WindowMarks& m) { return m.shiftDelayMode[std::size_t(mode)]; }));
    // The spark choice sits below the three modes and is independent of them: false is ticked
    // through noSpark, true through retarded.
    shift.push_back(E::submenu(
        t.sparkMenu,
        {option(
             t.noSpark, [this] { m_editor.run(OptionCommands::setShiftDelaySpark(false)); },
             [](const WindowMarks& m) { return m.noSpark; }),
         option(
             t.retarded, [this] { m_editor.run(OptionCommands::setShiftDelaySpark(true)); },
             [](const WindowMarks& m) { return m.retarded; })}));
    return {
        E::title(t.cdiOptions),
        E::submenu(t.curveCountMenu, counts),
        option(
            t.dorodOra, [this] { m_editor.run(OptionCommands::togglePowerJet()); },
            [](const WindowMarks& m) { return m.dorodOra; }),
        E::submenu(t.shiftDelayMenu, shift),
    };
}

std::vector<MenuEntry> MainMenus::languageMenu()
{
    std::vector<MenuEntry> entries;
    // The index l serves as name, command and tick alike. The names come from the fixed texts, so
    // each language is listed the same way whichever one is shown.
    for (int l = 0; l < kLanguageCount; ++l)
        entries.push_back(MenuEntry::command(
            Fixed().languageNames[std::size_t(l)], [this, l] { m_commands.setLanguage(l); },
            [this, l] { return m_editor.state().language() == l; }));
    return entries;
}

void MainMenus::addVerifyItem(QMenu* menu, const MenuTexts& t)
{
    QAction* verify = menu->addAction(t.verifyAfterSending);
    verify->setCheckable(true);
    // Set before the signal is connected, as for the two items below, so building the menu does
    // not write the setting back. These ticks come from the stored settings and have no check
    // rule.
    verify->setChecked(ReadVerifyAfterSending(m_keyName));
    QObject::connect(verify, &QAction::toggled, m_window,
                     [this](bool on) { WriteVerifyAfterSending(m_keyName, on); });
    QAction* every = menu->addAction(t.verifyEveryRegister);
    every->setCheckable(true);
    every->setChecked(ReadVerifyEveryRegister(m_keyName));
    // Checking every register makes sense only as part of verifying, so the item is disabled while
    // verifying is off. It keeps its tick and its stored setting; the connection below follows
    // later changes.
    every->setEnabled(verify->isChecked());
    QObject::connect(every, &QAction::toggled, m_window,
                     [this](bool on) { WriteVerifyEveryRegister(m_keyName, on); });
    QObject::connect(verify, &QAction::toggled, every, &QAction::setEnabled);
    // Does not depend on the verify items and stays available when they are off.
    QAction* backup = menu->addAction(t.backupBeforeWriting);
    backup->setCheckable(true);
    backup->setChecked(ReadBackupBeforeWriting(m_keyName));
    QObject::connect(backup, &QAction::toggled, m_window,
                     [this](bool on) { WriteBackupBeforeWriting(m_keyName, on); });
}
