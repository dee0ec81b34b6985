/*
 * Holds the wording for reporting ignored settings in the interface languages and hands out one
 * language's set by reference. The pieces nest: a filled wholeNumberFrom, or wholeNumber as it is,
 * goes into setting's %3, and the finished settings go into told's %1.
 */
#include "IgnoredTexts.h"

#include "Languages.h"
#include "Phrases.h"

#include <array>

using namespace Qt::StringLiterals;

// clang-format off
const IgnoredTexts& IgnoredTextsFor(int language)
{
    // Rows stand in language index order, and the number given to PhrasesFor must match the row's
    // own position, or andMore turns up in another language. Articles are split between two
    // fields: English has "a" in wholeNumber, while Dutch and German put "geen" and "keine" in
    // setting, so change both together.
    static const std::array<IgnoredTexts, kLanguageCount> table = {{
        {.told = u"Settings ignored: %1."_s,
         .setting = u"%1 \"%2\" is not %3; %4 is used"_s,
         .wholeNumber = u"a whole number"_s,
         .wholeNumberFrom = u"a whole number from %1 to %2"_s,
         .andMore = PhrasesFor(0).andMore},
        {.told = u"Genegeerde instellingen: %1."_s,
         .setting = u"%1 \"%2\" is geen %3; %4 wordt gebruikt"_s,
         .wholeNumber = u"geheel getal"_s,
         .wholeNumberFrom = u"geheel getal van %1 tot %2"_s,
         .andMore = PhrasesFor(1).andMore},
        {.told = u"Ignorierte Einstellungen: %1."_s,
         .setting = u"%1 \"%2\" ist keine %3; %4 wird verwendet"_s,
         .wholeNumber = u"ganze Zahl"_s,
         .wholeNumberFrom = u"ganze Zahl von %1 bis %2"_s,
         .andMore = PhrasesFor(2).andMore},
        {.told = u"Réglages ignorés : %1."_s,
         .setting = u"%1 « %2 » n'est pas %3 ; %4 est utilisé"_s,
         .wholeNumber = u"un nombre entier"_s,
         .wholeNumberFrom = u"un nombre entier de %1 à %2"_s,
         .andMore = PhrasesFor(3).andMore},
        {.told = u"Impostazioni ignorate: %1."_s,
         .setting = u"%1 \"%2\" non è %3; si usa %4"_s,
         .wholeNumber = u"un numero intero"_s,
         .wholeNumberFrom = u"un numero intero da %1 a %2"_s,
         .andMore = PhrasesFor(4).andMore},
    }};
    // The table is static, so the reference stays valid after the call; the row must come from
    // LanguageIndex because operator[] need not check its range.
    return table[LanguageIndex(language)];
}
// clang-format on
