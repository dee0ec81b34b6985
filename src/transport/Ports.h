#pragma once

#include "Channel.h"
#include "LinkSession.h"
#include "PortChoice.h"
#include "SessionTexts.h"
#include "UnitSimulator.h"
#include "UsbChannel.h"

#include <memory>

// The line of a port choice; the simulated unit is the caller's (it keeps
// what is written to it), `device` the serial device of a COM port's or a
// device path's choice (the caller resolves which one a COMn is), `makeCable`
// what stands for the USB cable (tests give a fake one), `texts` a serial
// line's words. Nothing for no port, nor for a serial choice without device.
std::unique_ptr<Channel> MakePortChannel(int portChoice, UnitSimulator* simulated,
                                         const QString& device = QString(),
                                         const UsbChannel::CableFactory& makeCable = MakeUsbCable,
                                         const LineTexts& texts = LineTextsFor(0));

// The serial devices present on this machine, by path.
QStringList PresentSerialDevices();

// The variant of the protocol a port choice speaks.
LinkTransport TransportOf(int portChoice);
