/*
 * Feeds settings text through start-up reading and checks what comes out: the StartupSettings
 * values, the request to end, and the messages told. The fixture builds a temporary folder tree,
 * points QUORVEL_SETTINGS_DIR into it and writes the machine's and the user's files; read() then
 * passes them to ReadStartupSettings, whose messages gather in the shared sink. Files must
 * therefore be written before read(), and tables that read several times switch folders between
 * rows. Executable names, native storage, home expansion and the documents folders are checked by
 * direct calls.
 */
#include "InstallationSettings.h"
#include "TestSupport.h"

#include <gtest/gtest.h>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

namespace {

const QString kUrl = QStringLiteral("https://maker.example/update");
// Must agree with the quorvel.conf names in machineFile() and userFile(), since reading by this
// key has to find the files written there.
const QString kKey = QStringLiteral("quorvel");

// Builds just the part that the missing-value messages share. What follows differs (a space and
// kUrl, or a colon and the fallback text), so the callers append it.
QString Reinstall(const char* what)
{
    return QString::fromLatin1(what) +
           QStringLiteral(" Register Keys not found!\n\nPlease reinstall the program or download "
                          "an update from");
}

// Points QUORVEL_SETTINGS_DIR at a temporary folder for the test's lifetime.
class InstallationSettingsTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        useSettingsFolder(QStringLiteral("settings"));
        // Lies beside the settings folder, not in it, so the fallback text stays in place when a
        // table switches settings folders. The closing slash is part of the value, as file names
        // are appended directly.
        program = dir.filePath(QStringLiteral("program")) + QLatin1Char('/');
        // The file ends in CR LF, while the messages expected below end in a bare line feed, so
        // the carriage return must not reach the user.
        WriteFile(program + QStringLiteral("MF3.mfa"), "www.fallback.example\r\n");
    }
    void TearDown() override { qunsetenv("QUORVEL_SETTINGS_DIR"); }

    // Each case of a table gets settings files of its own. Qt keeps a file
    // it has read and reads it again only when its size or time stamp
    // changed: a file rewritten with a value of the same length within the
    // stamp's resolution would read as before.
    void useSettingsFolder(const QString& name)
    {
        settingsFolder = dir.filePath(name);
        qputenv("QUORVEL_SETTINGS_DIR", settingsFolder.toLocal8Bit());
    }
    QString machineFile() const { return settingsFolder + QStringLiteral("/machine/quorvel.conf"); }
    QString userFile() const { return settingsFolder + QStringLiteral("/user/quorvel.conf"); }

    void writeMachine(const QByteArray& values)
    {
        // QSettings keeps keys that have no group under [General] in an INI file; under another
        // heading they would not be found by their plain names.
        WriteFile(machineFile(), "[General]\n" + values);
    }
    void writeUser(const QByteArray& values) { WriteFile(userFile(), "[General]\n" + values); }
    QByteArray fullMachine() const
    {
        // Holds the four values whose absence ends the program, and leaves out the optional
        // ApplicationTest and FirstPort. It ends in a newline so that a test can append a line.
        // The version is quoted because QSettings trims the blanks around an unquoted value.
        return "ApplicationDocs=/docs/\nApplicationPath=" + program.toUtf8() +
               "\nApplicationName=Quorvel\nApplicationVersion=\" 2.1\"\n";
    }
    // Does not empty the sink, so messages of several readings add up unless the test clears it in
    // between.
    StartupSettings read() { return ReadStartupSettings(kKey, kUrl, sink); }

    QTemporaryDir dir;
    QString settingsFolder;
    QString program;
    RecordingSink sink;
};

} // namespace

TEST(KeyNameFromExecutable, dropsTheFolderAndEveryExeSuffix)
{
    struct Case
    {
        const char* path;
        const char* key;
    };
    // Both kinds of slash end a folder, even mixed in one path. The suffix is removed repeatedly,
    // so quorvel.exe.exe gives quorvel, but case counts: Quorvel.EXE keeps its ending.
    const Case cases[] = {
        {"C:\\Program Files\\Norta\\Quorvel.exe", "Quorvel"},
        {"/usr/local/bin/quorvel", "quorvel"},
        {"quorvel.exe.exe", "quorvel"},
        {"/opt/Quorvel.EXE", "Quorvel.EXE"},
        {"C:/mixed\\dir/q.exe", "q"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(KeyNameFromExecutable(QString::fromLatin1(c.path)), QString::fromLatin1(c.key))
            << c.path;
}

TEST_F(InstallationSettingsTest, readsACompleteInstallationSilently)
{
    // Optional values are given here too, so that nothing falls back to a default and an empty
    // sink means a complete reading.
    writeMachine(fullMachine() + "ApplicationTest=1\n");
    writeUser("ApplicationLang=2\n");
    const StartupSettings s = read();
    EXPECT_TRUE(sink.messages.empty());
    EXPECT_FALSE(s.endRequested);
    EXPECT_EQ(s.installation.docsFolder, QStringLiteral("/docs/"));
    EXPECT_EQ(s.installation.programFolder, program);
    EXPECT_EQ(s.installation.applicationName, QStringLiteral("Quorvel"));
    EXPECT_EQ(s.installation.applicationVersion, QStringLiteral(" 2.1"));
    EXPECT_EQ(s.installation.brandFilter, 7);
    EXPECT_TRUE(s.installation.testMode);
    // Both paths are built from the stored folder and the application name: /docs/ and Quorvel
    // give /docs/Quorvel.ini.
    EXPECT_EQ(s.installation.catalogueFile(), program + QStringLiteral("Quorvel.eHmd"));
    EXPECT_EQ(s.installation.standardOptionsFile(), QStringLiteral("/docs/Quorvel.ini"));
    EXPECT_EQ(s.language, 2);
    EXPECT_TRUE(s.applyLanguage);
}

TEST_F(InstallationSettingsTest, testModeIsANonZeroNumber)
{
    struct Case
    {
        QByteArray line;
        bool testMode;
    };
    // A missing line and text that is no number both count as 0; 12 shows that the test is for
    // non-zero, not for 1.
    const Case cases[] = {{"", false},
                          {"ApplicationTest=0\n", false},
                          {"ApplicationTest=1\n", true},
                          {"ApplicationTest=12\n", true},
                          {"ApplicationTest=x\n", false}};
    int n = 0;
    for (const Case& c : cases) {
        // The rows for 0 and 1 make files of equal length, the very case in which a shared folder
        // could return the previous row's value.
        useSettingsFolder(QStringLiteral("case%1").arg(++n));
        writeUser("ApplicationLang=0\n");
        writeMachine(fullMachine() + c.line);
        EXPECT_EQ(read().installation.testMode, c.testMode) << c.line.constData();
    }
}

// The installer may change the machine-wide values between two starts: the
// next reading takes the changed file, even one of the same size.
TEST_F(InstallationSettingsTest, aChangedInstallationIsReadAnew)
{
    writeUser("ApplicationLang=0\n");
    writeMachine(fullMachine() + "ApplicationTest=0\n");
    EXPECT_FALSE(read().installation.testMode);

    writeMachine(fullMachine() + "ApplicationTest=1\n");
    // As a later start finds it: stamped after the first reading, whatever
    // the clock's resolution.
    QFile file(machineFile());
    // QFile needs the file open to set its time, and ReadWrite keeps the contents where WriteOnly
    // alone would truncate them.
    ASSERT_TRUE(file.open(QIODevice::ReadWrite));
    const QDateTime written = file.fileTime(QFileDevice::FileModificationTime);
    // Two seconds exceed a time stamp kept in whole seconds, so the file looks changed although 0
    // became 1 at the same length.
    ASSERT_TRUE(file.setFileTime(written.addSecs(2), QFileDevice::FileModificationTime));
    file.close();
    EXPECT_TRUE(read().installation.testMode);
}

TEST_F(InstallationSettingsTest, theFirstPortIsAPortNumberOrNone)
{
    struct Case
    {
        QByteArray line;
        int firstPort;
    };
    // 1 and 20 lie inside the range and 21 just outside it. Whatever is missing or unusable
    // becomes 0, which stands for no port.
    const Case cases[] = {{"", 0},
                          {"FirstPort=20\n", 20},
                          {"FirstPort=1\n", 1},
                          {"FirstPort=21\n", 0},
                          {"FirstPort=x\n", 0}};
    int n = 0;
    for (const Case& c : cases) {
        useSettingsFolder(QStringLiteral("case%1").arg(++n));
        writeUser("ApplicationLang=0\n");
        writeMachine(fullMachine() + c.line);
        EXPECT_EQ(read().installation.firstPort, c.firstPort) << c.line.constData();
    }
}

TEST_F(InstallationSettingsTest, eachMissingValueIsToldAndEndsTheProgram)
{
    const QString fallback = QStringLiteral(":www.fallback.example\n");
    struct Case
    {
        QByteArray drop;
        QString message;
    };
    // Only the missing documents folder is answered with the address passed in; the name and
    // version rows expect the text from MF3.mfa, which the program folder, still set there, leads
    // to.
    const Case cases[] = {
        {"ApplicationDocs", Reinstall("Doc's") + QLatin1Char(' ') + kUrl},
        // Without the program folder the fallback text is looked for in the current folder.
        {"ApplicationPath", Reinstall("Path's") + QLatin1Char(':')},
        {"ApplicationName", Reinstall("Name's") + fallback},
        {"ApplicationVersion", Reinstall("Version's") + fallback},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.drop.constData());
        useSettingsFolder(QString::fromLatin1(c.drop));
        writeUser("ApplicationLang=0\n");
        QByteArray values;
        // Leaves out the one line under test. The text ends in a newline, so split() yields an
        // empty last piece, which must not be written back as a blank line.
        for (const QByteArray& line : fullMachine().split('\n'))
            if (!line.startsWith(c.drop) && !line.isEmpty())
                values += line + '\n';
        writeMachine(values);
        sink.clear();
        const StartupSettings s = read();
        EXPECT_TRUE(s.endRequested);
        // Stops the test here if nothing was told, as the next lines index the first message.
        ASSERT_EQ(sink.messages.size(), 1u);
        // Compares the beginning only: without ApplicationPath the rest depends on the folder the
        // test runs in.
        EXPECT_TRUE(sink.messages[0].text.startsWith(c.message))
            << sink.messages[0].text.toStdString();
        EXPECT_EQ(sink.messages[0].icon, MessageIcon::Error);
    }
}

// The filter follows from the application name: Quorvel gives 7 in the complete installation, a
// missing name gives 0.
TEST_F(InstallationSettingsTest, withoutANameNoBrandIsAdmitted)
{
    writeMachine("ApplicationDocs=/d/\nApplicationPath=/p/\nApplicationVersion=1\n");
    writeUser("ApplicationLang=0\n");
    EXPECT_EQ(read().installation.brandFilter, 0);
}

// With no machine file at all there is one message, not one for each absent value, and the user's
// language is still read although the program is to end.
TEST_F(InstallationSettingsTest, missingInstallationKeyIsToldAndReadingGoesOn)
{
    writeUser("ApplicationLang=3\n");
    const StartupSettings s = read();
    EXPECT_TRUE(s.endRequested);
    ASSERT_EQ(sink.messages.size(), 1u);
    EXPECT_TRUE(sink.messages[0].text.startsWith(Reinstall("Test's") + QLatin1Char(':')));
    EXPECT_EQ(s.language, 3);
}

// No user file is written beforehand. Its absence marks a new user, who gets language 0 stored, so
// the next start finds a language there.
TEST_F(InstallationSettingsTest, aNewUserStartsInEnglishAndGetsSettings)
{
    writeMachine(fullMachine());
    const StartupSettings s = read();
    EXPECT_TRUE(sink.messages.empty());
    EXPECT_FALSE(s.endRequested);
    EXPECT_EQ(s.language, 0);
    EXPECT_TRUE(ReadFile(userFile()).contains("ApplicationLang=0"));
}

// The number is handed on as stored, 7, and only applyLanguage tells that it lies outside 0 to 4.
// Callers must look at that flag before they use the language.
TEST_F(InstallationSettingsTest, storedLanguageOutsideTheFiveRunsNoLanguageCommand)
{
    writeMachine(fullMachine());
    writeUser("ApplicationLang=7\n");
    const StartupSettings s = read();
    EXPECT_EQ(s.language, 7);
    EXPECT_FALSE(s.applyLanguage);
    EXPECT_FALSE(s.endRequested);
}

TEST_F(InstallationSettingsTest, userKeyWithoutLanguageIsToldAndEndsTheProgram)
{
    writeMachine(fullMachine());
    // Any value makes the user's key exist, so this is no new user and English is not filled in,
    // unlike with no file at all.
    writeUser("Other=1\n");
    const StartupSettings s = read();
    EXPECT_TRUE(s.endRequested);
    ASSERT_EQ(sink.messages.size(), 1u);
    EXPECT_EQ(sink.messages[0].text,
              Reinstall("Language's") + QStringLiteral(":www.fallback.example\n"));
}

TEST_F(InstallationSettingsTest, storedLanguageIsReadBack)
{
    writeMachine(fullMachine());
    // No user file is written first: storing the language has to create it, and in the place where
    // reading looks.
    StoreLanguage(kKey, 4);
    EXPECT_EQ(read().language, 4);
}

// Where the system keeps them (the registry on Windows, moved to a
// temporary folder elsewhere): the machine's values neither make a user's
// key exist nor stand in for the user's language, which would leave a new
// user without one and end the program.
TEST(NativeSettings, theMachinesValuesAreNotTheUsers)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    // Set before any settings are opened, as setPath() does not affect existing QSettings objects.
    // It holds for the whole process, and has no effect on the native format on Windows.
    QSettings::setPath(QSettings::NativeFormat, QSettings::SystemScope,
                       dir.filePath(QStringLiteral("machine")));
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope,
                       dir.filePath(QStringLiteral("user")));
    // The time in the key keeps runs apart where the values go to the real registry.
    const QString key = QStringLiteral("quorvel-test-%1").arg(QDateTime::currentMSecsSinceEpoch());
    const auto machine = OpenSettings(SettingsScope::Machine, key);
    machine->setValue(QStringLiteral("ApplicationLang"), QStringLiteral("2"));
    machine->sync();
    EXPECT_FALSE(SettingsKeyExists(SettingsScope::User, key));
    // A user-scope QSettings falls back to the system scope by default, so contains() would find
    // the machine's value if that fallback were left on.
    EXPECT_FALSE(
        OpenSettings(SettingsScope::User, key)->contains(QStringLiteral("ApplicationLang")));
    // The temporary folder does not cover the registry, so the values are removed by hand.
    machine->clear();
    machine->sync();
}

TEST(ExpandHomeFolder, onlyALeadingTildeFolderIsTheHome)
{
    const QString home = QDir::homePath();
    struct Case
    {
        const char* folder;
        QString expanded;
    };
    // The tilde counts only as the whole first part of the path: alone or before a slash. ~other
    // and a tilde further on stay as they are, and a closing slash is kept.
    const Case cases[] = {
        {"~/Quorvel/", home + QStringLiteral("/Quorvel/")},
        {"~", home},
        {"~/", home + QStringLiteral("/")},
        {"/usr/share/quorvel/", QStringLiteral("/usr/share/quorvel/")},
        {"~other/Quorvel/", QStringLiteral("~other/Quorvel/")},
        {"/srv/~/x/", QStringLiteral("/srv/~/x/")},
        {"", QString()},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ExpandHomeFolder(QString::fromLatin1(c.folder)), c.expanded) << c.folder;
}

// The machine-wide file that the package installs, read as the installed
// program reads it: every value there, the documents in the user's home.
TEST_F(InstallationSettingsTest, thePackagedSettingsNeedNothingElse)
{
    // The user's home is HOME here, USERPROFILE on Windows.
    const QByteArray home = qgetenv("HOME");
    // Both variables are saved because the change holds for the whole process and TearDown()
    // restores neither.
    const QByteArray profile = qgetenv("USERPROFILE");
    qputenv("HOME", dir.filePath(QStringLiteral("home")).toLocal8Bit());
    qputenv("USERPROFILE", dir.filePath(QStringLiteral("home")).toLocal8Bit());
    if (QDir::homePath() != dir.filePath(QStringLiteral("home"))) {
        // GTEST_SKIP() returns from the test, so the home has to be put back before it.
        qputenv("HOME", home);
        qputenv("USERPROFILE", profile);
        GTEST_SKIP() << "this system does not take the user's home from the environment";
    }
    WriteFile(machineFile(), ReadFile(QStringLiteral(QUORVEL_PACKAGED_SETTINGS)));
    const StartupSettings s = read();
    // EXPECT rather than ASSERT from here on: a failed ASSERT would return before the home is
    // restored below.
    EXPECT_TRUE(sink.messages.empty());
    EXPECT_FALSE(s.endRequested);
    EXPECT_EQ(s.installation.docsFolder, dir.filePath(QStringLiteral("home/Quorvel/")));
    EXPECT_EQ(s.installation.programFolder, QStringLiteral(QUORVEL_PACKAGED_PROGRAM_FOLDER));
    EXPECT_EQ(s.installation.catalogueFile(),
              QStringLiteral(QUORVEL_PACKAGED_PROGRAM_FOLDER "Quorvel.eHmd"));
    qputenv("HOME", home);
    qputenv("USERPROFILE", profile);
}

TEST_F(InstallationSettingsTest, aFirstStartMakesTheDocumentsFolders)
{
    Installation inst;
    // Neither home nor Quorvel exists yet, so the whole path has to be made, not just its last
    // folder.
    inst.docsFolder = dir.filePath(QStringLiteral("home/Quorvel")) + QLatin1Char('/');
    ASSERT_TRUE(CreateDocumentsFolder(inst));
    EXPECT_TRUE(QFileInfo(inst.docsFolder + QStringLiteral("Projects")).isDir());
    EXPECT_TRUE(QFileInfo(inst.docsFolder + QStringLiteral("Curves")).isDir());
    // A later start keeps what is there.
    WriteFile(inst.docsFolder + QStringLiteral("Projects/p.tbp"), "motornr = 310\r\n");
    EXPECT_TRUE(CreateDocumentsFolder(inst));
    EXPECT_EQ(ReadFile(inst.docsFolder + QStringLiteral("Projects/p.tbp")),
              QByteArray("motornr = 310\r\n"));
    // A file where the folder should be cannot become one.
    inst.docsFolder = dir.filePath(QStringLiteral("home/Quorvel/Projects/p.tbp/"));
    // The path runs through p.tbp, an ordinary file, so no folder can be made there and the call
    // has to report it.
    EXPECT_FALSE(CreateDocumentsFolder(inst));
}
