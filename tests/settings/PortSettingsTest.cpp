// Which serial device a port choice opens: a COM port's is the machine's
// setting, a blank one named and the default used; a device path is taken as
// given; the other choices open no serial device.
#include "PortSettings.h"
#include "PortChoice.h"
#include "SerialLine.h"
#include "TestSupport.h"

#include <gtest/gtest.h>
#include <QTemporaryDir>

TEST(PortSettings, eachChoiceOpensItsDevice)
{
    struct Case
    {
        const char* machine; // the [Ports] lines of the machine's settings
        int choice;
        QString device;
        bool told;
    };
    const Case cases[] = {
        // The system's own device for a COM port without a setting.
        {"", 1, DefaultComPortDevice(1), false},
        {"", 4, DefaultComPortDevice(4), false},
        {"COM2=/dev/ttyUSB0\n", 2, QStringLiteral("/dev/ttyUSB0"), false},
        {"COM2= /dev/ttyUSB0 \n", 2, QStringLiteral("/dev/ttyUSB0"), false},
        {"COM2=/dev/ttyUSB0\n", 3, DefaultComPortDevice(3), false},
        {"COM2=\n", 2, DefaultComPortDevice(2), true},
        {"COM2=\"  \"\n", 2, DefaultComPortDevice(2), true},
        {"COM1=/dev/ttyUSB0\n", kPortDevice, QStringLiteral("/dev/pts/7"), false},
        {"COM1=/dev/ttyUSB0\n", kPortUsb, QString(), false},
        {"COM1=/dev/ttyUSB0\n", kPortSimulated, QString(), false},
        {"COM1=/dev/ttyUSB0\n", kPortNone, QString(), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.machine << " choice " << c.choice);
        // A folder per case: settings files of the same size written within
        // a second can look unchanged to QSettings' cache.
        QTemporaryDir dir;
        qputenv("QUORVEL_SETTINGS_DIR", dir.path().toLocal8Bit());
        WriteFile(dir.filePath(QStringLiteral("machine/quorvel.conf")),
                  QByteArray("[Ports]\n") + c.machine);
        QStringList ignored;
        EXPECT_EQ(PortChoiceDevice(c.choice, QStringLiteral("/dev/pts/7"),
                                   QStringLiteral("quorvel"), &ignored),
                  c.device);
        ASSERT_EQ(ignored.size(), c.told ? 1 : 0);
        if (c.told) {
            EXPECT_TRUE(ignored[0].contains(QStringLiteral("Ports/COM2")));
        }
    }
    qunsetenv("QUORVEL_SETTINGS_DIR");
}
