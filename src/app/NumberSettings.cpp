/*
 * Reads whole-number settings and falls back to a default where the stored value cannot be used. A
 * missing key gives the default silently; text that is no number, or a number out of range, also
 * adds a line to the caller's list. The list is shown afterwards as a single warning, so several
 * reads can share it.
 */
#include "NumberSettings.h"

#include "InstallationSettings.h"
#include "ProblemList.h"

#include <limits>

std::optional<int> SettingNumber(const QVariant& stored)
{
    // Going through text treats a stored number and a stored string alike: " 42 " gives 42, while
    // "12.5", an empty text or a number too large for int gives nullopt.
    bool ok = false;
    const int value = stored.toString().trimmed().toInt(&ok);
    return ok ? std::optional<int>(value) : std::nullopt;
}

QString IgnoredSettingText(const QString& key, const QVariant& stored, const QString& allowed,
                           const QString& used)
{
    // One arg() call fills all four places in a single pass, so a "%1" inside the stored text
    // stays as it is.
    return QStringLiteral("%1 \"%2\" is not %3; %4 is used")
        .arg(key, stored.toString(), allowed, used);
}

int ReadNumberSetting(const QSettings& settings, const NumberSetting& setting, QStringList& ignored)
{
    const QString key = QString::fromLatin1(setting.key);
    if (!settings.contains(key))
        return setting.fallback;
    const QVariant stored = settings.value(key);
    const auto value = SettingNumber(stored);
    if (value && *value >= setting.min && *value <= setting.max)
        return *value;
    // Limits spanning the whole of int rule nothing out, so the message leaves them unnamed.
    const bool anyNumber = setting.min == std::numeric_limits<int>::min() &&
                           setting.max == std::numeric_limits<int>::max();
    ignored << IgnoredSettingText(
        key, stored,
        anyNumber
            ? QStringLiteral("a whole number")
            : QStringLiteral("a whole number from %1 to %2").arg(setting.min).arg(setting.max),
        QString::number(setting.fallback));
    return setting.fallback;
}

void TellIgnoredSettings(const QStringList& ignored, MessageSink& sink)
{
    if (!ignored.isEmpty())
        sink.showMessage({QStringLiteral("Settings ignored: %1.").arg(JoinProblems(ignored)),
                          MessageIcon::Warning});
}

int ReadReplyTimeoutMs(const QString& keyName, MessageSink& sink)
{
    QStringList ignored;
    const int ms = ReadNumberSetting(*OpenSettings(SettingsScope::User, keyName),
                                     kReplyTimeoutSetting, ignored);
    TellIgnoredSettings(ignored, sink);
    return ms;
}
