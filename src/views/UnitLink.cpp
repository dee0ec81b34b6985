/*
 * Opens the modal dialogs that talk to the unit and loads the simulated one from a file. request()
 * picks the dialog and gives it a fresh context(), whose callbacks bring results back through
 * apply(), so that the editor changes first and the window is shown again after it. The simulated
 * unit is a member, so it lasts from one dialog to the next.
 */
#include "UnitLink.h"

#include "ApplyUnitData.h"
#include "CompareDialog.h"
#include "InstallationSettings.h"
#include "SessionTexts.h"
#include "VerifySetting.h"
#include "WindowTexts.h"

#include <memory>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>

namespace {

QString UnitFileKey()
{
    return QStringLiteral("SimulatedUnitFile");
}

} // namespace

UnitLink::UnitLink(ProjectEditor& editor, MessageSink& sink, QWidget* window, QFont font,
                   std::function<void()> changed)
    : m_editor(editor), m_sink(sink), m_window(window), m_font(std::move(font)),
      m_changed(std::move(changed))
{
}

void UnitLink::apply(const std::function<void()>& command)
{
    command();
    m_changed();
}

// Built anew for each dialog, so port, language and the verify setting are those of the moment.
// Project, catalogue and simulated unit are passed as pointers and the callbacks hold this, so the
// context must not outlive the link or its editor.
LinkContext UnitLink::context()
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
    context.font = m_font;
    context.verifyAfterSending = ReadVerifyAfterSending(m_editor.installation().keyName);
    // The inner lambda may capture by reference, because apply() runs it before returning.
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

void UnitLink::request(LinkAction action)
{
    if (m_editor.portChoice() == kPortNone) {
        m_sink.showMessage({kNoPortSelected, MessageIcon::None});
        return;
    }
    std::unique_ptr<LinkDialog> dialog;
    switch (action) {
    case LinkAction::Compare:
        dialog = std::make_unique<CCompareDlg>(context(), m_sink, m_window);
        break;
    case LinkAction::Send:
        // The dialog gets the address of the counter, which therefore outlives each dialog.
        dialog = std::make_unique<CProgDlg>(context(), m_sink, &m_programmedCount, m_window);
        break;
    case LinkAction::ReadBack:
        dialog = std::make_unique<CGettingsDlg>(context(), m_sink, m_window);
        break;
    case LinkAction::Settings:
        dialog = std::make_unique<CSettingsDlg>(context(), m_sink, m_window);
        break;
    }
    // exec() returns when the dialog is closed, and the window is shown again then, whatever the
    // result.
    dialog->exec();
    m_changed();
}

void UnitLink::loadLastUnitFile()
{
    // Else the simulated unit is one that takes any engine.
    const QString unitFile = OpenSettings(SettingsScope::User, m_editor.installation().keyName)
                                 ->value(UnitFileKey())
                                 .toString();
    // A remembered file that has since gone is passed over without a message; loadUnitFile() would
    // report an error.
    if (!unitFile.isEmpty() && QFileInfo::exists(unitFile))
        loadUnitFile(unitFile);
}

bool UnitLink::chooseUnitFile()
{
    const WindowCaptions& texts = WindowCaptionsFor(m_editor.language());
    const QString path = QFileDialog::getOpenFileName(m_window, texts.unitFileTitle, QString(),
                                                      texts.unitFileFilter);
    // Cancelling the file dialog gives an empty path, which returns false without a message.
    return !path.isEmpty() && loadUnitFile(path);
}

bool UnitLink::loadUnitFile(const QString& path)
{
    QFile file(path);
    QString error = file.errorString();
    std::optional<UnitConfig> config;
    if (file.open(QIODevice::ReadOnly))
        config = UnitConfig::FromJson(file.readAll(), &error);
    // Reached both when the file cannot be opened and when its content is not accepted. The
    // simulated unit and the remembered path then stay as they were.
    if (!config) {
        m_sink.showMessage({WindowCaptionsFor(m_editor.language())
                                .notAUnitFile.arg(QDir::toNativeSeparators(path), error),
                            MessageIcon::Error});
        return false;
    }
    // Replaces the unit in place, so pointers to m_simulated stay valid, but whatever was sent to
    // the former one is gone.
    m_simulated = UnitSimulator(*config);
    // Stored as an absolute path, so that a later start from another working directory still finds
    // the file.
    OpenSettings(SettingsScope::User, m_editor.installation().keyName)
        ->setValue(UnitFileKey(), QFileInfo(path).absoluteFilePath());
    return true;
}
