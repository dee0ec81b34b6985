#pragma once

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

// Whether the key exists at all (a missing key is not the same as a key
// without values: it means the program was never installed).
bool SettingsKeyExists(SettingsScope scope, const QString& keyName);
std::unique_ptr<QSettings> OpenSettings(SettingsScope scope, const QString& keyName);
