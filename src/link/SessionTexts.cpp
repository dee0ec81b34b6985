/*
 * Keeps the fixed texts for sending data, reading it back and getting a unit's settings, in
 * English, Dutch, German, French and Italian, and hands out one language's set at a time. Each of
 * the three tables is built on first use inside its own function and is constant from then on. The
 * lookup functions at the end turn a language number into a row through LanguageIndex and return a
 * reference into the table, which stays valid until the program ends. Row order alone ties a
 * number to a language, so it has to be the same in all three tables. The message for a failed USB
 * write stands apart: it is put together anew on each call and has no translations.
 */
#include "SessionTexts.h"

#include "TextSnippets.h"

#include <array>
#include <cstddef>

using namespace Qt::StringLiterals;

namespace {

// The number of rows in every table below, and so the upper bound for what LanguageIndex may
// return: 0 to 4. A table with more rows than this does not compile, but one with fewer does, and
// its last rows then hold default texts. Raising this to 6 without adding a sixth row to each
// table would therefore show blanks for index 5 instead of stopping the build.
constexpr int kLanguages = 5;

// One text per line, in the order of the struct's fields. The texts are kept
// exactly as the dialogs have always shown them: doubled and trailing blanks,
// missing full stops and odd spellings are part of them, and so is the
// backslash followed by "nnl" in the Italian jets2 text, where the other
// languages have two line breaks.
// clang-format off
const std::array<SendTexts, kLanguages>& SendTable()
{
    // A static inside the function is built on the first call, and the language guarantees that
    // this happens once even when two threads call together. At namespace scope the strings would
    // be built at program start, where another file's start-up code could ask for a text before it
    // exists. The outer braces belong to std::array, the inner ones to the plain array it wraps.
    // The 16 texts of a row fill the struct by position. Literals on neighbouring lines with no
    // comma between them join into one text, so a lost comma merges two texts and moves all later
    // ones up a field.
    static const std::array<SendTexts, kLanguages> table = {{
        // English
        {u"Send Data"_s,
         u"Ready to send data using a USB interface."_s,
         u"Ready to send data using a serial interface."_s,
         u"Progress"_s,
         u"Done!"_s,
         u"You are trying to program your unit as a"_s,
         u"\nYour unit only supports"_s,
         u"The CDI-unit only allows"_s,
         u"curves.\n\n"
         u"You have selected"_s,
         u"curves.\n\n"
         u"You can automatically set the settings of the CDI with the 'Get Settings' button."_s,
         u"Your CDI-unit allows"_s,
         u"Dorod Oras.\n\n"
         u"The project is setup with"_s,
         u"Dorod Oras.\n\n"
         u"The number of Dorod Oras you want to program has to be equal\n"
         u"or less than the quantity of Dorod Oras the ignition accepts.\n\n"
         u"You can automatically set the settings of the CDI with the 'Get Settings' button."_s,
         u"Your CDI-unit allows no Shift Delay.\n\n"
         u"The program settings must be without Shift Delay.\n\n"
         u"You can automatically set the settings of the CDI with the 'Get Settings' button."_s,
         u"Please check the connection\n"
         u"of the USB-interface\n"
         u"and try again."_s,
         u"No USB Interface Connected!"_s},
        // Nederlands
        {u"Schrijf Data"_s,
         u"Klaar om gegevens te schrijven met de USB interface"_s,
         u"Klaar om gegevens te schrijven met de seriële interface"_s,
         u"Voortgang"_s,
         u"Klaar!"_s,
         u"U probeert uw CDI te programmeren als een"_s,
         u"\nDeze CDI ondersteunt echter enkel"_s,
         u"Deze CDI staat slechts"_s,
         u"curves toe.\n\n"
         u"U heeft er"_s,
         u"geselecteerd.\n\n"
         u"U kan de instellingen van deze CDI automatisch weergeven met de 'Lees type' knop."_s,
         u"Uw CDI staat slechts"_s,
         u"Dorod Oras toe.\n\n"
         u"Het project dat u in de unit wil schrijven bevat"_s,
         u"Dorod Oras.\n\n"
         u"Het aantal Dorod Oras dat u wil schrijven moet gelijk aan\n"
         u"of kleiner zijn dan het aantdal dat de CDI toelaat.\n\n"
         u"U kan de instellingen van deze CDI automatisch weergeven met de 'Lees type' knop."_s,
         u"Deze ontsteking staat geen schakelonderbreking toe.\n\n"
         u"U moet deze functie uitschakelen in het project dat u wil schrijven.\n\n"
         u"U kan de instellingen van deze CDI automatisch weergeven met de 'Lees type' knop."_s,
         u"Check de verbinding\n"
         u"van de USB interface\n"
         u"en probeer opnieuw."_s,
         u"USB interface niet aangesloten!"_s},
        // Deutsch
        {u"Daten Schreiben"_s,
         u"Fertig um Daten zu Schreiben mit einer USB-Schnittstelle."_s,
         u"Fertig um Daten zu Schreiben mit einer serielle Schnittstelle."_s,
         u"Fortschritt"_s,
         u"Fertig!"_s,
         u"Sie versuchen Ihre Zündung zu programmieren als"_s,
         u"\nDieser CDI stützt nur ein"_s,
         u"Dieser CDI erlaubt nur"_s,
         u"Kurven.\n\n"
         u"Sie haben"_s,
         u"Kurven vorgewählt.\n\n"
         u"Sie können die Einstellungen des CDI mit dem 'Typ Lesen' Knopf automatisch "
         u"einstellen."_s,
         u"Dieser CDI erlaubt nur"_s,
         u"Dorod Oras.\n\n"
         u"Ihr Projekt wird mit"_s,
         u"Dorod Oras gegründet.\n\n"
         u"Die Zahl von Dorod Oras, das Sie programmieren möchten, muss gleich sein,\n"
         u"oder kleiner als die Quantität von Dorod Oras die Zündung annimmt.\n\n"
         u"Sie können die Einstellungen des CDI mit dem 'Typ Lesen' Knopf automatisch "
         u"einstellen."_s,
         u"Ihr CDI erlaubt kein Schalter Unterbrechung.\n\n"
         u"Die Programmeinstellungen müssen ohne Schalter Unterbrechung sein.\n\n"
         u"Sie können die Einstellungen des CDI mit dem 'Typ Lesen' Knopf automatisch "
         u"einstellen."_s,
         u"Überprüfen Sie bitte den Anschluss\n"
         u"der USB-Schnittstelle\n"
         u"und versuchen Sie noch einmal."_s,
         u"USB-Schnittstelle nicht angeschlossen!"_s},
        // Français
        {u"Écris Données"_s,
         u"Prêt à écrire les données utilisant une interface d'USB"_s,
         u"Prêt à écrire les données utilisant une interface sériale"_s,
         u"Progrès"_s,
         u"Fini!"_s,
         u"Vous essayez de programmer cet allumage comme une"_s,
         u"\nCe CDI soutient seulement une"_s,
         u"Ce CDI permet seulement"_s,
         u"courbes.\n\n"
         u"Vous avez choisi"_s,
         u"courbes.\n\n"
         u"Vous pouvez automatiquement placer les arrangements du CDI avec le bouton 'Lis Type'."_s,
         u"Ce CDI permet seulement"_s,
         u"Dorod Oras.\n\n"
         u"Votre projet est installé avec"_s,
         u"Dorod Oras.\n\n"
         u"Le nombre de Dorod Oras que vous voulez programmer doit être égal\n"
         u"ou moins que la quantité de Dorod Oras l'allumage accepte.\n\n"
         u"Vous pouvez automatiquement placer les arrangements du CDI avec le bouton 'Lis Type'."_s,
         u"Votre CDI ne permet aucun Change Vitesse.\n\n"
         u"Les arrangements de programme doivent être sans Change Vitesse.\n\n"
         u"Vous pouvez automatiquement placer les arrangements du CDI avec le bouton 'Lis Type'."_s,
         u"Veuillez vérifier le raccordement\n"
         u"de l'USB-interface\n"
         u"et essayez encore une fois."_s,
         u"Interface d'USB non reliée!"_s},
        // Italiano
        {u"Invia Dati"_s,
         u"Pronto per inviare i dati usando l'interfaccia USB."_s,
         u"Pronto per inviare i dati usando l'interfaccia serie."_s,
         u"Progresso"_s,
         u"Pronto!"_s,
         u"State provando a programmare questa accensione come un"_s,
         u"\nQuesta CDI sostiene solo un"_s,
         u"Questo CDI permette soltanto"_s,
         u"curve.\n\n"
         u"Avete selezionato"_s,
         u"curve.\n\n"
         u"Potete regolare automaticamente le regolazioni della CDI con il tasto 'Impostazioni'."_s,
         u"Questo CDI permette soltanto"_s,
         u"Dorod Oras.\\nnl vostro progetto è installato con"_s,
         u"Dorod Oras.\n\n"
         u"Il numero di Dorod Oras che volete programmare deve essere uguale\n"
         u"o di meno che quantità di Dorod Oras l'accensione accetta.\n\n"
         u"Potete regolare automaticamente le regolazioni della CDI con il tasto 'Impostazioni'"_s,
         u"La vostra CDI non permette il  Ritardo Cambio.\n"
         u"Le regolazioni del  programma devono essere senza il  Ritardo Cambio.\n\n"
         u"Potete regolare automaticamente le regolazioni della CDI con il tasto 'Impostazioni'"_s,
         u"Per favore controllare il collegamento dell'interfaccia USB e provare ancora."_s,
         u"Interfaccia USB non collegata!"_s},
    }};
    // Has to go out as a reference: SendTextsFor returns a reference to one row of what it gets
    // here. Were the table returned by value, that row would belong to a temporary that is gone as
    // soon as SendTextsFor returns, and a SendSession holding on to it in m_texts would read freed
    // memory.
    return table;
}

// The texts for reading a unit's data back, 36 in a row. Some are whole labels and some are
// endings that carry their own separator, a colon or a dash with its blanks, so that they can
// follow a label directly: "Active Shift Delay", ": Make Contact" and " - No Spark" read as
// "Active Shift Delay: Make Contact - No Spark". Trimming the leading blank or colon of such an
// ending would run the words together.
const std::array<ReadBackTexts, kLanguages>& ReadBackTable()
{
    // The eight Dorod Ora labels in the middle of a row follow one pattern in all five languages:
    // number 1 before number 2, within a number A before B, and within a letter on before off. The
    // struct takes them by position and they all have the same type, so two swapped lines still
    // compile and put a value under the wrong label. When adding a language, copy a whole row and
    // replace it line by line, which keeps both the count and this order.
    static const std::array<ReadBackTexts, kLanguages> table = {{
        // English
        {u"Read Data"_s,
         u"View Data"_s,
         u"OK"_s,
         u"Ready to get data using a USB interface."_s,
         u"Ready to get data using a serial interface."_s,
         u"Getting Data..."_s,
         u"Overview"_s,
         u"This motor brand isn't supported yet in this version of the program. Please contact "
         u"your dealer for an update of this software"_s,
         u"Brand"_s,
         u"Graph Count"_s,
         u"Dorod Ora(s) available"_s,
         u"Active Shift Delay"_s,
         u"Shift Delay Disabled"_s,
         u": Make Contact"_s,
         u": Break Contact"_s,
         u": OFF"_s,
         u" - No Spark"_s,
         u" - Retarded"_s,
         u"Minimum Digital RPM"_s,
         u"Angle"_s,
         u"Graph in Use"_s,
         u"Dorod Ora 1 on A"_s,
         u"Dorod Ora 1 off A"_s,
         u"Dorod Ora 1 on B"_s,
         u"Dorod Ora 1 off B"_s,
         u"Dorod Ora 2 on A"_s,
         u"Dorod Ora 2 off A"_s,
         u"Dorod Ora 2 on B"_s,
         u"Dorod Ora 2 off B"_s,
         u"Limiter Available"_s,
         u"Limiter Not Available"_s,
         u"Curve"_s,
         u"Limiter"_s,
         u"Program Choice"_s,
         u"Please check the connection\n"
         u"of the USB-interface\n"
         u"and try again."_s,
         u"No USB Interface Connected!"_s},
        // Nederlands
        {u"Lees Data"_s,
         u"Data Weergeven"_s,
         u"OK"_s,
         u"Klaar om gegevens te lezen met de USB interface"_s,
         u"Klaar om gegevens te lezen met de seriële interface"_s,
         u"Gegevens Lezen..."_s,
         u"Overzicht"_s,
         u"Dit motornummer wordt niet ondersteund door deze versie van dit programma.\n"
         u"Contacteer uw verdeler voor een update van deze software."_s,
         u"Motor Type"_s,
         u"Aantal Curves"_s,
         u"Dorod Oras beschikbaar"_s,
         u"Schakelonderbreking Actief"_s,
         u"Schakelonderbreking Niet Beschikbaar"_s,
         u": Maak Contact"_s,
         u": Breek Contact"_s,
         u": UIT"_s,
         u" - Geen Vonk"_s,
         u" - Vertraagd"_s,
         u"Digitaal Start TPM"_s,
         u"Hoek"_s,
         u"Curves in Gebruik"_s,
         u"Dorod Ora P1 aan a"_s,
         u"Dorod Ora P1 uit a"_s,
         u"Dorod Ora P1 aan b"_s,
         u"Dorod Ora P1 uit b"_s,
         u"Dorod Ora P2 aan a"_s,
         u"Dorod Ora P2 uit a"_s,
         u"Dorod Ora P2 aan b"_s,
         u"Dorod Ora P2 uit b"_s,
         u"Begrenzer Beschikbaar"_s,
         u"Begrenzer Niet Beschikbaar"_s,
         u"Curve"_s,
         u"Begrenzing"_s,
         u"Programmakeuze"_s,
         u"Check de verbinding\n"
         u"van de USB interface\n"
         u"en probeer opnieuw."_s,
         u"USB interface niet aangesloten!"_s},
        // Deutsch
        {u"Daten Lesen"_s,
         u"Data Anzeigen"_s,
         u"OK"_s,
         u"Fertig um Daten zu erhalten mit einer USB-Schnittstelle."_s,
         u"Fertig um Daten zu erhalten mit einer serielle Schnittstelle."_s,
         u"Daten Lesen..."_s,
         u"Überblick"_s,
         u"Diese Motormarke wird noch nicht in diese Version des Programms gestützt. Treten Sie "
         u"bitte mit Ihrem Händler in Verbindung für ein Update dieser Software"_s,
         u"Marke"_s,
         u"Zahl der Diagramme"_s,
         u"Dorod Ora(s) Vorhanden"_s,
         u"Schalter Unterbrechung Aktiv"_s,
         u"Schalter Unterbrechung Untauglich"_s,
         u": Kontakt Machen"_s,
         u": Kontakt Brechen"_s,
         u": OFF"_s,
         u" - Kein Funk"_s,
         u" - Retardiert"_s,
         u"Digitaler Anfang U/min"_s,
         u"Winkel"_s,
         u"Aktive Kurven"_s,
         u"Dorod Ora 1 An A"_s,
         u"Dorod Ora 1 Aus A"_s,
         u"Dorod Ora 1 An B"_s,
         u"Dorod Ora 1 Aus B"_s,
         u"Dorod Ora 2 An A"_s,
         u"Dorod Ora 2 Aus A"_s,
         u"Dorod Ora 2 An B"_s,
         u"Dorod Ora 2 Aus B"_s,
         u"Begrenzer Vorhanden"_s,
         u"Begrenzer Nicht Vorhanden"_s,
         u"Kurve"_s,
         u"Begrenzer"_s,
         u"Programm-Wahl"_s,
         u"Überprüfen Sie bitte den Anschluss\n"
         u"der USB-Schnittstelle\n"
         u"und versuchen Sie noch einmal."_s,
         u"USB-Schnittstelle nicht angeschlossen!"_s},
        // Français
        {u"Lis Données"_s,
         u"Affiche Données"_s,
         u"OK"_s,
         u"Prêt à obtenir les données utilisant une interface d'USB"_s,
         u"Prêt à obtenir les données utilisant une interface sériale"_s,
         u"Obtention des Données..."_s,
         u"Vue d'Ensemble"_s,
         u"Ce motorbrand n'est pas encore soutenu dans cette version du programme. Veuillez "
         u"contacter votre revendeur pour une mise à jour de ce logiciel"_s,
         u"Marque"_s,
         u"Nombre de Courbes"_s,
         u"Dorod Ora(s) Disponible(s)"_s,
         u"Change Vitesse Active"_s,
         u"Change Vitesse Pas Existant"_s,
         u": Faire Contact"_s,
         u": Défaire Contact"_s,
         u": OFF"_s,
         u" - Pas d'Allumage"_s,
         u" - Retardé"_s,
         u"Début Digital"_s,
         u"Angle"_s,
         u"Les Curves dans l'utilisation"_s,
         u"Dorod Ora 1 Marche A"_s,
         u"Dorod Ora 1 Arrêt A"_s,
         u"Dorod Ora 1 Marche B"_s,
         u"Dorod Ora 1 Arrêt B"_s,
         u"Dorod Ora 2 Marche A"_s,
         u"Dorod Ora 2 Arrêt A"_s,
         u"Dorod Ora 2 Marche B"_s,
         u"Dorod Ora 2 Arrêt B"_s,
         u"Limiteur Disponible"_s,
         u"Limiteur Pas Disponible"_s,
         u"Courbe"_s,
         u"Limiteur"_s,
         u"Choix de Programme"_s,
         u"Veuillez vérifier le raccordement\n"
         u"de l'USB-interface\n"
         u"et essayez encore une fois."_s,
         u"Interfaccia USB non collegata!"_s},
        // Italiano
        {u"Ricevi Dati"_s,
         u"Visualizzi i Dati"_s,
         u"OK"_s,
         u"Pronto a ricevere i dati con l'interfaccia USB."_s,
         u"Pronto a ricevere i dati con l'interfaccia seriale."_s,
         u"Ricezione dati..."_s,
         u"Descrizione"_s,
         u"Questo modello di motore non è ancora presente in questa versione del programma. "
         u"Prego contattare il vostro rivenditore per un aggiornamento di questo software"_s,
         u"Marca"_s,
         u"Numero Curve"_s,
         u"Dorod Ora(s) Disponibile"_s,
         u"Ritardo Cambio Attivo"_s,
         u"Ritardo Cambio Disabilitato"_s,
         u": Fare Contatto"_s,
         u": Rompere Contatto"_s,
         u": OFF"_s,
         u" - Non Accensione"_s,
         u" - Ritardato"_s,
         u"Inizio Digitale Giri"_s,
         u"Angolo"_s,
         u"Curve in Uso"_s,
         u"Dorod Ora 1 Inserita A"_s,
         u"Dorod Ora 1 Disinserita A"_s,
         u"Dorod Ora 1 Inserita B"_s,
         u"Dorod Ora 1 Disinserita B"_s,
         u"Dorod Ora 2 Inserita A"_s,
         u"Dorod Ora 2 Disinserita A"_s,
         u"Dorod Ora 2 Inserita B"_s,
         u"Dorod Ora 2 Disinserita B"_s,
         u"Limitatore Abilitato"_s,
         u"Limitatore Disabilitato"_s,
         u"Curva"_s,
         u"Limitatore"_s,
         u"Scelta del Programma"_s,
         u"Per favore controllare il collegamento dell'interfaccia USB e provare ancora."_s,
         u"Interfaccia USB non collegata!"_s},
    }};
    // Every caller shares this one object, which is why it leaves the function as const: a text
    // changed through the reference would be changed for all later readers in that language, for
    // as long as the program runs.
    return table;
}

// The texts for getting a unit's settings, 22 in a row. The first one is tied to the send table:
// the send texts about curves, Dorod Oras and Shift Delay tell the user to press a button and
// quote its name, 'Get Settings' in English, 'Typ Lesen' in German, 'Lis Type' in French. These
// are separate literals, so renaming it here leaves the old name in three texts of the same
// language's send row, and those have to be changed by hand.
const std::array<SettingsTexts, kLanguages>& SettingsTable()
{
    // Here the number of Dorod Oras is part of the text, with one text each for one, two and none,
    // so that a language can word its singular and plural freely; the read back table has a single
    // label for all counts. A unit with three would need a new field and a new line in each row.
    // The texts "But is Locked." and "And is Programmable" start with a conjunction because they
    // continue a statement made before them. The ready texts and the advice to check the
    // connection repeat those of the read back table, so a new wording belongs in both.
    static const std::array<SettingsTexts, kLanguages> table = {{
        // English
        {u"Get Settings"_s,
         u"Set Settings"_s,
         u"OK"_s,
         u"Ready to get data using a USB interface."_s,
         u"Ready to get data using a serial interface."_s,
         u"Overview"_s,
         u"This motor brand isn't supported yet in this version of the program. Please contact "
         u"your dealer for an update of this software"_s,
         u"Brand"_s,
         u"Graph Count"_s,
         u"1 Dorod Ora Available"_s,
         u"2 Dorod Oras Available"_s,
         u"Dorod Ora Not Available"_s,
         u"Active Shift Delay"_s,
         u"Shift Delay Disabled"_s,
         u"Minimum Digital RPM"_s,
         u"But is Locked."_s,
         u"And is Programmable"_s,
         u"This unit is compatible with"_s,
         u"Contact your dealer to unlock this unit."_s,
         u"Contact your dealer to obtain this software."_s,
         u"Please check the connection\n"
         u"of the USB-interface\n"
         u"and try again."_s,
         u"No USB Interface Connected!"_s},
        // Nederlands
        {u"Lees Type"_s,
         u"Type Weergeven"_s,
         u"OK"_s,
         u"Klaar om gegevens te lezen met de USB interface"_s,
         u"Klaar om gegevens te lezen met de seriële interface"_s,
         u"Overzicht"_s,
         u"Dit motornummer wordt niet ondersteund door deze versie van dit programma.\n"
         u"Contacteer uw verdeler voor een update van deze software."_s,
         u"Motor Type"_s,
         u"Aantal Curves"_s,
         u"1 Dorod Ora Beschikbaar"_s,
         u"2 Dorod Oras Beschikbaar"_s,
         u"Dorod Ora Niet Beschikbaar"_s,
         u"Schakelonderbreking Beschikbaar"_s,
         u"Schakelonderbreking Niet Beschikbaar"_s,
         u"Digitaal Start TPM"_s,
         u"Maar is geblokkeerd."_s,
         u"En is programmeerbaar."_s,
         u"Deze unit is compatibel met "_s,
         u"Contacteer uw dealer om deze unit te deblokkeren."_s,
         u"Contacteer uw dealer voor deze software."_s,
         u"Check de verbinding\n"
         u"van de USB interface\n"
         u"en probeer opnieuw."_s,
         u"USB interface niet aangesloten!"_s},
        // Deutsch
        {u"Typ Lesen"_s,
         u"Typ Anzeigen"_s,
         u"OK"_s,
         u"Fertig um Daten zu erhalten mit einer USB-Schnittstelle."_s,
         u"Fertig um Daten zu erhalten mit einer serielle Schnittstelle."_s,
         u"Überblick"_s,
         u"Diese Motormarke wird noch nicht in diese Version des Programms gestützt. Treten Sie "
         u"bitte mit Ihrem Händler in Verbindung für ein Update dieser Software"_s,
         u"Marke"_s,
         u"Zahl der Diagramme"_s,
         u"1 Dorod Ora Vorhanden"_s,
         u"2 Dorod Oras Vorhanden"_s,
         u"Dorod Ora Nicht Vorhanden"_s,
         u"Schalter Unterbrechung Aktiv"_s,
         u"Schalter Unterbrechung Untauglich"_s,
         u"Digitaler Anfang U/min"_s,
         u"Aber ist verschlossen."_s,
         u"Und ist programmierbar."_s,
         u"Diese CDI ist kompatibel mit"_s,
         u"Treten Sie mit Ihrem Händler in Verbindung, um diesen CDI freizusetzen."_s,
         u"Treten Sie mit Ihrem Händler in Verbindung, um diese Software zu erhalten."_s,
         u"Überprüfen Sie bitte den Anschluss\n"
         u"der USB-Schnittstelle\n"
         u"und versuchen Sie noch einmal."_s,
         u"USB-Schnittstelle nicht angeschlossen!"_s},
        // Français
        {u"Lis Type"_s,
         u"Affiche Type"_s,
         u"OK"_s,
         u"Prêt à obtenir les données utilisant une interface d'USB"_s,
         u"Prêt à obtenir les données utilisant une interface sériale"_s,
         u"Vue d'Ensemble"_s,
         u"Ce motorbrand n'est pas encore soutenu dans cette version du programme. Veuillez "
         u"contacter votre revendeur pour une mise à jour de ce logiciel"_s,
         u"Marque"_s,
         u"Nombre de Courbes"_s,
         u"1 Dorod Ora Disponible"_s,
         u"2 Dorod Oras Disponibles"_s,
         u"Dorod Ora Pas Disponible"_s,
         u"Change Vitesse Active"_s,
         u"Change Vitesse Pas Existant"_s,
         u"Début Digital"_s,
         u"Mais est verrouillé."_s,
         u"Et est programmable."_s,
         u"Ce CDI est compatible avec"_s,
         u"Contactez votre revendeur pour ouvrir cette CDI"_s,
         u"Contactez votre revendeur pour obtenir ce logiciel."_s,
         u"Veuillez vérifier le raccordement\n"
         u"de l'USB-interface\n"
         u"et essayez encore une fois."_s,
         u"Interface d'USB non reliée!"_s},
        // Italiano
        {u"Ric Impostazioni"_s,
         u"Vis Impostazioni"_s,
         u"OK"_s,
         u"Pronto a ricevere i dati con l'interfaccia USB."_s,
         u"Pronto a ricevere i dati con l'interfaccia seriale."_s,
         u"Descrizione"_s,
         u"Questo modello di motore non è ancora presente in questa versione del programma. "
         u"Prego contattare il vostro rivenditore per un aggiornamento di questo software."_s,
         u"Marca"_s,
         u"Numero Curve"_s,
         u"1 Dorod Ora Disponibile"_s,
         u"2 Dorod Ora Disponibili"_s,
         u"Dorod Ora Non Disponibile"_s,
         u"Ritardo Cambio Attivo"_s,
         u"Ritardo Cambio Disabilitato"_s,
         u"Inizio Digitale Giri"_s,
         u"Ma è bloccato."_s,
         u"Ed è programmabile."_s,
         u"Questa CDI è compatibile con "_s,
         u"Contattate il vostro rivenditore per sbloccare questa unità."_s,
         u"Contattate il vostro rivenditore per avere questo software."_s,
         u"Per favore controllare il collegamento dell'interfaccia USB e provare ancora."_s,
         u"Interfaccia USB non collegata!"_s},
    }};
    // After the first call this costs no more than a check that the table is built, so the texts
    // can be looked up again whenever they are needed instead of being copied and kept.
    return table;
}
// clang-format on

} // namespace

// The send texts for one language. Several of them are pieces of a sentence with a value missing
// between them, and the pieces have no blank where the value goes, so whoever joins them has to
// add it. With a limit of 1 and a choice of 2, three pieces read: "The CDI-unit only allows 1
// curves.", an empty line, "You have selected 2 curves." The cut after the value is there for
// languages that put words behind it, as in the Dutch "U heeft er 2 geselecteerd."
const SendTexts& SendTextsFor(int language)
{
    // The index operator of std::array does not check its bounds, so this line relies on
    // LanguageIndex to give a row that exists, whatever number the caller passes in. The raw
    // language number must not be used as the index directly.
    return SendTable()[LanguageIndex(language)];
}

// The read back texts for one language. It takes the same language numbers as the other two
// lookups, so a caller can pass one stored setting to all three and get matching rows.
const ReadBackTexts& ReadBackTextsFor(int language)
{
    // Goes through the same LanguageIndex as the other lookups. A special case for some language
    // made only here would let the reading texts differ in language from the sending texts.
    return ReadBackTable()[LanguageIndex(language)];
}

// The settings texts for one language, as a reference into the shared table. Bind it to a const
// reference; assigning it to a plain SettingsTexts variable compiles as well but copies all the
// strings of the row.
const SettingsTexts& SettingsTextsFor(int language)
{
    // A new language needs its row at the same position in all three tables, a higher kLanguages,
    // and a LanguageIndex that lets the new number through.
    return SettingsTable()[LanguageIndex(language)];
}

// The message for a failed write to the USB interface. It takes no language, so the user reads it
// in English whichever language the dialogs are in. The result is a new string owned by the
// caller, unlike the references the lookups above return.
QString UsbWriteFailedText(int errorNumber)
{
    // The three zeros after WR are a fixed part of the text and not padding to a width: error 4
    // gives "WR0004" and error 12 gives "WR00012". The number is written in decimal, and a
    // negative one keeps its sign, so -1 gives "WR000-1". Anyone searching for a reported code has
    // to take off the "WR000" first to get the number back.
    return u"An error occured,\nplease replug\nthe USB-interface.\n\nError code: WR000"_s +
           QString::number(errorNumber);
}
