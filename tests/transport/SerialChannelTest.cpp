#include "SerialChannel.h"
#include "PseudoTerminal.h"
#include "TestSupport.h"

#include <gtest/gtest.h>
#include <QCoreApplication>
#include <QDeadlineTimer>

namespace {

// Reads what arrives at the near side of the line until `count` bytes are
// there or two seconds passed, letting the channel's event loop run between
// reads.
QByteArray ReadUntil(PseudoTerminal& line, qsizetype count)
{
    QByteArray got;
    const QDeadlineTimer deadline(2000);
    while (got.size() < count && !deadline.hasExpired()) {
        QCoreApplication::processEvents();
        char buffer[4096];
        const qsizetype n = line.read(buffer, sizeof buffer, 1);
        if (n > 0)
            got.append(buffer, n);
    }
    return got;
}

} // namespace

// Commands go straight to the driver, the resync frame of the opening too:
// everything arrives whole, in order, the resync first, with nobody reading
// the other end until the last command was written.
TEST(SerialChannel, theResyncAndTheCommandsArriveInOrder)
{
    EnsureCoreApplication();
    if (!PseudoTerminal::available())
        GTEST_SKIP() << "this system has no pseudo-terminal to stand for the serial line";
    PseudoTerminal line;
    ASSERT_TRUE(line.open());
    SerialChannel channel(line.device());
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
    EXPECT_EQ(ReadUntil(line, expected.size()), expected);
    EXPECT_FALSE(lost);
}
