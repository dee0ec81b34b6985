// The cable through the maker's D2XX library, loaded at run time: without
// the library the user is told so in the window's language and pointed at
// the COM ports; with it (a stand-in the tests build) the program makes the
// library's calls that set the line up, drive it and let it go.
#include "FtdiCable.h"
#include "Languages.h"
#include "SessionTexts.h"
#include "TestSupport.h"
#include "UsbChannel.h"
#include "WindowTexts.h"

#include <gtest/gtest.h>
#include <QLibrary>
#include <QStringList>

namespace {

QStringList Calls(std::initializer_list<const char*> calls)
{
    QStringList list;
    for (const char* call : calls)
        list << QString::fromLatin1(call);
    return list;
}

QString Plain(QString menu)
{
    return menu.remove(QLatin1Char('&'));
}

TEST(D2xxCable, aMissingLibraryIsToldInTheWindowsLanguageWithTheComPorts)
{
    const auto cable = MakeD2xxCable(QStringLiteral("no-such-ftd2xx"));
    QString error;
    EXPECT_FALSE(cable->open(kCableDescription, &error));
    EXPECT_TRUE(cable->libraryMissing());
    EXPECT_TRUE(error.contains(QLatin1String("no-such-ftd2xx"))) << error.toStdString();

    EnsureCoreApplication();
    UsbChannel channel([] { return MakeD2xxCable(QStringLiteral("no-such-ftd2xx")); });
    EXPECT_FALSE(channel.open(&error));
    EXPECT_EQ(channel.openFailure(), LinkFailure::NoCableDriver);
    for (int language = 0; language < kLanguageCount; ++language) {
        const QString text =
            LinkFailureText(SessionKind::Send, LinkTransport::Usb, LinkFailure::NoCableDriver,
                            error, language, LineTextsFor(language));
        const MenuTexts& menus = MenuTextsFor(language);
        const QString ports =
            Plain(menus.optionsMenu) + QStringLiteral(" > ") + Plain(menus.portsMenu);
        EXPECT_TRUE(text.contains(QLatin1String("ftd2xx.dll"))) << text.toStdString();
        EXPECT_TRUE(text.contains(ports))
            << text.toStdString() << " names not " << ports.toStdString();
    }
}

// The stand-in's log of the calls made on it since the last reset.
class FakeLibrary
{
public:
    FakeLibrary() : m_library(QStringLiteral(QUORVEL_FAKE_D2XX))
    {
        m_log = reinterpret_cast<const char* (*)()>(m_library.resolve("FakeD2xx_Log"));
        m_reset = reinterpret_cast<void (*)()>(m_library.resolve("FakeD2xx_Reset"));
        m_queue = reinterpret_cast<void (*)(const char*)>(m_library.resolve("FakeD2xx_Queue"));
    }
    bool loaded() const { return m_log && m_reset && m_queue; }
    QString errorString() const { return m_library.errorString(); }
    // The calls since the last one, one a line.
    QStringList calls()
    {
        const QStringList lines =
            QString::fromLatin1(m_log()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        m_reset();
        return lines;
    }
    void queue(const char* bytes) { m_queue(bytes); }

private:
    QLibrary m_library;
    const char* (*m_log)() = nullptr;
    void (*m_reset)() = nullptr;
    void (*m_queue)(const char*) = nullptr;
};

TEST(D2xxCable, theLineIsSetUpDrivenAndLetGoByTheLibrarysCalls)
{
    FakeLibrary fake;
    ASSERT_TRUE(fake.loaded()) << fake.errorString().toStdString();
    fake.calls();
    const auto cable = MakeD2xxCable(QStringLiteral(QUORVEL_FAKE_D2XX));
    QString error;
    ASSERT_TRUE(cable->open(kCableDescription, &error)) << error.toStdString();
    // 19200 baud, 8 data bits, one stop bit, no parity, no flow control, DTR on, buffers emptied.
    EXPECT_EQ(fake.calls(),
              Calls({"OpenEx USB <-> Serial 2", "SetBaudRate 19200", "SetDataCharacteristics 8 0 0",
                     "SetFlowControl 0", "SetTimeouts 5 1000", "SetDtr", "SetLatencyTimer 2",
                     "Purge 3"}));

    EXPECT_TRUE(cable->setEventCharacter(';'));
    EXPECT_TRUE(cable->write(QByteArrayLiteral("#;")));
    EXPECT_EQ(fake.calls(), Calls({"SetChars 59 1 0 0", "Write #;"}));

    struct Case
    {
        const char* waiting;
        int max;
        QByteArray read;
        const char* call;
    };
    const Case reads[] = {
        {"", 64, "", "Read 1"},         // nothing waiting: one byte for the short time-out
        {"a10;", 64, "a10;", "Read 4"}, // what waits, in one call
        {"b200;", 3, "b20", "Read 3"},  // no more than asked for
    };
    for (const Case& c : reads) {
        fake.queue(c.waiting);
        char buffer[64] = {};
        const int n = cable->read(buffer, c.max);
        EXPECT_EQ(QByteArray(buffer, std::max(n, 0)), c.read) << c.waiting;
        EXPECT_EQ(fake.calls(), Calls({c.call})) << c.waiting;
        cable->purge();
        fake.calls();
    }

    cable->close();
    EXPECT_EQ(fake.calls(), Calls({"ClrDtr", "Close"}));
    EXPECT_EQ(cable->read(nullptr, 1), -1);
    EXPECT_FALSE(cable->write(QByteArrayLiteral("x")));
}

TEST(D2xxCable, aCableOfAnotherDescriptionIsNoCableAtAll)
{
    FakeLibrary fake;
    ASSERT_TRUE(fake.loaded()) << fake.errorString().toStdString();
    const auto cable = MakeD2xxCable(QStringLiteral(QUORVEL_FAKE_D2XX));
    QString error;
    EXPECT_FALSE(cable->open(QStringLiteral("Another cable"), &error));
    EXPECT_FALSE(cable->libraryMissing());
    EXPECT_TRUE(error.contains(QLatin1String("Another cable"))) << error.toStdString();
}

} // namespace
