#pragma once

#include "LinkAction.h"
#include "LinkDialog.h"
#include "MessageSink.h"
#include "ProjectEditor.h"
#include "UnitImage.h"
#include "Workshop.h"

#include <functional>
#include <memory>
#include <optional>
#include <QFont>

class QWidget;

// The window's way to the unit: the link dialogs over the chosen port to
// the workshop's units, the user's unit file for the simulated one, and the
// results the dialogs bring back, each one command of the editor.
class UnitLink
{
public:
    // The editor, the workshop, the sink and the window outlive the link;
    // `changed` shows the window again after a result was applied or what
    // is known of the unit changed.
    UnitLink(ProjectEditor& editor, Workshop& workshop, MessageSink& sink, QWidget* window,
             QFont font, std::function<void()> changed);

    // Opens the link dialog of the action, once a port is chosen.
    void request(LinkAction action);
    // What the link dialogs work with: the port, the project, and the
    // editor's commands their results go to.
    LinkContext context();

    // The user's last unit file, when there is one.
    void loadLastUnitFile();
    // Loads the simulated unit from a unit file; false (the user told) when it is none.
    bool loadUnitFile(const QString& path);
    // Asks for a unit file; true when its unit was loaded.
    bool chooseUnitFile();

    // Where the backup to restore is chosen: a file dialog unless set (tests).
    void setBackupChooser(std::function<QString()> choose) { m_chooseBackup = std::move(choose); }

    // What the unit on the chosen port holds as this run of the program last
    // knew it; none when it does not know.
    const KnownUnit* knownUnit() const;
    // What the window says of that unit against the project: "Sent and
    // verified 17:02", "Changed since 17:02" or nothing.
    QString stateText() const;

private:
    // The link dialog of the action, started where it starts by itself;
    // none when the user called it off.
    std::unique_ptr<LinkDialog> dialogOf(LinkAction action);
    // Runs an editor command that a result brought, and shows the window again.
    void apply(const std::function<void()>& command);
    // The chosen port, as what is known of its unit is tied to it.
    UnitPort port() const;
    void runEnded(const RunReport& report);
    // The backup the user chose, read, with its file; none (the user told
    // why) when not.
    struct ChosenBackup
    {
        UnitImage image;
        QString file;
    };
    std::optional<ChosenBackup> chosenBackup();

    ProjectEditor& m_editor;
    Workshop& m_workshop;
    MessageSink& m_sink;
    QWidget* m_window;
    QFont m_font;
    std::function<void()> m_changed;
    std::function<QString()> m_chooseBackup;
};
