/*
 * Keeps three switches in the user's settings, each call opening the store anew under the given
 * key name. Nothing is cached, so a read sees what the last write left. The two switches that
 * default to on share one reader; the other tests for the opposite word.
 */
#include "VerifySetting.h"

#include "SettingsStore.h"

#include <QSettings>

namespace {

const QString kVerifyKey = QStringLiteral("VerifyAfterSending");
const QString kEveryKey = QStringLiteral("VerifyEveryRegister");
const QString kBackupKey = QStringLiteral("BackupBeforeWriting");

// A switch that is on unless the user stored "off".
bool ReadOnUnlessOff(const QString& keyName, const QString& key)
{
    // Compared as text, so a stored bool and the word in a conf file read alike. Anything but
    // "false" counts as on, even "0".
    const QVariant stored = OpenSettings(SettingsScope::User, keyName)->value(key);
    return !stored.isValid() || stored.toString() != QLatin1String("false");
}

} // namespace

bool ReadVerifyAfterSending(const QString& keyName)
{
    // A send nobody checked is the riskier mistake.
    return ReadOnUnlessOff(keyName, kVerifyKey);
}

void WriteVerifyAfterSending(const QString& keyName, bool on)
{
    // The temporary QSettings is destroyed at the end of the statement, which writes the value
    // out.
    OpenSettings(SettingsScope::User, keyName)->setValue(kVerifyKey, on);
}

bool ReadVerifyEveryRegister(const QString& keyName)
{
    // A missing key converts to an empty string and so reads as off.
    return OpenSettings(SettingsScope::User, keyName)->value(kEveryKey).toString() ==
           QLatin1String("true");
}

void WriteVerifyEveryRegister(const QString& keyName, bool on)
{
    OpenSettings(SettingsScope::User, keyName)->setValue(kEveryKey, on);
}

bool ReadBackupBeforeWriting(const QString& keyName)
{
    return ReadOnUnlessOff(keyName, kBackupKey);
}

void WriteBackupBeforeWriting(const QString& keyName, bool on)
{
    OpenSettings(SettingsScope::User, keyName)->setValue(kBackupKey, on);
}
