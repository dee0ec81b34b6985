/*
 * Supplies the messages about the connection to the CDI-unit and about programming that stopped or
 * failed, in the chosen interface language. A language number goes through LanguageIndex to one
 * row of a fixed table, and the caller gets a reference to that row. Some entries are whole
 * sentences, others are lower-case fragments without a full stop, worded to fill the reason slot
 * of a sentence. Names, reasons and counts are left as numbered place markers, so the texts are
 * templates until a caller fills them in.
 */
#include "SessionTexts.h"

#include "Languages.h"

#include <array>

using namespace Qt::StringLiterals;

// clang-format off
const LineTexts& LineTextsFor(int language)
{
    // Rows stand in the order of the language numbers. Fragments such as inUse fit the %2 of
    // openFailed: with COM3 as %1 the English row reads "The port COM3 could not be opened: the
    // port is in use by another program." The full stop belongs to the outer sentence, so a
    // fragment must not bring its own. noPermission has a marker itself and must be filled before
    // it goes into another text. In stoppedPartlyWritten %1 is the number written and %2 the
    // total: 40 and 128 give "after 40 of 128 registers". A translation may move the markers but
    // must keep their meaning.
    static const std::array<LineTexts, kLanguageCount> table = {{
        {.openFailed = u"The port %1 could not be opened: %2."_s,
         .inUse = u"the port is in use by another program"_s,
         .noPermission = u"no permission to use the port (%1). On Linux the user must be in the group dialout: sudo adduser USER dialout, then log in again"_s,
         .noSuchDevice = u"there is no such device"_s,
         .usbNoPermission = u"This user may not use the USB cable: that takes the cable's udev rule (the package installs it) and membership of the group dialout (sudo adduser USER dialout); then log in again and plug the cable in again."_s,
         .writeFailed = u"Writing to %1 failed: %2."_s,
         .wentAway = u"The device %1 went away."_s,
         .connectionLost = u"The connection to %1 was lost: %2."_s,
         .noAnswer = u"The CDI-unit does not answer. Please check the connection of the serial "
                     u"interface and try again."_s,
         .extraReply = u"The CDI-unit answered one command more than once: the line is not clean. Check the connection and try again."_s,
         .noCableDriver = u"The USB cable's driver is not installed (ftd2xx.dll, the D2XX driver of the cable's maker). Install it, or connect the unit to a COM port and choose that port in Options > Ports."_s,
         .stopQuestion = u"Stop programming? The unit will be partly written."_s,
         .stoppedBeforeWriting = u"Programming was stopped before anything was written: the unit is as it was."_s,
         .stoppedPartlyWritten = u"Programming was stopped after %1 of %2 registers: the unit is partly written. Send again, or restore a backup of the unit."_s,
         .notDone = u"Not done: nothing was written."_s,
         .notDonePartlyWritten = u"Not done: %1 of %2 registers were written."_s},
        {.openFailed = u"De poort %1 kon niet worden geopend: %2."_s,
         .inUse = u"de poort is in gebruik door een ander programma"_s,
         .noPermission = u"geen toestemming om de poort te gebruiken (%1). Onder Linux moet de gebruiker in de groep dialout zijn: sudo adduser GEBRUIKER dialout, daarna opnieuw aanmelden"_s,
         .noSuchDevice = u"dit apparaat bestaat niet"_s,
         .usbNoPermission = u"Deze gebruiker mag de USB-kabel niet gebruiken: daarvoor zijn de udev-regel van de kabel (het pakket installeert die) en lidmaatschap van de groep dialout nodig (sudo adduser GEBRUIKER dialout); meld u daarna opnieuw aan en steek de kabel opnieuw in."_s,
         .writeFailed = u"Schrijven naar %1 is mislukt: %2."_s,
         .wentAway = u"Het apparaat %1 is verdwenen."_s,
         .connectionLost = u"De verbinding met %1 is verbroken: %2."_s,
         .noAnswer = u"De CDI antwoordt niet. Controleer de verbinding van de seriële interface "
                     u"en probeer het opnieuw."_s,
         .extraReply = u"De CDI antwoordde meer dan eens op één opdracht: de verbinding is niet schoon. Controleer de verbinding en probeer het opnieuw."_s,
         .noCableDriver = u"Het stuurprogramma van de USB-kabel is niet geïnstalleerd (ftd2xx.dll, het D2XX-stuurprogramma van de kabelfabrikant). Installeer het, of sluit de CDI aan op een COM-poort en kies die poort in Opties > Poort."_s,
         .stopQuestion = u"Programmeren stoppen? De CDI wordt dan maar gedeeltelijk beschreven."_s,
         .stoppedBeforeWriting = u"Het programmeren is gestopt voordat er iets geschreven was: de CDI is zoals hij was."_s,
         .stoppedPartlyWritten = u"Het programmeren is gestopt na %1 van %2 registers: de CDI is gedeeltelijk beschreven. Verstuur opnieuw of zet een reservekopie van de CDI terug."_s,
         .notDone = u"Niet gelukt: er is niets geschreven."_s,
         .notDonePartlyWritten = u"Niet gelukt: %1 van %2 registers zijn geschreven."_s},
        {.openFailed = u"Der Anschluss %1 konnte nicht geöffnet werden: %2."_s,
         .inUse = u"der Anschluss wird von einem anderen Programm benutzt"_s,
         .noPermission = u"keine Berechtigung für den Anschluss (%1). Unter Linux muss der Benutzer in der Gruppe dialout sein: sudo adduser BENUTZER dialout, dann neu anmelden"_s,
         .noSuchDevice = u"dieses Gerät gibt es nicht"_s,
         .usbNoPermission = u"Dieser Benutzer darf das USB-Kabel nicht verwenden: dafür braucht es die udev-Regel des Kabels (das Paket installiert sie) und die Mitgliedschaft in der Gruppe dialout (sudo adduser BENUTZER dialout); danach neu anmelden und das Kabel neu einstecken."_s,
         .writeFailed = u"Das Schreiben auf %1 ist fehlgeschlagen: %2."_s,
         .wentAway = u"Das Gerät %1 ist nicht mehr vorhanden."_s,
         .connectionLost = u"Die Verbindung zu %1 wurde unterbrochen: %2."_s,
         .noAnswer = u"Der CDI antwortet nicht. Überprüfen Sie bitte die Verbindung der seriellen "
                     u"Schnittstelle und versuchen Sie es noch einmal."_s,
         .extraReply = u"Der CDI hat auf einen Befehl mehr als einmal geantwortet: Die Verbindung ist gestört. Überprüfen Sie die Verbindung und versuchen Sie es noch einmal."_s,
         .noCableDriver = u"Der Treiber des USB-Kabels ist nicht installiert (ftd2xx.dll, der D2XX-Treiber des Kabelherstellers). Installieren Sie ihn, oder schließen Sie den CDI an einen COM-Anschluss an und wählen Sie diesen unter Wahlen > Gatter."_s,
         .stopQuestion = u"Programmieren abbrechen? Der CDI ist dann nur teilweise beschrieben."_s,
         .stoppedBeforeWriting = u"Das Programmieren wurde abgebrochen, bevor etwas geschrieben war: Der CDI ist unverändert."_s,
         .stoppedPartlyWritten = u"Das Programmieren wurde nach %1 von %2 Registern abgebrochen: Der CDI ist teilweise beschrieben. Senden Sie erneut oder stellen Sie eine Sicherung des CDI wieder her."_s,
         .notDone = u"Nicht erledigt: Es wurde nichts geschrieben."_s,
         .notDonePartlyWritten = u"Nicht erledigt: %1 von %2 Registern wurden geschrieben."_s},
        {.openFailed = u"Le port %1 n'a pas pu être ouvert : %2."_s,
         .inUse = u"le port est utilisé par un autre programme"_s,
         .noPermission = u"pas d'autorisation d'utiliser le port (%1). Sous Linux, l'utilisateur doit être dans le groupe dialout : sudo adduser UTILISATEUR dialout, puis se reconnecter"_s,
         .noSuchDevice = u"ce périphérique n'existe pas"_s,
         .usbNoPermission = u"Cet utilisateur ne peut pas utiliser le câble USB : il faut la règle udev du câble (le paquet l'installe) et l'appartenance au groupe dialout (sudo adduser UTILISATEUR dialout) ; ensuite, reconnectez-vous et rebranchez le câble."_s,
         .writeFailed = u"L'écriture vers %1 a échoué : %2."_s,
         .wentAway = u"Le périphérique %1 a disparu."_s,
         .connectionLost = u"La connexion à %1 a été perdue : %2."_s,
         .noAnswer = u"Le CDI ne répond pas. Veuillez vérifier la connexion de l'interface série "
                     u"et réessayer."_s,
         .extraReply = u"Le CDI a répondu plus d'une fois à une commande : la liaison est perturbée. Vérifiez la connexion et réessayez."_s,
         .noCableDriver = u"Le pilote du câble USB n'est pas installé (ftd2xx.dll, le pilote D2XX du fabricant du câble). Installez-le, ou reliez le CDI à un port COM et choisissez ce port dans Options > Ports."_s,
         .stopQuestion = u"Arrêter la programmation ? Le CDI ne sera écrit qu'en partie."_s,
         .stoppedBeforeWriting = u"La programmation a été arrêtée avant toute écriture : le CDI est resté tel quel."_s,
         .stoppedPartlyWritten = u"La programmation a été arrêtée après %1 registres sur %2 : le CDI n'est écrit qu'en partie. Envoyez de nouveau ou restaurez une sauvegarde du CDI."_s,
         .notDone = u"Non terminé : rien n'a été écrit."_s,
         .notDonePartlyWritten = u"Non terminé : %1 registres sur %2 ont été écrits."_s},
        {.openFailed = u"Impossibile aprire la porta %1: %2."_s,
         .inUse = u"la porta è usata da un altro programma"_s,
         .noPermission = u"nessun permesso di usare la porta (%1). Su Linux l'utente deve far parte del gruppo dialout: sudo adduser UTENTE dialout, poi accedere di nuovo"_s,
         .noSuchDevice = u"il dispositivo non esiste"_s,
         .usbNoPermission = u"Questo utente non può usare il cavo USB: servono la regola udev del cavo (il pacchetto la installa) e l'appartenenza al gruppo dialout (sudo adduser UTENTE dialout); poi accedere di nuovo e ricollegare il cavo."_s,
         .writeFailed = u"Scrittura su %1 non riuscita: %2."_s,
         .wentAway = u"Il dispositivo %1 è stato scollegato."_s,
         .connectionLost = u"La connessione con %1 si è interrotta: %2."_s,
         .noAnswer = u"La centralina CDI non risponde. Controllare il collegamento "
                     u"dell'interfaccia seriale e riprovare."_s,
         .extraReply = u"La centralina CDI ha risposto più di una volta a un comando: il collegamento è disturbato. Controllare il collegamento e riprovare."_s,
         .noCableDriver = u"Il driver del cavo USB non è installato (ftd2xx.dll, il driver D2XX del produttore del cavo). Installarlo, oppure collegare la centralina a una porta COM e sceglierla in Opzioni > Porte."_s,
         .stopQuestion = u"Interrompere la programmazione? La centralina sarà scritta solo in parte."_s,
         .stoppedBeforeWriting = u"La programmazione è stata interrotta prima di scrivere qualcosa: la centralina è rimasta com'era."_s,
         .stoppedPartlyWritten = u"La programmazione è stata interrotta dopo %1 registri su %2: la centralina è scritta solo in parte. Inviare di nuovo o ripristinare un backup della centralina."_s,
         .notDone = u"Non completato: non è stato scritto nulla."_s,
         .notDonePartlyWritten = u"Non completato: sono stati scritti %1 registri su %2."_s},
    }};
    // LanguageIndex keeps the index within 0 to 4, which matters because operator[] on std::array
    // does no bounds check; language 7 gets the English row. The table is built once, on the first
    // call, and C++ makes that safe when several threads call at the same time. The reference
    // points into this static table, so it stays usable after the call without copying the texts.
    // It stays tied to its row, though: after a change of language the function must be called
    // again. noCableDriver spells out the menu path, as deviceMissing in ReadTexts does, so a
    // renamed menu touches both tables.
    return table[LanguageIndex(language)];
}
// clang-format on
