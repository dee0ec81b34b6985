#pragma once

#include "Channel.h"
#include "LinkSession.h"
#include "PortChoice.h"
#include "SessionTexts.h"
#include "UnitSimulator.h"
#include "UsbChannel.h"

#include <memory>

// The device a COMn stands for on this machine: the machine-wide setting
// Ports/COMn of the key, else the platform's default. A blank setting names
// no device: the default stands, and the setting is added to `ignored`.
QString ComPortDevice(const QString& keyName, int number, QStringList* ignored = nullptr);

// The line of a port choice; the simulated unit is the caller's (it keeps
// what is written to it), `device` the path for kPortDevice, `makeCable` what
// stands for the USB cable (tests give a fake one), `texts` a serial line's
// words. Nothing for no port.
std::unique_ptr<Channel>
MakePortChannel(int portChoice, const QString& keyName, UnitSimulator* simulated,
                const QString& device = QString(),
                const UsbChannel::CableFactory& makeCable = MakeLibFtdiCable,
                const LineTexts& texts = LineTextsFor(0));

// The serial devices present on this machine, by path.
QStringList PresentSerialDevices();

// The variant of the protocol a port choice speaks.
LinkTransport TransportOf(int portChoice);
