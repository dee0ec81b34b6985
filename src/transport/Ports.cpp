#include "Ports.h"

#include "InstallationSettings.h"
#include "NumberSettings.h"
#include "SerialChannel.h"
#include "SimulatedChannel.h"
#include "UsbChannel.h"

#include <QSerialPortInfo>

QString ComPortDevice(const QString& keyName, int number, QStringList* ignored)
{
    const auto settings = OpenSettings(SettingsScope::Machine, keyName);
#ifdef Q_OS_WIN
    const QString fallback = QStringLiteral("COM%1").arg(number);
#else
    const QString fallback = QStringLiteral("/dev/ttyS%1").arg(number - 1);
#endif
    const QString key = QStringLiteral("Ports/COM%1").arg(number);
    const QString device = settings->value(key).toString().trimmed();
    if (!device.isEmpty())
        return device;
    if (ignored && settings->contains(key))
        *ignored << IgnoredSettingText(key, settings->value(key), QStringLiteral("a device"),
                                       fallback);
    return fallback;
}

std::unique_ptr<Channel> MakePortChannel(int portChoice, const QString& keyName,
                                         UnitSimulator* simulated, const QString& device,
                                         const UsbChannel::CableFactory& makeCable,
                                         const LineTexts& texts)
{
    if (portChoice >= 1 && portChoice <= 4)
        return std::make_unique<SerialChannel>(ComPortDevice(keyName, portChoice), texts);
    if (portChoice == kPortSimulated)
        return simulated ? std::make_unique<SimulatedChannel>(*simulated) : nullptr;
    if (portChoice == kPortDevice)
        return device.isEmpty() ? nullptr : std::make_unique<SerialChannel>(device, texts);
    if (portChoice > 8)
        return std::make_unique<UsbChannel>(makeCable);
    return nullptr;
}

LinkTransport TransportOf(int portChoice)
{
    const bool usb = portChoice > 8 && portChoice != kPortSimulated && portChoice != kPortDevice;
    return usb ? LinkTransport::Usb : LinkTransport::Serial;
}

QStringList PresentSerialDevices()
{
    QStringList devices;
    for (const QSerialPortInfo& port : QSerialPortInfo::availablePorts())
        devices << port.systemLocation();
    devices.sort();
    return devices;
}
