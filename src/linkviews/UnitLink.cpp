/*
 * Connects the window to the unit: a request becomes a link dialog, run modally, and what the
 * dialog learns comes back through the callbacks that context() packs for it. Those callbacks run
 * editor commands through apply, or hand knowledge and run reports to the workshop under the port
 * chosen at that moment. stateText takes that knowledge and compares it with the project for the
 * window. Loading a unit file replaces the workshop's simulated unit and remembers the file's path
 * in the user settings.
 */
#include "UnitLink.h"
#include "GetDataDialog.h"
#include "GetSettingsDialog.h"
#include "SendDialog.h"

#include "ApplyUnitData.h"
#include "CompareDialog.h"
#include "FileSaving.h"
#include "HistoryDialog.h"
#include "ImageTexts.h"
#include "InputFile.h"
#include "InstallationSettings.h"
#include "PowerCheckDialog.h"
#include "ProjectFile.h"
#include "RestoreDialog.h"
#include "SessionTexts.h"
#include "TextSnippets.h"
#include "UnitHistory.h"
#include "VerifySetting.h"
#include "WindowTexts.h"

#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>

namespace {

QString UnitFileKey()
{
    return QStringLiteral("SimulatedUnitFile");
}

// The port as the programming log names it.
QString PortName(int choice, const QString& device)
{
    // A COM port is named from the number in the choice, so number 3 gives "COM3"; `device` counts
    // for the Device kind alone. A kind not listed gives an empty name.
    switch (PortKindOf(choice)) {
    case PortKind::Com:
        return QStringLiteral("COM%1").arg(ComPortNumber(choice));
    case PortKind::Usb:
        return QStringLiteral("USB");
    case PortKind::Simulated:
        return QStringLiteral("sim");
    case PortKind::Device:
        return device;
    default:
        return QString();
    }
}

} // namespace

// The window is the connection's context object, so the connection ends when the window is
// destroyed. `changed` is called without a check and must not be empty, unlike the backup chooser,
// which may be.
UnitLink::UnitLink(ProjectEditor& editor, Workshop& workshop, MessageSink& sink, QWidget* window,
                   QFont font, std::function<void()> changed)
    : m_editor(editor), m_workshop(workshop), m_sink(sink), m_window(window),
      m_font(std::move(font)), m_changed(std::move(changed))
{
    // Shown at once, also while the dialog that learned it is still open.
    QObject::connect(&m_workshop, &Workshop::knownUnitChanged, window, [this] { m_changed(); });
}

// The refresh comes after the command, so the window is drawn from the changed project. It also
// runs when the command found nothing to apply.
void UnitLink::apply(const std::function<void()>& command)
{
    command();
    m_changed();
}

// Built anew for each dialog. The port choice, the known unit and the project's text are copied as
// they are now, while the project, catalogue, simulated unit, tally and bench lock are pointers to
// what the editor and the workshop hold. The callbacks capture this link, so a dialog that holds
// the context must not outlive it.
LinkContext UnitLink::context()
{
    LinkContext context;
    context.portChoice = m_editor.state().portChoice();
    context.portDevice = m_editor.state().portDevice();
    context.simulated = &m_workshop.simulated();
    context.cableFactory = m_workshop.cableFactory();
    context.language = m_editor.state().language();
    context.project = &m_editor.project();
    context.catalogue = &m_editor.engineSource().catalogue;
    context.installation = m_editor.state().installation();
    context.font = m_font;
    context.verifyAfterSending = ReadVerifyAfterSending(m_editor.state().installation().keyName);
    context.verifyEveryRegister = ReadVerifyEveryRegister(m_editor.state().installation().keyName);
    context.shiftDelayLowered = [this](int ms) {
        // A locked project stays as it is: every send of it lowers the time
        // again, and a bench is not to be told so after every unit.
        if (m_editor.benchLock().isLocked())
            return;
        apply([&] { m_editor.run(OptionCommands::lowerGearTime(ms)); });
    };
    context.setData = [this](const ReadBackResult& result) {
        apply([&] {
            // Without a command there is nothing to run, and the project keeps its data.
            if (const auto command =
                    SetDataCommand(m_editor.engineSource(), result, m_editor.state().noneWord()))
                m_editor.run(*command);
        });
    };
    context.setSettings = [this](const SettingsResult& result) {
        apply([&] {
            if (const auto command = SetSettingsCommand(m_editor.engineSource(), result))
                m_editor.run(*command);
        });
    };
    // Copied, so the dialog keeps the unit as it was known on opening, even if unitRead teaches
    // the workshop something newer meanwhile.
    if (const KnownUnit* known = knownUnit())
        context.knownUnit = *known;
    context.unitRead = [this](const KnownUnit& unit) {
        m_workshop.learn(port(), {Knowledge::Change::Learned, unit});
    };
    context.runEnded = [this](const RunReport& report) { runEnded(report); };
    // The project as it is sent: its file, and whether it holds more.
    context.projectFile = m_editor.state().projectPath().isEmpty() ? m_editor.state().fileName()
                                                                   : m_editor.state().projectPath();
    context.unsavedChanges = m_editor.model().isModified();
    // The text is fixed here, before the dialog opens; WriteGuard puts it into the record of a
    // send.
    context.projectText = ToCrLf(ProjectFileText(m_editor.project(), QStringLiteral("none")));
    // Left empty when backups are off, which is how WriteGuard::wanted tells that nothing is to be
    // kept.
    if (ReadBackupBeforeWriting(m_editor.state().installation().keyName))
        context.historyRoot = UnitHistory::InDocuments(m_editor.state().installation().docsFolder);
    context.completeLogLine = [this](ProgrammingLogEntry entry) {
        return CompletedLogEntry(std::move(entry), m_editor.engineSource().catalogue);
    };
    context.portName = PortName(m_editor.state().portChoice(), m_editor.state().portDevice());
    context.benchTally = &m_workshop.benchTally();
    context.benchLock = &m_editor.benchLock();
    context.chooseBackupPath = [this] {
        const ImageTexts& t = ImageTextsFor(m_editor.state().language());
        return QFileDialog::getSaveFileName(
            m_window, t.saveBackupTitle, m_editor.state().installation().docsFolder,
            WindowCaptionsFor(m_editor.state().language()).unitFileFilter);
    };
    return context;
}

// Worked out from the editor's state on each call, so a new port choice at once selects what is
// known of another unit.
UnitPort UnitLink::port() const
{
    return PortOf(m_editor.state().portChoice(), m_editor.state().portDevice(),
                  m_editor.state().installation().keyName);
}

const KnownUnit* UnitLink::knownUnit() const
{
    return m_workshop.knownUnit(port());
}

QString UnitLink::stateText() const
{
    const KnownUnit* known = knownUnit();
    // What a read-back leaves unread is not all a send writes.
    if (!known || known->image.partial)
        return QString();
    // Every port kind but USB is compared as serial, the simulated unit included.
    const LinkTransport transport = PortKindOf(m_editor.state().portChoice()) == PortKind::Usb
                                        ? LinkTransport::Usb
                                        : LinkTransport::Serial;
    const ImageTexts& t = ImageTextsFor(m_editor.state().language());
    const QString when = KnownSinceText(known->since, m_editor.state().language());
    // The comparison comes before the source: a unit that was sent and verified still shows as
    // changed once the project differs from it.
    if (!HoldsProject(known->image, m_editor.project(), transport))
        return t.changedSince.arg(when);
    return known->source == KnownUnit::Source::SentAndVerified ? t.sentAndVerifiedAt.arg(when)
                                                               : t.sameAsUnitAt.arg(when);
}

// If the workshop could not write the log, the user gets its reason as a warning. The report is
// only read here, so the outcome of the run stays as it was.
void UnitLink::runEnded(const RunReport& report)
{
    QString reason;
    if (!m_workshop.runEnded(port(), report, &reason))
        m_sink.showMessage({ImageTextsFor(m_editor.state().language()).logNotWritten.arg(reason),
                            MessageIcon::Warning});
}

void UnitLink::request(LinkAction action)
{
    if (m_editor.state().portChoice() == kPortNone) {
        m_sink.showMessage({kNoPortSelected, MessageIcon::None});
        return;
    }
    // No dialog means that the user called the action off or that the backup could not be used;
    // the window is then not refreshed. Otherwise exec returns when the dialog is closed, and the
    // refresh follows however it was closed.
    if (const std::unique_ptr<LinkDialog> dialog = dialogOf(action)) {
        dialog->exec();
        m_changed();
    }
}

// The caller owns the dialog although m_window is its parent: destroying it takes it off the
// parent's list of children, so it is not deleted twice.
std::unique_ptr<LinkDialog> UnitLink::dialogOf(LinkAction action)
{
    switch (action) {
    case LinkAction::Restore: {
        std::optional<ChosenBackup> backup = chosenBackup();
        if (!backup)
            return nullptr;
        auto restore =
            std::make_unique<CRestoreDlg>(context(), m_sink, std::move(backup->image), m_window);
        // Just the image was moved out of the backup, so its file name is still there to use.
        restore->setBackupFile(backup->file);
        return restore;
    }
    case LinkAction::Compare:
        return std::make_unique<CCompareDlg>(context(), m_sink, m_window);
    case LinkAction::Send:
        return std::make_unique<CProgDlg>(context(), m_sink, m_workshop.programmedCount(),
                                          m_window);
    case LinkAction::ReadBack:
        return std::make_unique<CGettingsDlg>(context(), m_sink, m_window);
    case LinkAction::Settings:
        return std::make_unique<CSettingsDlg>(context(), m_sink, m_window);
    case LinkAction::History: {
        auto history = std::make_unique<HistoryDialog>(context(), m_sink, m_window);
        // Started before request calls exec, so the dialog sets to work without a click.
        history->start();
        return history;
    }
    case LinkAction::PowerCheck: {
        // The unit is read once it has been off and on again.
        const HistoryTexts& t = HistoryTextsFor(m_editor.state().language());
        if (!m_sink.askYesNo({t.switchOffAndOn, MessageIcon::Information}))
            return nullptr;
        auto check = std::make_unique<PowerCheckDialog>(context(), m_sink, m_window);
        check->check();
        return check;
    }
    }
    return nullptr;
}

std::optional<UnitLink::ChosenBackup> UnitLink::chosenBackup()
{
    const ImageTexts& t = ImageTextsFor(m_editor.state().language());
    const QString path = m_chooseBackup
                             ? m_chooseBackup()
                             : QFileDialog::getOpenFileName(
                                   m_window, t.restoreTitle, QString(),
                                   WindowCaptionsFor(m_editor.state().language()).unitFileFilter);
    // An empty path is a cancelled choice and passes without a message.
    if (path.isEmpty())
        return std::nullopt;
    QString error;
    std::optional<UnitImage> backup;
    // Reading and parsing both report through `error`, so the one message below gives the reason
    // for whichever failed.
    if (const auto json = ReadInputFile(path, kMaxUnitImageBytes, &error,
                                        FileTextsFor(m_editor.state().language())))
        backup = UnitImage::fromJson(*json, &error);
    if (!backup)
        m_sink.showMessage(
            {t.notABackup.arg(QDir::toNativeSeparators(path), error), MessageIcon::Error});
    if (!backup)
        return std::nullopt;
    return ChosenBackup{std::move(*backup), QFileInfo(path).absoluteFilePath()};
}

void UnitLink::loadLastUnitFile()
{
    // Else the simulated unit is one that takes any engine.
    const QString unitFile =
        OpenSettings(SettingsScope::User, m_editor.state().installation().keyName)
            ->value(UnitFileKey())
            .toString();
    // A remembered file that is gone is passed over in silence; one that exists but cannot be used
    // brings loadUnitFile's message. The setting stays as it was in both cases.
    if (!unitFile.isEmpty() && QFileInfo::exists(unitFile))
        loadUnitFile(unitFile);
}

bool UnitLink::chooseUnitFile()
{
    const WindowCaptions& texts = WindowCaptionsFor(m_editor.state().language());
    const QString path = QFileDialog::getOpenFileName(m_window, texts.unitFileTitle, QString(),
                                                      texts.unitFileFilter);
    // Cancelling and a file that cannot be used both give false, but only the second shows a
    // message.
    return !path.isEmpty() && loadUnitFile(path);
}

// Nothing changes until the file has been read and parsed: on failure the present simulated unit
// and the remembered path both stay.
bool UnitLink::loadUnitFile(const QString& path)
{
    QString error;
    std::optional<UnitConfig> config;
    if (const auto json = ReadInputFile(path, UnitConfig::kMaxFileBytes, &error,
                                        FileTextsFor(m_editor.state().language())))
        config = UnitConfig::FromJson(*json, &error);
    if (!config) {
        m_sink.showMessage({WindowCaptionsFor(m_editor.state().language())
                                .notAUnitFile.arg(QDir::toNativeSeparators(path), error),
                            MessageIcon::Error});
        return false;
    }
    // Another unit: nothing of the last one is known of it.
    m_workshop.setSimulated(UnitSimulator(*config));
    // Called after the unit was replaced, so that the window shows the state of the new one.
    m_changed();
    // Stored as an absolute path, so the next start finds the file from whatever folder the
    // program runs in.
    OpenSettings(SettingsScope::User, m_editor.state().installation().keyName)
        ->setValue(UnitFileKey(), QFileInfo(path).absoluteFilePath());
    return true;
}
