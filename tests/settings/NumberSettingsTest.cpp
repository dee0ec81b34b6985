// A hand-edited setting the program cannot use falls back to its default
// and is named once, never read as 0 or as whatever its first digits say.
#include "NumberSettings.h"
#include "InstallationSettings.h"
#include "TestSupport.h"

#include <gtest/gtest.h>
#include <QTemporaryDir>

namespace {

class NumberSettingsTest : public ::testing::Test
{
protected:
    void SetUp() override { qputenv("QUORVEL_SETTINGS_DIR", dir.path().toLocal8Bit()); }
    void TearDown() override { qunsetenv("QUORVEL_SETTINGS_DIR"); }
    // The values need their own closing newline; none is added here.
    void writeUser(const QByteArray& values)
    {
        WriteFile(dir.filePath(QStringLiteral("user/quorvel.conf")), "[General]\n" + values);
    }

    QTemporaryDir dir;
    RecordingSink sink;
};

} // namespace

TEST_F(NumberSettingsTest, anUnusableReplyTimeOutIsTheDefaultAndIsNamedOnce)
{
    struct Case
    {
        QByteArray stored; // the line in the user's settings
        int ms;
        bool told;
    };
    // A missing line takes the default silently, while an empty one is told. Blanks around a
    // number are allowed, but 25ms is refused whole, not read as 25. 5 and 600001 are numbers
    // outside the accepted range, and the last row does not even fit a 32-bit integer.
    const Case cases[] = {
        {"", 1000, false},
        {"LinkReplyTimeout=2500", 2500, false},
        {"LinkReplyTimeout= 40 ", 40, false},
        {"LinkReplyTimeout=", 1000, true},
        {"LinkReplyTimeout=abc", 1000, true},
        {"LinkReplyTimeout=25ms", 1000, true},
        {"LinkReplyTimeout=-500", 1000, true},
        {"LinkReplyTimeout=5", 1000, true},
        {"LinkReplyTimeout=600001", 1000, true},
        {"LinkReplyTimeout=99999999999999", 1000, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored.constData());
        // A folder per case: settings files of the same size written within
        // a second can look unchanged to QSettings' cache.
        QTemporaryDir caseDir;
        // Takes the place of the folder set in SetUp() for this round; caseDir must live until the
        // reading is done, as its destructor deletes the files.
        qputenv("QUORVEL_SETTINGS_DIR", caseDir.path().toLocal8Bit());
        WriteFile(caseDir.filePath(QStringLiteral("user/quorvel.conf")),
                  "[General]\n" + c.stored + '\n');
        // The sink belongs to the fixture and outlives the round, so earlier messages would spoil
        // the count below.
        sink.clear();
        EXPECT_EQ(ReadReplyTimeoutMs(QStringLiteral("quorvel"), sink), c.ms);
        ASSERT_EQ(sink.messages.size(), c.told ? 1u : 0u);
        if (c.told) {
            EXPECT_TRUE(sink.messages[0].text.contains(QStringLiteral("LinkReplyTimeout")));
            // Besides the setting, the message has to give the value that takes its place.
            EXPECT_TRUE(sink.messages[0].text.contains(QStringLiteral("1000 is used")));
        }
    }
}

TEST_F(NumberSettingsTest, startUpNamesEveryIgnoredValueInOneMessage)
{
    // All four required values are present, so only ApplicationTest can be told from this file.
    WriteFile(dir.filePath(QStringLiteral("machine/quorvel.conf")),
              "[General]\nApplicationDocs=/d/\nApplicationPath=/p/\nApplicationName=Q\n"
              "ApplicationVersion=1\nApplicationTest=yes\n");
    writeUser("ApplicationLang=de\n");
    // The two bad values come from different files, yet they are gathered and told together, the
    // machine's before the user's.
    const StartupSettings s = ReadStartupSettings(QStringLiteral("quorvel"), QString(), sink);
    EXPECT_FALSE(s.installation.testMode);
    EXPECT_EQ(s.language, 0);
    // An unusable value is replaced and start-up goes on, whereas a missing language in an
    // existing user key ends the program.
    EXPECT_FALSE(s.endRequested);
    ASSERT_EQ(sink.messages.size(), 1u);
    EXPECT_EQ(sink.messages[0].text,
              QStringLiteral("Settings ignored: ApplicationTest \"yes\" is not a whole number; 0 "
                             "is used; ApplicationLang \"de\" is not a language from 0 to 4; "
                             "English is used."));
}

// The window tells what start-up ignored in the user's language; the
// command-line tool, reading the same settings, keeps to English.
TEST_F(NumberSettingsTest, startUpTellsIgnoredValuesInTheWordsAskedFor)
{
    // 99 is a whole number but above 20, so the message has to give the range as well.
    WriteFile(dir.filePath(QStringLiteral("machine/quorvel.conf")),
              "[General]\nApplicationDocs=/d/\nApplicationPath=/p/\nApplicationName=Q\n"
              "ApplicationVersion=1\nFirstPort=99\n");
    // Language 2 is German, which the second row expects; the first must stay English in spite of
    // it.
    writeUser("ApplicationLang=2\n");
    struct Case
    {
        StartupWords words;
        const char* told;
    };
    const Case cases[] = {
        {StartupWords::English, "Settings ignored: FirstPort \"99\" is not a whole number from 0 "
                                "to 20; 0 is used."},
        {StartupWords::UsersLanguage, "Ignorierte Einstellungen: FirstPort \"99\" ist keine ganze "
                                      "Zahl von 0 bis 20; 0 wird verwendet."},
    };
    for (const Case& c : cases) {
        // Both rounds read the same unchanged files, so no new folder is needed, only an empty
        // sink.
        sink.clear();
        const StartupSettings s = ReadStartupSettings(QStringLiteral("quorvel"), QString(), sink,
                                                      UserSettings::ReadOnly, c.words);
        // The choice of words affects the message alone: the language read is 2 and the port 0 in
        // both rounds.
        EXPECT_EQ(s.language, 2);
        EXPECT_EQ(s.installation.firstPort, 0);
        ASSERT_EQ(sink.messages.size(), 1u);
        EXPECT_EQ(sink.messages[0].text, QString::fromUtf8(c.told));
    }
}

// How an ignored setting is named, in every language: each text there, naming
// every value the English one names.
TEST(IgnoredTexts, everyLanguageNamesWhatTheEnglishNames)
{
    // Pointers to members let one loop visit the texts by index. A text added to IgnoredTexts is
    // checked only once it is listed here too.
    const QString IgnoredTexts::*const fields[] = {
        &IgnoredTexts::told, &IgnoredTexts::setting, &IgnoredTexts::wholeNumber,
        &IgnoredTexts::wholeNumberFrom, &IgnoredTexts::andMore};
    // Starts at 1 because language 0, English, is the measure for the other four.
    for (int language = 1; language < 5; ++language) {
        for (std::size_t i = 0; i < std::size(fields); ++i) {
            // Names the language and the field, as the same two checks run for 4 languages times 5
            // texts.
            SCOPED_TRACE(std::to_string(language) + " field " + std::to_string(i));
            const QString& own = IgnoredTextsFor(language).*fields[i];
            EXPECT_FALSE(own.isEmpty());
            // A translation that lost a placeholder would silently leave out a value, such as the
            // rejected text, and still pass the check for emptiness.
            EXPECT_EQ(Placeholders(own), Placeholders(IgnoredTextsFor(0).*fields[i]));
        }
    }
}
