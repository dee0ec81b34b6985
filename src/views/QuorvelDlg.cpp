/*
 * Runs the main window: it builds the graph, control band, menus and shortcuts around one project
 * editor, and carries commands from them to the editor, to files and to the dialogs that talk to
 * the unit. Commands that change the project mostly go through apply(), which refreshes the
 * controls afterwards; changes the editor signals itself reach the same refresh through a queued
 * call. Opening, creating or closing a project, or choosing another engine, first passes
 * maySetProjectAside(). A language change rebuilds the whole menu bar, so the menu code must be
 * able to run repeatedly. Dialogs for the unit get their data and callbacks from linkContext().
 */
#include "QuorvelDlg.h"

#include "ApplyUnitData.h"
#include "CompareDialog.h"
#include "ControlBand.h"
#include "ControlIds.h"
#include "DialogUnits.h"
#include "ExpertDialogs.h"
#include "GraphWidget.h"
#include "HelpDialogs.h"
#include "Icons.h"
#include "InstallationSettings.h"
#include "LinkDialogs.h"
#include "Ports.h"
#include "PrintCommands.h"
#include "SessionTexts.h"
#include "VerifySetting.h"
#include "WindowTexts.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDesktopServices>
#include <QDialog>
#include <QFileDialog>
#include <QFileInfo>
#include <QLineEdit>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QShortcut>
#include <QUrl>

namespace {

// These ids are keys in m_commands beside the ids from Cmd and the plain numbers below. Each must
// be unique, since a second action under the same id would replace the first there and the first
// would no longer get its check mark refreshed.
constexpr int kGraphBackground = 32781;
constexpr int kPointerValues = 32782;
constexpr int kCurveValues = 32783;
// The position in this array is the language number: 0 is the English command 32816 and 4 the
// Italian command 32820. The names in buildLanguageMenu() follow the same order.
constexpr std::array<int, 5> kLanguageCommands = {32816, 32817, 32818, 32819, 32820};
constexpr int kMaxRecent = 6;
constexpr int kSimulatedPortCommand = 32900;
constexpr int kSimulatedFileCommand = 32901;

QString RecentKey()
{
    return QStringLiteral("RecentProjects");
}

} // namespace

CQuorvelDlg::CQuorvelDlg(const StartupSettings& settings, const EngineCatalogue& catalogue,
                         MessageSink& sink, QWidget* parent)
    : QMainWindow(parent), m_sink(sink), m_settings(settings),
      m_editor(settings.installation, catalogue, sink)
{
    m_editor.SpeakFileFailuresInLanguage();
    setWindowIcon(QuorvelIcon(128));
    m_graph = new GraphWidget(m_editor, m_view, m_settings.installation, this);
    // The controls are laid out in the units of the dialog font.
    m_graph->setFont(DialogFont());
    setCentralWidget(m_graph);
    m_band = new ControlBand(m_editor, m_graph);
    // graphTopChanged reports later changes only, so the starting value is handed over once by
    // hand.
    m_graph->setGraphTop(m_band->graphTop());
    connect(m_band, &ControlBand::graphTopChanged, m_graph, &GraphWidget::setGraphTop);
    connectBand();
    buildMenus();
    buildShortcuts();
    openFittingTheScreen();

    // Connected before InitialProject() runs below, so that signals raised while the first project
    // is set up already reach the window.
    connect(&m_editor, &ProjectEditor::controlsChanged, this, &CQuorvelDlg::scheduleRefresh);
    connect(&m_editor, &ProjectEditor::graphChanged, m_graph, qOverload<>(&QWidget::update));
    connect(&m_editor, &ProjectEditor::editingStateReset, this, [this] { m_view.resetEditing(); });
    connect(&m_editor.undoStack(), &QUndoStack::cleanChanged, this, &CQuorvelDlg::refreshControls);

    // The simulated unit is the user's last unit file, else one that takes any engine.
    const QString unitFile = OpenSettings(SettingsScope::User, settings.installation.keyName)
                                 ->value(QStringLiteral("SimulatedUnitFile"))
                                 .toString();
    // A remembered file that has since been moved or deleted is passed over without a message; a
    // file that exists but cannot be used is reported by loadSimulatedUnit().
    if (!unitFile.isEmpty() && QFileInfo::exists(unitFile))
        loadSimulatedUnit(unitFile);
    // setLanguage() rebuilds the menus and sets the band's captions, so both must exist by now.
    // Without a language to apply, the menus from buildMenus() stay and just the captions are
    // still to be set.
    if (settings.applyLanguage)
        setLanguage(settings.language);
    else
        m_band->applyCaptions();
    m_editor.FillBrandList();
    m_editor.InitialProject();
    // No port chosen ever (none in the standard options): the installation's first port.
    if (m_editor.portChoice() == kPortNone && settings.installation.firstPort != kPortNone)
        m_editor.SelectPort(settings.installation.firstPort);
    m_graph->startLogo();
    refreshControls();
}

CQuorvelDlg::~CQuorvelDlg() = default;

// Gives the window its first size: nine tenths of the screen's free area in each direction, so
// 1920 by 1040 gives 1728 by 936. The size in dialog units serves when there is no screen to ask,
// and the result never falls below the window's minimum size hint.
void CQuorvelDlg::openFittingTheScreen()
{
    // The band keeps its size (scrolling sideways where the window is
    // narrower); the graph below it takes what the window gains.
    m_graph->setLeastBand({m_band->leastWidth(), m_band->mostHeight()});
    const QSize menu(0, menuBar()->sizeHint().height());
    QSize size = Dlu(0, 0, 558, 246).size() + menu;
    if (const QScreen* screen = this->screen())
        // Most of the screen, leaving room for the frame and the desktop's panels.
        size = screen->availableGeometry().size() * 0.9;
    resize(size.expandedTo(minimumSizeHint()));
}

void CQuorvelDlg::connectBand()
{
    connect(m_band, &ControlBand::commandRun, this, &CQuorvelDlg::refreshControls);
    connect(m_band, &ControlBand::linkRequested, this, &CQuorvelDlg::requestLink);
    // The lambdas call these methods without a path, which makes them ask the user for a file.
    connect(m_band, &ControlBand::openProjectRequested, this, [this] { openProject(); });
    connect(m_band, &ControlBand::saveProjectRequested, this, [this] { saveProject(); });
    connect(m_band, &ControlBand::printProjectRequested, this,
            [this] { PrintSheetFromWindow(this, m_editor, PrintSheet::Project); });
    connect(m_band, &ControlBand::adjustRequested, this, &CQuorvelDlg::adjustActiveCurve);
    connect(m_band, &ControlBand::engineChosen, this, &CQuorvelDlg::onEngineChosen);
}

// Runs the command at once and then refreshes, so callers may pass lambdas that capture their
// local variables by reference.
void CQuorvelDlg::apply(const std::function<void()>& command)
{
    command();
    refreshControls();
}

// ---------------------------------------------------------------- controls

void CQuorvelDlg::scheduleRefresh()
{
    if (m_refreshPending)
        return;
    m_refreshPending = true;
    QMetaObject::invokeMethod(this, &CQuorvelDlg::refreshControls, Qt::QueuedConnection);
}

void CQuorvelDlg::refreshControls()
{
    // Reset at the start rather than the end: a controlsChanged signal that arrives while the band
    // is being refreshed then posts a new refresh instead of being lost.
    m_refreshPending = false;
    // commandRun and cleanChanged are connected straight to this method, so a signal raised during
    // the refresh could otherwise start it again from inside.
    if (m_refreshing)
        return;
    m_refreshing = true;
    m_band->refresh();
    refreshMenuChecks();
    setWindowTitle(m_editor.caption() + (isModified() ? QStringLiteral(" *") : QString()));
    m_refreshing = false;
}

void CQuorvelDlg::adjustActiveCurve(int sign)
{
    double amount = 0.0;
    // On bad input readControls() has already told the user, so nothing more is said here.
    if (!readControls(&amount))
        return;
    apply([&] { m_editor.AdjustActiveCurve(sign, amount); });
}

// Returns true when the amount in the band is a number and the project's gear time lies from 0 to
// 1000. Messages use the editor's current language. A caller that needs just the check, like the
// Exit command, leaves out the pointer; on failure the caller's variable keeps its value.
bool CQuorvelDlg::readControls(double* adjustAmount)
{
    const WindowCaptions& texts = WindowCaptionsFor(m_editor.language());
    const std::optional<double> amount = m_band->adjustAmount();
    if (!amount) {
        m_sink.showMessage({texts.enterNumber, MessageIcon::Warning});
        m_band->adjustEdit()->setFocus();
        return false;
    }
    const int gearTime = m_editor.project().gear_time;
    if (gearTime < 0 || gearTime > 1000) {
        m_sink.showMessage({texts.enterGearTime, MessageIcon::Warning});
        return false;
    }
    if (adjustAmount)
        *adjustAmount = *amount;
    return true;
}

void CQuorvelDlg::onEngineChosen(const QString& name)
{
    if (!maySetProjectAside()) {
        // The engine list has already moved to the refused choice, while the project still holds
        // the old engine; this brings the band back in line with it.
        m_band->restoreProjectEngine();
        return;
    }
    m_editor.OnEngineListSelection(name);
    refreshControls();
}

// Asks about unsaved changes before the project is replaced or the window closes. Cancel returns
// false and No returns true. Yes returns what saveProject() returns, so backing out of its file
// dialog or a failed write also stops the caller.
bool CQuorvelDlg::maySetProjectAside()
{
    if (!isModified())
        return true;
    // A project never saved is named as the caption names it.
    QString name = m_editor.project().project_file_name;
    if (name.trimmed().isEmpty())
        name = m_editor.texts().untitled;
    const auto answer = m_sink.askYesNoCancel(
        {WindowCaptionsFor(m_editor.language()).unsavedQuestion.arg(name), MessageIcon::Warning});
    if (answer == MessageSink::Answer::Cancel)
        return false;
    if (answer == MessageSink::Answer::Yes)
        return saveProject();
    return true;
}

void CQuorvelDlg::closeEvent(QCloseEvent* event)
{
    // Each way of closing passes here, the Exit command as well as the window frame, so the
    // question about unsaved changes is kept in this one place.
    if (!maySetProjectAside()) {
        event->ignore();
        return;
    }
    m_editor.WriteOptionsOnExit();
    event->accept();
}

// ---------------------------------------------------------------- menus and commands

void CQuorvelDlg::buildMenus()
{
    menuBar()->clear();
    m_commands.clear();
    const MenuTexts& t = MenuTextsFor(m_editor.language());
    buildFileMenu(t);
    // The ports, display, CDI, language and link builders below all add to this menu, so it has to
    // be created before they run.
    m_optionsMenu = menuBar()->addMenu(t.optionsMenu);
    buildPortsMenu(t);
    buildDisplayMenu(t);
    buildCdiMenu(t);
    buildLanguageMenu(t);
    buildLinkOptions(t);
    QMenu* help = menuBar()->addMenu(t.helpMenu);
    addCommand(help, 32775, t.tutorial, [this] { showTutorial(); });
    help->addSeparator();
    addCommand(help, 32823, t.help, [this] { openHtmlHelp(); });
    help->addSeparator();
    addCommand(help, 32776, t.info, [this] { showInfo(); });
    refreshMenuChecks();
}

// Adds a menu item and files it under its id. Checkable items must come through here to have their
// mark kept right by refreshMenuChecks(). The handler hangs on triggered, which setChecked() does
// not emit, so refreshing the marks never runs a command.
QAction* CQuorvelDlg::addCommand(QMenu* menu, int id, const QString& text,
                                 const std::function<void()>& run, bool checkable)
{
    QAction* action = menu->addAction(text);
    action->setCheckable(checkable);
    connect(action, &QAction::triggered, this, run);
    m_commands[id] = action;
    return action;
}

// Adds a heading that has no handler, followed by a separator. Whether it looks greyed depends on
// the language's texts.
void CQuorvelDlg::addTitle(QMenu* menu, const QString& text, const MenuTexts& t)
{
    menu->addAction(text)->setEnabled(!t.grayedTitles);
    menu->addSeparator();
}

void CQuorvelDlg::buildFileMenu(const MenuTexts& t)
{
    QMenu* file = menuBar()->addMenu(t.fileMenu);
    addCommand(file, 32771, t.newProject, [this] { newProject(); });
    addCommand(file, 32801, t.openProject, [this] { openProject(); });
    addCommand(file, 32802, t.saveProject, [this] { saveProject(); });
    file->addSeparator();
    addCommand(file, 32809, t.printProject,
               [this] { PrintSheetFromWindow(this, m_editor, PrintSheet::Project); });
    file->addSeparator();
    addCommand(file, 1084, t.openCurve, [this] { openCurve(); });
    addCommand(file, 1089, t.saveCurve, [this] { saveCurve(); });
    file->addSeparator();
    addCommand(file, 32808, t.printCurve,
               [this] { PrintSheetFromWindow(this, m_editor, PrintSheet::Curve); });
    AddExportPdfItem(file, this, m_editor, m_sink, PrintSheet::Curve);
    AddExportPdfItem(file, this, m_editor, m_sink, PrintSheet::Project);
    file->addSeparator();
    // The undo stack itself enables and disables these two actions as its contents change, so they
    // are not entered in m_commands.
    QAction* undo = m_editor.undoStack().createUndoAction(file, t.undo);
    undo->setShortcut(QKeySequence::Undo);
    QAction* redo = m_editor.undoStack().createRedoAction(file, t.redo);
    // The first shortcut in the list is the one shown in the menu, here Ctrl+Y; the platform's own
    // redo key works as well.
    redo->setShortcuts({QKeySequence(Qt::CTRL | Qt::Key_Y), QKeySequence::Redo});
    file->addAction(undo);
    file->addAction(redo);
    m_recentMenu = file->addMenu(t.recentProjects);
    // The submenu was just created empty, so it is filled from the stored list here.
    refreshRecentMenu();
    if (t.separatorBeforeExit)
        file->addSeparator();
    addCommand(file, 1, t.exit, [this] {
        // An amount that is not a number or a gear time out of range keeps the window open after
        // the message. Otherwise close() leads to closeEvent(), which asks about unsaved changes.
        if (readControls())
            close();
    });
}

void CQuorvelDlg::buildPortsMenu(const MenuTexts& t)
{
    QMenu* ports = m_optionsMenu->addMenu(t.portsMenu);
    addTitle(ports, t.selectPort, t);
    // n is both the digit in the text and the port number passed to selectPort(), while the id
    // array starts at 0: the third item uses kComPort[2] and selects port 3.
    for (int n = 1; n <= 4; ++n)
        addCommand(
            ports, Cmd::kComPort[std::size_t(n - 1)], t.comPort + QString::number(n),
            [this, n] { selectPort(n); }, true);
    ports->addSeparator();
    addCommand(
        ports, Cmd::kUsbPort, t.usb, [this] { selectPort(kPortUsb); }, true);
    // Beyond the unit's own ports: a unit in memory, so that everything can
    // be tried without hardware, and the serial devices present.
    ports->addSeparator();
    addCommand(
        ports, kSimulatedPortCommand, t.simulatedUnit, [this] { selectPort(kPortSimulated); },
        true);
    addCommand(ports, kSimulatedFileCommand, t.simulatedUnitFile,
               [this] { chooseSimulatedUnitFile(); });
    m_portsMenu = ports;
    m_deviceActions.clear(); // they went with the old menu
    // Serial devices can come and go while the program runs, so the list is renewed each time the
    // menu opens.
    connect(ports, &QMenu::aboutToShow, this, &CQuorvelDlg::refreshDeviceActions);
    refreshDeviceActions();
}

void CQuorvelDlg::buildDisplayMenu(const MenuTexts& t)
{
    QMenu* display = m_optionsMenu->addMenu(t.displayMenu);
    addTitle(display, t.displayingOptions, t);
    const std::pair<int, QString> options[] = {{kGraphBackground, t.graphBackground},
                                               {kPointerValues, t.pointerValues},
                                               {kCurveValues, t.curveValues}};
    // The capture id = id makes a plain copy, because a structured binding cannot be captured by
    // name before C++20.
    for (const auto& [id, text] : options)
        addCommand(
            display, id, text, [this, id = id] { toggleDisplayOption(id); }, true);
    display->addSeparator();
    addCommand(display, 32858, t.viewDataGrid, [this] { ShowDataGrid(this, m_editor); });
}

void CQuorvelDlg::buildCdiMenu(const MenuTexts& t)
{
    QMenu* cdi = m_optionsMenu->addMenu(t.cdiMenu);
    addTitle(cdi, t.cdiOptions, t);
    QMenu* counts = cdi->addMenu(t.curveCountMenu);
    // The counts are not consecutive, so each id is paired with its number instead of being
    // computed. The ampersand makes the digit the item's access key.
    for (auto [id, n] : {std::pair{Cmd::kCurveCount1, 1}, std::pair{Cmd::kCurveCount2, 2},
                         std::pair{Cmd::kCurveCount6, 6}})
        addCommand(
            counts, id, QStringLiteral("&%1").arg(n),
            [this, n = n] { apply([&] { m_editor.SetCurveCount(n); }); }, true);
    addCommand(
        cdi, Cmd::kDorodOra, t.dorodOra, [this] { apply([&] { m_editor.TogglePowerJet(); }); },
        true);
    QMenu* shift = cdi->addMenu(t.shiftDelayMenu);
    // The position is the mode number given to SetShiftDelayMode(): 0 for off, 1 for make contact
    // and 2 for break contact. It also picks the command id.
    const QString modes[] = {t.shiftOff, t.makeContact, t.breakContact};
    for (int m = 0; m < 3; ++m)
        addCommand(
            shift, Cmd::kShiftDelayMode[std::size_t(m)], modes[m],
            [this, m] { apply([&] { m_editor.SetShiftDelayMode(m); }); }, true);
    QMenu* spark = shift->addMenu(t.sparkMenu);
    for (bool retarded : {false, true})
        addCommand(
            spark, retarded ? Cmd::kRetarded : Cmd::kNoSpark, retarded ? t.retarded : t.noSpark,
            [this, retarded] { apply([&] { m_editor.SetShiftDelaySpark(retarded); }); }, true);
}

void CQuorvelDlg::buildLanguageMenu(const MenuTexts& t)
{
    m_optionsMenu->addSeparator();
    QMenu* languages = m_optionsMenu->addMenu(t.languageMenu);
    // Each name is written in its own language and stays the same whatever language the menus are
    // in. The order must match kLanguageCommands: index 2 is Deutsch, command 32818, and calls
    // setLanguage(2).
    const QString names[] = {QStringLiteral("&English"), QStringLiteral("&Nederlands"),
                             QStringLiteral("&Deutsch"), QStringLiteral("&Fran\u00e7ais"),
                             QStringLiteral("&Italiano")};
    for (int l = 0; l < 5; ++l)
        addCommand(
            languages, kLanguageCommands[std::size_t(l)], names[l], [this, l] { setLanguage(l); },
            true);
}

void CQuorvelDlg::buildLinkOptions(const MenuTexts& t)
{
    m_optionsMenu->addSeparator();
    QAction* verify = m_optionsMenu->addAction(t.verifyAfterSending);
    verify->setCheckable(true);
    // The stored value is set before toggled is connected, so building the menu does not write the
    // setting back. The item is not in m_commands, so refreshMenuChecks() leaves its mark alone.
    verify->setChecked(ReadVerifyAfterSending(m_settings.installation.keyName));
    connect(verify, &QAction::toggled, this,
            [this](bool on) { WriteVerifyAfterSending(m_settings.installation.keyName, on); });
    connect(m_optionsMenu->addAction(t.compareUnit), &QAction::triggered, this,
            [this] { requestLink(LinkAction::Compare); });
    addCommand(m_optionsMenu, 32810, t.setStandard, [this] { m_editor.SetAsStandardOptions(); });
}

// Called once from the constructor and not from buildMenus(): the shortcuts belong to the window,
// and making them again on a language change would leave two with the same keys, which Qt treats
// as ambiguous.
void CQuorvelDlg::buildShortcuts()
{
    // Esc does nothing in the main window (it must never close it).
    auto* escape = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    connect(escape, &QShortcut::activated, this, [] {});
    auto* motor = new QShortcut(QKeySequence(Qt::CTRL | Qt::ALT | Qt::SHIFT | Qt::Key_N), this);
    connect(motor, &QShortcut::activated, this, [this] {
        m_sink.showMessage({QString::number(m_editor.project().motornr), MessageIcon::None});
    });
    auto* expert = new QShortcut(QKeySequence(Qt::CTRL | Qt::ALT | Qt::SHIFT | Qt::Key_X), this);
    connect(expert, &QShortcut::activated, this, &CQuorvelDlg::showExpertSettings);
}

void CQuorvelDlg::showExpertSettings()
{
    CWarningDlg warning(this);
    warning.exec();
    COffsetDlg dialog(m_editor.expertValues(), m_settings.installation.correctionsFolder(), m_sink,
                      this);
    dialog.exec();
    // Whichever button closed it, the dialog's values go back into the project.
    const ExpertValues values = dialog.values();
    // The dialog object still exists after exec() returns, so its values and its outcome can both
    // be read here.
    apply([&] { m_editor.ApplyExpertSettings(values, dialog.isAccepted()); });
}

// Sets the mark of every checkable item in m_commands from the current state. The editor answers
// first for any id; the display options, the simulated port and the languages then override that
// answer, because their state is looked up here.
void CQuorvelDlg::refreshMenuChecks()
{
    for (const auto& [id, action] : m_commands) {
        if (!action->isCheckable())
            continue;
        bool checked = m_editor.isChecked(id);
        if (id == kGraphBackground)
            checked = m_view.whiteBackground;
        else if (id == kPointerValues)
            checked = m_view.showPointerValues;
        else if (id == kCurveValues)
            checked = m_view.showCurveValues;
        else if (id == kSimulatedPortCommand)
            checked = m_editor.portChoice() == kPortSimulated;
        else if (std::find(kLanguageCommands.begin(), kLanguageCommands.end(), id) !=
                 kLanguageCommands.end())
            checked = kLanguageCommands[std::size_t(qBound(0, m_editor.language(), 4))] == id &&
                      m_editor.language() >= 0 && m_editor.language() <= 4;
        action->setChecked(checked);
    }
}

// ---------------------------------------------------------------- files

QString CQuorvelDlg::chooseFile(bool save, const FileDialogSetup& setup)
{
    QFileDialog dialog(this);
    dialog.setDirectory(setup.folder);
    dialog.setNameFilter(setup.filter);
    dialog.setDefaultSuffix(setup.defaultSuffix);
    dialog.setAcceptMode(save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    dialog.setFileMode(save ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return QString();
    return dialog.selectedFiles().constFirst();
}

void CQuorvelDlg::newProject()
{
    if (!maySetProjectAside())
        return;
    m_editor.InitialProject();
    refreshControls();
}

// Opens the given path, as the recent list does, or asks for one when it is empty. The question
// about unsaved changes comes before the file dialog. Only a project that really opened joins the
// recent list.
void CQuorvelDlg::openProject(const QString& given)
{
    if (!maySetProjectAside())
        return;
    const QString path = given.isEmpty() ? chooseFile(false, m_editor.projectOpenDialog()) : given;
    const auto result = m_editor.OpenProject(path);
    if (result == ProjectEditor::OpenResult::Opened)
        addRecentProject(path);
    refreshControls();
}

bool CQuorvelDlg::saveProject(const QString& given)
{
    const FileDialogSetup setup = m_editor.projectSaveDialog();
    // Tries to create the folder first, so that on a first save the dialog has an existing place
    // to start in.
    QDir().mkpath(setup.folder);
    const QString path = given.isEmpty() ? chooseFile(true, setup) : given;
    // Cancelling and a failed write both return false, which maySetProjectAside() takes as a
    // reason to stop.
    if (path.isEmpty() || !m_editor.SaveProject(path))
        return false;
    addRecentProject(path);
    refreshControls();
    return true;
}

void CQuorvelDlg::openCurve(const QString& given)
{
    const QString path = given.isEmpty() ? chooseFile(false, m_editor.curveDialog()) : given;
    apply([&] { m_editor.OpenCurve(path); });
}

void CQuorvelDlg::saveCurve(const QString& given)
{
    const FileDialogSetup setup = m_editor.curveDialog();
    QDir().mkpath(setup.folder);
    const QString path = given.isEmpty() ? chooseFile(true, setup) : given;
    m_editor.SaveCurve(path);
}

// Puts the path at the front of the stored list. Taking out an equal entry first prevents
// duplicates: A, B, C becomes C, A, B when C is used again. The list is cut to six, so a seventh
// project pushes out the oldest. Absolute paths let one file match however it was given.
void CQuorvelDlg::addRecentProject(const QString& path)
{
    const auto settings = OpenSettings(SettingsScope::User, m_settings.installation.keyName);
    QStringList recent = settings->value(RecentKey()).toStringList();
    const QString absolute = QFileInfo(path).absoluteFilePath();
    recent.removeAll(absolute);
    recent.prepend(absolute);
    settings->setValue(RecentKey(), recent.mid(0, kMaxRecent));
    refreshRecentMenu();
    emit recentProjectsChanged();
}

void CQuorvelDlg::refreshRecentMenu()
{
    if (!m_recentMenu)
        return;
    m_recentMenu->clear();
    const auto settings = OpenSettings(SettingsScope::User, m_settings.installation.keyName);
    const QStringList recent = settings->value(RecentKey()).toStringList();
    // The menu shows the path with the platform's separators, but the lambda keeps the stored form
    // for opening.
    for (const QString& path : recent)
        connect(m_recentMenu->addAction(QDir::toNativeSeparators(path)), &QAction::triggered, this,
                [this, path] { openProject(path); });
    // An empty list greys the whole submenu.
    m_recentMenu->setEnabled(!recent.isEmpty());
}

// ---------------------------------------------------------------- options

void CQuorvelDlg::selectPort(int port)
{
    m_editor.SelectPort(port);
    refreshMenuChecks();
    // The device items are not in m_commands, so refreshMenuChecks() does not reach them. Choosing
    // a numbered, USB or simulated port clears their marks here.
    for (QAction* action : std::as_const(m_deviceActions))
        action->setChecked(port == kPortDevice &&
                           action->data().toString() == m_editor.portDevice());
}

void CQuorvelDlg::selectDevice(const QString& device)
{
    m_editor.SelectPort(kPortDevice, device);
    refreshMenuChecks();
    for (QAction* action : std::as_const(m_deviceActions))
        action->setChecked(action->data().toString() == device);
}

// Replaces the device items at the end of the ports menu with those present now. The separator is
// kept in m_deviceActions too, so it goes away with the items and none is left behind when no
// device is found.
void CQuorvelDlg::refreshDeviceActions()
{
    for (QAction* action : std::as_const(m_deviceActions))
        m_portsMenu->removeAction(action);
    // removeAction() only takes an action out of the menu, so the old ones still have to be
    // deleted.
    qDeleteAll(m_deviceActions);
    m_deviceActions.clear();
    const QStringList devices = PresentSerialDevices();
    if (devices.isEmpty())
        return;
    m_deviceActions << m_portsMenu->addSeparator();
    for (const QString& device : devices) {
        QAction* action = m_portsMenu->addAction(device);
        action->setCheckable(true);
        action->setData(device);
        action->setChecked(m_editor.portChoice() == kPortDevice && device == m_editor.portDevice());
        connect(action, &QAction::triggered, this, [this, device] { selectDevice(device); });
        m_deviceActions << action;
    }
}

void CQuorvelDlg::toggleDisplayOption(int command)
{
    // A reference, so the flip below changes the view's own flag. Any command other than the first
    // two falls through to the curve values.
    bool& flag = command == kGraphBackground ? m_view.whiteBackground
                 : command == kPointerValues ? m_view.showPointerValues
                                             : m_view.showCurveValues;
    flag = !flag;
    refreshMenuChecks();
    m_graph->update();
}

// ApplyLanguage() must come first, since buildMenus() reads the language back from the editor. The
// choice is stored right away, and the refresh renews the window title and the band's contents.
void CQuorvelDlg::setLanguage(int language)
{
    m_editor.ApplyLanguage(language);
    buildMenus();
    m_band->applyCaptions();
    StoreLanguage(m_settings.installation.keyName, language);
    refreshControls();
    m_graph->update(); // the read-out's unit word is the language's
}

// ---------------------------------------------------------------- help

void CQuorvelDlg::openHtmlHelp()
{
    // The folder and the file name are joined as they are, so programFolder has to end with a
    // separator.
    QDesktopServices::openUrl(QUrl::fromLocalFile(m_settings.installation.programFolder +
                                                  QStringLiteral("Tutorial/index.htm")));
}

void CQuorvelDlg::showTutorial()
{
    const QString path = m_settings.installation.programFolder + m_editor.texts().helpFileName;
    // Without a manual file for the current language, the HTML pages are opened instead.
    if (!QFileInfo::exists(path)) {
        openHtmlHelp();
        return;
    }
    CTutorialDlg dialog(m_settings.installation, path, m_editor.texts().manualWord, this);
    dialog.exec();
}

void CQuorvelDlg::showInfo()
{
    CInfoDlg dialog(m_settings.installation, this);
    dialog.exec();
}

// ---------------------------------------------------------------- the unit

LinkContext CQuorvelDlg::linkContext()
{
    LinkContext context;
    context.portChoice = m_editor.portChoice();
    context.portDevice = m_editor.portDevice();
    context.simulated = &m_simulated;
    context.cableFactory = m_cableFactory;
    context.language = m_editor.language();
    context.project = &m_editor.project();
    context.catalogue = &m_editor.catalogue();
    context.installation = m_editor.installation();
    context.font = m_graph->font();
    context.verifyAfterSending = ReadVerifyAfterSending(m_settings.installation.keyName);
    context.shiftDelayLowered = [this](int ms) {
        apply([&] { m_editor.ApplySentShiftDelayTime(ms); });
    };
    context.setData = [this](const ReadBackResult& result) {
        apply([&] { SetData(m_editor, result); });
    };
    context.setSettings = [this](const SettingsResult& result) {
        apply([&] { SetSettings(m_editor, result); });
    };
    return context;
}

// Opens the dialog for the chosen action and waits for it to close. With no port selected it shows
// a message and stops before any dialog is made.
void CQuorvelDlg::requestLink(LinkAction action)
{
    if (m_editor.portChoice() == kPortNone) {
        m_sink.showMessage({kNoPortSelected, MessageIcon::None});
        return;
    }
    std::unique_ptr<LinkDialog> dialog;
    switch (action) {
    case LinkAction::Compare:
        dialog = std::make_unique<CCompareDlg>(linkContext(), m_sink, this);
        break;
    case LinkAction::Send:
        // The count lives in the window and is passed by address, so it is not lost when this
        // dialog is destroyed.
        dialog = std::make_unique<CProgDlg>(linkContext(), m_sink, &m_programmedCount, this);
        break;
    case LinkAction::ReadBack:
        dialog = std::make_unique<CGettingsDlg>(linkContext(), m_sink, this);
        break;
    case LinkAction::Settings:
        dialog = std::make_unique<CSettingsDlg>(linkContext(), m_sink, this);
        break;
    }
    dialog->exec();
    refreshControls();
}

void CQuorvelDlg::chooseSimulatedUnitFile()
{
    const WindowCaptions& texts = WindowCaptionsFor(m_editor.language());
    const QString path =
        QFileDialog::getOpenFileName(this, texts.unitFileTitle, QString(), texts.unitFileFilter);
    // The port switches to the simulated unit only after the file has loaded; a cancelled dialog
    // or an unusable file leaves the port as it was.
    if (!path.isEmpty() && loadSimulatedUnit(path))
        selectPort(kPortSimulated);
}

bool CQuorvelDlg::loadSimulatedUnit(const QString& path)
{
    QFile file(path);
    QString error = file.errorString();
    std::optional<UnitConfig> config;
    if (file.open(QIODevice::ReadOnly))
        config = UnitConfig::FromJson(file.readAll(), &error);
    // Failure returns before anything is replaced, so the previous simulated unit and the
    // remembered path both stay in use.
    if (!config) {
        m_sink.showMessage({WindowCaptionsFor(m_editor.language())
                                .notAUnitFile.arg(QDir::toNativeSeparators(path), error),
                            MessageIcon::Error});
        return false;
    }
    m_simulated = UnitSimulator(*config);
    // The absolute path is stored, so the next start finds the file whatever its working folder
    // is.
    OpenSettings(SettingsScope::User, m_settings.installation.keyName)
        ->setValue(QStringLiteral("SimulatedUnitFile"), QFileInfo(path).absoluteFilePath());
    return true;
}
