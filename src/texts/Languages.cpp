/*
 * Maps a language number to a table index and to a locale for writing numbers. The locale lookup
 * goes through the index lookup, so both treat unknown numbers alike.
 */
#include "Languages.h"

#include <array>

std::size_t LanguageIndex(int language)
{
    // Both bounds are tested while the value is still signed: cast directly, -1 would become a
    // huge index. So 4 stays 4, while -1 and 5 both become 0.
    const bool known = language >= 0 && language < kLanguageCount;
    return std::size_t(known ? language : 0);
}

QLocale LanguageLocale(int language)
{
    // The order must follow the language numbers. A count raised without a new entry here still
    // compiles and leaves a default-constructed QLocale, which follows the program's default
    // locale.
    static const std::array<QLocale, kLanguageCount> locales = {
        QLocale(QLocale::English, QLocale::UnitedStates),
        QLocale(QLocale::Dutch, QLocale::Netherlands),
        QLocale(QLocale::German, QLocale::Germany),
        QLocale(QLocale::French, QLocale::France),
        QLocale(QLocale::Italian, QLocale::Italy),
    };
    return locales[LanguageIndex(language)];
}
