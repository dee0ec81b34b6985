/*
 * Reads whole-number settings and gathers a description of each stored value it cannot use.
 * ReadNumberSetting falls back to the setting's default and adds to the caller's list;
 * TellIgnoredSettings then shows the whole list as one message. Reading and telling are separate
 * so that several settings can share that message.
 */
#include "NumberSettings.h"

#include "ProblemList.h"
#include "SettingsStore.h"

#include <limits>

// " 250 " gives 250, while "2.5", "abc" and a number too large for an int give nothing.
std::optional<int> SettingNumber(const QVariant& stored)
{
    bool ok = false;
    const int value = stored.toString().trimmed().toInt(&ok);
    return ok ? std::optional<int>(value) : std::nullopt;
}

QString IgnoredSettingText(const QString& key, const QVariant& stored, const QString& allowed,
                           const QString& used, const IgnoredTexts& texts)
{
    // All four texts go in with one call, so a percent mark followed by a digit in the stored text
    // is not taken for a place to fill.
    return texts.setting.arg(key, stored.toString(), allowed, used);
}

int ReadNumberSetting(const QSettings& settings, const NumberSetting& setting, QStringList& ignored,
                      const IgnoredTexts& texts)
{
    const QString key = QString::fromLatin1(setting.key);
    // A missing setting is normal and is not reported.
    if (!settings.contains(key))
        return setting.fallback;
    const QVariant stored = settings.value(key);
    const auto value = SettingNumber(stored);
    // Both limits are allowed values. A LinkReplyTimeout of 5 lies below its minimum of 10, so
    // 1000 is used and the 5 is described.
    if (value && *value >= setting.min && *value <= setting.max)
        return *value;
    // A range covering every int is described simply as a whole number, without its limits.
    const bool anyNumber = setting.min == std::numeric_limits<int>::min() &&
                           setting.max == std::numeric_limits<int>::max();
    ignored << IgnoredSettingText(
        key, stored,
        anyNumber ? texts.wholeNumber : texts.wholeNumberFrom.arg(setting.min).arg(setting.max),
        QString::number(setting.fallback), texts);
    return setting.fallback;
}

void TellIgnoredSettings(const QStringList& ignored, MessageSink& sink, const IgnoredTexts& texts)
{
    if (!ignored.isEmpty())
        sink.showMessage(
            {texts.told.arg(JoinProblems(ignored, texts.andMore)), MessageIcon::Warning});
}

int ReadReplyTimeoutMs(const QString& keyName, MessageSink& sink, const IgnoredTexts& texts)
{
    QStringList ignored;
    const int ms = ReadNumberSetting(*OpenSettings(SettingsScope::User, keyName),
                                     kReplyTimeoutSetting, ignored, texts);
    TellIgnoredSettings(ignored, sink, texts);
    return ms;
}
