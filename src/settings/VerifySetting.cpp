#include "VerifySetting.h"

#include "InstallationSettings.h"

#include <QSettings>

namespace {

const QString kVerifyKey = QStringLiteral("VerifyAfterSending");
const QString kEveryKey = QStringLiteral("VerifyEveryRegister");

} // namespace

bool ReadVerifyAfterSending(const QString& keyName)
{
    // Anything but a stored "off" keeps the check on: a send nobody checked
    // is the riskier mistake.
    const QVariant stored = OpenSettings(SettingsScope::User, keyName)->value(kVerifyKey);
    return !stored.isValid() || stored.toString() != QLatin1String("false");
}

void WriteVerifyAfterSending(const QString& keyName, bool on)
{
    OpenSettings(SettingsScope::User, keyName)->setValue(kVerifyKey, on);
}

bool ReadVerifyEveryRegister(const QString& keyName)
{
    return OpenSettings(SettingsScope::User, keyName)->value(kEveryKey).toString() ==
           QLatin1String("true");
}

void WriteVerifyEveryRegister(const QString& keyName, bool on)
{
    OpenSettings(SettingsScope::User, keyName)->setValue(kEveryKey, on);
}
