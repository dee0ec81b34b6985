/*
 * Holds the words for comparing a unit with the project: the headings, the line for a differing
 * table value and the sentence that sums up the result. The struct is declared in WindowTexts.h,
 * not in a header named after this source. The function only picks a language's row; choosing
 * between the result sentences and filling their markers is left to the caller, who gets a
 * reference to a table built on first use.
 */
#include "WindowTexts.h"

#include "Languages.h"

#include <array>

using namespace Qt::StringLiterals;

// clang-format off
const CompareTexts& CompareTextsFor(int language)
{
    // The result has four wordings, which must not be mixed up: notCompared says that no
    // comparison was made, identical that one was made and found no difference. A count of 1 has
    // its own sentence without a marker, because noun and verb change with the number in these
    // languages; 3 differences go into manyDiffer as "3 registers of the unit differ from the
    // project." In tableDifference the project's value comes before the unit's, so 12 and 10 give
    // "project 12°, unit 10°"; passing them the other way round would still read well and be
    // wrong.
    static const std::array<CompareTexts, kLanguageCount> table = {{
        // English
        {.title = u"Compare unit with project"_s,
         .intro = u"Reads what the unit holds and compares it with the project; writes nothing."_s,
         .registerHeading = u"Register"_s,
         .projectHeading = u"Project"_s,
         .unitHeading = u"Unit"_s,
         .meaningHeading = u"Meaning"_s,
         .tableDifference = u"%1: project %2°, unit %3°"_s,
         .compare = u"Compare"_s,
         .notCompared = u"Not compared."_s,
         .identical = u"The unit holds what the project gives."_s,
         .oneDiffers = u"1 register of the unit differs from the project."_s,
         .manyDiffer = u"%1 registers of the unit differ from the project."_s},
        // Nederlands
        {.title = u"Eenheid met project vergelijken"_s,
         .intro = u"Leest wat de unit bevat en vergelijkt het met het project; schrijft niets."_s,
         .registerHeading = u"Register"_s,
         .projectHeading = u"Project"_s,
         .unitHeading = u"Unit"_s,
         .meaningHeading = u"Betekenis"_s,
         .tableDifference = u"%1: project %2°, unit %3°"_s,
         .compare = u"Vergelijken"_s,
         .notCompared = u"Niet vergeleken."_s,
         .identical = u"De unit bevat wat het project aangeeft."_s,
         .oneDiffers = u"1 register van de unit wijkt af van het project."_s,
         .manyDiffer = u"%1 registers van de unit wijken af van het project."_s},
        // Deutsch
        {.title = u"Gerät mit Projekt vergleichen"_s,
         .intro = u"Liest, was das Gerät enthält, und vergleicht es mit dem Projekt; schreibt nichts."_s,
         .registerHeading = u"Register"_s,
         .projectHeading = u"Projekt"_s,
         .unitHeading = u"Gerät"_s,
         .meaningHeading = u"Bedeutung"_s,
         .tableDifference = u"%1: Projekt %2°, Einheit %3°"_s,
         .compare = u"Vergleichen"_s,
         .notCompared = u"Nicht verglichen."_s,
         .identical = u"Das Gerät enthält, was das Projekt vorgibt."_s,
         .oneDiffers = u"1 Register des Geräts weicht vom Projekt ab."_s,
         .manyDiffer = u"%1 Register des Geräts weichen vom Projekt ab."_s},
        // Français
        {.title = u"Comparer l'unité au projet"_s,
         .intro = u"Lit ce que contient l'unité et le compare au projet ; n'écrit rien."_s,
         .registerHeading = u"Registre"_s,
         .projectHeading = u"Projet"_s,
         .unitHeading = u"Unité"_s,
         .meaningHeading = u"Signification"_s,
         .tableDifference = u"%1 : projet %2°, unité %3°"_s,
         .compare = u"Comparer"_s,
         .notCompared = u"Pas de comparaison."_s,
         .identical = u"L'unité contient ce que donne le projet."_s,
         .oneDiffers = u"1 registre de l'unité diffère du projet."_s,
         .manyDiffer = u"%1 registres de l'unité diffèrent du projet."_s},
        // Italiano
        {.title = u"Confronta unità con progetto"_s,
         .intro = u"Legge il contenuto dell'unità e lo confronta con il progetto; non scrive nulla."_s,
         .registerHeading = u"Registro"_s,
         .projectHeading = u"Progetto"_s,
         .unitHeading = u"Unità"_s,
         .meaningHeading = u"Significato"_s,
         .tableDifference = u"%1: progetto %2°, unità %3°"_s,
         .compare = u"Confronta"_s,
         .notCompared = u"Confronto non eseguito."_s,
         .identical = u"L'unità contiene ciò che prevede il progetto."_s,
         .oneDiffers = u"1 registro dell'unità differisce dal progetto."_s,
         .manyDiffer = u"%1 registri dell'unità differiscono dal progetto."_s},
    }};
    // The row belongs to the shared table, so the reference outlives the window that asks for it,
    // and a change of language needs a new call to get the other row.
    return table[LanguageIndex(language)];
}
// clang-format on
