/*
 * Keeps one yes-or-no choice per user. Only the exact text "true" reads as shown, so a missing or
 * different value means hidden. The write reaches the store when the temporary settings object is
 * destroyed.
 */
#include "PanelSetting.h"

#include "SettingsStore.h"

#include <QSettings>

namespace {

const QString kPointsTableKey = QStringLiteral("PointsTableShown");

} // namespace

bool ReadPointsTableShown(const QString& keyName)
{
    return OpenSettings(SettingsScope::User, keyName)->value(kPointsTableKey).toString() ==
           QLatin1String("true");
}

void WritePointsTableShown(const QString& keyName, bool shown)
{
    OpenSettings(SettingsScope::User, keyName)->setValue(kPointsTableKey, shown);
}
