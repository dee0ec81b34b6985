#pragma once

#include "IgnoredTexts.h"
#include "MessageSink.h"

#include <optional>
#include <QSettings>
#include <QString>
#include <QStringList>

// A whole-number setting and the values the program can work with.
struct NumberSetting
{
    const char* key;
    int fallback;
    int min;
    int max;
};

// The user's reply time-out of the link, in ms.
inline constexpr NumberSetting kReplyTimeoutSetting{"LinkReplyTimeout", 1000, 10, 600000};

// A stored value as a whole number: the whole text, blanks around it
// allowed; nothing when it is not one.
std::optional<int> SettingNumber(const QVariant& stored);

// The value of the setting: the fallback when it is missing, and also when
// it is unreadable or out of range (a hand-edited "abc" must not become 0).
// In the latter case a description of what was ignored is added to
// `ignored`, for TellIgnoredSettings.
int ReadNumberSetting(const QSettings& settings, const NumberSetting& setting, QStringList& ignored,
                      const IgnoredTexts& texts = IgnoredTextsFor(0));

// The description ReadNumberSetting adds, for settings read by other rules.
QString IgnoredSettingText(const QString& key, const QVariant& stored, const QString& allowed,
                           const QString& used, const IgnoredTexts& texts = IgnoredTextsFor(0));

// Tells the user once about every setting that was ignored; nothing when
// none was.
void TellIgnoredSettings(const QStringList& ignored, MessageSink& sink,
                         const IgnoredTexts& texts = IgnoredTextsFor(0));

// The reply time-out of the user's settings under the key, telling the user
// when a stored value was ignored.
int ReadReplyTimeoutMs(const QString& keyName, MessageSink& sink,
                       const IgnoredTexts& texts = IgnoredTextsFor(0));
