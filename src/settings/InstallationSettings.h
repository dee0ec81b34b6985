#pragma once

#include "Installation.h"
#include "MessageSink.h"

#include <memory>
#include <QSettings>
#include <QString>

// The installation values live under a key named after the executable:
// machine-wide ones (folders, names, version, test mode) written by the
// installer, and the user's language. QUORVEL_SETTINGS_DIR=DIR moves both to
// DIR/machine/<key>.conf and DIR/user/<key>.conf, for tests and portable use.
enum class SettingsScope
{
    Machine,
    User
};

// The executable's file name without folder and without any ".exe".
QString KeyNameFromExecutable(const QString& executablePath);

// Whether the key exists at all (a missing key is not the same as a key
// without values: it means the program was never installed).
bool SettingsKeyExists(SettingsScope scope, const QString& keyName);
std::unique_ptr<QSettings> OpenSettings(SettingsScope scope, const QString& keyName);

// The text of an installation file (help, info, fallback texts): Latin-1,
// CR LF read as LF; empty when it is missing.
QString ReadInstallationText(const QString& path, qint64 limit = 1024 * 1024);

// The text of "MF3.mfa" in the program folder (the current folder while that
// is unknown), appended to installation messages; empty when it is missing.
QString ReadFallbackText(const QString& programFolder);

struct StartupSettings
{
    Installation installation;
    int language = 0;
    // The stored language names one of the five, so its command runs.
    bool applyLanguage = false;
    // An installation value is missing: the window closes after start-up.
    bool endRequested = false;
};

enum class UserSettings
{
    CreateWhenMissing,
    ReadOnly
};

// In which words the values ignored at start-up are told: the window's
// user reads them in the stored language, the command-line tool in English.
enum class StartupWords
{
    English,
    UsersLanguage
};

// Reads the installation and the user's language, telling the user about
// every missing value. A user without settings starts in English; the
// program makes the settings then, the command-line tool writes nothing.
StartupSettings ReadStartupSettings(const QString& keyName, const QString& makerUrl,
                                    MessageSink& sink,
                                    UserSettings user = UserSettings::CreateWhenMissing,
                                    StartupWords words = StartupWords::English);

// A folder value starting with "~/" lies in the user's home: one machine-wide
// value then gives every user documents of their own.
QString ExpandHomeFolder(const QString& folder);

// Makes the documents folder with its projects and curves folders when they
// are missing, as an installer would have; false when it cannot.
bool CreateDocumentsFolder(const Installation& installation);

// Remembers the interface language for the user.
void StoreLanguage(const QString& keyName, int language);
