// Which serial device a port choice opens: a COM port's is the machine's
// setting, a blank one named and the default used; a device path is taken as
// given; the other choices open no serial device.
#include "PortSettings.h"
#include "PortChoice.h"
#include "TestSupport.h"

#include <gtest/gtest.h>
#include <QTemporaryDir>

TEST(PortSettings, eachChoiceOpensItsDevice)
{
    struct Case
    {
        const char* machine; // the [Ports] lines of the machine's settings
        int choice;
        const char* device;
        bool told;
    };
    const Case cases[] = {
        {"", 1, "/dev/ttyS0", false},
        {"", 4, "/dev/ttyS3", false},
        {"COM2=/dev/ttyUSB0\n", 2, "/dev/ttyUSB0", false},
        {"COM2= /dev/ttyUSB0 \n", 2, "/dev/ttyUSB0", false},
        {"COM2=/dev/ttyUSB0\n", 3, "/dev/ttyS2", false},
        {"COM2=\n", 2, "/dev/ttyS1", true},
        {"COM2=\"  \"\n", 2, "/dev/ttyS1", true},
        {"COM1=/dev/ttyUSB0\n", kPortDevice, "/dev/pts/7", false},
        {"COM1=/dev/ttyUSB0\n", kPortUsb, "", false},
        {"COM1=/dev/ttyUSB0\n", kPortSimulated, "", false},
        {"COM1=/dev/ttyUSB0\n", kPortNone, "", false},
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
                  QString::fromLatin1(c.device));
        ASSERT_EQ(ignored.size(), c.told ? 1 : 0);
        if (c.told) {
            EXPECT_TRUE(ignored[0].contains(QStringLiteral("Ports/COM2")));
        }
    }
    qunsetenv("QUORVEL_SETTINGS_DIR");
}
