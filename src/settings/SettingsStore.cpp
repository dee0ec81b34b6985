/*
 * Opens the settings of a machine or user scope and tells whether they exist. A folder named in
 * the environment redirects both scopes to INI files in separate subfolders; otherwise the
 * platform's native store is used. Both functions choose the store the same way, so existence is
 * judged on the one that is opened.
 */
#include "SettingsStore.h"

#include <QDir>
#include <QFileInfo>

namespace {

// Read anew at each call; an unset variable and an empty one both mean no override.
QString SettingsOverrideDir()
{
    return qEnvironmentVariable("QUORVEL_SETTINGS_DIR");
}

QString OverrideFile(SettingsScope scope, const QString& keyName)
{
    const QString folder =
        scope == SettingsScope::Machine ? QStringLiteral("machine") : QStringLiteral("user");
    return QDir(SettingsOverrideDir())
        .filePath(folder + QLatin1Char('/') + keyName + QStringLiteral(".conf"));
}

} // namespace

std::unique_ptr<QSettings> OpenSettings(SettingsScope scope, const QString& keyName)
{
    if (!SettingsOverrideDir().isEmpty())
        return std::make_unique<QSettings>(OverrideFile(scope, keyName), QSettings::IniFormat);
    if (scope == SettingsScope::Machine)
        return std::make_unique<QSettings>(QSettings::NativeFormat, QSettings::SystemScope,
                                           keyName);
    // Qt lets a user's settings fall back to the machine's: the machine's
    // values would then make a new user's key seem to exist.
    auto user = std::make_unique<QSettings>(QSettings::NativeFormat, QSettings::UserScope, keyName);
    user->setFallbacksEnabled(false);
    return user;
}

bool SettingsKeyExists(SettingsScope scope, const QString& keyName)
{
    const auto settings = OpenSettings(scope, keyName);
#ifdef Q_OS_WIN
    // Native settings on Windows live in the registry, where there is no file to look for, so a
    // key counts as existing once it holds a value.
    if (SettingsOverrideDir().isEmpty())
        return !settings->allKeys().isEmpty();
#endif
    return QFileInfo::exists(settings->fileName());
}
