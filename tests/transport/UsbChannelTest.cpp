// The USB line against a fake cable: the worker thread owns the cable and
// reports through queued signals; failures of the cable end a run with the
// session's texts.
#include "UsbChannel.h"
#include "SendSession.h"
#include "SessionRunner.h"
#include "TestSupport.h"
#include "UnitSimulator.h"

#include <atomic>
#include <gtest/gtest.h>
#include <mutex>
#include <QCoreApplication>
#include <QEventLoop>
#include <QThread>
#include <QTimer>
#include <utility>

namespace {

// What the fake cable does, shared with the test (the cable itself lives on
// the worker thread, so everything here is guarded).
struct CableScript
{
    std::mutex mutex;
    bool present = true;
    int failWriteAt = -1;   // the n-th write fails
    int failReadAfter = -1; // reads fail after n commands
    int silentAfter = -1;   // the unit answers n commands
    std::atomic<bool> closed = false;
    std::atomic<int> openThread = 0;
    std::vector<QByteArray> written;
    QByteArray pending;
    QByteArray waiting;  // left in the cable by an earlier exchange
    QByteArray inFlight; // replies of that exchange that arrive after the purge
    char eventCharacter = 0;
    UnitSimulator unit{[] {
        UnitConfig config;
        config.motorNr = 150;
        return config;
    }()};
    int commands = 0;
};

class FakeCable : public FtdiCable
{
public:
    explicit FakeCable(CableScript& script) : m_s(script) {}
    bool open(const QString& description, QString* error) override
    {
        std::lock_guard lock(m_s.mutex);
        m_s.openThread = 1;
        if (!m_s.present || description != kCableDescription) {
            *error = QStringLiteral("no cable");
            return false;
        }
        m_s.pending += m_s.waiting;
        return true;
    }
    bool write(const QByteArray& bytes) override
    {
        std::lock_guard lock(m_s.mutex);
        m_s.written.push_back(bytes);
        if (int(m_s.written.size()) == m_s.failWriteAt)
            return false;
        if (bytes == "#" || bytes == ";")
            return true;
        ++m_s.commands;
        if (m_s.silentAfter >= 0 && m_s.commands > m_s.silentAfter)
            return true;
        if (auto reply = m_s.unit.respond(bytes))
            m_s.pending += *reply;
        return true;
    }
    int read(char* buffer, int max) override
    {
        std::lock_guard lock(m_s.mutex);
        if (m_s.failReadAfter >= 0 && m_s.commands > m_s.failReadAfter)
            return -1;
        // A reply trickles in a byte or two at a time, as USB packets do.
        const int n = std::min<int>({max, int(m_s.pending.size()), 2});
        std::memcpy(buffer, m_s.pending.constData(), std::size_t(n));
        m_s.pending.remove(0, n);
        return n;
    }
    void purge() override
    {
        std::lock_guard lock(m_s.mutex);
        m_s.pending = std::exchange(m_s.inFlight, QByteArray());
    }
    bool setEventCharacter(char c) override
    {
        std::lock_guard lock(m_s.mutex);
        m_s.eventCharacter = c;
        return true;
    }
    void close() override { m_s.closed = true; }

private:
    CableScript& m_s;
};

class UsbChannelTest : public ::testing::Test
{
protected:
    static void SetUpTestSuite() { EnsureCoreApplication(); }

    UsbChannel::CableFactory factory()
    {
        return [this] { return std::make_unique<FakeCable>(script); };
    }

    // A one-curve send over the fake cable; the failure it ended with.
    LinkFailure send(int timeoutMs = 300)
    {
        EngineCatalogue catalogue;
        Project project;
        project.motornr = 150;
        project.curve_count = 1;
        project.expert.tooth_angle = 35;
        for (IgnitionCurve& curve : project.curves)
            curve.reset(QStringLiteral("none"));
        SendSession session(project, catalogue, 7, LinkTransport::Usb, 0);
        UsbChannel line(factory());
        SessionRunner runner(line, session, timeoutMs);
        LinkFailure result = LinkFailure::CannotOpen;
        QEventLoop loop;
        QObject::connect(&runner, &SessionRunner::finished,
                         [&](LinkFailure failure, const QString&) {
                             result = failure;
                             loop.quit();
                         });
        QTimer::singleShot(20000, &loop, &QEventLoop::quit);
        QString error;
        if (!runner.start(&error))
            return LinkFailure::CannotOpen;
        loop.exec();
        done = session.outcome() == SendSession::Outcome::Done;
        return result;
    }

    CableScript script;
    bool done = false;
};

} // namespace

TEST_F(UsbChannelTest, aWholeSendGoesThroughTheWorkerThread)
{
    EXPECT_EQ(send(), LinkFailure::None);
    EXPECT_TRUE(done);
    std::lock_guard lock(script.mutex);
    ASSERT_GE(script.written.size(), 3u);
    // The resync frame goes out as two writes.
    EXPECT_EQ(script.written[0], QByteArray("#"));
    EXPECT_EQ(script.written[1], QByteArray(";"));
    EXPECT_EQ(script.written[2], QByteArray("#l 100;"));
    EXPECT_EQ(script.commands, 5 + 18 + 4 + 310);
    EXPECT_TRUE(script.closed);
}

TEST_F(UsbChannelTest, repliesOfAnEarlierExchangeNeverReachTheSession)
{
    ASSERT_EQ(send(), LinkFailure::None);
    const std::vector<QByteArray> clean = script.written;
    script.~CableScript();
    new (&script) CableScript;
    // Engine 120 answering first would make the send refuse "wrong engine".
    script.waiting = "#0078;#0002;";
    script.inFlight = "#0078;#00";
    EXPECT_EQ(send(), LinkFailure::None);
    EXPECT_TRUE(done);
    std::lock_guard lock(script.mutex);
    EXPECT_EQ(script.written, clean);
    EXPECT_EQ(script.eventCharacter, ';');
}

TEST_F(UsbChannelTest, failuresOfTheCableEndTheRunWithTheirKind)
{
    struct Case
    {
        const char* what;
        std::function<void(CableScript&)> set;
        LinkFailure failure;
    };
    const Case cases[] = {
        {"no cable", [](CableScript& s) { s.present = false; }, LinkFailure::CannotOpen},
        {"resync not written", [](CableScript& s) { s.failWriteAt = 2; }, LinkFailure::CannotOpen},
        {"a command not written", [](CableScript& s) { s.failWriteAt = 40; },
         LinkFailure::WriteFailed},
        {"a unit that falls silent", [](CableScript& s) { s.silentAfter = 30; },
         LinkFailure::NoAnswer},
        {"a cable that stops working", [](CableScript& s) { s.failReadAfter = 20; },
         LinkFailure::LineLost},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        script.~CableScript();
        new (&script) CableScript;
        c.set(script);
        EXPECT_EQ(send(), c.failure);
        EXPECT_FALSE(done);
    }
}

TEST(LinkFailureText, tellsEachFailureInTheSessionsWords)
{
    EXPECT_EQ(
        LinkFailureText(SessionKind::Send, LinkTransport::Usb, LinkFailure::CannotOpen, {}, 0),
        QStringLiteral("No USB Interface Connected!"));
    // A cable this user may not open: how to get it, in the window's language.
    EXPECT_EQ(LinkFailureText(SessionKind::Send, LinkTransport::Usb, LinkFailure::CannotOpen,
                              kCableNoPermission, 2, LineTextsFor(2)),
              LinkFailureText(SessionKind::Send, LinkTransport::Usb, LinkFailure::CannotOpen, {}, 2) +
                  QLatin1Char('\n') + LineTextsFor(2).usbNoPermission);
    EXPECT_TRUE(LineTextsFor(2).usbNoPermission.contains(QStringLiteral("udev")));
    EXPECT_EQ(
        LinkFailureText(SessionKind::ReadBack, LinkTransport::Usb, LinkFailure::WriteFailed, {}, 0),
        QStringLiteral(
            "An error occured,\nplease replug\nthe USB-interface.\n\nError code: WR0002"));
    EXPECT_EQ(
        LinkFailureText(SessionKind::Settings, LinkTransport::Usb, LinkFailure::NoAnswer, {}, 1),
        QStringLiteral("Check de verbinding\nvan de USB interface\nen probeer opnieuw."));
    EXPECT_EQ(LinkFailureText(SessionKind::Send, LinkTransport::Serial, LinkFailure::CannotOpen,
                              QStringLiteral("The port /dev/ttyS9 could not be opened: busy."), 0),
              QStringLiteral("The port /dev/ttyS9 could not be opened: busy."));
    EXPECT_TRUE(
        LinkFailureText(SessionKind::Send, LinkTransport::Serial, LinkFailure::NoAnswer, {}, 0)
            .contains(QStringLiteral("check the connection of the serial interface")));
    // A serial line's words are English unless the caller gives a language's
    // (the window does; the command-line tool's stay English under --lang).
    EXPECT_TRUE(
        LinkFailureText(SessionKind::Send, LinkTransport::Serial, LinkFailure::NoAnswer, {}, 2)
            .contains(QStringLiteral("check the connection of the serial interface")));
    EXPECT_EQ(LinkFailureText(SessionKind::Send, LinkTransport::Serial, LinkFailure::LineLost,
                              QStringLiteral("Das Gerät /dev/ttyUSB0 ist nicht mehr vorhanden."), 2,
                              LineTextsFor(2)),
              QStringLiteral("Das Gerät /dev/ttyUSB0 ist nicht mehr vorhanden.\nDer CDI antwortet "
                             "nicht. Überprüfen Sie bitte die Verbindung der seriellen "
                             "Schnittstelle und versuchen Sie es noch einmal."));
}
