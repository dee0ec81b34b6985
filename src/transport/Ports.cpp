/*
 * Turns a port choice into the channel that serves it and into the protocol variant it speaks,
 * both by way of PortKindOf.
 */
#include "Ports.h"

#include "SerialChannel.h"
#include "SerialLine.h"
#include "SimulatedChannel.h"
#include "UsbChannel.h"

std::unique_ptr<Channel> MakePortChannel(int portChoice, UnitSimulator* simulated,
                                         const QString& device,
                                         const UsbChannel::CableFactory& makeCable,
                                         const LineTexts& texts)
{
    switch (PortKindOf(portChoice)) {
    case PortKind::Com:
    case PortKind::Device:
        // Null when there is no device path, so the caller must test the result before opening it.
        return device.isEmpty() ? nullptr : std::make_unique<SerialChannel>(device, texts);
    case PortKind::Simulated:
        return simulated ? std::make_unique<SimulatedChannel>(*simulated) : nullptr;
    case PortKind::Usb:
        return std::make_unique<UsbChannel>(makeCable);
    case PortKind::None:
        break;
    }
    return nullptr;
}

LinkTransport TransportOf(int portChoice)
{
    // The simulated unit and no port at all also count as serial.
    return PortKindOf(portChoice) == PortKind::Usb ? LinkTransport::Usb : LinkTransport::Serial;
}

QStringList PresentSerialDevices()
{
    return PresentSerialLines();
}
