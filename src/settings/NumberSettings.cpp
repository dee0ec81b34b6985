#include "NumberSettings.h"

#include "InstallationSettings.h"
#include "ProblemList.h"
#include "TextSnippets.h"

#include <array>
#include <limits>

using namespace Qt::StringLiterals;

// clang-format off
const IgnoredTexts& IgnoredTextsFor(int language)
{
    static const std::array<IgnoredTexts, kLanguageCount> table = {{
        {.told = u"Settings ignored: %1."_s,
         .setting = u"%1 \"%2\" is not %3; %4 is used"_s,
         .wholeNumber = u"a whole number"_s,
         .wholeNumberFrom = u"a whole number from %1 to %2"_s,
         .andMore = u" and %1 more"_s},
        {.told = u"Genegeerde instellingen: %1."_s,
         .setting = u"%1 \"%2\" is geen %3; %4 wordt gebruikt"_s,
         .wholeNumber = u"geheel getal"_s,
         .wholeNumberFrom = u"geheel getal van %1 tot %2"_s,
         .andMore = u" en nog %1"_s},
        {.told = u"Ignorierte Einstellungen: %1."_s,
         .setting = u"%1 \"%2\" ist keine %3; %4 wird verwendet"_s,
         .wholeNumber = u"ganze Zahl"_s,
         .wholeNumberFrom = u"ganze Zahl von %1 bis %2"_s,
         .andMore = u" und %1 weitere"_s},
        {.told = u"Réglages ignorés : %1."_s,
         .setting = u"%1 « %2 » n'est pas %3 ; %4 est utilisé"_s,
         .wholeNumber = u"un nombre entier"_s,
         .wholeNumberFrom = u"un nombre entier de %1 à %2"_s,
         .andMore = u" et %1 de plus"_s},
        {.told = u"Impostazioni ignorate: %1."_s,
         .setting = u"%1 \"%2\" non è %3; si usa %4"_s,
         .wholeNumber = u"un numero intero"_s,
         .wholeNumberFrom = u"un numero intero da %1 a %2"_s,
         .andMore = u" e altri %1"_s},
    }};
    return table[LanguageIndex(language)];
}
// clang-format on

std::optional<int> SettingNumber(const QVariant& stored)
{
    bool ok = false;
    const int value = stored.toString().trimmed().toInt(&ok);
    return ok ? std::optional<int>(value) : std::nullopt;
}

QString IgnoredSettingText(const QString& key, const QVariant& stored, const QString& allowed,
                           const QString& used, const IgnoredTexts& texts)
{
    return texts.setting.arg(key, stored.toString(), allowed, used);
}

int ReadNumberSetting(const QSettings& settings, const NumberSetting& setting, QStringList& ignored,
                      const IgnoredTexts& texts)
{
    const QString key = QString::fromLatin1(setting.key);
    if (!settings.contains(key))
        return setting.fallback;
    const QVariant stored = settings.value(key);
    const auto value = SettingNumber(stored);
    if (value && *value >= setting.min && *value <= setting.max)
        return *value;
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
