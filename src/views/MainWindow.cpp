/*
 * Runs the main window of the curve editor: it lays a control band over a graph, joins both to one
 * project editor and keeps the controls in step with it. User actions arrive as signals from the
 * band, act on m_editor and end in refreshControls(), while the editor's own controlsChanged
 * signals go through scheduleRefresh(), which folds several into one refresh. Choosing an engine
 * and closing the window first ask maySetProjectAside(), and go ahead only when it returns true.
 */
#include "MainWindow.h"

#include "ControlBand.h"
#include "ControlIds.h"
#include "DialogUnits.h"
#include "GraphWidget.h"
#include "IconButton.h"
#include "Icons.h"
#include "PrintCommands.h"
#include "SpinArrows.h"
#include "WindowTexts.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QFileInfo>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>

CQuorvelDlg::CQuorvelDlg(const StartupSettings& settings, const EngineCatalogue& catalogue,
                         MessageSink& sink, QWidget* parent)
    : QMainWindow(parent), m_sink(sink), m_settings(settings),
      m_editor(settings.installation, catalogue, sink)
{
    setWindowIcon(QuorvelIcon(128));
    m_graph = new GraphWidget(m_editor, m_view, m_settings.installation, this);
    // The controls are laid out in the units of an 8-point dialog font: the
    // band uses a font of that size, whatever the desktop's default.
    QFont dialogFont = m_graph->font();
    dialogFont.setPixelSize(11);
    m_graph->setFont(dialogFont);
    setCentralWidget(m_graph);
    m_band = new ControlBand(m_editor, m_graph);
    connectBand();
    buildMenus();
    buildShortcuts();
    // The 558 by 246 dialog units cover the client area alone, so the menu bar's height is added
    // on top.
    resize(Dlu(0, 0, 558, 246).size() + QSize(0, menuBar()->sizeHint().height()));

    connect(&m_editor, &ProjectEditor::controlsChanged, this, &CQuorvelDlg::scheduleRefresh);
    // update() is overloaded, so qOverload<>() picks the form without arguments.
    connect(&m_editor, &ProjectEditor::graphChanged, m_graph, qOverload<>(&QWidget::update));
    connect(&m_editor, &ProjectEditor::editingStateReset, this, [this] { m_view.resetEditing(); });
    connect(&m_editor.undoStack(), &QUndoStack::cleanChanged, this, &CQuorvelDlg::refreshControls);

    // The simulated unit is the user's last unit file, else one that takes any engine.
    const QString unitFile = OpenSettings(SettingsScope::User, settings.installation.keyName)
                                 ->value(QStringLiteral("SimulatedUnitFile"))
                                 .toString();
    if (!unitFile.isEmpty() && QFileInfo::exists(unitFile))
        loadSimulatedUnit(unitFile);
    if (settings.applyLanguage)
        setLanguage(settings.language);
    else
        m_band->applyCaptions();
    m_editor.FillBrandList();
    m_editor.InitialProject();
    m_graph->startLogo();
    refreshControls();
}

CQuorvelDlg::~CQuorvelDlg() = default;

void CQuorvelDlg::connectBand()
{
    connect(m_band, &ControlBand::commandRun, this, &CQuorvelDlg::refreshControls);
    connect(m_band, &ControlBand::linkRequested, this, &CQuorvelDlg::requestLink);
    connect(m_band, &ControlBand::openProjectRequested, this, [this] { openProject(); });
    connect(m_band, &ControlBand::saveProjectRequested, this, [this] { saveProject(); });
    connect(m_band, &ControlBand::printProjectRequested, this,
            [this] { PrintSheetFromWindow(this, m_editor, PrintSheet::Project); });
    connect(m_band, &ControlBand::adjustRequested, this, &CQuorvelDlg::adjustActiveCurve);
    connect(m_band, &ControlBand::engineChosen, this, &CQuorvelDlg::onEngineChosen);
}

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
    // Queued, so the refresh runs once control is back in the event loop; further calls before
    // then return at the flag above.
    QMetaObject::invokeMethod(this, &CQuorvelDlg::refreshControls, Qt::QueuedConnection);
}

void CQuorvelDlg::refreshControls()
{
    // Cleared before the work starts, so a change signalled during the refresh can queue another
    // one.
    m_refreshPending = false;
    // Refreshing the band may raise signals that lead back here; the flag ends such a nested call
    // at once.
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
    if (!readControls(&amount))
        return;
    apply([&] { m_editor.AdjustActiveCurve(sign, amount); });
}

// Checks the typed amount and the project's gear time, and writes the amount out only when both
// pass. Gear times 0 and 1000 are accepted, -1 and 1001 are refused with a message.
bool CQuorvelDlg::readControls(double* adjustAmount)
{
    const std::optional<double> amount = m_band->adjustAmount();
    if (!amount) {
        m_sink.showMessage({tr("Please enter a number."), MessageIcon::Warning});
        m_band->adjustEdit()->setFocus();
        return false;
    }
    const int gearTime = m_editor.project().gear_time;
    if (gearTime < 0 || gearTime > 1000) {
        m_sink.showMessage(
            {tr("Please enter an integer between 0 and 1000."), MessageIcon::Warning});
        return false;
    }
    if (adjustAmount)
        *adjustAmount = *amount;
    return true;
}

void CQuorvelDlg::onEngineChosen(const QString& name)
{
    if (!maySetProjectAside()) {
        // The list already shows the new choice, so the lists are refreshed while the project
        // stays as it was.
        m_band->refreshLists();
        return;
    }
    m_editor.OnEngineListSelection(name);
    refreshControls();
}

// Returns true when the caller may drop the current project: nothing is unsaved, the user declined
// to save, or saving succeeded. A failed save counts as a refusal.
bool CQuorvelDlg::maySetProjectAside()
{
    if (!isModified())
        return true;
    const auto answer =
        m_sink.askYesNoCancel({tr("The project %1 has changes that are not saved. Save them first?")
                                   .arg(m_editor.project().project_file_name),
                               MessageIcon::Warning});
    if (answer == MessageSink::Answer::Cancel)
        return false;
    if (answer == MessageSink::Answer::Yes)
        return saveProject();
    return true;
}

void CQuorvelDlg::closeEvent(QCloseEvent* event)
{
    if (!maySetProjectAside()) {
        event->ignore();
        return;
    }
    // Written only once the close is certain; a cancelled close leaves by the return above.
    m_editor.WriteOptionsOnExit();
    event->accept();
}
