/*
 * Describes the menu bar as nested MenuEntry values and has them turned into Qt menus.
 * buildMenus() takes the whole tree from menuTable(), hands each top menu's entries to
 * AddMenuEntries() together with m_checkRules, and calls refreshMenuChecks() once the tree is
 * complete. Commands and check rules are lambdas that look at the window's members when they run,
 * so m_points has to exist by then, and m_tools already when the table is built. Items that need a
 * real QMenu, such as undo or the verify settings, come in through E::added and look after their
 * own state.
 */
#include "QuorvelDlg.h"

#include "ControlBand.h"
#include "FixedTexts.h"
#include "GraphWidget.h"
#include "HistoryTexts.h"
#include "ImageTexts.h"
#include "LinkDialogs.h"
#include "MenuTable.h"
#include "PointsTable.h"
#include "PrintCommands.h"
#include "VerifySetting.h"
#include "WindowTexts.h"

#include <QMenuBar>

// The main window's menus: a table of entries, each with its command and the
// rule for its check mark.

void CQuorvelDlg::buildMenus()
{
    // The menu bar and the rules are emptied together: a rule left from an earlier build would
    // belong to an item no longer in the bar.
    menuBar()->clear();
    m_checkRules.clear();
    const MenuTexts& t = MenuTextsFor(m_editor.state().language());
    for (const MenuEntry& menu : menuTable(t))
        AddMenuEntries(menuBar()->addMenu(menu.text), menu.entries, t.grayedTitles, m_checkRules);
    // Comes after the loop, because the list of rules is complete only when the last menu has been
    // added.
    refreshMenuChecks();
}

// The order of the list is the order on screen. Some captions come from t and others from tables
// looked up with the editor's language, so t has to be the table of that same language, as it is
// in buildMenus(). The callbacks given to E::added capture t by value and so do not depend on the
// caller's reference. The last entry of the options menu adds no item: it only keeps the menu's
// pointer in m_optionsMenu.
std::vector<MenuEntry> CQuorvelDlg::menuTable(const MenuTexts& t)
{
    using E = MenuEntry;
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
                E::command(t.compareUnit, [this] { requestLink(LinkAction::Compare); }),
                E::command(ImageTextsFor(m_editor.state().language()).restoreMenu,
                           [this] { requestLink(LinkAction::Restore); }),
                E::command(HistoryTextsFor(m_editor.state().language()).historyMenu,
                           [this] { requestLink(LinkAction::History); }),
                E::command(HistoryTextsFor(m_editor.state().language()).powerCheckMenu,
                           [this] { requestLink(LinkAction::PowerCheck); }),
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
                       E::command(t.tutorial, [this] { showTutorial(); }),
                       E::line(),
                       E::command(t.help, [this] { openHtmlHelp(); }),
                       E::line(),
                       E::command(t.info, [this] { showInfo(); }),
                   }),
    };
}

// m_graph has to exist before this runs, since it is one end of two connections. The menu entry
// made in curveMenu() uses m_points without a null check, so the panel must be set up before that
// entry's command or rule runs.
void CQuorvelDlg::setUpPointsPanel()
{
    m_points = new PointsPanel(m_editor, m_view, m_settings.installation.keyName, this);
    addDockWidget(Qt::RightDockWidgetArea, m_points);
    PointsTable* table = m_points->table();
    connect(&m_editor.model(), &DocumentModel::shownChanged, table, &PointsTable::refresh);
    // The selection travels both ways: an edit in the graph shows in the table, and an edit in the
    // table reaches the graph. The receivers are there to display the selection; if both emitted
    // selectionEdited in turn, the two connections would feed each other without end.
    connect(m_graph, &GraphWidget::selectionEdited, table, &PointsTable::showSelection);
    connect(table, &PointsTable::selectionEdited, m_graph, &GraphWidget::selectionChanged);
}

// A button's link command in the menu too, with a key: the keyboard
// reaches the unit as the mouse does.
MenuEntry CQuorvelDlg::linkCommand(QString WindowCaptions::*caption, LinkAction action, Qt::Key key)
{
    // The caption is passed as a pointer to member, so the lookup happens here in the language of
    // the moment. The text is a copy, which keeps the line break in the shared caption intact for
    // the button.
    QString text = WindowCaptionsFor(m_editor.state().language()).*caption;
    // A caption of two lines becomes one for the menu: "A\nB" turns into "A B".
    text.replace(QLatin1Char('\n'), QLatin1Char(' '));
    // The empty braces stand in the place of the check rule, so the item has none and the key
    // sequence can follow.
    return MenuEntry::command(
        text, [this, action] { requestLink(action); }, {}, QKeySequence(key));
}

// The entries of m_tools come first, then a line and the switch for the points panel.
std::vector<MenuEntry> CQuorvelDlg::curveMenu()
{
    std::vector<MenuEntry> entries = m_tools->menuEntries();
    entries.push_back(MenuEntry::line());
    // isVisibleTo(this) tells whether the panel would show if the window did. Plain isVisible() is
    // false for as long as the window itself is hidden, which would give a wrong check mark and
    // make the command show a panel that is already switched on.
    entries.push_back(MenuEntry::command(
        CurveEditTextsFor(m_editor.state().language()).pointsTable,
        [this] { m_points->setShown(!m_points->isVisibleTo(this)); },
        [this] { return m_points->isVisibleTo(this); }));
    return entries;
}

std::vector<MenuEntry> CQuorvelDlg::fileMenu(const MenuTexts& t)
{
    using E = MenuEntry;
    // Calling print(sheet) prints nothing; it returns the command that will. That inner lambda
    // holds the sheet by value, because print and its argument are gone when the user picks the
    // item.
    const auto print = [this](PrintSheet sheet) {
        return [this, sheet] { PrintSheetFromWindow(this, m_editor, sheet); };
    };
    // The PDF items are made by AddExportPdfItem(), which needs the menu itself, so each is
    // wrapped in E::added and not in E::command.
    const auto exportPdf = [this](PrintSheet sheet) {
        return E::added(
            [this, sheet](QMenu* menu) { AddExportPdfItem(menu, this, m_editor, m_sink, sheet); });
    };
    std::vector<MenuEntry> entries = {
        E::command(t.newProject, [this] { newProject(); }),
        E::command(t.openProject, [this] { openProject(); }),
        E::command(t.saveProject, [this] { saveProject(); }),
        E::line(),
        E::command(t.printProject, print(PrintSheet::Project)),
        E::line(),
        E::command(t.openCurve, [this] { openCurve(); }),
        E::command(t.saveCurve, [this] { saveCurve(); }),
        E::command(CurveEditTextsFor(m_editor.state().language()).importCurve,
                   [this] { m_tools->importCurve(); }),
        E::line(),
        E::command(t.printCurve, print(PrintSheet::Curve)),
        exportPdf(PrintSheet::Curve),
        exportPdf(PrintSheet::Project),
        E::line(),
        E::added([this, t](QMenu* menu) { addUndoItems(menu, t); }),
    };
    // Whether a line stands above the exit item is a property of the text table, so it can differ
    // between languages.
    if (t.separatorBeforeExit)
        entries.push_back(E::line());
    // If readControls() returns false the window stays open. close() sends the usual close event,
    // which can still refuse.
    entries.push_back(E::command(t.exit, [this] {
        if (readControls())
            close();
    }));
    return entries;
}

// Both actions call the stack's own slots, but their captions and enabled state are kept up here,
// since the step names have to be translated. Runs as an E::added callback, so the recent projects
// submenu is placed here too, right below redo.
void CQuorvelDlg::addUndoItems(QMenu* menu, const MenuTexts& t)
{
    QUndoStack& stack = m_editor.model().undoStack();
    QAction* undo = menu->addAction(t.undo, &stack, &QUndoStack::undo);
    undo->setShortcut(QKeySequence::Undo);
    QAction* redo = menu->addAction(t.redo, &stack, &QUndoStack::redo);
    // The first sequence is the primary one for the action; the platform's own redo key works
    // beside it.
    redo->setShortcuts({QKeySequence(Qt::CTRL | Qt::Key_Y), QKeySequence::Redo});
    // The steps keep their names as keys: the items name them in the language shown.
    const auto name = [this, undo, redo, undoWord = t.undo, redoWord = t.redo] {
        // An empty step name means there is nothing to undo or redo: the item is disabled and
        // shows the bare word. With the word "Undo" and the step "Move point" it reads "Undo Move
        // point".
        const auto item = [](QAction* action, const QString& word, const QString& step) {
            action->setEnabled(!step.isEmpty());
            action->setText(step.isEmpty() ? word : word + QLatin1Char(' ') + step);
        };
        item(undo, undoWord, m_editor.model().undoName(m_editor.state().texts().steps));
        item(redo, redoWord, m_editor.model().redoName(m_editor.state().texts().steps));
    };
    // The undo action is the context object, so the connection ends with it and the lambda does
    // not run on a deleted undo action. cleanChanged is needed as well, because marking the stack
    // clean does not move its index.
    connect(&stack, &QUndoStack::indexChanged, undo, name);
    connect(&stack, &QUndoStack::cleanChanged, undo, name);
    // No signal has come yet, so the first captions and enabled states are set by hand.
    name();
    m_recent->attach(menu->addMenu(t.recentProjects));
}

std::vector<MenuEntry> CQuorvelDlg::portsMenu(const MenuTexts& t)
{
    using E = MenuEntry;
    // The same number goes to selectPort() and is compared with portChoice(), so an item is
    // checked exactly when its own port is the chosen one.
    const auto port = [this](QString text, int choice) {
        return E::command(
            std::move(text), [this, choice] { selectPort(choice); },
            [this, choice] { return m_editor.state().portChoice() == choice; });
    };
    std::vector<MenuEntry> entries = {E::title(t.selectPort)};
    // n is both the caption's number and the port choice: 3 gives the COM port text followed by
    // "3" and selects choice 3. kPortUsb and kPortSimulated must therefore lie outside 1 to 4, or
    // two items would be checked at once.
    for (int n = 1; n <= 4; ++n)
        entries.push_back(port(t.comPort + QString::number(n), n));
    // Beyond the unit's own ports: a unit in memory, so that everything can
    // be tried without hardware, and the serial devices present.
    entries.insert(entries.end(),
                   {E::line(), port(t.usb, kPortUsb), E::line(),
                    port(t.simulatedUnit, kPortSimulated),
                    E::command(t.simulatedUnitFile, [this] { chooseSimulatedUnitFile(); }),
                    E::added([this](QMenu* menu) { m_devices->attach(menu); })});
    return entries;
}

std::vector<MenuEntry> CQuorvelDlg::displayMenu(const MenuTexts& t)
{
    using E = MenuEntry;
    // One pointer to member serves both the command and the check rule, so an item cannot toggle
    // one flag and show another.
    const auto option = [this](QString text, bool GraphViewState::*flag) {
        return E::command(
            std::move(text), [this, flag] { toggleDisplayOption(flag); },
            [this, flag] { return m_view.*flag; });
    };
    return {
        E::title(t.displayingOptions),
        option(t.graphBackground, &GraphViewState::whiteBackground),
        option(t.pointerValues, &GraphViewState::showPointerValues),
        option(t.curveValues, &GraphViewState::showCurveValues),
        E::line(),
        E::command(t.viewDataGrid, [this] { ShowDataGrid(this, m_editor); }),
    };
}

std::vector<MenuEntry> CQuorvelDlg::cdiMenu(const MenuTexts& t)
{
    using E = MenuEntry;
    // A command of the editor, checked as the document's marks say.
    const auto option = [this](QString text, std::function<void()> command,
                               std::function<bool(const WindowMarks&)> mark) {
        // The rule works out the marks anew at each call, from the project and port as they are
        // then, so nothing has to be updated here when the document changes.
        return E::command(
            std::move(text), [this, command] { apply(command); },
            [this, mark] {
                return mark(MarksOf(m_editor.project(), m_editor.state().portChoice()));
            });
    };
    // Each pair is the curve count and its place in WindowMarks::curveCount. The two differ: the
    // item "&6" sets a count of 6 but reads curveCount[2]. The ampersand makes the digit the
    // item's access key.
    std::vector<MenuEntry> counts;
    for (auto [n, i] : {std::pair{1, 0}, std::pair{2, 1}, std::pair{6, 2}})
        counts.push_back(option(
            QStringLiteral("&%1").arg(n),
            [this, n = n] { m_editor.run(OptionCommands::setCurveCount(n)); },
            [i = std::size_t(i)](const WindowMarks& m) { return m.curveCount[i]; }));
    std::vector<MenuEntry> shift;
    // The position in this array is the mode itself: 0 is off, 1 make contact, 2 break contact.
    // The same number goes to setShiftDelayMode() and indexes the marks, so reordering the
    // captions alone would attach them to the wrong modes.
    const QString modes[] = {t.shiftOff, t.makeContact, t.breakContact};
    for (int mode = 0; mode < 3; ++mode)
        shift.push_back(option(
            modes[mode], [this, mode] { m_editor.run(OptionCommands::setShiftDelayMode(mode)); },
            [mode](const WindowMarks& m) { return m.shiftDelayMode[std::size_t(mode)]; }));
    // The two spark items set one value, false for no spark and true for retarded, but each reads
    // its own mark.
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

// The index l identifies a language throughout: it picks the name, is passed to setLanguage() and
// is compared for the check mark. The names come from Fixed(), which takes no language, so they
// read the same whichever one is shown.
std::vector<MenuEntry> CQuorvelDlg::languageMenu()
{
    std::vector<MenuEntry> entries;
    for (int l = 0; l < kLanguageCount; ++l)
        entries.push_back(MenuEntry::command(
            Fixed().languageNames[std::size_t(l)], [this, l] { setLanguage(l); },
            [this, l] { return m_editor.state().language() == l; }));
    return entries;
}

// These three items keep their state in the installation's settings and not in the document, so
// they have no entry in m_checkRules. Each is read once when the menu is built and written back at
// every toggle.
void CQuorvelDlg::addVerifyItem(QMenu* menu, const MenuTexts& t)
{
    QAction* verify = menu->addAction(t.verifyAfterSending);
    verify->setCheckable(true);
    // Set before the connection below is made, so that showing the stored value does not write it
    // again.
    verify->setChecked(ReadVerifyAfterSending(m_settings.installation.keyName));
    connect(verify, &QAction::toggled, this,
            [this](bool on) { WriteVerifyAfterSending(m_settings.installation.keyName, on); });
    QAction* every = menu->addAction(t.verifyEveryRegister);
    every->setCheckable(true);
    every->setChecked(ReadVerifyEveryRegister(m_settings.installation.keyName));
    // Checking every register makes sense only as part of verifying, so this item follows the one
    // above, here for the start and through the connection below for later toggles. Only its
    // enabled state changes; its own check mark and stored value stay as they were.
    every->setEnabled(verify->isChecked());
    connect(every, &QAction::toggled, this,
            [this](bool on) { WriteVerifyEveryRegister(m_settings.installation.keyName, on); });
    connect(verify, &QAction::toggled, every, &QAction::setEnabled);
    QAction* backup = menu->addAction(t.backupBeforeWriting);
    backup->setCheckable(true);
    backup->setChecked(ReadBackupBeforeWriting(m_settings.installation.keyName));
    connect(backup, &QAction::toggled, this,
            [this](bool on) { WriteBackupBeforeWriting(m_settings.installation.keyName, on); });
}
