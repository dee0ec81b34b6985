#pragma once

#include "Installation.h"
#include "MessageSink.h"
#include "SettingsStore.h"

#include <memory>
#include <QSettings>
#include <QString>

// The executable's file name without folder and without any ".exe".
QString KeyNameFromExecutable(const QString& executablePath);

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
