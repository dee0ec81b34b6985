#include "InstallationSettings.h"

#include "NumberSettings.h"
#include "TextLines.h"

#include <climits>
#include <QDir>
#include <QFileInfo>

namespace {

const QString kReinstall = QStringLiteral(
    " Register Keys not found!\n\nPlease reinstall the program or download an update from");

// "<what>'s Register Keys not found! ... from:" followed by the fallback text.
Message MissingValue(const QString& what, const QString& programFolder)
{
    return {what + kReinstall + QLatin1Char(':') + ReadFallbackText(programFolder),
            MessageIcon::Error};
}

// The user's language into result; false when the user's key exists
// without one. A new user starts in English (and gets the key when asked).
bool ReadLanguage(const QString& keyName, UserSettings user, StartupSettings& result,
                  QStringList& ignored)
{
    if (!SettingsKeyExists(SettingsScope::User, keyName)) {
        // A new user: the installer made these on the original platform.
        if (user == UserSettings::CreateWhenMissing)
            StoreLanguage(keyName, 0);
        return true;
    }
    const auto settings = OpenSettings(SettingsScope::User, keyName);
    const QString key = QStringLiteral("ApplicationLang");
    if (!settings->contains(key))
        return false;
    // An unusable language leaves the interface in English; a number outside
    // the five is kept as read (it runs no language command).
    const QVariant stored = settings->value(key);
    const auto language = SettingNumber(stored);
    result.language = language.value_or(0);
    result.applyLanguage = !language || (*language >= 0 && *language <= 4);
    if (!language || !result.applyLanguage)
        ignored << IgnoredSettingText(key, stored, QStringLiteral("a language from 0 to 4"),
                                      QStringLiteral("English"));
    return true;
}

} // namespace

QString KeyNameFromExecutable(const QString& executablePath)
{
    const qsizetype slash = qMax(executablePath.lastIndexOf(QLatin1Char('/')),
                                 executablePath.lastIndexOf(QLatin1Char('\\')));
    QString name = executablePath.mid(slash + 1);
    name.remove(QStringLiteral(".exe"), Qt::CaseSensitive);
    return name;
}

QString ReadInstallationText(const QString& path, qint64 limit)
{
    QByteArray text;
    ReadTextFile(path, text, limit);
    return QString::fromLatin1(text.replace("\r\n", "\n"));
}

QString ReadFallbackText(const QString& programFolder)
{
    return ReadInstallationText(programFolder + QStringLiteral("MF3.mfa"), 64 * 1024);
}

StartupSettings ReadStartupSettings(const QString& keyName, const QString& makerUrl,
                                    MessageSink& sink, UserSettings user, StartupWords words)
{
    StartupSettings result;
    Installation& inst = result.installation;
    inst.keyName = keyName;
    auto fail = [&](const Message& message) {
        sink.showMessage(message);
        result.endRequested = true;
    };
    // The language first, so that what is ignored can be told in it; its own
    // fault is told last, as it names the program folder read below.
    QStringList languageIgnored;
    const bool languageFound = ReadLanguage(keyName, user, result, languageIgnored);
    const IgnoredTexts& texts = IgnoredTextsFor(
        words == StartupWords::UsersLanguage && result.applyLanguage ? result.language : 0);
    // Values that are there but cannot be used: told once, at the end.
    QStringList ignored;

    if (!SettingsKeyExists(SettingsScope::Machine, keyName)) {
        fail(MissingValue(QStringLiteral("Test's"), QString()));
    } else {
        const auto machine = OpenSettings(SettingsScope::Machine, keyName);
        auto read = [&](const char* name, QString& into) {
            const QString key = QString::fromLatin1(name);
            if (!machine->contains(key))
                return false;
            into = machine->value(key).toString();
            return true;
        };
        if (!read("ApplicationDocs", inst.docsFolder))
            fail({QStringLiteral("Doc's") + kReinstall + QLatin1Char(' ') + makerUrl,
                  MessageIcon::Error});
        if (!read("ApplicationPath", inst.programFolder))
            fail(MissingValue(QStringLiteral("Path's"), QString()));
        inst.docsFolder = ExpandHomeFolder(inst.docsFolder);
        inst.programFolder = ExpandHomeFolder(inst.programFolder);
        if (read("ApplicationName", inst.applicationName))
            inst.brandFilter = 7;
        else
            fail(MissingValue(QStringLiteral("Name's"), inst.programFolder));
        if (!read("ApplicationVersion", inst.applicationVersion))
            fail(MissingValue(QStringLiteral("Version's"), inst.programFolder));
        inst.testMode = ReadNumberSetting(*machine, {"ApplicationTest", 0, INT_MIN, INT_MAX},
                                          ignored, texts) != 0;
        inst.firstPort = ReadNumberSetting(*machine, {"FirstPort", 0, 0, 20}, ignored, texts);
    }

    if (!languageFound)
        fail(MissingValue(QStringLiteral("Language's"), inst.programFolder));
    TellIgnoredSettings(ignored + languageIgnored, sink, texts);
    return result;
}

QString ExpandHomeFolder(const QString& folder)
{
    if (folder == QLatin1String("~"))
        return QDir::homePath();
    if (!folder.startsWith(QLatin1String("~/")))
        return folder;
    return QDir::homePath() + folder.mid(1);
}

bool CreateDocumentsFolder(const Installation& installation)
{
    const QDir docs(installation.docsFolder);
    return docs.mkpath(QStringLiteral("Projects")) && docs.mkpath(QStringLiteral("Curves"));
}

void StoreLanguage(const QString& keyName, int language)
{
    const auto user = OpenSettings(SettingsScope::User, keyName);
    user->setValue(QStringLiteral("ApplicationLang"), QString::number(language));
    user->sync();
}
