/*
 * Supplies the labels for PDF export, copying and the print preview in the chosen interface
 * language. These are finished labels without place markers, so a caller can show them as they
 * are. The language number selects one row of a table that is built on first use and then shared
 * by all callers.
 */
#include "WindowTexts.h"

#include "Languages.h"

#include <array>

using namespace Qt::StringLiterals;

// clang-format off
const PrintTexts& PrintTextsFor(int language)
{
    // pdfFilter has the form Qt file dialogs expect: a description, then the pattern in
    // parentheses. Only the description may be translated; without "(*.pdf)" the dialog would have
    // no such pattern to filter by. Designated initializers must follow the member order of
    // PrintTexts, or the row does not compile.
    static const std::array<PrintTexts, kLanguageCount> table = {{
        // English
        {.exportProjectPdf = u"Export Project PDF..."_s,
         .exportCurvePdf = u"Export Curve PDF..."_s,
         .pdfFilter = u"PDF documents (*.pdf)"_s,
         .copy = u"Copy"_s,
         .previewTitle = u"Print Preview"_s,
         .print = u"Print..."_s,
         .close = u"Close"_s,
         .zoomIn = u"Zoom in"_s,
         .zoomOut = u"Zoom out"_s},
        // Nederlands
        {.exportProjectPdf = u"Project als PDF exporteren..."_s,
         .exportCurvePdf = u"Curve als PDF exporteren..."_s,
         .pdfFilter = u"PDF-documenten (*.pdf)"_s,
         .copy = u"Kopiëren"_s,
         .previewTitle = u"Afdrukvoorbeeld"_s,
         .print = u"Afdrukken..."_s,
         .close = u"Sluiten"_s,
         .zoomIn = u"Inzoomen"_s,
         .zoomOut = u"Uitzoomen"_s},
        // Deutsch
        {.exportProjectPdf = u"Projekt als PDF exportieren..."_s,
         .exportCurvePdf = u"Kurve als PDF exportieren..."_s,
         .pdfFilter = u"PDF-Dokumente (*.pdf)"_s,
         .copy = u"Kopieren"_s,
         .previewTitle = u"Druckvorschau"_s,
         .print = u"Drucken..."_s,
         .close = u"Schließen"_s,
         .zoomIn = u"Vergrößern"_s,
         .zoomOut = u"Verkleinern"_s},
        // Français
        {.exportProjectPdf = u"Exporter le projet en PDF..."_s,
         .exportCurvePdf = u"Exporter la courbe en PDF..."_s,
         .pdfFilter = u"Documents PDF (*.pdf)"_s,
         .copy = u"Copier"_s,
         .previewTitle = u"Aperçu avant impression"_s,
         .print = u"Imprimer..."_s,
         .close = u"Fermer"_s,
         .zoomIn = u"Agrandir"_s,
         .zoomOut = u"Réduire"_s},
        // Italiano
        {.exportProjectPdf = u"Esporta progetto in PDF..."_s,
         .exportCurvePdf = u"Esporta curva in PDF..."_s,
         .pdfFilter = u"Documenti PDF (*.pdf)"_s,
         .copy = u"Copia"_s,
         .previewTitle = u"Anteprima di stampa"_s,
         .print = u"Stampa..."_s,
         .close = u"Chiudi"_s,
         .zoomIn = u"Ingrandisci"_s,
         .zoomOut = u"Riduci"_s},
    }};
    // Labels already set on a widget do not follow a later change of language; they must be
    // fetched again with the new number and set anew.
    return table[LanguageIndex(language)];
}
// clang-format on
