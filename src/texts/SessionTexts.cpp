#include "SessionTexts.h"

#include "TextSnippets.h"

#include <array>
#include <cstddef>

using namespace Qt::StringLiterals;

namespace {

constexpr int kLanguages = 5;

// Each text names its field, so a text in the wrong place does not compile. The texts are kept
// exactly as the dialogs have always shown them: doubled and trailing blanks,
// missing full stops and odd spellings are part of them, and so is the
// backslash followed by "nnl" in the Italian jets2 text, where the other
// languages have two line breaks.
// clang-format off
const std::array<SendTexts, kLanguages>& SendTable()
{
    static const std::array<SendTexts, kLanguages> table = {{
        // English
        {.startCaption = u"Send Data"_s,
         .readyUsb = u"Ready to send data using a USB interface."_s,
         .readySerial = u"Ready to send data using a serial interface."_s,
         .progress = u"Progress"_s,
         .done = u"Done!"_s,
         .wrongEngine1 = u"You are trying to program your unit as a"_s,
         .wrongEngine2 = u"\nYour unit only supports"_s,
         .curves1 = u"The CDI-unit only allows"_s,
         .curves2 = u"curves.\n\n"
         u"You have selected"_s,
         .curves3 = u"curves.\n\n"
         u"You can automatically set the settings of the CDI with the 'Get Settings' button."_s,
         .jets1 = u"Your CDI-unit allows"_s,
         .jets2 = u"Dorod Oras.\n\n"
         u"The project is setup with"_s,
         .jets3 = u"Dorod Oras.\n\n"
         u"The number of Dorod Oras you want to program has to be equal\n"
         u"or less than the quantity of Dorod Oras the ignition accepts.\n\n"
         u"You can automatically set the settings of the CDI with the 'Get Settings' button."_s,
         .noShiftDelay = u"Your CDI-unit allows no Shift Delay.\n\n"
         u"The program settings must be without Shift Delay.\n\n"
         u"You can automatically set the settings of the CDI with the 'Get Settings' button."_s,
         .checkConnection = u"Please check the connection\n"
         u"of the USB-interface\n"
         u"and try again."_s,
         .noUsb = u"No USB Interface Connected!"_s},
        // Nederlands
        {.startCaption = u"Schrijf Data"_s,
         .readyUsb = u"Klaar om gegevens te schrijven met de USB interface"_s,
         .readySerial = u"Klaar om gegevens te schrijven met de seriële interface"_s,
         .progress = u"Voortgang"_s,
         .done = u"Klaar!"_s,
         .wrongEngine1 = u"U probeert uw CDI te programmeren als een"_s,
         .wrongEngine2 = u"\nDeze CDI ondersteunt echter enkel"_s,
         .curves1 = u"Deze CDI staat slechts"_s,
         .curves2 = u"curves toe.\n\n"
         u"U heeft er"_s,
         .curves3 = u"geselecteerd.\n\n"
         u"U kan de instellingen van deze CDI automatisch weergeven met de 'Lees type' knop."_s,
         .jets1 = u"Uw CDI staat slechts"_s,
         .jets2 = u"Dorod Oras toe.\n\n"
         u"Het project dat u in de unit wil schrijven bevat"_s,
         .jets3 = u"Dorod Oras.\n\n"
         u"Het aantal Dorod Oras dat u wil schrijven moet gelijk aan\n"
         u"of kleiner zijn dan het aantdal dat de CDI toelaat.\n\n"
         u"U kan de instellingen van deze CDI automatisch weergeven met de 'Lees type' knop."_s,
         .noShiftDelay = u"Deze ontsteking staat geen schakelonderbreking toe.\n\n"
         u"U moet deze functie uitschakelen in het project dat u wil schrijven.\n\n"
         u"U kan de instellingen van deze CDI automatisch weergeven met de 'Lees type' knop."_s,
         .checkConnection = u"Check de verbinding\n"
         u"van de USB interface\n"
         u"en probeer opnieuw."_s,
         .noUsb = u"USB interface niet aangesloten!"_s},
        // Deutsch
        {.startCaption = u"Daten Schreiben"_s,
         .readyUsb = u"Fertig um Daten zu Schreiben mit einer USB-Schnittstelle."_s,
         .readySerial = u"Fertig um Daten zu Schreiben mit einer serielle Schnittstelle."_s,
         .progress = u"Fortschritt"_s,
         .done = u"Fertig!"_s,
         .wrongEngine1 = u"Sie versuchen Ihre Zündung zu programmieren als"_s,
         .wrongEngine2 = u"\nDieser CDI stützt nur ein"_s,
         .curves1 = u"Dieser CDI erlaubt nur"_s,
         .curves2 = u"Kurven.\n\n"
         u"Sie haben"_s,
         .curves3 = u"Kurven vorgewählt.\n\n"
         u"Sie können die Einstellungen des CDI mit dem 'Typ Lesen' Knopf automatisch "
         u"einstellen."_s,
         .jets1 = u"Dieser CDI erlaubt nur"_s,
         .jets2 = u"Dorod Oras.\n\n"
         u"Ihr Projekt wird mit"_s,
         .jets3 = u"Dorod Oras gegründet.\n\n"
         u"Die Zahl von Dorod Oras, das Sie programmieren möchten, muss gleich sein,\n"
         u"oder kleiner als die Quantität von Dorod Oras die Zündung annimmt.\n\n"
         u"Sie können die Einstellungen des CDI mit dem 'Typ Lesen' Knopf automatisch "
         u"einstellen."_s,
         .noShiftDelay = u"Ihr CDI erlaubt kein Schalter Unterbrechung.\n\n"
         u"Die Programmeinstellungen müssen ohne Schalter Unterbrechung sein.\n\n"
         u"Sie können die Einstellungen des CDI mit dem 'Typ Lesen' Knopf automatisch "
         u"einstellen."_s,
         .checkConnection = u"Überprüfen Sie bitte den Anschluss\n"
         u"der USB-Schnittstelle\n"
         u"und versuchen Sie noch einmal."_s,
         .noUsb = u"USB-Schnittstelle nicht angeschlossen!"_s},
        // Français
        {.startCaption = u"Écris Données"_s,
         .readyUsb = u"Prêt à écrire les données utilisant une interface d'USB"_s,
         .readySerial = u"Prêt à écrire les données utilisant une interface sériale"_s,
         .progress = u"Progrès"_s,
         .done = u"Fini!"_s,
         .wrongEngine1 = u"Vous essayez de programmer cet allumage comme une"_s,
         .wrongEngine2 = u"\nCe CDI soutient seulement une"_s,
         .curves1 = u"Ce CDI permet seulement"_s,
         .curves2 = u"courbes.\n\n"
         u"Vous avez choisi"_s,
         .curves3 = u"courbes.\n\n"
         u"Vous pouvez automatiquement placer les arrangements du CDI avec le bouton 'Lis Type'."_s,
         .jets1 = u"Ce CDI permet seulement"_s,
         .jets2 = u"Dorod Oras.\n\n"
         u"Votre projet est installé avec"_s,
         .jets3 = u"Dorod Oras.\n\n"
         u"Le nombre de Dorod Oras que vous voulez programmer doit être égal\n"
         u"ou moins que la quantité de Dorod Oras l'allumage accepte.\n\n"
         u"Vous pouvez automatiquement placer les arrangements du CDI avec le bouton 'Lis Type'."_s,
         .noShiftDelay = u"Votre CDI ne permet aucun Change Vitesse.\n\n"
         u"Les arrangements de programme doivent être sans Change Vitesse.\n\n"
         u"Vous pouvez automatiquement placer les arrangements du CDI avec le bouton 'Lis Type'."_s,
         .checkConnection = u"Veuillez vérifier le raccordement\n"
         u"de l'USB-interface\n"
         u"et essayez encore une fois."_s,
         .noUsb = u"Interface d'USB non reliée!"_s},
        // Italiano
        {.startCaption = u"Invia Dati"_s,
         .readyUsb = u"Pronto per inviare i dati usando l'interfaccia USB."_s,
         .readySerial = u"Pronto per inviare i dati usando l'interfaccia serie."_s,
         .progress = u"Progresso"_s,
         .done = u"Pronto!"_s,
         .wrongEngine1 = u"State provando a programmare questa accensione come un"_s,
         .wrongEngine2 = u"\nQuesta CDI sostiene solo un"_s,
         .curves1 = u"Questo CDI permette soltanto"_s,
         .curves2 = u"curve.\n\n"
         u"Avete selezionato"_s,
         .curves3 = u"curve.\n\n"
         u"Potete regolare automaticamente le regolazioni della CDI con il tasto 'Impostazioni'."_s,
         .jets1 = u"Questo CDI permette soltanto"_s,
         .jets2 = u"Dorod Oras.\\nnl vostro progetto è installato con"_s,
         .jets3 = u"Dorod Oras.\n\n"
         u"Il numero di Dorod Oras che volete programmare deve essere uguale\n"
         u"o di meno che quantità di Dorod Oras l'accensione accetta.\n\n"
         u"Potete regolare automaticamente le regolazioni della CDI con il tasto 'Impostazioni'"_s,
         .noShiftDelay = u"La vostra CDI non permette il  Ritardo Cambio.\n"
         u"Le regolazioni del  programma devono essere senza il  Ritardo Cambio.\n\n"
         u"Potete regolare automaticamente le regolazioni della CDI con il tasto 'Impostazioni'"_s,
         .checkConnection = u"Per favore controllare il collegamento dell'interfaccia USB e provare ancora."_s,
         .noUsb = u"Interfaccia USB non collegata!"_s},
    }};
    return table;
}

const std::array<ReadBackTexts, kLanguages>& ReadBackTable()
{
    static const std::array<ReadBackTexts, kLanguages> table = {{
        // English
        {.getDataCaption = u"Read Data"_s,
         .setDataCaption = u"View Data"_s,
         .okCaption = u"OK"_s,
         .readyUsb = u"Ready to get data using a USB interface."_s,
         .readySerial = u"Ready to get data using a serial interface."_s,
         .reading = u"Getting Data..."_s,
         .title = u"Overview"_s,
         .unsupported = u"This motor brand isn't supported yet in this version of the program. Please contact "
         u"your dealer for an update of this software"_s,
         .brandLabel = u"Brand"_s,
         .curvesLabel = u"Graph Count"_s,
         .powerJetsLabel = u"Dorod Ora(s) available"_s,
         .shiftDelayOn = u"Active Shift Delay"_s,
         .shiftDelayOff = u"Shift Delay Disabled"_s,
         .makeContact = u": Make Contact"_s,
         .breakContact = u": Break Contact"_s,
         .contactOff = u": OFF"_s,
         .noSpark = u" - No Spark"_s,
         .retarded = u" - Retarded"_s,
         .digitalRpmLabel = u"Minimum Digital RPM"_s,
         .angleLabel = u"Angle"_s,
         .curvesInUseLabel = u"Graph in Use"_s,
         .jet1OnA = u"Dorod Ora 1 on A"_s,
         .jet1OffA = u"Dorod Ora 1 off A"_s,
         .jet1OnB = u"Dorod Ora 1 on B"_s,
         .jet1OffB = u"Dorod Ora 1 off B"_s,
         .jet2OnA = u"Dorod Ora 2 on A"_s,
         .jet2OffA = u"Dorod Ora 2 off A"_s,
         .jet2OnB = u"Dorod Ora 2 on B"_s,
         .jet2OffB = u"Dorod Ora 2 off B"_s,
         .limiterAvailable = u"Limiter Available"_s,
         .limiterNotAvailable = u"Limiter Not Available"_s,
         .curveLabel = u"Curve"_s,
         .limiterLabel = u"Limiter"_s,
         .programChoiceLabel = u"Program Choice"_s,
         .checkConnection = u"Please check the connection\n"
         u"of the USB-interface\n"
         u"and try again."_s,
         .noUsb = u"No USB Interface Connected!"_s},
        // Nederlands
        {.getDataCaption = u"Lees Data"_s,
         .setDataCaption = u"Data Weergeven"_s,
         .okCaption = u"OK"_s,
         .readyUsb = u"Klaar om gegevens te lezen met de USB interface"_s,
         .readySerial = u"Klaar om gegevens te lezen met de seriële interface"_s,
         .reading = u"Gegevens Lezen..."_s,
         .title = u"Overzicht"_s,
         .unsupported = u"Dit motornummer wordt niet ondersteund door deze versie van dit programma.\n"
         u"Contacteer uw verdeler voor een update van deze software."_s,
         .brandLabel = u"Motor Type"_s,
         .curvesLabel = u"Aantal Curves"_s,
         .powerJetsLabel = u"Dorod Oras beschikbaar"_s,
         .shiftDelayOn = u"Schakelonderbreking Actief"_s,
         .shiftDelayOff = u"Schakelonderbreking Niet Beschikbaar"_s,
         .makeContact = u": Maak Contact"_s,
         .breakContact = u": Breek Contact"_s,
         .contactOff = u": UIT"_s,
         .noSpark = u" - Geen Vonk"_s,
         .retarded = u" - Vertraagd"_s,
         .digitalRpmLabel = u"Digitaal Start TPM"_s,
         .angleLabel = u"Hoek"_s,
         .curvesInUseLabel = u"Curves in Gebruik"_s,
         .jet1OnA = u"Dorod Ora P1 aan a"_s,
         .jet1OffA = u"Dorod Ora P1 uit a"_s,
         .jet1OnB = u"Dorod Ora P1 aan b"_s,
         .jet1OffB = u"Dorod Ora P1 uit b"_s,
         .jet2OnA = u"Dorod Ora P2 aan a"_s,
         .jet2OffA = u"Dorod Ora P2 uit a"_s,
         .jet2OnB = u"Dorod Ora P2 aan b"_s,
         .jet2OffB = u"Dorod Ora P2 uit b"_s,
         .limiterAvailable = u"Begrenzer Beschikbaar"_s,
         .limiterNotAvailable = u"Begrenzer Niet Beschikbaar"_s,
         .curveLabel = u"Curve"_s,
         .limiterLabel = u"Begrenzing"_s,
         .programChoiceLabel = u"Programmakeuze"_s,
         .checkConnection = u"Check de verbinding\n"
         u"van de USB interface\n"
         u"en probeer opnieuw."_s,
         .noUsb = u"USB interface niet aangesloten!"_s},
        // Deutsch
        {.getDataCaption = u"Daten Lesen"_s,
         .setDataCaption = u"Data Anzeigen"_s,
         .okCaption = u"OK"_s,
         .readyUsb = u"Fertig um Daten zu erhalten mit einer USB-Schnittstelle."_s,
         .readySerial = u"Fertig um Daten zu erhalten mit einer serielle Schnittstelle."_s,
         .reading = u"Daten Lesen..."_s,
         .title = u"Überblick"_s,
         .unsupported = u"Diese Motormarke wird noch nicht in diese Version des Programms gestützt. Treten Sie "
         u"bitte mit Ihrem Händler in Verbindung für ein Update dieser Software"_s,
         .brandLabel = u"Marke"_s,
         .curvesLabel = u"Zahl der Diagramme"_s,
         .powerJetsLabel = u"Dorod Ora(s) Vorhanden"_s,
         .shiftDelayOn = u"Schalter Unterbrechung Aktiv"_s,
         .shiftDelayOff = u"Schalter Unterbrechung Untauglich"_s,
         .makeContact = u": Kontakt Machen"_s,
         .breakContact = u": Kontakt Brechen"_s,
         .contactOff = u": OFF"_s,
         .noSpark = u" - Kein Funk"_s,
         .retarded = u" - Retardiert"_s,
         .digitalRpmLabel = u"Digitaler Anfang U/min"_s,
         .angleLabel = u"Winkel"_s,
         .curvesInUseLabel = u"Aktive Kurven"_s,
         .jet1OnA = u"Dorod Ora 1 An A"_s,
         .jet1OffA = u"Dorod Ora 1 Aus A"_s,
         .jet1OnB = u"Dorod Ora 1 An B"_s,
         .jet1OffB = u"Dorod Ora 1 Aus B"_s,
         .jet2OnA = u"Dorod Ora 2 An A"_s,
         .jet2OffA = u"Dorod Ora 2 Aus A"_s,
         .jet2OnB = u"Dorod Ora 2 An B"_s,
         .jet2OffB = u"Dorod Ora 2 Aus B"_s,
         .limiterAvailable = u"Begrenzer Vorhanden"_s,
         .limiterNotAvailable = u"Begrenzer Nicht Vorhanden"_s,
         .curveLabel = u"Kurve"_s,
         .limiterLabel = u"Begrenzer"_s,
         .programChoiceLabel = u"Programm-Wahl"_s,
         .checkConnection = u"Überprüfen Sie bitte den Anschluss\n"
         u"der USB-Schnittstelle\n"
         u"und versuchen Sie noch einmal."_s,
         .noUsb = u"USB-Schnittstelle nicht angeschlossen!"_s},
        // Français
        {.getDataCaption = u"Lis Données"_s,
         .setDataCaption = u"Affiche Données"_s,
         .okCaption = u"OK"_s,
         .readyUsb = u"Prêt à obtenir les données utilisant une interface d'USB"_s,
         .readySerial = u"Prêt à obtenir les données utilisant une interface sériale"_s,
         .reading = u"Obtention des Données..."_s,
         .title = u"Vue d'Ensemble"_s,
         .unsupported = u"Ce motorbrand n'est pas encore soutenu dans cette version du programme. Veuillez "
         u"contacter votre revendeur pour une mise à jour de ce logiciel"_s,
         .brandLabel = u"Marque"_s,
         .curvesLabel = u"Nombre de Courbes"_s,
         .powerJetsLabel = u"Dorod Ora(s) Disponible(s)"_s,
         .shiftDelayOn = u"Change Vitesse Active"_s,
         .shiftDelayOff = u"Change Vitesse Pas Existant"_s,
         .makeContact = u": Faire Contact"_s,
         .breakContact = u": Défaire Contact"_s,
         .contactOff = u": OFF"_s,
         .noSpark = u" - Pas d'Allumage"_s,
         .retarded = u" - Retardé"_s,
         .digitalRpmLabel = u"Début Digital"_s,
         .angleLabel = u"Angle"_s,
         .curvesInUseLabel = u"Les Curves dans l'utilisation"_s,
         .jet1OnA = u"Dorod Ora 1 Marche A"_s,
         .jet1OffA = u"Dorod Ora 1 Arrêt A"_s,
         .jet1OnB = u"Dorod Ora 1 Marche B"_s,
         .jet1OffB = u"Dorod Ora 1 Arrêt B"_s,
         .jet2OnA = u"Dorod Ora 2 Marche A"_s,
         .jet2OffA = u"Dorod Ora 2 Arrêt A"_s,
         .jet2OnB = u"Dorod Ora 2 Marche B"_s,
         .jet2OffB = u"Dorod Ora 2 Arrêt B"_s,
         .limiterAvailable = u"Limiteur Disponible"_s,
         .limiterNotAvailable = u"Limiteur Pas Disponible"_s,
         .curveLabel = u"Courbe"_s,
         .limiterLabel = u"Limiteur"_s,
         .programChoiceLabel = u"Choix de Programme"_s,
         .checkConnection = u"Veuillez vérifier le raccordement\n"
         u"de l'USB-interface\n"
         u"et essayez encore une fois."_s,
         .noUsb = u"Interfaccia USB non collegata!"_s},
        // Italiano
        {.getDataCaption = u"Ricevi Dati"_s,
         .setDataCaption = u"Visualizzi i Dati"_s,
         .okCaption = u"OK"_s,
         .readyUsb = u"Pronto a ricevere i dati con l'interfaccia USB."_s,
         .readySerial = u"Pronto a ricevere i dati con l'interfaccia seriale."_s,
         .reading = u"Ricezione dati..."_s,
         .title = u"Descrizione"_s,
         .unsupported = u"Questo modello di motore non è ancora presente in questa versione del programma. "
         u"Prego contattare il vostro rivenditore per un aggiornamento di questo software"_s,
         .brandLabel = u"Marca"_s,
         .curvesLabel = u"Numero Curve"_s,
         .powerJetsLabel = u"Dorod Ora(s) Disponibile"_s,
         .shiftDelayOn = u"Ritardo Cambio Attivo"_s,
         .shiftDelayOff = u"Ritardo Cambio Disabilitato"_s,
         .makeContact = u": Fare Contatto"_s,
         .breakContact = u": Rompere Contatto"_s,
         .contactOff = u": OFF"_s,
         .noSpark = u" - Non Accensione"_s,
         .retarded = u" - Ritardato"_s,
         .digitalRpmLabel = u"Inizio Digitale Giri"_s,
         .angleLabel = u"Angolo"_s,
         .curvesInUseLabel = u"Curve in Uso"_s,
         .jet1OnA = u"Dorod Ora 1 Inserita A"_s,
         .jet1OffA = u"Dorod Ora 1 Disinserita A"_s,
         .jet1OnB = u"Dorod Ora 1 Inserita B"_s,
         .jet1OffB = u"Dorod Ora 1 Disinserita B"_s,
         .jet2OnA = u"Dorod Ora 2 Inserita A"_s,
         .jet2OffA = u"Dorod Ora 2 Disinserita A"_s,
         .jet2OnB = u"Dorod Ora 2 Inserita B"_s,
         .jet2OffB = u"Dorod Ora 2 Disinserita B"_s,
         .limiterAvailable = u"Limitatore Abilitato"_s,
         .limiterNotAvailable = u"Limitatore Disabilitato"_s,
         .curveLabel = u"Curva"_s,
         .limiterLabel = u"Limitatore"_s,
         .programChoiceLabel = u"Scelta del Programma"_s,
         .checkConnection = u"Per favore controllare il collegamento dell'interfaccia USB e provare ancora."_s,
         .noUsb = u"Interfaccia USB non collegata!"_s},
    }};
    return table;
}

const std::array<SettingsTexts, kLanguages>& SettingsTable()
{
    static const std::array<SettingsTexts, kLanguages> table = {{
        // English
        {.getSettingsCaption = u"Get Settings"_s,
         .setSettingsCaption = u"Set Settings"_s,
         .okCaption = u"OK"_s,
         .readyUsb = u"Ready to get data using a USB interface."_s,
         .readySerial = u"Ready to get data using a serial interface."_s,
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
    return table;
}
// clang-format on

} // namespace

const SendTexts& SendTextsFor(int language)
{
    return SendTable()[LanguageIndex(language)];
}

const ReadBackTexts& ReadBackTextsFor(int language)
{
    return ReadBackTable()[LanguageIndex(language)];
}

const SettingsTexts& SettingsTextsFor(int language)
{
    return SettingsTable()[LanguageIndex(language)];
}

// clang-format off
const LineTexts& LineTextsFor(int language)
{
    static const std::array<LineTexts, kLanguages> table = {{
        {.openFailed = u"The port %1 could not be opened: %2."_s,
         .inUse = u"the port is in use by another program"_s,
         .noPermission = u"no permission to use the port (%1)"_s,
         .noSuchDevice = u"there is no such device"_s,
         .writeFailed = u"Writing to %1 failed: %2."_s,
         .wentAway = u"The device %1 went away."_s,
         .connectionLost = u"The connection to %1 was lost: %2."_s,
         .noAnswer = u"The CDI-unit does not answer. Please check the connection of the serial "
                     u"interface and try again."_s,
         .extraReply = u"The CDI-unit answered one command more than once: the line is not clean. Check the connection and try again."_s},
        {.openFailed = u"De poort %1 kon niet worden geopend: %2."_s,
         .inUse = u"de poort is in gebruik door een ander programma"_s,
         .noPermission = u"geen toestemming om de poort te gebruiken (%1)"_s,
         .noSuchDevice = u"dit apparaat bestaat niet"_s,
         .writeFailed = u"Schrijven naar %1 is mislukt: %2."_s,
         .wentAway = u"Het apparaat %1 is verdwenen."_s,
         .connectionLost = u"De verbinding met %1 is verbroken: %2."_s,
         .noAnswer = u"De CDI antwoordt niet. Controleer de verbinding van de seriële interface "
                     u"en probeer het opnieuw."_s,
         .extraReply = u"De CDI antwoordde meer dan eens op één opdracht: de verbinding is niet schoon. Controleer de verbinding en probeer het opnieuw."_s},
        {.openFailed = u"Der Anschluss %1 konnte nicht geöffnet werden: %2."_s,
         .inUse = u"der Anschluss wird von einem anderen Programm benutzt"_s,
         .noPermission = u"keine Berechtigung für den Anschluss (%1)"_s,
         .noSuchDevice = u"dieses Gerät gibt es nicht"_s,
         .writeFailed = u"Das Schreiben auf %1 ist fehlgeschlagen: %2."_s,
         .wentAway = u"Das Gerät %1 ist nicht mehr vorhanden."_s,
         .connectionLost = u"Die Verbindung zu %1 wurde unterbrochen: %2."_s,
         .noAnswer = u"Der CDI antwortet nicht. Überprüfen Sie bitte die Verbindung der seriellen "
                     u"Schnittstelle und versuchen Sie es noch einmal."_s,
         .extraReply = u"Der CDI hat auf einen Befehl mehr als einmal geantwortet: Die Verbindung ist gestört. Überprüfen Sie die Verbindung und versuchen Sie es noch einmal."_s},
        {.openFailed = u"Le port %1 n'a pas pu être ouvert : %2."_s,
         .inUse = u"le port est utilisé par un autre programme"_s,
         .noPermission = u"pas d'autorisation d'utiliser le port (%1)"_s,
         .noSuchDevice = u"ce périphérique n'existe pas"_s,
         .writeFailed = u"L'écriture vers %1 a échoué : %2."_s,
         .wentAway = u"Le périphérique %1 a disparu."_s,
         .connectionLost = u"La connexion à %1 a été perdue : %2."_s,
         .noAnswer = u"Le CDI ne répond pas. Veuillez vérifier la connexion de l'interface série "
                     u"et réessayer."_s,
         .extraReply = u"Le CDI a répondu plus d'une fois à une commande : la liaison est perturbée. Vérifiez la connexion et réessayez."_s},
        {.openFailed = u"Impossibile aprire la porta %1: %2."_s,
         .inUse = u"la porta è usata da un altro programma"_s,
         .noPermission = u"nessun permesso di usare la porta (%1)"_s,
         .noSuchDevice = u"il dispositivo non esiste"_s,
         .writeFailed = u"Scrittura su %1 non riuscita: %2."_s,
         .wentAway = u"Il dispositivo %1 è stato scollegato."_s,
         .connectionLost = u"La connessione con %1 si è interrotta: %2."_s,
         .noAnswer = u"La centralina CDI non risponde. Controllare il collegamento "
                     u"dell'interfaccia seriale e riprovare."_s,
         .extraReply = u"La centralina CDI ha risposto più di una volta a un comando: il collegamento è disturbato. Controllare il collegamento e riprovare."_s},
    }};
    return table[LanguageIndex(language)];
}

const UnitCheckTexts& UnitCheckTextsFor(int language)
{
    static const std::array<UnitCheckTexts, kLanguages> table = {{
        // English
        {.implausible = u"The unit's answers cannot be right:\n%1\nCheck the connection and read again."_s,
         .readsAs = u"register %1 (%2) reads %3"_s,
         .curveCountName = u"curve count"_s,
         .powerJetsName = u"power jets"_s,
         .jetPointName = u"power jet point"_s,
         .limitersName = u"rev limiters"_s,
         .tableName = u"timing table"_s,
         .optionsName = u"curves in use and shift delay"_s,
         .tableAt = u"curve %1 at %2 rpm"_s,
         .jetOn = u"power jet %1 on point"_s,
         .jetOff = u"power jet %1 off point"_s,
         .jetSecondOn = u"power jet %1 second on point"_s,
         .jetSecondOff = u"power jet %1 second off point"_s,
         .limiterPair = u"rev limiters of curves %1 and %2"_s,
         .limiterMode = u"rev limiter mode"_s,
         .digitalStart = u"digital start"_s,
         .toothAngle = u"tooth angle"_s,
         .curvesInUse = u"curves in use, shift delay and spark"_s,
         .program = u"program and shift delay time"_s,
         .verifyLine = u"register %1: wrote %2, unit holds %3"_s,
         .verifyFailed = u"The unit does not hold what was sent: %1. Send again; if it still differs, check the connection and the unit."_s,
         .differsFromProject = u"The unit differs from the project."_s,
         .notHeld = u"The unit does not hold what was sent."_s,
         .badAnswers = u"The unit's answers cannot be right."_s,
         .badCurveCount = u"The project has %1 curves; a CDI-unit is programmed with 1, 2 or 6."_s,
         .noEngineValues = u"The project has no engine and no tooth angle of its own: choose the engine, or read the unit back and send that project, or enter the tooth angle in the expert settings."_s,
         .limiterNotNumber = u"curve %1: the rev limiter \"%2\" is not a number"_s,
         .andMore = u" and %1 more"_s},
        // Nederlands
        {.implausible = u"De antwoorden van de unit kunnen niet kloppen:\n%1\nControleer de verbinding en lees opnieuw."_s,
         .readsAs = u"register %1 (%2) geeft %3"_s,
         .curveCountName = u"aantal curves"_s,
         .powerJetsName = u"aantal Dorod Oras"_s,
         .jetPointName = u"schakelpunt Dorod Ora"_s,
         .limitersName = u"toerenbegrenzers"_s,
         .tableName = u"ontstekingstabel"_s,
         .optionsName = u"curves in gebruik en schakelonderbreking"_s,
         .tableAt = u"curve %1 bij %2 tpm"_s,
         .jetOn = u"Dorod Ora %1 inschakelpunt"_s,
         .jetOff = u"Dorod Ora %1 uitschakelpunt"_s,
         .jetSecondOn = u"Dorod Ora %1 tweede inschakelpunt"_s,
         .jetSecondOff = u"Dorod Ora %1 tweede uitschakelpunt"_s,
         .limiterPair = u"toerenbegrenzers van curve %1 en %2"_s,
         .limiterMode = u"werking toerenbegrenzer"_s,
         .digitalStart = u"digitale start"_s,
         .toothAngle = u"nokhoek"_s,
         .curvesInUse = u"curves in gebruik, schakelonderbreking en vonk"_s,
         .program = u"programma en schakelonderbrekingstijd"_s,
         .verifyLine = u"register %1: geschreven %2, unit bevat %3"_s,
         .verifyFailed = u"De unit bevat niet wat is verzonden: %1. Verzend opnieuw; wijkt het dan nog af, controleer dan de verbinding en de unit."_s,
         .differsFromProject = u"De unit wijkt af van het project."_s,
         .notHeld = u"De unit bevat niet wat is verzonden."_s,
         .badAnswers = u"De antwoorden van de unit kunnen niet kloppen."_s,
         .badCurveCount = u"Het project heeft %1 curves; een CDI wordt geprogrammeerd met 1, 2 of 6."_s,
         .noEngineValues = u"Het project heeft geen motor en geen eigen tandhoek: kies de motor, of lees de unit uit en verstuur dat project, of vul de tandhoek in bij de expertinstellingen."_s,
         .limiterNotNumber = u"curve %1: de toerenbegrenzer \"%2\" is geen getal"_s,
         .andMore = u" en nog %1"_s},
        // Deutsch
        {.implausible = u"Die Antworten des Geräts können nicht stimmen:\n%1\nÜberprüfen Sie die Verbindung und lesen Sie erneut."_s,
         .readsAs = u"Register %1 (%2) liefert %3"_s,
         .curveCountName = u"Anzahl der Kurven"_s,
         .powerJetsName = u"Anzahl der Dorod Oras"_s,
         .jetPointName = u"Schaltpunkt Dorod Ora"_s,
         .limitersName = u"Drehzahlbegrenzer"_s,
         .tableName = u"Zündzeitpunkttabelle"_s,
         .optionsName = u"aktive Kurven und Schaltunterbrechung"_s,
         .tableAt = u"Kurve %1 bei %2 U/min"_s,
         .jetOn = u"Dorod Ora %1 Einschaltpunkt"_s,
         .jetOff = u"Dorod Ora %1 Ausschaltpunkt"_s,
         .jetSecondOn = u"Dorod Ora %1 zweiter Einschaltpunkt"_s,
         .jetSecondOff = u"Dorod Ora %1 zweiter Ausschaltpunkt"_s,
         .limiterPair = u"Drehzahlbegrenzer der Kurven %1 und %2"_s,
         .limiterMode = u"Art der Drehzahlbegrenzung"_s,
         .digitalStart = u"digitaler Start"_s,
         .toothAngle = u"Zahnwinkel"_s,
         .curvesInUse = u"aktive Kurven, Schaltunterbrechung und Zündfunke"_s,
         .program = u"Programm und Schaltunterbrechungszeit"_s,
         .verifyLine = u"Register %1: geschrieben %2, Gerät enthält %3"_s,
         .verifyFailed = u"Das Gerät enthält nicht, was gesendet wurde: %1. Senden Sie erneut; weicht es dann noch ab, überprüfen Sie die Verbindung und das Gerät."_s,
         .differsFromProject = u"Das Gerät weicht vom Projekt ab."_s,
         .notHeld = u"Das Gerät enthält nicht, was gesendet wurde."_s,
         .badAnswers = u"Die Antworten des Geräts können nicht stimmen."_s,
         .badCurveCount = u"Das Projekt hat %1 Kurven; ein CDI wird mit 1, 2 oder 6 programmiert."_s,
         .noEngineValues = u"Das Projekt hat keinen Motor und keinen eigenen Zahnwinkel: Wählen Sie den Motor, lesen Sie das Gerät aus und senden Sie dieses Projekt, oder geben Sie den Zahnwinkel in den Experteneinstellungen ein."_s,
         .limiterNotNumber = u"Kurve %1: der Drehzahlbegrenzer \"%2\" ist keine Zahl"_s,
         .andMore = u" und %1 weitere"_s},
        // Français
        {.implausible = u"Les réponses de l'unité ne peuvent pas être justes :\n%1\nVérifiez la connexion et relisez."_s,
         .readsAs = u"le registre %1 (%2) indique %3"_s,
         .curveCountName = u"nombre de courbes"_s,
         .powerJetsName = u"nombre de Dorod Oras"_s,
         .jetPointName = u"point de commutation Dorod Ora"_s,
         .limitersName = u"limiteurs de régime"_s,
         .tableName = u"table d'allumage"_s,
         .optionsName = u"courbes utilisées et coupure au passage des rapports"_s,
         .tableAt = u"courbe %1 à %2 tr/min"_s,
         .jetOn = u"Dorod Ora %1, point d'enclenchement"_s,
         .jetOff = u"Dorod Ora %1, point de déclenchement"_s,
         .jetSecondOn = u"Dorod Ora %1, second point d'enclenchement"_s,
         .jetSecondOff = u"Dorod Ora %1, second point de déclenchement"_s,
         .limiterPair = u"limiteurs de régime des courbes %1 et %2"_s,
         .limiterMode = u"mode du limiteur de régime"_s,
         .digitalStart = u"démarrage numérique"_s,
         .toothAngle = u"angle de la dent"_s,
         .curvesInUse = u"courbes utilisées, coupure au passage des rapports et étincelle"_s,
         .program = u"programme et durée de coupure au passage des rapports"_s,
         .verifyLine = u"registre %1 : écrit %2, l'unité contient %3"_s,
         .verifyFailed = u"L'unité ne contient pas ce qui a été envoyé : %1. Envoyez à nouveau ; si la différence persiste, vérifiez la connexion et l'unité."_s,
         .differsFromProject = u"L'unité diffère du projet."_s,
         .notHeld = u"L'unité ne contient pas ce qui a été envoyé."_s,
         .badAnswers = u"Les réponses de l'unité ne peuvent pas être justes."_s,
         .badCurveCount = u"Le projet a %1 courbes ; une unité CDI se programme avec 1, 2 ou 6."_s,
         .noEngineValues = u"Le projet n'a ni moteur ni angle de dent propre : choisissez le moteur, ou relisez l'unité et envoyez ce projet, ou saisissez l'angle de dent dans les réglages experts."_s,
         .limiterNotNumber = u"courbe %1 : le limiteur de régime « %2 » n'est pas un nombre"_s,
         .andMore = u" et %1 de plus"_s},
        // Italiano
        {.implausible = u"Le risposte dell'unità non possono essere corrette:\n%1\nControllare il collegamento e leggere di nuovo."_s,
         .readsAs = u"il registro %1 (%2) indica %3"_s,
         .curveCountName = u"numero di curve"_s,
         .powerJetsName = u"numero di Dorod Oras"_s,
         .jetPointName = u"punto di commutazione Dorod Ora"_s,
         .limitersName = u"limitatori di giri"_s,
         .tableName = u"tabella di accensione"_s,
         .optionsName = u"curve in uso e ritardo cambio"_s,
         .tableAt = u"curva %1 a %2 giri/min"_s,
         .jetOn = u"Dorod Ora %1 punto di inserimento"_s,
         .jetOff = u"Dorod Ora %1 punto di disinserimento"_s,
         .jetSecondOn = u"Dorod Ora %1 secondo punto di inserimento"_s,
         .jetSecondOff = u"Dorod Ora %1 secondo punto di disinserimento"_s,
         .limiterPair = u"limitatori di giri delle curve %1 e %2"_s,
         .limiterMode = u"modo del limitatore di giri"_s,
         .digitalStart = u"avvio digitale"_s,
         .toothAngle = u"angolo del dente"_s,
         .curvesInUse = u"curve in uso, ritardo cambio e scintilla"_s,
         .program = u"programma e tempo di ritardo cambio"_s,
         .verifyLine = u"registro %1: scritto %2, l'unità contiene %3"_s,
         .verifyFailed = u"L'unità non contiene ciò che è stato inviato: %1. Inviare di nuovo; se la differenza rimane, controllare il collegamento e l'unità."_s,
         .differsFromProject = u"L'unità differisce dal progetto."_s,
         .notHeld = u"L'unità non contiene ciò che è stato inviato."_s,
         .badAnswers = u"Le risposte dell'unità non possono essere corrette."_s,
         .badCurveCount = u"Il progetto ha %1 curve; una centralina CDI si programma con 1, 2 o 6."_s,
         .noEngineValues = u"Il progetto non ha né motore né un angolo del dente proprio: scegliere il motore, oppure rileggere l'unità e inviare quel progetto, oppure inserire l'angolo del dente nelle impostazioni esperte."_s,
         .limiterNotNumber = u"curva %1: il limitatore di giri \"%2\" non è un numero"_s,
         .andMore = u" e altri %1"_s},
    }};
    return table[LanguageIndex(language)];
}
// clang-format on

QString UsbWriteFailedText(int errorNumber)
{
    return u"An error occured,\nplease replug\nthe USB-interface.\n\nError code: WR000"_s +
           QString::number(errorNumber);
}
