// The line a port choice opens, from the device its caller resolved, and the
// variant of the protocol it speaks.
#include "Ports.h"
#include "FtdiCable.h"
#include "TestSupport.h"

#include <gtest/gtest.h>

TEST(Ports, eachChoiceMakesItsLine)
{
    EnsureCoreApplication();
    UnitSimulator unit;
    const QString simulatedUnit = QStringLiteral("the simulated unit");
    const LinkTransport serial = LinkTransport::Serial;
    struct Case
    {
        int choice;
        QString device;
        UnitSimulator* simulated;
        QString line; // the line's name; empty for none
        LinkTransport transport;
    };
    // The device counts only for port 2 and kPortDevice: it becomes the line's name, and an empty
    // one makes no line. kPortNone makes none even with /dev/ttyS0 and a simulator given, and
    // kPortUsb is named after the cable although a device is passed.
    const Case cases[] = {
        {kPortNone, QStringLiteral("/dev/ttyS0"), &unit, QString(), serial},
        {2, QStringLiteral("/dev/ttyUSB0"), nullptr, QStringLiteral("/dev/ttyUSB0"), serial},
        {2, QString(), nullptr, QString(), serial},
        {kPortDevice, QStringLiteral("/dev/pts/7"), nullptr, QStringLiteral("/dev/pts/7"), serial},
        {kPortDevice, QString(), nullptr, QString(), serial},
        {kPortSimulated, QString(), &unit, simulatedUnit, serial},
        {kPortSimulated, QString(), nullptr, QString(), serial},
        {kPortUsb, QStringLiteral("/dev/ttyS0"), nullptr, kCableDescription, LinkTransport::Usb},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.choice << " " << c.device.toStdString());
        // The factory hands back a null cable, so the USB row checks the name without any cable
        // attached.
        const auto channel = MakePortChannel(c.choice, c.simulated, c.device,
                                             [] { return std::unique_ptr<FtdiCable>(); });
        // A null channel is read as an empty name, which is how the rows without a line are
        // matched.
        EXPECT_EQ(channel ? channel->name() : QString(), c.line);
        EXPECT_EQ(TransportOf(c.choice), c.transport);
    }
}
