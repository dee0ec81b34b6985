/*
 * Holds the texts for printing, previewing and PDF export in five languages and hands out the set
 * for a language number. The table is built on the first call and lives until the program ends, so
 * callers may keep the returned reference.
 */
#include "PrintTexts.h"

#include "TextSnippets.h"

#include <array>

using namespace Qt::StringLiterals;

// clang-format off
const PrintTexts& PrintTextsFor(int language)
{
    // Texts are matched to the fields of PrintTexts by position, so a field added or moved there
    // needs the same change in every row.
    static const std::array<PrintTexts, kLanguageCount> table = {{
        {u"Export Project PDF..."_s, u"Export Curve PDF..."_s, u"PDF documents (*.pdf)"_s, u"Copy"_s, u"Print Preview"_s, u"Print..."_s, u"Close"_s, u"Zoom in"_s, u"Zoom out"_s},
        {u"Project als PDF exporteren..."_s, u"Curve als PDF exporteren..."_s, u"PDF-documenten (*.pdf)"_s, u"Kopiëren"_s, u"Afdrukvoorbeeld"_s, u"Afdrukken..."_s, u"Sluiten"_s, u"Inzoomen"_s, u"Uitzoomen"_s},
        {u"Projekt als PDF exportieren..."_s, u"Kurve als PDF exportieren..."_s, u"PDF-Dokumente (*.pdf)"_s, u"Kopieren"_s, u"Druckvorschau"_s, u"Drucken..."_s, u"Schließen"_s, u"Vergrößern"_s, u"Verkleinern"_s},
        {u"Exporter le projet en PDF..."_s, u"Exporter la courbe en PDF..."_s, u"Documents PDF (*.pdf)"_s, u"Copier"_s, u"Aperçu avant impression"_s, u"Imprimer..."_s, u"Fermer"_s, u"Agrandir"_s, u"Réduire"_s},
        {u"Esporta progetto in PDF..."_s, u"Esporta curva in PDF..."_s, u"Documenti PDF (*.pdf)"_s, u"Copia"_s, u"Anteprima di stampa"_s, u"Stampa..."_s, u"Chiudi"_s, u"Ingrandisci"_s, u"Riduci"_s},
    }};
    return table[LanguageIndex(language)];
}
// clang-format on
