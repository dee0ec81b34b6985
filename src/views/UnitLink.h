#pragma once

#include "LinkAction.h"
#include "LinkDialogs.h"
#include "MessageSink.h"
#include "ProjectEditor.h"
#include "UnitImage.h"
#include "UnitSimulator.h"
#include "UsbChannel.h"

#include <functional>
#include <optional>
#include <QFont>

class QWidget;

// The window's way to the unit: the link dialogs over the chosen port, the
// simulated unit kept in memory (loaded from the user's unit file), what
// stands for the USB cable, and the results the dialogs bring back, each
// one command of the editor.
class UnitLink
{
public:
    // The editor, the sink and the window outlive the link; `changed` shows
    // the window again after a result was applied.
    UnitLink(ProjectEditor& editor, MessageSink& sink, QWidget* window, QFont font,
             std::function<void()> changed);

    // Opens the link dialog of the action, once a port is chosen.
    void request(LinkAction action);
    // What the link dialogs work with: the port, the project, and the
    // editor's commands their results go to.
    LinkContext context();

    // The simulated unit of the Ports menu; it keeps what is sent to it.
    UnitSimulator& simulated() { return m_simulated; }
    // The user's last unit file, when there is one.
    void loadLastUnitFile();
    // Loads the simulated unit from a unit file; false (the user told) when it is none.
    bool loadUnitFile(const QString& path);
    // Asks for a unit file; true when its unit was loaded.
    bool chooseUnitFile();

    // Where the backup to restore is chosen: a file dialog unless set (tests).
    void setBackupChooser(std::function<QString()> choose) { m_chooseBackup = std::move(choose); }

    int programmedCount() const { return m_programmedCount; }
    // What the unit on the chosen port holds as this run of the program last
    // knew it; none when it does not know.
    const UnitImage* knownUnit() const;
    // Whether that unit holds what the project gives; none when not known.
    std::optional<bool> unitUpToDate() const;
    void setCableFactory(UsbChannel::CableFactory factory) { m_cableFactory = std::move(factory); }
    const UsbChannel::CableFactory& cableFactory() const { return m_cableFactory; }

private:
    // Runs an editor command that a result brought, and shows the window again.
    void apply(const std::function<void()>& command);
    // The chosen port, as the key of what is known of its unit.
    QString portKey() const;
    void unitSeen(const UnitImage& image);
    // The backup the user chose, read, with its file; none (the user told
    // why) when not.
    struct ChosenBackup
    {
        UnitImage image;
        QString file;
    };
    std::optional<ChosenBackup> chosenBackup();
    void logRun(ProgrammingLogEntry entry) const;

    ProjectEditor& m_editor;
    MessageSink& m_sink;
    QWidget* m_window;
    QFont m_font;
    std::function<void()> m_changed;
    UnitSimulator m_simulated;
    UsbChannel::CableFactory m_cableFactory = MakeUsbCable;
    int m_programmedCount = 0;
    std::function<QString()> m_chooseBackup;
    std::optional<UnitImage> m_known;
    QString m_knownPort;
};
