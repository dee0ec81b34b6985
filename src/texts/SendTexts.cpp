/*
 * Supplies the texts of the send dialogs: readiness, progress, refusals because the project does
 * not suit the unit, and the result. Two ways of filling in values live side by side. The refusals
 * about engine, curves and Dorod Oras are cut into numbered pieces, and the caller puts its values
 * between them; the result lines are single strings with place markers. The language number
 * selects one row, and all pieces of a message have to come from that same row, because each
 * language divides its sentence differently.
 */
#include "SessionTexts.h"

#include "Languages.h"

#include <array>

using namespace Qt::StringLiterals;

// The texts are kept exactly as the dialogs have always shown them: doubled
// and trailing blanks, missing full stops and odd spellings are part of them,
// and so is the backslash followed by "nnl" in the Italian jets2 text, where
// the other languages have two line breaks.
// clang-format off
const SendTexts& SendTextsFor(int language)
{
    // The numbered pieces have no blanks at their joins, so the caller must add them around each
    // value. With 2 curves allowed and 4 selected, curves1, 2, curves2, 4 and curves3 read "The
    // CDI-unit only allows 2 curves.", a blank line, "You have selected 4 curves." and the hint
    // about the button. The unit's allowance comes first and the project's number second; swapped,
    // the message would say the opposite. The Dutch curves3 begins with "geselecteerd" where
    // English repeats "curves", so pieces cannot be replaced one by one without reading the whole
    // sentence.
    static const std::array<SendTexts, kLanguageCount> table = {{
        // English
        {.startCaption = u"Send Data"_s,
         .readyUsb = u"Ready to send data using a USB interface."_s,
         .readySerial = u"Ready to send data using a serial interface."_s,
         .readySimulated = u"Ready to send data to the simulated unit."_s,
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
         .noUsb = u"No USB Interface Connected!"_s,
         .sentAndVerified = u"%1 registers written and verified in %2 s"_s,
         .sent = u"%1 registers written in %2 s"_s,
         .sentOneDiffers = u"%1 registers written in %2 s; 1 differs on verify"_s,
         .sentManyDiffer = u"%1 registers written in %2 s; %3 differ on verify"_s},
        // Nederlands
        {.startCaption = u"Schrijf Data"_s,
         .readyUsb = u"Klaar om gegevens te schrijven met de USB interface"_s,
         .readySerial = u"Klaar om gegevens te schrijven met de seriële interface"_s,
         .readySimulated = u"Klaar om gegevens te schrijven naar de gesimuleerde unit"_s,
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
         .noUsb = u"USB interface niet aangesloten!"_s,
         .sentAndVerified = u"%1 registers geschreven en gecontroleerd in %2 s"_s,
         .sent = u"%1 registers geschreven in %2 s"_s,
         .sentOneDiffers = u"%1 registers geschreven in %2 s; 1 wijkt af bij controle"_s,
         .sentManyDiffer = u"%1 registers geschreven in %2 s; %3 wijken af bij controle"_s},
        // Deutsch
        {.startCaption = u"Daten Schreiben"_s,
         .readyUsb = u"Fertig um Daten zu Schreiben mit einer USB-Schnittstelle."_s,
         .readySerial = u"Fertig um Daten zu Schreiben mit einer serielle Schnittstelle."_s,
         .readySimulated = u"Fertig um Daten zu Schreiben an die simulierte Einheit."_s,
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
         .noUsb = u"USB-Schnittstelle nicht angeschlossen!"_s,
         .sentAndVerified = u"%1 Register in %2 s geschrieben und geprüft"_s,
         .sent = u"%1 Register in %2 s geschrieben"_s,
         .sentOneDiffers = u"%1 Register in %2 s geschrieben; 1 weicht bei der Prüfung ab"_s,
         .sentManyDiffer = u"%1 Register in %2 s geschrieben; %3 weichen bei der Prüfung ab"_s},
        // Français
        {.startCaption = u"Écris Données"_s,
         .readyUsb = u"Prêt à écrire les données utilisant une interface d'USB"_s,
         .readySerial = u"Prêt à écrire les données utilisant une interface sériale"_s,
         .readySimulated = u"Prêt à écrire les données dans l'unité simulée"_s,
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
         .noUsb = u"Interface d'USB non reliée!"_s,
         .sentAndVerified = u"%1 registres écrits et vérifiés en %2 s"_s,
         .sent = u"%1 registres écrits en %2 s"_s,
         .sentOneDiffers = u"%1 registres écrits en %2 s ; 1 diffère à la vérification"_s,
         .sentManyDiffer = u"%1 registres écrits en %2 s ; %3 diffèrent à la vérification"_s},
        // Italiano
        {.startCaption = u"Invia Dati"_s,
         .readyUsb = u"Pronto per inviare i dati usando l'interfaccia USB."_s,
         .readySerial = u"Pronto per inviare i dati usando l'interfaccia serie."_s,
         .readySimulated = u"Pronto per inviare i dati all'unità simulata."_s,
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
         .noUsb = u"Interfaccia USB non collegata!"_s,
         .sentAndVerified = u"%1 registri scritti e verificati in %2 s"_s,
         .sent = u"%1 registri scritti in %2 s"_s,
         .sentOneDiffers = u"%1 registri scritti in %2 s; 1 diverso alla verifica"_s,
         .sentManyDiffer = u"%1 registri scritti in %2 s; %3 diversi alla verifica"_s},
    }};
    // The result line depends on the verify: sentAndVerified for no differences, sent without
    // mention of a check, sentOneDiffers for exactly one and sentManyDiffer for more. The text for
    // one writes the 1 itself and has only %1 and %2; the plural takes the count as %3, so 128
    // registers, 4 seconds and 3 differences give "128 registers written in 4 s; 3 differ on
    // verify". The button quoted in curves3, jets3 and noShiftDelay is named in each language, so
    // a new label for it means changing three texts per row.
    return table[LanguageIndex(language)];
}
// clang-format on
