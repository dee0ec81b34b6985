#include "SerialChannel.h"
#include "TestSupport.h"

#include <gtest/gtest.h>
#include <QCoreApplication>
#include <QDeadlineTimer>

#include <fcntl.h>
#include <poll.h>
#include <termios.h>
#include <unistd.h>

namespace {

// The far end of a pseudo-terminal, read by the test itself.
class PtyFarEnd
{
public:
    PtyFarEnd()
    {
        m_fd = ::posix_openpt(O_RDWR | O_NOCTTY | O_NONBLOCK);
        if (m_fd >= 0 && ::grantpt(m_fd) == 0 && ::unlockpt(m_fd) == 0)
            device = QString::fromLocal8Bit(::ptsname(m_fd));
    }
    ~PtyFarEnd()
    {
        if (m_fd >= 0)
            ::close(m_fd);
    }
    // Reads what arrives until `count` bytes are there or two seconds passed,
    // letting the channel's event loop run between reads.
    QByteArray readUntil(qsizetype count)
    {
        QByteArray got;
        const QDeadlineTimer deadline(2000);
        while (got.size() < count && !deadline.hasExpired()) {
            QCoreApplication::processEvents();
            char buffer[4096];
            const ssize_t n = ::read(m_fd, buffer, sizeof buffer);
            if (n > 0)
                got.append(buffer, n);
            else
                ::usleep(1000);
        }
        return got;
    }
    QString device;

private:
    int m_fd = -1;
};

} // namespace

// Commands go straight to the driver, the resync frame of the opening too:
// everything arrives whole, in order, the resync first, with nobody reading
// the far end until the last command was written.
TEST(SerialChannel, theResyncAndTheCommandsArriveInOrder)
{
    EnsureCoreApplication();
    PtyFarEnd far;
    ASSERT_FALSE(far.device.isEmpty());
    SerialChannel channel(far.device);
    bool lost = false;
    QObject::connect(&channel, &Channel::lineLost, [&] { lost = true; });
    QString error;
    ASSERT_TRUE(channel.open(&error)) << error.toStdString();

    QByteArray expected = "#;";
    for (int i = 0; i < 200; ++i) {
        const QByteArray command = "#s " + QByteArray::number(500 + i % 400) + "12345;";
        channel.send(command);
        expected += command;
    }
    EXPECT_EQ(far.readUntil(expected.size()), expected);
    EXPECT_FALSE(lost);
}
