#pragma once

#include "BenchTally.h"
#include "Installation.h"
#include "KnownUnit.h"
#include "PortChoice.h"
#include "ProgrammingLog.h"
#include "ReadBackSession.h"
#include "SettingsSession.h"
#include "UnitRun.h"
#include "UsbChannel.h"

#include <functional>
#include <optional>
#include <QByteArray>
#include <QFont>
#include <QString>

class BenchLock;
class EngineCatalogue;
class UnitSimulator;
struct Project;

// What a link dialog works with, handed over by the window: the chosen port,
// the project (read only), the installation, and where its results go. The
// dialogs change nothing themselves: a result is handed to a callback, which
// makes it a command of the project's editor.
struct LinkContext
{
    int portChoice = kPortNone;
    QString portDevice;                 // the path for kPortDevice
    UnitSimulator* simulated = nullptr; // for kPortSimulated; it keeps what is sent
    UsbChannel::CableFactory cableFactory = MakeUsbCable;
    int language = 0;
    const Project* project = nullptr;
    const EngineCatalogue* catalogue = nullptr;
    Installation installation;
    QFont font;
    // A send gave the unit a lower shift delay time than the project's.
    std::function<void(int ms)> shiftDelayLowered;
    // "Set Data" and "Set Settings".
    std::function<void(const ReadBackResult&)> setData;
    std::function<void(const SettingsResult&)> setSettings;
    // A send reads every register it wrote back and fails on a difference.
    bool verifyAfterSending = false;
    // A send of the changes then reads back every register, not only those it wrote.
    bool verifyEveryRegister = false;
    // What is known of the unit on this port (after a verified send, a
    // restore, a compare or a read); a send then writes only the changes.
    std::optional<KnownUnit> knownUnit;
    // A read learned what the unit holds.
    std::function<void(const KnownUnit&)> unitRead;
    // A run that writes to the unit, or compares it, ended: what it leaves
    // known of the unit and its line of the programming log.
    std::function<void(const RunReport&)> runEnded;
    // The project's file as the log names it (its full path), and whether
    // the project has changes not in it.
    QString projectFile;
    bool unsavedChanges = false;
    // The project as it is sent, as its file holds it.
    QByteArray projectText;
    // Where the unit's history is kept before every write; empty when the
    // user turned backups off or there is no documents folder.
    QString historyRoot;
    // A log line as the programming log keeps it (dated, engines named).
    std::function<ProgrammingLogEntry(ProgrammingLogEntry)> completeLogLine;
    // The port as a backup and the log name it, and where the user wants a
    // backup saved (empty: not saved).
    QString portName;
    std::function<QString()> chooseBackupPath;
    // The bench (test mode): its pass and fail totals, which every send that
    // reaches a unit counts, and the lock of the project; none without.
    BenchTally* benchTally = nullptr;
    BenchLock* benchLock = nullptr;
};
