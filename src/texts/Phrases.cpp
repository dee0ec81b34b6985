#include "Phrases.h"

#include "Languages.h"
#include "ProblemList.h"

#include <array>

using namespace Qt::StringLiterals;

// clang-format off
const Phrases& PhrasesFor(int language)
{
    static const std::array<Phrases, kLanguageCount> table = {{
        // English: the command-line tool's words too
        {.andMore = EnglishAndMore()},
        // Nederlands
        {.andMore = u" en nog %1"_s},
        // Deutsch
        {.andMore = u" und %1 weitere"_s},
        // Français
        {.andMore = u" et %1 de plus"_s},
        // Italiano
        {.andMore = u" e altri %1"_s},
    }};
    return table[LanguageIndex(language)];
}
// clang-format on
