/*
 * Supplies the messages about files that could not be read fully: curves, point lists, values
 * outside their ranges, corrections and a missing serial device. Messages are built in two layers,
 * an outer sentence that names the file and a fragment that gives the problem. The closing phrase
 * for problems left out comes from PhrasesFor, so its wording is kept in one place. The first call
 * here therefore also builds the phrase table, and later calls only pick a row.
 */
#include "TextSnippets.h"

#include "Languages.h"
#include "Phrases.h"

#include <array>

using namespace Qt::StringLiterals;

// clang-format off
const ReadTexts& ReadTextsFor(int language)
{
    // With "a.txt" as %1 and countDiffers filled with 2, 10 and 8 as %2, notReadCompletely gives
    // "a.txt was not read completely: curve 2 says 10 points and has 8." The fragments whose names
    // begin with "file" leave out the curve number and say "it", so they fit pointsNotTaken, which
    // has named the file already. Their pronoun agrees with each language's word for file, such as
    // "sie" for "Datei" in German. The number given to PhrasesFor must equal the row's position: a
    // row moved or copied without changing it would end its list of problems in another language.
    static const std::array<ReadTexts, kLanguageCount> table = {{
        // English
        {.notOpened = u"%1 could not be opened."_s,
         .notReadCompletely = u"%1 was not read completely: %2."_s,
         .noCurve = u"there is no curve %1"_s,
         .pointsWithoutCount = u"curve %1 has points without a count line"_s,
         .countDiffers = u"curve %1 says %2 points and has %3"_s,
         .tooManyPoints = u"curve %1 has more than 500 points"_s,
         .pointsNotTaken = u"The points of %1 were not taken: %2."_s,
         .fileTooManyPoints = u"it holds more than 500 points"_s,
         .fileNoCountLine = u"it has no count line"_s,
         .fileCountDiffers = u"it says %1 points and holds %2"_s,
         .valuesHeld = u"%1: values outside their ranges were changed: %2."_s,
         .curvePointKey = u"curve %1 point"_s,
         .pointKey = u"point"_s,
         .andMore = PhrasesFor(0).andMore,
         .correctionNotInFolder = u"the correction %1 is not a file of the corrections folder"_s,
         .deviceMissing = u"%1: the serial device %2 of the Ports menu is not present; choose a port in Options, Ports."_s},
        // Nederlands
        {.notOpened = u"%1 kon niet worden geopend."_s,
         .notReadCompletely = u"%1 is niet volledig gelezen: %2."_s,
         .noCurve = u"er is geen curve %1"_s,
         .pointsWithoutCount = u"curve %1 heeft punten zonder aantalregel"_s,
         .countDiffers = u"curve %1 noemt %2 punten en heeft er %3"_s,
         .tooManyPoints = u"curve %1 heeft meer dan 500 punten"_s,
         .pointsNotTaken = u"De punten van %1 zijn niet overgenomen: %2."_s,
         .fileTooManyPoints = u"het bevat meer dan 500 punten"_s,
         .fileNoCountLine = u"het heeft geen aantalregel"_s,
         .fileCountDiffers = u"het noemt %1 punten en bevat er %2"_s,
         .valuesHeld = u"%1: waarden buiten hun bereik zijn aangepast: %2."_s,
         .curvePointKey = u"curve %1 punt"_s,
         .pointKey = u"punt"_s,
         .andMore = PhrasesFor(1).andMore,
         .correctionNotInFolder = u"de correctie %1 is geen bestand van de correctiemap"_s,
         .deviceMissing = u"%1: het seriële apparaat %2 uit het menu Poort is niet aanwezig; kies een poort bij Opties, Poort."_s},
        // Deutsch
        {.notOpened = u"%1 konnte nicht geöffnet werden."_s,
         .notReadCompletely = u"%1 wurde nicht vollständig gelesen: %2."_s,
         .noCurve = u"es gibt keine Kurve %1"_s,
         .pointsWithoutCount = u"Kurve %1 hat Punkte ohne Anzahlzeile"_s,
         .countDiffers = u"Kurve %1 nennt %2 Punkte und hat %3"_s,
         .tooManyPoints = u"Kurve %1 hat mehr als 500 Punkte"_s,
         .pointsNotTaken = u"Die Punkte von %1 wurden nicht übernommen: %2."_s,
         .fileTooManyPoints = u"sie enthält mehr als 500 Punkte"_s,
         .fileNoCountLine = u"sie hat keine Anzahlzeile"_s,
         .fileCountDiffers = u"sie nennt %1 Punkte und enthält %2"_s,
         .valuesHeld = u"%1: Werte außerhalb ihres Bereichs wurden geändert: %2."_s,
         .curvePointKey = u"Kurve %1 Punkt"_s,
         .pointKey = u"Punkt"_s,
         .andMore = PhrasesFor(2).andMore,
         .correctionNotInFolder = u"die Korrektur %1 ist keine Datei des Korrekturordners"_s,
         .deviceMissing = u"%1: Das serielle Gerät %2 aus dem Menü Gatter ist nicht vorhanden; wählen Sie einen Anschluss unter Wahlen, Gatter."_s},
        // Français
        {.notOpened = u"%1 n'a pas pu être ouvert."_s,
         .notReadCompletely = u"%1 n'a pas été lu entièrement : %2."_s,
         .noCurve = u"il n'y a pas de courbe %1"_s,
         .pointsWithoutCount = u"la courbe %1 a des points sans ligne de nombre de points"_s,
         .countDiffers = u"la courbe %1 annonce %2 points et en a %3"_s,
         .tooManyPoints = u"la courbe %1 a plus de 500 points"_s,
         .pointsNotTaken = u"Les points de %1 n'ont pas été repris : %2."_s,
         .fileTooManyPoints = u"il contient plus de 500 points"_s,
         .fileNoCountLine = u"il n'a pas de ligne de nombre de points"_s,
         .fileCountDiffers = u"il annonce %1 points et en contient %2"_s,
         .valuesHeld = u"%1 : des valeurs hors de leurs plages ont été modifiées : %2."_s,
         .curvePointKey = u"courbe %1 point"_s,
         .pointKey = u"point"_s,
         .andMore = PhrasesFor(3).andMore,
         .correctionNotInFolder = u"la correction %1 n'est pas un fichier du dossier des corrections"_s,
         .deviceMissing = u"%1 : le périphérique série %2 du menu Ports n'est pas présent ; choisissez un port dans Options, Ports."_s},
        // Italiano
        {.notOpened = u"Impossibile aprire %1."_s,
         .notReadCompletely = u"%1 non è stato letto completamente: %2."_s,
         .noCurve = u"non esiste la curva %1"_s,
         .pointsWithoutCount = u"la curva %1 ha punti senza la riga del numero di punti"_s,
         .countDiffers = u"la curva %1 indica %2 punti e ne ha %3"_s,
         .tooManyPoints = u"la curva %1 ha più di 500 punti"_s,
         .pointsNotTaken = u"I punti di %1 non sono stati acquisiti: %2."_s,
         .fileTooManyPoints = u"contiene più di 500 punti"_s,
         .fileNoCountLine = u"non ha la riga del numero di punti"_s,
         .fileCountDiffers = u"indica %1 punti e ne contiene %2"_s,
         .valuesHeld = u"%1: i valori fuori dal loro intervallo sono stati modificati: %2."_s,
         .curvePointKey = u"curva %1 punto"_s,
         .pointKey = u"punto"_s,
         .andMore = PhrasesFor(4).andMore,
         .correctionNotInFolder = u"la correzione %1 non è un file della cartella delle correzioni"_s,
         .deviceMissing = u"%1: il dispositivo seriale %2 del menu Porte non è presente; scegliere una porta in Opzioni, Porte."_s},
    }};
    // PhrasesFor runs while this table is being built, so it must never call back into
    // ReadTextsFor: entering the initialization of a static again from within itself is undefined
    // behaviour. Each andMore is a QString copy taken at that moment, which shares its data with
    // the phrase table and needs no later lookup. The four translated phrases begin with their own
    // blank and can follow the last named problem directly: with 3 left out, Dutch adds " en nog
    // 3". As elsewhere, an unknown language number gives the English row.
    return table[LanguageIndex(language)];
}
// clang-format on
