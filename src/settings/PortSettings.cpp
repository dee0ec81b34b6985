/*
 * Finds the serial device behind a port choice. COM ports go through the machine-wide settings
 * with a default to fall back on, device choices keep their given path, and the remaining kinds
 * yield an empty string.
 */
#include "PortSettings.h"

#include "SettingsStore.h"
#include "NumberSettings.h"
#include "PortChoice.h"
#include "SerialLine.h"

QString ComPortDevice(const QString& keyName, int number, QStringList* ignored)
{
    const auto settings = OpenSettings(SettingsScope::Machine, keyName);
    const QString fallback = DefaultComPortDevice(number);
    // Number 3 reads "Ports/COM3", the entry COM3 in the group Ports.
    const QString key = QStringLiteral("Ports/COM%1").arg(number);
    const QString device = settings->value(key).toString().trimmed();
    if (!device.isEmpty())
        return device;
    // A device was not found by now, so an existing key means a blank value; a missing key is not
    // reported. The list may be null.
    if (ignored && settings->contains(key))
        *ignored << IgnoredSettingText(key, settings->value(key), QStringLiteral("a device"),
                                       fallback);
    return fallback;
}

QString PortChoiceDevice(int portChoice, const QString& devicePath, const QString& keyName,
                         QStringList* ignored)
{
    switch (PortKindOf(portChoice)) {
    case PortKind::Com:
        return ComPortDevice(keyName, ComPortNumber(portChoice), ignored);
    case PortKind::Device:
        return devicePath;
    case PortKind::None:
    case PortKind::Usb:
    case PortKind::Simulated:
        break;
    }
    return QString();
}
