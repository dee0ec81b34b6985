/*
 * Ties the project editor to the main window: the graph in the centre, the control band, the
 * points panel, the menus and the link to the unit. Commands from menus, band and shortcuts arrive
 * here, are checked against the project's lock and unsaved changes where they would replace the
 * project, and go on to the editor. Changes come back as signals of the model and the state, which
 * queue a single refreshControls() for band, check marks, title and unit state. The display
 * options and the selection live in the window's own view state, shared with graph, tools, panel
 * and menus.
 */
#include "QuorvelDlg.h"

#include "BenchTexts.h"
#include "ControlBand.h"
#include "DialogUnits.h"
#include "ExpertDialogs.h"
#include "FixedTexts.h"
#include "GraphWidget.h"
#include "HelpDialogs.h"
#include "Icons.h"
#include "ImageTexts.h"
#include "InstallationSettings.h"
#include "LinkContext.h"
#include "MainMenus.h"
#include "MenuLists.h"
#include "PointsTable.h"
#include "PrintCommands.h"
#include "QtTranslations.h"
#include "VerifySetting.h"
#include "WindowTexts.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDesktopServices>
#include <QDialog>
#include <QFileDialog>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QShortcut>
#include <QUrl>

// The order of construction matters. The graph comes before the band, which is built on it, and
// the tools and the points panel come before the menus, which keep references to both. The link's
// callback runs refreshControls(), which uses band, menus and unit label, so it must not fire
// until all three exist.
CQuorvelDlg::CQuorvelDlg(const StartupSettings& settings, ProjectEditor& editor, Workshop& workshop,
                         MessageSink& sink, QWidget* parent)
    : QMainWindow(parent), m_sink(sink), m_settings(settings), m_editor(editor),
      m_link(m_editor, workshop, sink, this, DialogFont(), [this] { refreshControls(); })
{
    m_editor.files().speakFailuresInLanguage();
    setWindowIcon(QuorvelIcon(128));
    m_graph = new GraphWidget(m_editor, m_view, m_settings.installation, this);
    // The callback uses m_points, which is created further down by setUpPointsPanel(); the tools
    // must not call it before then.
    m_tools = std::make_unique<CurveTools>(this, m_editor, m_view, m_sink, [this] {
        m_graph->update();
        m_points->table()->refresh();
    });
    // The controls are laid out in the units of the dialog font.
    m_graph->setFont(DialogFont());
    setCentralWidget(m_graph);
    setUpPointsPanel();
    m_band = new ControlBand(m_editor, m_graph);
    m_graph->setGraphTop(m_band->graphTop());
    connect(m_band, &ControlBand::graphTopChanged, m_graph, &GraphWidget::setGraphTop);
    connectBand();
    m_menus = std::make_unique<MainMenus>(this, m_editor, m_view, *m_tools, *m_points, m_sink,
                                          m_settings.installation.keyName, menuCommands());
    m_menus->build();
    buildShortcuts();
    // Beside the menus, where it takes nothing from the graph.
    m_unitState = new QLabel(this);
    m_unitState->setContentsMargins(0, 0, 8, 0);
    menuBar()->setCornerWidget(m_unitState, Qt::TopRightCorner);
    openFittingTheScreen();

    connect(&m_editor.model(), &DocumentModel::shownChanged, this, &CQuorvelDlg::scheduleRefresh);
    connect(&m_editor.state(), &AppState::changed, this, &CQuorvelDlg::scheduleRefresh);
    connect(&m_editor.model(), &DocumentModel::shownChanged, m_graph,
            qOverload<>(&QWidget::update));
    connect(&m_editor.model(), &DocumentModel::editingReset, this, [this](bool newPoints) {
        m_view.resetEditing();
        if (newPoints)
            m_view.selectOnly(-1, -1);
    });
    connect(&m_editor.model().undoStack(), &QUndoStack::cleanChanged, this,
            &CQuorvelDlg::refreshControls);
    connect(&m_editor.model(), &DocumentModel::lockChanged, this, &CQuorvelDlg::scheduleRefresh);

    m_link.loadLastUnitFile();
    // setLanguage() builds the menus again, sets the captions and stores the language. Without it
    // only the band still lacks its captions, since the menus were built above.
    if (settings.applyLanguage)
        setLanguage(settings.language);
    else
        m_band->applyCaptions();
    m_graph->applyCaptions();
    m_graph->startLogo();
    refreshControls();
}

// Qt would cut these connections by itself only in the QObject destructor, when the members that
// the slots use are already gone.
CQuorvelDlg::~CQuorvelDlg()
{
    // The model outlives the window: the window must not hear of it any more.
    m_editor.model().undoStack().disconnect(this);
    m_editor.model().disconnect(this);
    m_editor.state().disconnect(this);
}

// The selection travels both ways: an edit in the graph is shown in the table, and one in the
// table is shown in the graph. Both work on the same m_view, so the signals only tell the other
// side to look again.
void CQuorvelDlg::setUpPointsPanel()
{
    m_points = new PointsPanel(m_editor, m_view, m_settings.installation.keyName, this);
    addDockWidget(Qt::RightDockWidgetArea, m_points);
    PointsTable* table = m_points->table();
    connect(&m_editor.model(), &DocumentModel::shownChanged, table, &PointsTable::refresh);
    connect(m_graph, &GraphWidget::selectionEdited, table, &PointsTable::showSelection);
    connect(table, &PointsTable::selectionEdited, m_graph, &GraphWidget::selectionChanged);
}

MenuCommands CQuorvelDlg::menuCommands()
{
    MenuCommands c;
    c.newProject = [this] { newProject(); };
    c.openProject = [this](const QString& path) { openProject(path); };
    // Called without a path, so the menu command opens the file dialog even for a project that
    // already has a file. The returned bool is dropped here; maySetProjectAside() is the caller
    // that needs it.
    c.saveProject = [this] { saveProject(); };
    c.openCurve = [this] { openCurve(); };
    c.saveCurve = [this] { saveCurve(); };
    // Only this way out checks the controls first. Closing the window by its frame goes straight
    // to closeEvent(), which asks about unsaved changes in both cases.
    c.exit = [this] {
        if (readControls())
            close();
    };
    c.selectPort = [this](int port, const QString& device) { selectPort(port, device); };
    c.chooseSimulatedUnitFile = [this] { chooseSimulatedUnitFile(); };
    c.setLanguage = [this](int language) { setLanguage(language); };
    c.requestLink = [this](LinkAction action) { requestLink(action); };
    c.toggleDisplayOption = [this](bool GraphViewState::*option) { toggleDisplayOption(option); };
    c.apply = [this](const std::function<void()>& command) { apply(command); };
    c.showTutorial = [this] { showTutorial(); };
    c.openHtmlHelp = [this] { openHtmlHelp(); };
    c.showInfo = [this] { showInfo(); };
    return c;
}

void CQuorvelDlg::openFittingTheScreen()
{
    // The band keeps its size (scrolling sideways where the window is
    // narrower); the graph below it takes what the window gains.
    m_graph->setLeastBand({m_band->leastWidth(), m_band->mostHeight()});
    const QSize menu(0, menuBar()->sizeHint().height());
    QSize size = Dlu(0, 0, 558, 246).size() + menu;
    // The size in dialog units serves only when no screen is known. With an available area of 1920
    // by 1040 the window opens at 1728 by 936, and never below its minimum size hint.
    if (const QScreen* screen = this->screen())
        // Most of the screen, leaving room for the frame and the desktop's panels.
        size = screen->availableGeometry().size() * 0.9;
    resize(size.expandedTo(minimumSizeHint()));
}

void CQuorvelDlg::connectBand()
{
    connect(m_band, &ControlBand::commandRun, this, &CQuorvelDlg::refreshControls);
    connect(m_band, &ControlBand::linkRequested, this,
            [this](LinkAction action) { requestLink(action); });
    connect(m_band, &ControlBand::openProjectRequested, this, [this] { openProject(); });
    connect(m_band, &ControlBand::saveProjectRequested, this, [this] { saveProject(); });
    connect(m_band, &ControlBand::printProjectRequested, this,
            [this] { PrintSheetFromWindow(this, m_editor, PrintSheet::Project); });
    connect(m_band, &ControlBand::adjustRequested, this, &CQuorvelDlg::adjustActiveCurve);
    connect(m_band, &ControlBand::engineChosen, this, &CQuorvelDlg::onEngineChosen);
}

// Refreshes at once after the command, without waiting for the refresh that the model's signals
// may have queued.
void CQuorvelDlg::apply(const std::function<void()>& command)
{
    command();
    refreshControls();
}

// ---------------------------------------------------------------- controls

void CQuorvelDlg::scheduleRefresh()
{
    // Many signals from one command end in one refresh: the first queues it, the others return
    // here until it has run from the event loop.
    if (m_refreshPending)
        return;
    m_refreshPending = true;
    QMetaObject::invokeMethod(this, &CQuorvelDlg::refreshControls, Qt::QueuedConnection);
}

void CQuorvelDlg::refreshControls()
{
    // Cleared before the work, so that a change signalled during the refresh queues another round
    // instead of being lost.
    m_refreshPending = false;
    // The band's commandRun is connected to this method; should filling the controls set it off,
    // the nested call ends here.
    if (m_refreshing)
        return;
    m_refreshing = true;
    m_band->refresh();
    m_menus->refreshChecks();
    setWindowTitle(windowCaption());
    showUnitState();
    m_refreshing = false;
}

QString CQuorvelDlg::windowCaption() const
{
    QString caption = m_editor.state().caption();
    if (m_editor.model().isModified())
        caption += QStringLiteral(" *");
    // Both marks can stand together, the asterisk first: "Pump" becomes "Pump *" and then gets a
    // space and the locked mark.
    if (m_editor.benchLock().isLocked())
        caption += QLatin1Char(' ') + BenchTextsFor(m_editor.state().language()).lockedMark;
    return caption;
}

void CQuorvelDlg::showUnitState()
{
    const QString state = unitStateText();
    // Each refresh comes through here, so an unchanged text must not cause a new layout of the
    // menu bar.
    if (state == m_unitState->text())
        return;
    m_unitState->setText(state);
    m_unitState->setAccessibleName(state);
    m_unitState->adjustSize();
    // The menu bar sizes its corner widget only when it is set: a longer text
    // would be cut off at the window's edge.
    menuBar()->setCornerWidget(m_unitState, Qt::TopRightCorner);
}

// Ask for it again after setLanguage(), which builds the menus anew; a pointer kept from before
// may belong to the old ones.
QMenu* CQuorvelDlg::optionsMenu() const
{
    return m_menus->optionsMenu();
}

QString CQuorvelDlg::unitStateText() const
{
    return m_link.stateText();
}

void CQuorvelDlg::adjustActiveCurve(int sign)
{
    double amount = 0.0;
    if (!readControls(&amount))
        return;
    // The sign gives the direction and the edit field the size: a sign of -1 with an amount of 2.5
    // adjusts the active curve by -2.5.
    apply([&] {
        m_editor.run(CurveCommands::adjust(m_editor.model().activeCurve(), (sign) * (amount)));
    });
}

// Shows a warning and returns false at the first value that does not hold. adjustAmount may be
// null when the caller wants only the check, and it is written only when everything passed.
bool CQuorvelDlg::readControls(double* adjustAmount)
{
    const WindowCaptions& texts = WindowCaptionsFor(m_editor.state().language());
    const std::optional<double> amount = m_band->adjustAmount();
    if (!amount) {
        m_sink.showMessage({texts.enterNumber, MessageIcon::Warning});
        m_band->adjustEdit()->setFocus();
        return false;
    }
    const int gearTime = m_editor.project().gear_time;
    // Both ends are allowed: 0 and 1000 pass, -1 and 1001 are refused.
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
    // A locked project is neither saved first nor set aside.
    if (!m_editor.model().mayChange() || !maySetProjectAside()) {
        // The choice was made in the band before this slot ran, so a refusal has to put the
        // project's own engine back there.
        m_band->restoreProjectEngine();
        return;
    }
    m_editor.files().newProjectFor(name);
    refreshControls();
}

// Tells whether the current project may be replaced or closed. True means it has no changes, the
// user gave them up, or they were saved; false means the caller must stop and leave everything as
// it is. It can open a question and a file dialog, so callers test the lock before it.
bool CQuorvelDlg::maySetProjectAside()
{
    if (!m_editor.model().isModified())
        return true;
    // A project never saved is named as the caption names it.
    QString name = m_editor.state().fileName();
    if (name.trimmed().isEmpty())
        name = m_editor.state().texts().untitled;
    const auto answer = m_sink.askYesNoCancel(
        {WindowCaptionsFor(m_editor.state().language()).unsavedQuestion.arg(name),
         MessageIcon::Warning});
    if (answer == MessageSink::Answer::Cancel)
        return false;
    // A cancelled file dialog or a failed save counts as a refusal, so the changes are not lost
    // after a Yes.
    if (answer == MessageSink::Answer::Yes)
        return saveProject();
    return true;
}

void CQuorvelDlg::closeEvent(QCloseEvent* event)
{
    // The options are written only once the close is certain; an ignored event leaves the window
    // open and the options unwritten.
    if (!maySetProjectAside()) {
        event->ignore();
        return;
    }
    m_editor.files().writeOptionsOnExit();
    event->accept();
}

// ---------------------------------------------------------------- menus and commands

void CQuorvelDlg::buildShortcuts()
{
    // Esc does nothing in the main window (it must never close it).
    auto* escape = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    connect(escape, &QShortcut::activated, this, [] {});
    auto* motor = new QShortcut(QKeySequence(Qt::CTRL | Qt::ALT | Qt::SHIFT | Qt::Key_N), this);
    connect(motor, &QShortcut::activated, this, [this] {
        m_sink.showMessage({QString::number(m_editor.project().motornr), MessageIcon::None});
    });
    // Ctrl+S keeps a project that has a file in that file; a new one is
    // saved through the file dialog, as Save Project always is.
    auto* save = new QShortcut(QKeySequence::Save, this);
    // An empty projectPath() makes saveProject() ask for the file.
    connect(save, &QShortcut::activated, this,
            [this] { saveProject(m_editor.state().projectPath()); });
    auto* expert = new QShortcut(QKeySequence(Qt::CTRL | Qt::ALT | Qt::SHIFT | Qt::Key_X), this);
    connect(expert, &QShortcut::activated, this, &CQuorvelDlg::showExpertSettings);
}

void CQuorvelDlg::showExpertSettings()
{
    // Refused before its values are asked for.
    if (!m_editor.model().mayChange())
        return;
    CWarningDlg warning(this);
    warning.exec();
    COffsetDlg dialog(ExpertValuesOf(m_editor.project()),
                      m_settings.installation.correctionsFolder(), m_sink, this);
    dialog.exec();
    // Whichever button closed it, the dialog's values go back into the project.
    const ExpertValues values = dialog.values();
    // isAccepted() goes along with the values, so the command can tell an accepted dialog from one
    // closed otherwise.
    apply([&] { m_editor.run(EngineCommands::expertValues(values, dialog.isAccepted())); });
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
    if (!setup.fileName.isEmpty())
        dialog.selectFile(setup.fileName);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return QString();
    return dialog.selectedFiles().constFirst();
}

void CQuorvelDlg::newProject()
{
    // A locked project is neither saved first nor set aside.
    if (!m_editor.model().mayChange() || !maySetProjectAside())
        return;
    m_editor.files().newProject();
    refreshControls();
}

void CQuorvelDlg::openProject(const QString& given)
{
    // The lock and the unsaved changes are settled before the file dialog, so the user does not
    // choose a file in vain.
    if (!m_editor.model().mayChange() || !maySetProjectAside())
        return;
    const QString path = given.isEmpty()
                             ? chooseFile(false, ProjectOpenDialog(m_editor.state().installation()))
                             : given;
    const auto result = m_editor.files().open(path);
    // Only a project that really opened enters the recent list.
    if (result == OpenResult::Opened)
        m_menus->addRecentProject(path);
    refreshControls();
}

// Returns true only when the file was written, which maySetProjectAside() relies on before it lets
// the project go. A given path skips the dialog.
bool CQuorvelDlg::saveProject(const QString& given)
{
    const FileDialogSetup setup =
        ProjectSaveDialog(m_editor.state().installation(), m_editor.project().brand_name,
                          m_editor.state().projectName());
    // Created beforehand, because the dialog starts in this folder.
    QDir().mkpath(setup.folder);
    const QString path = given.isEmpty() ? chooseFile(true, setup) : given;
    if (path.isEmpty() || !m_editor.files().save(path))
        return false;
    m_menus->addRecentProject(path);
    refreshControls();
    return true;
}

void CQuorvelDlg::openCurve(const QString& given)
{
    // Refused before a file is chosen.
    if (!m_editor.model().mayChange())
        return;
    const QString path =
        given.isEmpty() ? chooseFile(false, CurveDialog(m_editor.state().installation())) : given;
    apply([&] { m_editor.files().openCurve(path); });
}

void CQuorvelDlg::saveCurve(const QString& given)
{
    const FileDialogSetup setup = CurveDialog(m_editor.state().installation());
    QDir().mkpath(setup.folder);
    const QString path = given.isEmpty() ? chooseFile(true, setup) : given;
    m_editor.files().saveCurve(path);
}

// ---------------------------------------------------------------- options

void CQuorvelDlg::selectPort(int port, const QString& device)
{
    m_editor.state().selectPort(port, device);
    // The check rules are applied at once, so the mark moves without waiting for a queued refresh.
    m_menus->refreshChecks();
}

// The pointer to member lets one handler serve any bool of GraphViewState. The view state belongs
// to the window and not to the editor, so the menus and the graph are told here directly.
void CQuorvelDlg::toggleDisplayOption(bool GraphViewState::*option)
{
    bool& flag = m_view.*option;
    flag = !flag;
    m_menus->refreshChecks();
    m_graph->update();
}

// The editor takes the new language before anything is rebuilt, since the menus read their
// language from its state. The choice is also stored for the installation, even when the
// constructor makes this call.
void CQuorvelDlg::setLanguage(int language)
{
    UseQtTranslations(language);
    m_editor.ApplyLanguage(language);
    m_menus->build();
    m_band->applyCaptions();
    m_graph->applyCaptions();
    m_points->applyCaptions();
    m_tools->applyCaptions();
    StoreLanguage(m_settings.installation.keyName, language);
    refreshControls();
    m_graph->update(); // the read-out's unit word is the language's
}

// ---------------------------------------------------------------- help

void CQuorvelDlg::openHtmlHelp()
{
    // The path is appended directly, so programFolder has to end with a separator.
    QDesktopServices::openUrl(QUrl::fromLocalFile(m_settings.installation.programFolder +
                                                  QStringLiteral("Tutorial/index.htm")));
}

void CQuorvelDlg::showTutorial()
{
    const QString path =
        m_settings.installation.programFolder + m_editor.state().texts().helpFileName;
    // The help file's name comes from the texts of the current language; where that file does not
    // exist, the HTML help opens instead.
    if (!QFileInfo::exists(path)) {
        openHtmlHelp();
        return;
    }
    CTutorialDlg dialog(m_settings.installation, path, m_editor.state().texts().manualWord, this);
    dialog.exec();
}

void CQuorvelDlg::showInfo()
{
    CInfoDlg dialog(m_settings.installation, this);
    dialog.exec();
}

// ---------------------------------------------------------------- the unit

void CQuorvelDlg::chooseSimulatedUnitFile()
{
    // The port changes only when the link reports a chosen file; otherwise the port selected
    // before stays.
    if (m_link.chooseUnitFile())
        selectPort(kPortSimulated);
}
