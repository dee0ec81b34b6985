/*
 * Supplies the name of the curve graph and the sentences spoken about its chosen point, in a table
 * row for each language.
 */
#include "WindowTexts.h"

#include "Languages.h"

#include <array>

using namespace Qt::StringLiterals;

// clang-format off
const CurveEditTexts& CurveEditTextsFor(int language)
{
    // Units are written out as "degrees" where other texts use the sign, since these are meant to
    // be heard. Filled with 2, 3, 8, 4000 and 25, the English pointSpoken gives "Curve 2, point 3
    // of 8: 4000 rpm, 25 degrees"; noPointSpoken takes the curve alone.
    static const std::array<CurveEditTexts, kLanguageCount> table = {{
        // English
        {.graphName = u"Curve graph"_s,
         .pointSpoken = u"Curve %1, point %2 of %3: %4 rpm, %5 degrees"_s,
         .noPointSpoken = u"Curve %1, no point chosen"_s},
        // Nederlands
        {.graphName = u"Curvegrafiek"_s,
         .pointSpoken = u"Curve %1, punt %2 van %3: %4 tpm, %5 graden"_s,
         .noPointSpoken = u"Curve %1, geen punt gekozen"_s},
        // Deutsch
        {.graphName = u"Kurvendiagramm"_s,
         .pointSpoken = u"Kurve %1, Punkt %2 von %3: %4 U/min, %5 Grad"_s,
         .noPointSpoken = u"Kurve %1, kein Punkt gewählt"_s},
        // Français
        {.graphName = u"Graphique des courbes"_s,
         .pointSpoken = u"Courbe %1, point %2 sur %3 : %4 tr/min, %5 degrés"_s,
         .noPointSpoken = u"Courbe %1, aucun point choisi"_s},
        // Italiano
        {.graphName = u"Grafico delle curve"_s,
         .pointSpoken = u"Curva %1, punto %2 di %3: %4 giri/min, %5 gradi"_s,
         .noPointSpoken = u"Curva %1, nessun punto scelto"_s},
    }};
    return table[LanguageIndex(language)];
}
// clang-format on
