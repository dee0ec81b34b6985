/*
 * Gives the sentences that describe a send before it happens, one row of patterns for each
 * interface language. The single changes are worded first, with the curve, setting or register
 * pattern, and their lines then fill the one marker of the question. The table is built once and
 * handed out by reference, so callers fill in copies.
 */
#include "ChangeTexts.h"

#include "Languages.h"

#include <array>

using namespace Qt::StringLiterals;

// clang-format off
const ChangeTexts& ChangeTextsFor(int language)
{
    // Each marker keeps its number in all rows, so one order of arguments serves every language
    // while the words and the unit of speed differ. Filled with 2, 3000, 4000 and +3, the English
    // curveRange reads "curve 2, 3000–4000 rpm: up to +3°". Renumbering a marker in one row would
    // swap values in that language alone.
    static const std::array<ChangeTexts, kLanguageCount> table = {{
        // English
        {.curveRange = u"curve %1, %2–%3 rpm: up to %4°"_s,
         .curveAt = u"curve %1, %2 rpm: %3°"_s,
         .setting = u"%1: %2 → %3"_s,
         .registerChange = u"register %1: %2 → %3"_s,
         .nothingChanges = u"Nothing changes: the unit already holds the project."_s,
         .sendTheseChanges = u"Sending writes these changes to the unit:\n\n%1\n\nSend them?"_s},
        // Nederlands
        {.curveRange = u"curve %1, %2–%3 tpm: tot %4°"_s,
         .curveAt = u"curve %1, %2 tpm: %3°"_s,
         .setting = u"%1: %2 → %3"_s,
         .registerChange = u"register %1: %2 → %3"_s,
         .nothingChanges = u"Er verandert niets: de unit bevat het project al."_s,
         .sendTheseChanges = u"Verzenden schrijft deze wijzigingen naar de unit:\n\n%1\n\nVerzenden?"_s},
        // Deutsch
        {.curveRange = u"Kurve %1, %2–%3 U/min: bis zu %4°"_s,
         .curveAt = u"Kurve %1, %2 U/min: %3°"_s,
         .setting = u"%1: %2 → %3"_s,
         .registerChange = u"Register %1: %2 → %3"_s,
         .nothingChanges = u"Nichts ändert sich: Die Einheit enthält das Projekt bereits."_s,
         .sendTheseChanges = u"Das Senden schreibt diese Änderungen in die Einheit:\n\n%1\n\nSenden?"_s},
        // Français
        {.curveRange = u"courbe %1, %2–%3 tr/min : jusqu'à %4°"_s,
         .curveAt = u"courbe %1, %2 tr/min : %3°"_s,
         .setting = u"%1 : %2 → %3"_s,
         .registerChange = u"registre %1 : %2 → %3"_s,
         .nothingChanges = u"Rien ne change : l'unité contient déjà le projet."_s,
         .sendTheseChanges = u"L'envoi écrit ces modifications dans l'unité :\n\n%1\n\nLes envoyer ?"_s},
        // Italiano
        {.curveRange = u"curva %1, %2–%3 giri/min: fino a %4°"_s,
         .curveAt = u"curva %1, %2 giri/min: %3°"_s,
         .setting = u"%1: %2 → %3"_s,
         .registerChange = u"registro %1: %2 → %3"_s,
         .nothingChanges = u"Non cambia nulla: l'unità contiene già il progetto."_s,
         .sendTheseChanges = u"L'invio scrive queste modifiche nell'unità:\n\n%1\n\nInviarle?"_s},
    }};
    return table[LanguageIndex(language)];
}
// clang-format on
