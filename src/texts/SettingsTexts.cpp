/*
 * Supplies the captions, prompts and status texts of the settings dialog in five languages. They
 * sit in one constant table with a row per language, built on the first call and kept until the
 * program ends. A caller passes its language number, which LanguageIndex turns into a row, and
 * gets a reference to that whole row, from which it picks texts by field name. Nothing is
 * formatted here, since these texts hold no placeholders. The row order is the contract with the
 * rest of the program: English, Nederlands, Deutsch, Français, Italiano.
 */
#include "SessionTexts.h"

#include "Languages.h"

#include <array>

using namespace Qt::StringLiterals;

// The texts are kept exactly as the dialogs have always shown them: doubled
// and trailing blanks, missing full stops and odd spellings are part of them.
// clang-format off
const SettingsTexts& SettingsTextsFor(int language)
{
    // Rows are found by position, so the language names beside them are mere comments and swapping
    // two rows swaps two languages. More rows than kLanguageCount fail to compile, but fewer
    // compile and leave the last rows with null strings. The named initialisers must follow the
    // field order of SettingsTexts, and a field left out also becomes a null string, which would
    // show as a blank label. Adjacent literals join into one string with the _s of the last, so a
    // line breaks just where "\n" stands: the English checkConnection is three literals and three
    // lines, the Italian one a single line.
    static const std::array<SettingsTexts, kLanguageCount> table = {{
        // English
        {.getSettingsCaption = u"Get Settings"_s,
         .setSettingsCaption = u"Set Settings"_s,
         .okCaption = u"OK"_s,
         .readyUsb = u"Ready to get data using a USB interface."_s,
         .readySerial = u"Ready to get data using a serial interface."_s,
         .readySimulated = u"Ready to get data from the simulated unit."_s,
         .title = u"Overview"_s,
         .unsupported = u"This motor brand isn't supported yet in this version of the program. Please contact "
         u"your dealer for an update of this software"_s,
         .brandLabel = u"Brand"_s,
         .curvesLabel = u"Graph Count"_s,
         .onePowerJet = u"1 Dorod Ora Available"_s,
         .twoPowerJets = u"2 Dorod Oras Available"_s,
         .noPowerJet = u"Dorod Ora Not Available"_s,
         .shiftDelayOn = u"Active Shift Delay"_s,
         .shiftDelayOff = u"Shift Delay Disabled"_s,
         .digitalRpmLabel = u"Minimum Digital RPM"_s,
         .locked = u"But is Locked."_s,
         .programmable = u"And is Programmable"_s,
         .compatible = u"This unit is compatible with"_s,
         .askUnlock = u"Contact your dealer to unlock this unit."_s,
         .askSoftware = u"Contact your dealer to obtain this software."_s,
         .checkConnection = u"Please check the connection\n"
         u"of the USB-interface\n"
         u"and try again."_s,
         .noUsb = u"No USB Interface Connected!"_s},
        // Nederlands
        {.getSettingsCaption = u"Lees Type"_s,
         .setSettingsCaption = u"Type Weergeven"_s,
         .okCaption = u"OK"_s,
         .readyUsb = u"Klaar om gegevens te lezen met de USB interface"_s,
         .readySerial = u"Klaar om gegevens te lezen met de seriële interface"_s,
         .readySimulated = u"Klaar om gegevens te lezen van de gesimuleerde unit"_s,
         .title = u"Overzicht"_s,
         .unsupported = u"Dit motornummer wordt niet ondersteund door deze versie van dit programma.\n"
         u"Contacteer uw verdeler voor een update van deze software."_s,
         .brandLabel = u"Motor Type"_s,
         .curvesLabel = u"Aantal Curves"_s,
         .onePowerJet = u"1 Dorod Ora Beschikbaar"_s,
         .twoPowerJets = u"2 Dorod Oras Beschikbaar"_s,
         .noPowerJet = u"Dorod Ora Niet Beschikbaar"_s,
         .shiftDelayOn = u"Schakelonderbreking Beschikbaar"_s,
         .shiftDelayOff = u"Schakelonderbreking Niet Beschikbaar"_s,
         .digitalRpmLabel = u"Digitaal Start TPM"_s,
         .locked = u"Maar is geblokkeerd."_s,
         .programmable = u"En is programmeerbaar."_s,
         .compatible = u"Deze unit is compatibel met "_s,
         .askUnlock = u"Contacteer uw dealer om deze unit te deblokkeren."_s,
         .askSoftware = u"Contacteer uw dealer voor deze software."_s,
         .checkConnection = u"Check de verbinding\n"
         u"van de USB interface\n"
         u"en probeer opnieuw."_s,
         .noUsb = u"USB interface niet aangesloten!"_s},
        // Deutsch
        {.getSettingsCaption = u"Typ Lesen"_s,
         .setSettingsCaption = u"Typ Anzeigen"_s,
         .okCaption = u"OK"_s,
         .readyUsb = u"Fertig um Daten zu erhalten mit einer USB-Schnittstelle."_s,
         .readySerial = u"Fertig um Daten zu erhalten mit einer serielle Schnittstelle."_s,
         .readySimulated = u"Fertig um Daten zu erhalten von der simulierten Einheit."_s,
         .title = u"Überblick"_s,
         .unsupported = u"Diese Motormarke wird noch nicht in diese Version des Programms gestützt. Treten Sie "
         u"bitte mit Ihrem Händler in Verbindung für ein Update dieser Software"_s,
         .brandLabel = u"Marke"_s,
         .curvesLabel = u"Zahl der Diagramme"_s,
         .onePowerJet = u"1 Dorod Ora Vorhanden"_s,
         .twoPowerJets = u"2 Dorod Oras Vorhanden"_s,
         .noPowerJet = u"Dorod Ora Nicht Vorhanden"_s,
         .shiftDelayOn = u"Schalter Unterbrechung Aktiv"_s,
         .shiftDelayOff = u"Schalter Unterbrechung Untauglich"_s,
         .digitalRpmLabel = u"Digitaler Anfang U/min"_s,
         .locked = u"Aber ist verschlossen."_s,
         .programmable = u"Und ist programmierbar."_s,
         .compatible = u"Diese CDI ist kompatibel mit"_s,
         .askUnlock = u"Treten Sie mit Ihrem Händler in Verbindung, um diesen CDI freizusetzen."_s,
         .askSoftware = u"Treten Sie mit Ihrem Händler in Verbindung, um diese Software zu erhalten."_s,
         .checkConnection = u"Überprüfen Sie bitte den Anschluss\n"
         u"der USB-Schnittstelle\n"
         u"und versuchen Sie noch einmal."_s,
         .noUsb = u"USB-Schnittstelle nicht angeschlossen!"_s},
        // Français
        {.getSettingsCaption = u"Lis Type"_s,
         .setSettingsCaption = u"Affiche Type"_s,
         .okCaption = u"OK"_s,
         .readyUsb = u"Prêt à obtenir les données utilisant une interface d'USB"_s,
         .readySerial = u"Prêt à obtenir les données utilisant une interface sériale"_s,
         .readySimulated = u"Prêt à obtenir les données de l'unité simulée"_s,
         .title = u"Vue d'Ensemble"_s,
         .unsupported = u"Ce motorbrand n'est pas encore soutenu dans cette version du programme. Veuillez "
         u"contacter votre revendeur pour une mise à jour de ce logiciel"_s,
         .brandLabel = u"Marque"_s,
         .curvesLabel = u"Nombre de Courbes"_s,
         .onePowerJet = u"1 Dorod Ora Disponible"_s,
         .twoPowerJets = u"2 Dorod Oras Disponibles"_s,
         .noPowerJet = u"Dorod Ora Pas Disponible"_s,
         .shiftDelayOn = u"Change Vitesse Active"_s,
         .shiftDelayOff = u"Change Vitesse Pas Existant"_s,
         .digitalRpmLabel = u"Début Digital"_s,
         .locked = u"Mais est verrouillé."_s,
         .programmable = u"Et est programmable."_s,
         .compatible = u"Ce CDI est compatible avec"_s,
         .askUnlock = u"Contactez votre revendeur pour ouvrir cette CDI"_s,
         .askSoftware = u"Contactez votre revendeur pour obtenir ce logiciel."_s,
         .checkConnection = u"Veuillez vérifier le raccordement\n"
         u"de l'USB-interface\n"
         u"et essayez encore une fois."_s,
         .noUsb = u"Interface d'USB non reliée!"_s},
        // Italiano
        {.getSettingsCaption = u"Ric Impostazioni"_s,
         .setSettingsCaption = u"Vis Impostazioni"_s,
         .okCaption = u"OK"_s,
         .readyUsb = u"Pronto a ricevere i dati con l'interfaccia USB."_s,
         .readySerial = u"Pronto a ricevere i dati con l'interfaccia seriale."_s,
         .readySimulated = u"Pronto a ricevere i dati dall'unità simulata."_s,
         .title = u"Descrizione"_s,
         .unsupported = u"Questo modello di motore non è ancora presente in questa versione del programma. "
         u"Prego contattare il vostro rivenditore per un aggiornamento di questo software."_s,
         .brandLabel = u"Marca"_s,
         .curvesLabel = u"Numero Curve"_s,
         .onePowerJet = u"1 Dorod Ora Disponibile"_s,
         .twoPowerJets = u"2 Dorod Ora Disponibili"_s,
         .noPowerJet = u"Dorod Ora Non Disponibile"_s,
         .shiftDelayOn = u"Ritardo Cambio Attivo"_s,
         .shiftDelayOff = u"Ritardo Cambio Disabilitato"_s,
         .digitalRpmLabel = u"Inizio Digitale Giri"_s,
         .locked = u"Ma è bloccato."_s,
         .programmable = u"Ed è programmabile."_s,
         .compatible = u"Questa CDI è compatibile con "_s,
         .askUnlock = u"Contattate il vostro rivenditore per sbloccare questa unità."_s,
         .askSoftware = u"Contattate il vostro rivenditore per avere questo software."_s,
         .checkConnection = u"Per favore controllare il collegamento dell'interfaccia USB e provare ancora."_s,
         .noUsb = u"Interfaccia USB non collegata!"_s},
    }};
    // The array's operator[] does no range check, so the index must come through LanguageIndex,
    // which has to yield 0 to kLanguageCount - 1. Language 2 gives the third row, whose title is
    // "Überblick"; a number outside the five gives the English row. The result refers to the
    // static table, so a caller may keep the reference while the program runs, but it stays on
    // that language: after a language change the function must be called again. The rows are const
    // and shared by the callers, so a text that needs changing has to be copied first.
    return table[LanguageIndex(language)];
}
// clang-format on
