/*
 * Supplies the reasons why points of an ignition curve are refused, in the chosen interface
 * language. The entries are short fragments without a capital or a full stop, so they can stand
 * inside a longer message. One entry, atLine, is the wrapper that puts a line number before such a
 * reason. The function only picks a row; the checks behind the reasons are made elsewhere, and the
 * limits appear here as plain text.
 */
#include "TextSnippets.h"

#include "Languages.h"

#include <array>

using namespace Qt::StringLiterals;

// clang-format off
const PointTexts& PointTextsFor(int language)
{
    static const std::array<PointTexts, kLanguageCount> table = {{
        // English
        {.notANumber = u"a value is not a number"_s,
         .missingAdvance = u"an rpm and an advance are needed"_s,
         .rpmNotRising = u"the rpm must rise from point to point"_s,
         .rpmOutOfRange = u"the rpm must lie within 0 to 16000"_s,
         .advanceOutOfRange = u"the advance must lie within -90 to 90°"_s,
         .tooManyPoints = u"a curve holds at most 500 points"_s,
         .tooFewPoints = u"a curve needs at least two points"_s,
         .endPointRpm = u"the first and the last point keep their rpm"_s,
         .rpmGrouped = u"the rpm must be written without a thousands separator (1500, not 1.500)"_s,
         .rpmEndsLow = u"the last point lies below 550 rpm, where the unit's table begins"_s,
         .aboveLimit = u"the advance must lie on or below the limit line"_s,
         .fixedIgnition = u"below the digital start the ignition point is fixed"_s,
         .atLine = u"line %1: %2"_s},
        // Nederlands
        {.notANumber = u"een waarde is geen getal"_s,
         .missingAdvance = u"een toerental en een vervroeging zijn nodig"_s,
         .rpmNotRising = u"het toerental moet van punt tot punt stijgen"_s,
         .rpmOutOfRange = u"het toerental moet tussen 0 en 16000 liggen"_s,
         .advanceOutOfRange = u"de vervroeging moet tussen -90 en 90° liggen"_s,
         .tooManyPoints = u"een curve heeft hoogstens 500 punten"_s,
         .tooFewPoints = u"een curve heeft minstens twee punten nodig"_s,
         .endPointRpm = u"het eerste en het laatste punt houden hun toerental"_s,
         .rpmGrouped = u"het toerental moet zonder scheidingsteken voor duizendtallen staan (1500, niet 1.500)"_s,
         .rpmEndsLow = u"het laatste punt ligt onder 550 toeren, waar de tabel van de unit begint"_s,
         .aboveLimit = u"de vervroeging moet op of onder de grenslijn liggen"_s,
         .fixedIgnition = u"onder de digitale start ligt het ontstekingspunt vast"_s,
         .atLine = u"regel %1: %2"_s},
        // Deutsch
        {.notANumber = u"ein Wert ist keine Zahl"_s,
         .missingAdvance = u"Drehzahl und Frühzündung werden gebraucht"_s,
         .rpmNotRising = u"die Drehzahl muss von Punkt zu Punkt steigen"_s,
         .rpmOutOfRange = u"die Drehzahl muss zwischen 0 und 16000 liegen"_s,
         .advanceOutOfRange = u"die Frühzündung muss zwischen -90 und 90° liegen"_s,
         .tooManyPoints = u"eine Kurve hat höchstens 500 Punkte"_s,
         .tooFewPoints = u"eine Kurve braucht mindestens zwei Punkte"_s,
         .endPointRpm = u"der erste und der letzte Punkt behalten ihre Drehzahl"_s,
         .rpmGrouped = u"die Drehzahl muss ohne Tausendertrennzeichen stehen (1500, nicht 1.500)"_s,
         .rpmEndsLow = u"der letzte Punkt liegt unter 550 U/min, wo die Tabelle des Geräts beginnt"_s,
         .aboveLimit = u"die Frühzündung muss auf oder unter der Grenzlinie liegen"_s,
         .fixedIgnition = u"unter dem digitalen Start ist der Zündzeitpunkt fest"_s,
         .atLine = u"Zeile %1: %2"_s},
        // Français
        {.notANumber = u"une valeur n'est pas un nombre"_s,
         .missingAdvance = u"un régime et une avance sont nécessaires"_s,
         .rpmNotRising = u"le régime doit croître d'un point à l'autre"_s,
         .rpmOutOfRange = u"le régime doit être compris entre 0 et 16000"_s,
         .advanceOutOfRange = u"l'avance doit être comprise entre -90 et 90°"_s,
         .tooManyPoints = u"une courbe a au plus 500 points"_s,
         .tooFewPoints = u"une courbe a besoin d'au moins deux points"_s,
         .endPointRpm = u"le premier et le dernier point gardent leur régime"_s,
         .rpmGrouped = u"le régime doit s'écrire sans séparateur de milliers (1500, pas 1.500)"_s,
         .rpmEndsLow = u"le dernier point est en dessous de 550 tr/min, où commence la table de l'unité"_s,
         .aboveLimit = u"l'avance doit être sur ou sous la ligne limite"_s,
         .fixedIgnition = u"sous le démarrage numérique, le point d'allumage est fixe"_s,
         .atLine = u"ligne %1 : %2"_s},
        // Italiano
        {.notANumber = u"un valore non è un numero"_s,
         .missingAdvance = u"servono un regime e un anticipo"_s,
         .rpmNotRising = u"il regime deve crescere da un punto all'altro"_s,
         .rpmOutOfRange = u"il regime deve essere compreso tra 0 e 16000"_s,
         .advanceOutOfRange = u"l'anticipo deve essere compreso tra -90 e 90°"_s,
         .tooManyPoints = u"una curva ha al massimo 500 punti"_s,
         .tooFewPoints = u"una curva ha bisogno di almeno due punti"_s,
         .endPointRpm = u"il primo e l'ultimo punto mantengono il loro regime"_s,
         .rpmGrouped = u"il regime va scritto senza separatore delle migliaia (1500, non 1.500)"_s,
         .rpmEndsLow = u"l'ultimo punto è sotto 550 giri/min, dove inizia la tabella dell'unità"_s,
         .aboveLimit = u"l'anticipo deve stare sulla linea limite o sotto"_s,
         .fixedIgnition = u"sotto l'avvio digitale il punto di accensione è fisso"_s,
         .atLine = u"riga %1: %2"_s},
    }};
    // Since the rpm must rise, the last point is the highest, which is why rpmEndsLow speaks of
    // that point alone: a curve from 0 to 500 rpm ends before the unit's table begins at 550, one
    // from 0 to 600 reaches into it. The row returned is shared and const, so a caller builds its
    // message in a string of its own. An unknown language number gives the English row.
    return table[LanguageIndex(language)];
}
// clang-format on
