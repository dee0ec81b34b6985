/*
 * Holds the interface texts of the window, menus, printing and comparison in five languages, one
 * function and one table for each group. Each function builds its table on its first call, turns
 * the language number into a row through LanguageIndex and returns a reference into the table.
 * Nothing changes a table afterwards, and it lasts until the program ends, so callers may keep the
 * reference. Such a reference stays with its language: after a language change the function has to
 * be called again. Accented letters stand directly in the literals, so the file has to be saved
 * and compiled as UTF-8.
 */
#include "WindowTexts.h"

#include "TextSnippets.h"

#include <array>

using namespace Qt::StringLiterals;

// clang-format off
const WindowCaptions& WindowCaptionsFor(int language)
{
    // The strings fill the struct's members by position, not by name. Two strings swapped in a row
    // still compile and merely show up in the wrong place, so a new member needs its text at the
    // same position in all five rows. A row that ends early leaves its last strings empty without
    // an error. In button captions "\n" marks where CIconButton breaks the line: "Get\nSettings"
    // is drawn as "Get" above "Settings", while the Italian "Impostazioni" has no break and is
    // drawn as one centred line. Markers such as %1 must survive translation, since a value takes
    // their place.
    static const std::array<WindowCaptions, kLanguageCount> table = {{
        {u"Curve Control"_s, u"Active"_s, u"Visible"_s, u"Copy"_s, u"Reset"_s, u"Rev-Limiter"_s, u"Adjust Active Curve:"_s, u"Open\nProject"_s, u"Save\nProject"_s, u"Print\nProject"_s, u"Dorod Ora Control"_s, u"Get\nSettings"_s, u"Get\nData"_s, u"Send\nData"_s, u"Shift Delay"_s, u"Project Info"_s, u"Reset"_s, u"The project %1 has changes that are not saved. Save them first?"_s, u"Please enter a number."_s, u"Please enter an integer between 0 and 1000."_s, u"Copy the active curve to curve %1"_s, u"Reset curve %1"_s, u"Brand"_s, u"Engine"_s, u"Simulated unit file"_s, u"Unit files (*.json)"_s, u"%1 is not a unit file: %2"_s},
        {u"Aanpassing Curve"_s, u"Actief"_s, u"Zichtbaar"_s, u"Kopiëren"_s, u"Reset"_s, u"Begrenzing"_s, u"Verander Actieve Curve:"_s, u"Project\nOpenen"_s, u"Project\nOplsaan"_s, u"Print\nProject"_s, u"Dorod Ora Controle"_s, u"Lees\nType"_s, u"Lees\nData"_s, u"Shrijf\nData"_s, u"Schakelonderbr"_s, u"Project Informatie"_s, u"Reset"_s, u"Het project %1 heeft wijzigingen die niet zijn opgeslagen. Eerst opslaan?"_s, u"Voer een getal in."_s, u"Voer een geheel getal tussen 0 en 1000 in."_s, u"Kopieer de actieve curve naar curve %1"_s, u"Reset curve %1"_s, u"Merk"_s, u"Motor"_s, u"Bestand gesimuleerde unit"_s, u"Unit-bestanden (*.json)"_s, u"%1 is geen unit-bestand: %2"_s},
        {u"Kurves verwalten"_s, u"Aktiv"_s, u"Sichtbar"_s, u"Kopieren"_s, u"Null"_s, u"Limitierung"_s, u"Aktive Kurves Ändern"_s, u"Projekt\nÖffnen"_s, u"Projekt\nSpeichern"_s, u"Projekt\nDrucken"_s, u"Dorod Ora Verwalten"_s, u"Typ\nLesen"_s, u"Daten\nLesen"_s, u"Daten\nSchreiben"_s, u"Schalter Unterbr"_s, u"Projekt Information"_s, u"Null"_s, u"Das Projekt %1 hat Änderungen, die nicht gespeichert sind. Zuerst speichern?"_s, u"Bitte geben Sie eine Zahl ein."_s, u"Bitte geben Sie eine ganze Zahl zwischen 0 und 1000 ein."_s, u"Aktive Kurve nach Kurve %1 kopieren"_s, u"Kurve %1 auf Null setzen"_s, u"Marke"_s, u"Motor"_s, u"Datei der simulierten Einheit"_s, u"Einheitendateien (*.json)"_s, u"%1 ist keine Einheitendatei: %2"_s},
        {u"Controler les Courbes"_s, u"Active"_s, u"Visible"_s, u"Copie"_s, u"Jete"_s, u"Limite"_s, u"Adapter Courbe Active"_s, u"Ouvre\nProjet"_s, u"Sauve\nProjet"_s, u"Imprime\nProjet"_s, u"Diriger le Dorod Ora"_s, u"Lis\nType"_s, u"Lis\nDonnées"_s, u"Écris\nDonnées"_s, u"Change Vitesse"_s, u"Information sur le Projet"_s, u"Jete"_s, u"Le projet %1 a des modifications non enregistrées. Les enregistrer d\'abord ?"_s, u"Veuillez entrer un nombre."_s, u"Veuillez entrer un nombre entier entre 0 et 1000."_s, u"Copier la courbe active vers la courbe %1"_s, u"Réinitialiser la courbe %1"_s, u"Marque"_s, u"Moteur"_s, u"Fichier d'unité simulée"_s, u"Fichiers d'unité (*.json)"_s, u"%1 n'est pas un fichier d'unité : %2"_s},
        {u"Controllo Curva"_s, u"Attiva"_s, u"Visibile"_s, u"Copia"_s, u"Azzera"_s, u"Limitatore Giri"_s, u"Regola Curva Attiva"_s, u"Apri\nProgetto"_s, u"Salva\nProgetto"_s, u"Stampa\nProgetto"_s, u"Controllo Dorod Ora"_s, u"Impostazioni"_s, u"Ricevi\nDati"_s, u"Invia\nDati "_s, u"Ritardo Cambio"_s, u"Informazioni Sul Progetto"_s, u"Azzera"_s, u"Il progetto %1 ha modifiche non salvate. Salvarle prima?"_s, u"Inserire un numero."_s, u"Inserire un numero intero tra 0 e 1000."_s, u"Copia la curva attiva nella curva %1"_s, u"Azzera la curva %1"_s, u"Marca"_s, u"Motore"_s, u"File unità simulata"_s, u"File di unità (*.json)"_s, u"%1 non è un file di unità: %2"_s},
    }};
    // The rows stand in the order of the language numbers, so index 0 picks the English row, 2 the
    // German and 4 the Italian one. operator[] does not check its index, so this relies on
    // LanguageIndex giving a number below kLanguageCount for whatever number comes in. A sixth
    // language needs a row at the end of each table as well as a larger count.
    return table[LanguageIndex(language)];
}

// In a Qt menu text "&" is not shown but makes the next character the entry's keyboard letter:
// "E&xit" appears as Exit and answers to x. The letter is picked for each language by moving the
// ampersand, as in "&File" and "&Bestand". In the port entry the ampersand comes last, so that the
// digit added behind it becomes the letter: "COM &" with 3 gives COM 3, reached by 3. The German
// row has "COM " without it, so there the digit is plain text.
const MenuTexts& MenuTextsFor(int language)
{
    // "COM &" is followed by the port's digit.
    static const std::array<MenuTexts, kLanguageCount> table = {{
        {u"&File"_s, u"&New Project"_s, u"&Open Project"_s, u"&Save Project"_s, u"Print Project"_s, u"Open Curve"_s, u"Save Curve"_s, u"Print Curve"_s, u"E&xit"_s, u"&Options"_s, u"&Ports"_s, u"Select Port"_s, u"COM &"_s, u"&USB"_s, u"&Display"_s, u"Displaying Options"_s, u"Graph background"_s, u"Pointer values"_s, u"Curve values"_s, u"View data grid"_s, u"&CDI options"_s, u"CDI options"_s, u"&Number of curves"_s, u"&Dorod Ora"_s, u"&Shift Delay"_s, u"off"_s, u"Make Contact"_s, u"Break Contact"_s, u"spark"_s, u"no spark"_s, u"retarded"_s, u"&Language"_s, u"&Set as standard options"_s, u"&Help"_s, u"&Tutorial"_s, u"&Help"_s, u"&Info"_s, true, true, u"Undo"_s, u"Redo"_s, u"Recent projects"_s, u"Simulated unit"_s, u"Simulated unit file..."_s, u"Verify after sending"_s, u"Compare unit with project..."_s},
        {u"&Bestand"_s, u"&Nieuw Project"_s, u"Project &Openen"_s, u"Project Op&slaan"_s, u"&Print Project"_s, u"Curve Openen"_s, u"Curve Opslaan"_s, u"Print Curve"_s, u"&Sluiten"_s, u"&Opties"_s, u"&Poort"_s, u"Select Port"_s, u"COM &"_s, u"&USB"_s, u"&Weergave"_s, u"Weergave Opties"_s, u"Witte &Achtergrond"_s, u"Waardes bij &Muis"_s, u"Waardes bij &Grafiek"_s, u"Data raster"_s, u"&CDI Opties"_s, u"CDI Opties"_s, u"&Aantal Curves"_s, u"&Dorod Ora"_s, u"&Schakelonderbreking"_s, u"uit"_s, u"Maak Contact"_s, u"Breek Contact"_s, u"Ontsteking"_s, u"geen vonk"_s, u"vertraagd"_s, u"&Taal"_s, u"Als &Standaard Opslaan"_s, u"&Help"_s, u"&Handleiding"_s, u"&Help"_s, u"&Info"_s, true, true, u"Ongedaan maken"_s, u"Opnieuw"_s, u"Recente projecten"_s, u"Gesimuleerde unit"_s, u"Bestand gesimuleerde unit..."_s, u"Controleren na verzenden"_s, u"Eenheid met project vergelijken..."_s},
        {u"&Daten"_s, u"&Neues Projekt"_s, u"&Projekt öffnen"_s, u"Projekt &Speichern"_s, u"Projekt &Drucken"_s, u"Kurve öffnen"_s, u"Kurve Speichern"_s, u"Kurve Drucken"_s, u"&Ende"_s, u"&Wahlen"_s, u"&Gatter"_s, u"Gatter"_s, u"COM "_s, u"USB"_s, u"&Anzeige"_s, u"Displaying Options"_s, u"&Diagrammhintergrund"_s, u"Werte am &Mäusezeiger"_s, u"Werte am Kurves"_s, u"Daten Raster"_s, u"&CDI Wahlen"_s, u"Anzeige"_s, u"&Zahl der Kurven"_s, u"Dorod Ora"_s, u"&Schalter Unterbrechung"_s, u"aus"_s, u"Kontakt Machen"_s, u"Kontakt Brechen"_s, u"zundung"_s, u"kein funk"_s, u"retardiert"_s, u"&Sprache"_s, u"&Einstellen als Standardwahlen"_s, u"&Hilfe"_s, u"&Manuell"_s, u"&Hilfe"_s, u"&Info"_s, false, false, u"Rückgängig"_s, u"Wiederholen"_s, u"Letzte Projekte"_s, u"Simulierte Einheit"_s, u"Datei der simulierten Einheit..."_s, u"Nach dem Senden prüfen"_s, u"Gerät mit Projekt vergleichen..."_s},
        {u"&Fichier"_s, u"&Nouveau Projet"_s, u"&Ouvre Projet"_s, u"&Sauve Projet"_s, u"&Imprime Projet"_s, u"Ouvre Courbe"_s, u"Sauve Courbe"_s, u"Imprime Courbe"_s, u"&Fermer"_s, u"&Options"_s, u"&Ports"_s, u"Select Port"_s, u"COM &"_s, u"&USB"_s, u"&Affichage"_s, u"Options Affichage"_s, u"&Fond de Graphique"_s, u"&Valeurs au Pointeur"_s, u"Valeurs aux &Courbes"_s, u"Données texte"_s, u"&Options CDI"_s, u"Options CDI"_s, u"&Nombre de Courbes"_s, u"&Dorod Ora"_s, u"&Change Vitesse"_s, u"off"_s, u"Faire Contact"_s, u"Défaire Contact"_s, u"allumage"_s, u"pas d'allumage"_s, u"retardé"_s, u"&Langue"_s, u"&Sauve comme options standard"_s, u"&Aide"_s, u"&Instructions"_s, u"&Aide"_s, u"&Info"_s, true, true, u"Annuler"_s, u"Rétablir"_s, u"Projets récents"_s, u"Unité simulée"_s, u"Fichier d\'unité simulée..."_s, u"Vérifier après l'envoi"_s, u"Comparer l'unité au projet..."_s},
        {u"&File"_s, u"&Nuovo Progetto"_s, u"&Apri Progetto"_s, u"&Salva Progetto"_s, u"Stampa &Progetto"_s, u"Apri Curva"_s, u"Salva Curva"_s, u"Stampa Curva"_s, u"&Esci"_s, u"&Opzioni"_s, u"&Porte"_s, u"Selezioni Porte"_s, u"COM &"_s, u"&USB"_s, u"&Display"_s, u"Opzioni Displaying"_s, u"&Sfondo Grafico"_s, u"&Valori Puntatore"_s, u"Valori Curva"_s, u"Tabella Dati"_s, u"&Opzioni CDI"_s, u"Opzioni CDI"_s, u"&Numero Curve"_s, u"&Dorod Ora"_s, u"&Ritardo Cambio"_s, u"off"_s, u"Fare Contatto"_s, u"Rompere Contatto"_s, u"accensione"_s, u"non accensione"_s, u"ritardato"_s, u"&Lingua"_s, u"&Impostazioni Standard"_s, u"&Aiuto"_s, u"&Manuale"_s, u"&Aiuto"_s, u"&Info"_s, false, true, u"Annulla"_s, u"Ripeti"_s, u"Progetti recenti"_s, u"Unità simulata"_s, u"File unità simulata..."_s, u"Verifica dopo l'invio"_s, u"Confronta unità con progetto..."_s},
    }};
    // The reference points into the static table, so no strings are copied however often the menus
    // are filled.
    return table[LanguageIndex(language)];
}

// These texts serve printing and PDF export, including the buttons of the preview. They have a
// table of their own, so adding one here leaves the positions in the caption and menu tables
// untouched.
const PrintTexts& PrintTextsFor(int language)
{
    // The third string is a file dialog filter. Qt takes the pattern from the parentheses and
    // shows the words before it to the user, so those words may be translated, but "(*.pdf)" has
    // to stay the same in every row. The doubled braces belong to std::array: the outer pair is
    // the array object, the inner pair the plain array inside it.
    static const std::array<PrintTexts, kLanguageCount> table = {{
        {u"Export Project PDF..."_s, u"Export Curve PDF..."_s, u"PDF documents (*.pdf)"_s, u"Copy"_s, u"Print Preview"_s, u"Print..."_s, u"Close"_s, u"Zoom in"_s, u"Zoom out"_s},
        {u"Project als PDF exporteren..."_s, u"Curve als PDF exporteren..."_s, u"PDF-documenten (*.pdf)"_s, u"Kopiëren"_s, u"Afdrukvoorbeeld"_s, u"Afdrukken..."_s, u"Sluiten"_s, u"Inzoomen"_s, u"Uitzoomen"_s},
        {u"Projekt als PDF exportieren..."_s, u"Kurve als PDF exportieren..."_s, u"PDF-Dokumente (*.pdf)"_s, u"Kopieren"_s, u"Druckvorschau"_s, u"Drucken..."_s, u"Schließen"_s, u"Vergrößern"_s, u"Verkleinern"_s},
        {u"Exporter le projet en PDF..."_s, u"Exporter la courbe en PDF..."_s, u"Documents PDF (*.pdf)"_s, u"Copier"_s, u"Aperçu avant impression"_s, u"Imprimer..."_s, u"Fermer"_s, u"Agrandir"_s, u"Réduire"_s},
        {u"Esporta progetto in PDF..."_s, u"Esporta curva in PDF..."_s, u"Documenti PDF (*.pdf)"_s, u"Copia"_s, u"Anteprima di stampa"_s, u"Stampa..."_s, u"Chiudi"_s, u"Ingrandisci"_s, u"Riduci"_s},
    }};
    // Same lookup as for the captions, so one language number gives matching rows from all the
    // tables.
    return table[LanguageIndex(language)];
}

// These are the texts for comparing the unit's registers with the project: a title, an
// explanation, column headings, a button and the possible results. The explanation tells the user
// that nothing is written to the unit, so it has to change if the comparison ever does more than
// read.
const CompareTexts& CompareTextsFor(int language)
{
    // The last two strings are the result for one differing register and for several. They are
    // whole sentences because the verb changes with the number too: "differs" and "differ",
    // "weicht" and "weichen". Only the plural has a %1 for the count; the singular spells out its
    // 1, so there is no marker to fill. With three differences the English text reads "3 registers
    // of the unit differ from the project."
    static const std::array<CompareTexts, kLanguageCount> table = {{
        {u"Compare unit with project"_s, u"Reads what the unit holds and compares it with the project; writes nothing."_s, u"Register"_s, u"Project"_s, u"Unit"_s, u"Meaning"_s, u"Compare"_s, u"Not compared."_s, u"The unit holds what the project gives."_s, u"1 register of the unit differs from the project."_s, u"%1 registers of the unit differ from the project."_s},
        {u"Eenheid met project vergelijken"_s, u"Leest wat de unit bevat en vergelijkt het met het project; schrijft niets."_s, u"Register"_s, u"Project"_s, u"Unit"_s, u"Betekenis"_s, u"Vergelijken"_s, u"Niet vergeleken."_s, u"De unit bevat wat het project aangeeft."_s, u"1 register van de unit wijkt af van het project."_s, u"%1 registers van de unit wijken af van het project."_s},
        {u"Gerät mit Projekt vergleichen"_s, u"Liest, was das Gerät enthält, und vergleicht es mit dem Projekt; schreibt nichts."_s, u"Register"_s, u"Projekt"_s, u"Gerät"_s, u"Bedeutung"_s, u"Vergleichen"_s, u"Nicht verglichen."_s, u"Das Gerät enthält, was das Projekt vorgibt."_s, u"1 Register des Geräts weicht vom Projekt ab."_s, u"%1 Register des Geräts weichen vom Projekt ab."_s},
        {u"Comparer l'unité au projet"_s, u"Lit ce que contient l'unité et le compare au projet ; n'écrit rien."_s, u"Registre"_s, u"Projet"_s, u"Unité"_s, u"Signification"_s, u"Comparer"_s, u"Pas de comparaison."_s, u"L'unité contient ce que donne le projet."_s, u"1 registre de l'unité diffère du projet."_s, u"%1 registres de l'unité diffèrent du projet."_s},
        {u"Confronta unità con progetto"_s, u"Legge il contenuto dell'unità e lo confronta con il progetto; non scrive nulla."_s, u"Registro"_s, u"Progetto"_s, u"Unità"_s, u"Significato"_s, u"Confronta"_s, u"Confronto non eseguito."_s, u"L'unità contiene ciò che prevede il progetto."_s, u"1 registro dell'unità differisce dal progetto."_s, u"%1 registri dell'unità differiscono dal progetto."_s},
    }};
    // As with the other tables, the row is chosen at each call, so the result follows the language
    // number passed in and nothing here remembers a current language.
    return table[LanguageIndex(language)];
}
// clang-format on
