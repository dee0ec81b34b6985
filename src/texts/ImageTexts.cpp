/*
 * Supplies the wording for backups, restores and sends of changes in the interface languages, and
 * builds the two texts that need more than a lookup. ImageTextsFor picks a language's row from a
 * table built on first use. ChangesSummaryText turns the counts of a finished send into one
 * sentence: it takes the row, formats the numbers in the language's locale, asks KnownSinceText
 * for the time the unit was last seen, and chooses the sentence by what was written and read back.
 * Apart from the tables nothing is kept between calls, but KnownSinceText depends on the current
 * date.
 */
#include "ImageTexts.h"

#include "Languages.h"

#include <array>
#include <QDateTime>
#include <QLocale>

using namespace Qt::StringLiterals;

// clang-format off
const ImageTexts& ImageTextsFor(int language)
{
    // Built once, on the first call, with the rows in language index order. Designated
    // initializers must follow the order of the struct's members, so a member moved in the header
    // has to move in each row too. A language added to kLanguageCount without a row here would
    // still compile and give null texts. The otherEngine group starts in lower case and has no
    // full stop because it is set into refused's %1. Units such as "s" and "°" are part of the
    // texts, so callers pass bare numbers. setDataDiffers quotes the label in saveBackup, so
    // reword the two together in each language.
    static const std::array<ImageTexts, kLanguageCount> table = {{
        // English
        {.otherEngine = u"the unit is engine %1, the backup engine %2"_s,
         .otherCapacity = u"the unit holds %1 curves, the backup's unit %2"_s,
         .otherPowerJets = u"the unit has %1 power-jet outputs, the backup's unit %2"_s,
         .otherShiftDelay = u"the unit and the backup's unit differ in their shift-delay input"_s,
         .plainUnitExtendedBackup = u"the unit is of the plain kind, the backup's unit of the extended kind (with shift-delay modes and a spark setting)"_s,
         .extendedUnitPlainBackup = u"the unit is of the extended kind (with shift-delay modes and a spark setting), the backup's unit of the plain kind"_s,
         .refused = u"The backup cannot be restored into this unit: %1. Nothing was written."_s,
         .restored = u"%1 registers restored and verified in %2 s."_s,
         .changesSent = u"%1 registers changed — sent in %2 s; the other %3 as read at %4 (%5 checked)"_s,
         .changesSentVerified = u"%1 registers changed — sent and verified in %2 s; the other %3 as read at %4 (%5 checked)"_s,
         .changesSentAllVerified = u"%1 registers changed — sent, and all %3 read back and verified in %2 s"_s,
         .nothingChanged = u"Nothing changed, nothing sent: the unit holds the project as read at %1 (%2 checked)"_s,
         .nothingChangedAllVerified = u"Nothing changed, nothing sent: all %1 registers read back and verified in %2 s"_s,
         .notAsLastSeen = u"The unit does not hold what it held when last seen: everything is sent."_s,
         .sendEverything = u"Send everything"_s,
         .saveBackup = u"Save unit backup…"_s,
         .saveBackupTitle = u"Save unit backup"_s,
         .backupSaved = u"Unit backup saved as %1: the unit holds %2."_s,
         .restoreMenu = u"Restore unit from backup…"_s,
         .restoreTitle = u"Restore unit from backup"_s,
         .restoreStart = u"Restore"_s,
         .notABackup = u"%1 is not a unit backup: %2"_s,
         .sentAndVerifiedAt = u"Sent and verified %1"_s,
         .sameAsUnitAt = u"Same as the unit, read %1"_s,
         .changedSince = u"Changed since %1"_s,
         .setDataDiffers = u"The project differs from the unit in %1 table values, by up to %2°: the curves were simplified. \"Save unit backup…\" keeps an exact copy."_s,
         .setDataSame = u"The project holds exactly what the unit holds."_s,
         .logNotWritten = u"The programming log could not be written: %1"_s,
         .partlyWrittenUnit = u"The unit is partly written: %1 of %2 registers; %3."_s,
         .oneCurve = u"curve %1"_s,
         .manyCurves = u"curves %1"_s,
         .curvesNew = u"new"_s,
         .curvesPartlyWritten = u"partly written"_s,
         .curvesAsBefore = u"as before"_s,
         .readingBeforeWriting = u"Reading what the unit holds, to keep it before writing…"_s,
         .notReadBeforeWriting = u"Not done: the unit could not be read to keep it before writing; nothing was written."_s,
         .notKeptBeforeWriting = u"Not done: the unit's backup cannot be kept (%1); nothing was written."_s,
         .finishWrite = u"Try again"_s,
         .putBack = u"Put the unit back as it was"_s,
         .leaveIt = u"Leave it"_s,
         .puttingBack = u"Putting the unit back as it was…"_s,
         .putBackDone = u"The unit is back as it was before the send: %1 registers written and verified."_s},
        // Nederlands
        {.otherEngine = u"de unit is motor %1, de back-up motor %2"_s,
         .otherCapacity = u"de unit bevat %1 curves, de unit van de back-up %2"_s,
         .otherPowerJets = u"de unit heeft %1 Dorod Ora-uitgangen, de unit van de back-up %2"_s,
         .otherShiftDelay = u"de unit en de unit van de back-up verschillen in hun schakelonderbrekingsingang"_s,
         .plainUnitExtendedBackup = u"de unit is van de eenvoudige soort, de unit van de back-up van de uitgebreide soort (met schakelonderbrekingsmodi en een vonkinstelling)"_s,
         .extendedUnitPlainBackup = u"de unit is van de uitgebreide soort (met schakelonderbrekingsmodi en een vonkinstelling), de unit van de back-up van de eenvoudige soort"_s,
         .refused = u"De back-up kan niet in deze unit worden teruggezet: %1. Er is niets geschreven."_s,
         .restored = u"%1 registers teruggezet en gecontroleerd in %2 s."_s,
         .changesSent = u"%1 registers gewijzigd — verzonden in %2 s; de andere %3 zoals gelezen om %4 (%5 gecontroleerd)"_s,
         .changesSentVerified = u"%1 registers gewijzigd — verzonden en gecontroleerd in %2 s; de andere %3 zoals gelezen om %4 (%5 gecontroleerd)"_s,
         .changesSentAllVerified = u"%1 registers gewijzigd — verzonden, en alle %3 teruggelezen en gecontroleerd in %2 s"_s,
         .nothingChanged = u"Niets gewijzigd, niets verzonden: de CDI bevat het project zoals gelezen om %1 (%2 gecontroleerd)"_s,
         .nothingChangedAllVerified = u"Niets gewijzigd, niets verzonden: alle %1 registers teruggelezen en gecontroleerd in %2 s"_s,
         .notAsLastSeen = u"De unit bevat niet meer wat hij laatst bevatte: alles wordt verzonden."_s,
         .sendEverything = u"Alles verzenden"_s,
         .saveBackup = u"Back-up van de unit opslaan…"_s,
         .saveBackupTitle = u"Back-up van de unit opslaan"_s,
         .backupSaved = u"Back-up van de unit opgeslagen als %1: de unit bevat %2."_s,
         .restoreMenu = u"Unit terugzetten uit back-up…"_s,
         .restoreTitle = u"Unit terugzetten uit back-up"_s,
         .restoreStart = u"Terugzetten"_s,
         .notABackup = u"%1 is geen back-up van een unit: %2"_s,
         .sentAndVerifiedAt = u"Verzonden en gecontroleerd %1"_s,
         .sameAsUnitAt = u"Gelijk aan de unit, gelezen %1"_s,
         .changedSince = u"Gewijzigd sinds %1"_s,
         .setDataDiffers = u"Het project verschilt van de unit in %1 tabelwaarden, tot %2°: de curves zijn vereenvoudigd. \"Back-up van de unit opslaan…\" bewaart een exacte kopie."_s,
         .setDataSame = u"Het project bevat precies wat de unit bevat."_s,
         .logNotWritten = u"Het programmeerlogboek kon niet worden geschreven: %1"_s,
         .partlyWrittenUnit = u"De unit is deels geschreven: %1 van %2 registers; %3."_s,
         .oneCurve = u"curve %1"_s,
         .manyCurves = u"curves %1"_s,
         .curvesNew = u"nieuw"_s,
         .curvesPartlyWritten = u"deels geschreven"_s,
         .curvesAsBefore = u"zoals voorheen"_s,
         .readingBeforeWriting = u"Lezen wat de unit bevat, om het te bewaren vóór het schrijven…"_s,
         .notReadBeforeWriting = u"Niet gedaan: de unit kon niet worden gelezen om hem vóór het schrijven te bewaren; er is niets geschreven."_s,
         .notKeptBeforeWriting = u"Niet gedaan: de back-up van de unit kan niet worden bewaard (%1); er is niets geschreven."_s,
         .finishWrite = u"Opnieuw proberen"_s,
         .putBack = u"De unit terugzetten zoals hij was"_s,
         .leaveIt = u"Zo laten"_s,
         .puttingBack = u"De unit wordt teruggezet zoals hij was…"_s,
         .putBackDone = u"De unit is terug zoals vóór het verzenden: %1 registers geschreven en gecontroleerd."_s},
        // Deutsch
        {.otherEngine = u"die Einheit ist Motor %1, die Sicherung Motor %2"_s,
         .otherCapacity = u"die Einheit fasst %1 Kurven, die Einheit der Sicherung %2"_s,
         .otherPowerJets = u"die Einheit hat %1 Dorod-Ora-Ausgänge, die Einheit der Sicherung %2"_s,
         .otherShiftDelay = u"die Einheit und die Einheit der Sicherung unterscheiden sich im Schaltunterbrechungseingang"_s,
         .plainUnitExtendedBackup = u"die Einheit ist von der einfachen Art, die Einheit der Sicherung von der erweiterten Art (mit Schaltunterbrechungsarten und Zündungseinstellung)"_s,
         .extendedUnitPlainBackup = u"die Einheit ist von der erweiterten Art (mit Schaltunterbrechungsarten und Zündungseinstellung), die Einheit der Sicherung von der einfachen Art"_s,
         .refused = u"Die Sicherung kann nicht in diese Einheit zurückgeschrieben werden: %1. Es wurde nichts geschrieben."_s,
         .restored = u"%1 Register zurückgeschrieben und geprüft in %2 s."_s,
         .changesSent = u"%1 Register geändert — gesendet in %2 s; die übrigen %3 wie um %4 gelesen (%5 geprüft)"_s,
         .changesSentVerified = u"%1 Register geändert — gesendet und geprüft in %2 s; die übrigen %3 wie um %4 gelesen (%5 geprüft)"_s,
         .changesSentAllVerified = u"%1 Register geändert — gesendet, und alle %3 zurückgelesen und geprüft in %2 s"_s,
         .nothingChanged = u"Nichts geändert, nichts gesendet: Der CDI enthält das Projekt wie um %1 gelesen (%2 geprüft)"_s,
         .nothingChangedAllVerified = u"Nichts geändert, nichts gesendet: alle %1 Register zurückgelesen und geprüft in %2 s"_s,
         .notAsLastSeen = u"Die Einheit enthält nicht mehr, was sie zuletzt enthielt: alles wird gesendet."_s,
         .sendEverything = u"Alles senden"_s,
         .saveBackup = u"Sicherung der Einheit speichern…"_s,
         .saveBackupTitle = u"Sicherung der Einheit speichern"_s,
         .backupSaved = u"Sicherung der Einheit gespeichert als %1: Die Einheit enthält %2."_s,
         .restoreMenu = u"Einheit aus Sicherung wiederherstellen…"_s,
         .restoreTitle = u"Einheit aus Sicherung wiederherstellen"_s,
         .restoreStart = u"Wiederherstellen"_s,
         .notABackup = u"%1 ist keine Sicherung einer Einheit: %2"_s,
         .sentAndVerifiedAt = u"Gesendet und geprüft %1"_s,
         .sameAsUnitAt = u"Wie die Einheit, gelesen %1"_s,
         .changedSince = u"Geändert seit %1"_s,
         .setDataDiffers = u"Das Projekt weicht in %1 Tabellenwerten um bis zu %2° von der Einheit ab: die Kurven wurden vereinfacht. \"Sicherung der Einheit speichern…\" hält eine genaue Kopie."_s,
         .setDataSame = u"Das Projekt enthält genau, was die Einheit enthält."_s,
         .logNotWritten = u"Das Programmierprotokoll konnte nicht geschrieben werden: %1"_s,
         .partlyWrittenUnit = u"Die Einheit ist teilweise geschrieben: %1 von %2 Registern; %3."_s,
         .oneCurve = u"Kurve %1"_s,
         .manyCurves = u"Kurven %1"_s,
         .curvesNew = u"neu"_s,
         .curvesPartlyWritten = u"teilweise geschrieben"_s,
         .curvesAsBefore = u"wie zuvor"_s,
         .readingBeforeWriting = u"Lesen, was die Einheit enthält, um es vor dem Schreiben zu sichern…"_s,
         .notReadBeforeWriting = u"Nicht erledigt: die Einheit konnte vor dem Schreiben nicht gelesen werden; es wurde nichts geschrieben."_s,
         .notKeptBeforeWriting = u"Nicht erledigt: die Sicherung der Einheit kann nicht gehalten werden (%1); es wurde nichts geschrieben."_s,
         .finishWrite = u"Erneut versuchen"_s,
         .putBack = u"Einheit wie zuvor wiederherstellen"_s,
         .leaveIt = u"So lassen"_s,
         .puttingBack = u"Die Einheit wird wie zuvor wiederhergestellt…"_s,
         .putBackDone = u"Die Einheit ist wieder wie vor dem Senden: %1 Register geschrieben und geprüft."_s},
        // Français
        {.otherEngine = u"l'unité est le moteur %1, la sauvegarde le moteur %2"_s,
         .otherCapacity = u"l'unité contient %1 courbes, l'unité de la sauvegarde %2"_s,
         .otherPowerJets = u"l'unité a %1 sorties Dorod Ora, l'unité de la sauvegarde %2"_s,
         .otherShiftDelay = u"l'unité et l'unité de la sauvegarde diffèrent par leur entrée de coupure au passage"_s,
         .plainUnitExtendedBackup = u"l'unité est du type simple, l'unité de la sauvegarde du type étendu (avec modes de coupure au passage et réglage de l'étincelle)"_s,
         .extendedUnitPlainBackup = u"l'unité est du type étendu (avec modes de coupure au passage et réglage de l'étincelle), l'unité de la sauvegarde du type simple"_s,
         .refused = u"La sauvegarde ne peut pas être restaurée dans cette unité : %1. Rien n'a été écrit."_s,
         .restored = u"%1 registres restaurés et vérifiés en %2 s."_s,
         .changesSent = u"%1 registres modifiés — envoyés en %2 s ; les %3 autres tels que lus à %4 (%5 contrôlés)"_s,
         .changesSentVerified = u"%1 registres modifiés — envoyés et vérifiés en %2 s ; les %3 autres tels que lus à %4 (%5 contrôlés)"_s,
         .changesSentAllVerified = u"%1 registres modifiés — envoyés, et les %3 relus et vérifiés en %2 s"_s,
         .nothingChanged = u"Rien de modifié, rien d'envoyé : le CDI contient le projet tel que lu à %1 (%2 contrôlés)"_s,
         .nothingChangedAllVerified = u"Rien de modifié, rien d'envoyé : les %1 registres relus et vérifiés en %2 s"_s,
         .notAsLastSeen = u"L'unité ne contient plus ce qu'elle contenait : tout est envoyé."_s,
         .sendEverything = u"Tout envoyer"_s,
         .saveBackup = u"Enregistrer une sauvegarde de l'unité…"_s,
         .saveBackupTitle = u"Enregistrer une sauvegarde de l'unité"_s,
         .backupSaved = u"Sauvegarde de l'unité enregistrée sous %1 : l'unité contient %2."_s,
         .restoreMenu = u"Restaurer l'unité depuis une sauvegarde…"_s,
         .restoreTitle = u"Restaurer l'unité depuis une sauvegarde"_s,
         .restoreStart = u"Restaurer"_s,
         .notABackup = u"%1 n'est pas une sauvegarde d'unité : %2"_s,
         .sentAndVerifiedAt = u"Envoyé et vérifié %1"_s,
         .sameAsUnitAt = u"Comme l'unité, lue %1"_s,
         .changedSince = u"Modifié depuis %1"_s,
         .setDataDiffers = u"Le projet diffère de l'unité en %1 valeurs de table, jusqu'à %2° : les courbes ont été simplifiées. « Enregistrer une sauvegarde de l'unité… » garde une copie exacte."_s,
         .setDataSame = u"Le projet contient exactement ce que contient l'unité."_s,
         .logNotWritten = u"Le journal de programmation n'a pas pu être écrit : %1"_s,
         .partlyWrittenUnit = u"L'unité est en partie écrite : %1 registres sur %2 ; %3."_s,
         .oneCurve = u"courbe %1"_s,
         .manyCurves = u"courbes %1"_s,
         .curvesNew = u"nouvel état"_s,
         .curvesPartlyWritten = u"écriture partielle"_s,
         .curvesAsBefore = u"état d'avant"_s,
         .readingBeforeWriting = u"Lecture du contenu de l'unité, pour le garder avant d'écrire…"_s,
         .notReadBeforeWriting = u"Non fait : l'unité n'a pas pu être lue pour la garder avant d'écrire ; rien n'a été écrit."_s,
         .notKeptBeforeWriting = u"Non fait : la sauvegarde de l'unité ne peut pas être gardée (%1) ; rien n'a été écrit."_s,
         .finishWrite = u"Réessayer"_s,
         .putBack = u"Remettre l'unité comme avant"_s,
         .leaveIt = u"Laisser ainsi"_s,
         .puttingBack = u"Remise de l'unité comme avant…"_s,
         .putBackDone = u"L'unité est de nouveau comme avant l'envoi : %1 registres écrits et vérifiés."_s},
        // Italiano
        {.otherEngine = u"l'unità è il motore %1, il backup il motore %2"_s,
         .otherCapacity = u"l'unità contiene %1 curve, l'unità del backup %2"_s,
         .otherPowerJets = u"l'unità ha %1 uscite Dorod Ora, l'unità del backup %2"_s,
         .otherShiftDelay = u"l'unità e l'unità del backup differiscono nell'ingresso di ritardo cambiata"_s,
         .plainUnitExtendedBackup = u"l'unità è del tipo semplice, l'unità del backup del tipo esteso (con modi di ritardo cambiata e regolazione della scintilla)"_s,
         .extendedUnitPlainBackup = u"l'unità è del tipo esteso (con modi di ritardo cambiata e regolazione della scintilla), l'unità del backup del tipo semplice"_s,
         .refused = u"Il backup non può essere ripristinato in questa unità: %1. Non è stato scritto nulla."_s,
         .restored = u"%1 registri ripristinati e verificati in %2 s."_s,
         .changesSent = u"%1 registri cambiati — inviati in %2 s; gli altri %3 come letti alle %4 (%5 controllati)"_s,
         .changesSentVerified = u"%1 registri cambiati — inviati e verificati in %2 s; gli altri %3 come letti alle %4 (%5 controllati)"_s,
         .changesSentAllVerified = u"%1 registri cambiati — inviati, e tutti i %3 riletti e verificati in %2 s"_s,
         .nothingChanged = u"Nulla di cambiato, nulla inviato: la centralina contiene il progetto come letto alle %1 (%2 controllati)"_s,
         .nothingChangedAllVerified = u"Nulla di cambiato, nulla inviato: tutti i %1 registri riletti e verificati in %2 s"_s,
         .notAsLastSeen = u"L'unità non contiene più ciò che conteneva: viene inviato tutto."_s,
         .sendEverything = u"Invia tutto"_s,
         .saveBackup = u"Salva backup dell'unità…"_s,
         .saveBackupTitle = u"Salva backup dell'unità"_s,
         .backupSaved = u"Backup dell'unità salvato come %1: l'unità contiene %2."_s,
         .restoreMenu = u"Ripristina unità da backup…"_s,
         .restoreTitle = u"Ripristina unità da backup"_s,
         .restoreStart = u"Ripristina"_s,
         .notABackup = u"%1 non è un backup di un'unità: %2"_s,
         .sentAndVerifiedAt = u"Inviato e verificato %1"_s,
         .sameAsUnitAt = u"Come l'unità, letta %1"_s,
         .changedSince = u"Modificato dalle %1"_s,
         .setDataDiffers = u"Il progetto differisce dall'unità in %1 valori di tabella, fino a %2°: le curve sono state semplificate. \"Salva backup dell'unità…\" conserva una copia esatta."_s,
         .setDataSame = u"Il progetto contiene esattamente ciò che contiene l'unità."_s,
         .logNotWritten = u"Impossibile scrivere il registro di programmazione: %1"_s,
         .partlyWrittenUnit = u"L'unità è scritta in parte: %1 registri su %2; %3."_s,
         .oneCurve = u"curva %1"_s,
         .manyCurves = u"curve %1"_s,
         .curvesNew = u"stato nuovo"_s,
         .curvesPartlyWritten = u"scrittura parziale"_s,
         .curvesAsBefore = u"stato di prima"_s,
         .readingBeforeWriting = u"Lettura del contenuto dell'unità, per conservarlo prima di scrivere…"_s,
         .notReadBeforeWriting = u"Non fatto: l'unità non è stata letta per conservarla prima di scrivere; non è stato scritto nulla."_s,
         .notKeptBeforeWriting = u"Non fatto: il backup dell'unità non può essere conservato (%1); non è stato scritto nulla."_s,
         .finishWrite = u"Riprova"_s,
         .putBack = u"Riporta l'unità com'era"_s,
         .leaveIt = u"Lascia così"_s,
         .puttingBack = u"L'unità viene riportata com'era…"_s,
         .putBackDone = u"L'unità è di nuovo com'era prima dell'invio: %1 registri scritti e verificati."_s},
    }};
    // LanguageIndex has to turn the caller's number into a valid row before the lookup, since
    // operator[] need not check its range. The reference points into the static table, so callers
    // may keep it without copying, and a later call for another language does not change it.
    return table[LanguageIndex(language)];
}
// clang-format on

QString ChangesSummaryText(const ChangesSummary& summary, const QDateTime& seen, int language)
{
    // The sentence depends on three members of the summary. everyRegister is looked at first and
    // splits the cases into those that read the whole unit back and those that rely on an earlier
    // reading; within each, written == 0 selects the "nothing changed" wording. verified matters
    // only in the last case, where something was written and not everything was read back. The
    // numbers are taken as given: nothing here checks that they agree with each other.
    const ImageTexts& t = ImageTextsFor(language);
    // Held by value and not const, because the next line changes its number options; the change
    // stays in this function and does not reach KnownSinceText, which gets a locale of its own.
    QLocale locale = LanguageLocale(language);
    // Register counts are printed without a thousands separator, so 1234 comes out as "1234" and
    // not "1,234" or "1.234". The decimal sign still follows the language, so the seconds may read
    // "1.8" or "1,8".
    locale.setNumberOptions(QLocale::OmitGroupSeparator);
    // Used only by the sentences that rely on an earlier reading; the two for everyRegister leave
    // it out, as they assume nothing. An invalid time does not stop the summary: the English text
    // then says "as read at ?".
    const QString when = KnownSinceText(seen, language);
    // Dividing by 1000.0 in floating point keeps the part below a second, which an integer
    // division would drop: 1840 ms gives 1.84, shown with one decimal as 1.8. Anything under 50 ms
    // shows as 0.0.
    const QString seconds = locale.toString(double(summary.elapsedMs) / 1000.0, 'f', 1);
    // When the whole unit was read back, the total is the written registers plus the others: 12
    // written and 500 assumed make 512. The sum is right only while the two counts do not overlap.
    // checked must not be added, because those registers are already counted in assumed.
    const QString readBack = locale.toString(summary.assumed + summary.written);
    // This test has to come before the two broader ones below. If the everyRegister test alone
    // came first, an unchanged unit would be reported as "0 registers changed"; if the written ==
    // 0 test came first, the full read-back would be reported as a mere spot check. With 0 written
    // and 512 assumed, the English text says all 512 registers were read back and verified.
    if (summary.everyRegister && summary.written == 0)
        return t.nothingChangedAllVerified.arg(readBack, seconds);
    // Something was written here, since the case above has taken written == 0. arg() matches its
    // arguments to the placeholders by number and not by their place in the text: English has %3
    // before %2, yet the seconds are still passed second. With 12 written, 500 assumed and 1840 ms
    // it reads "12 registers changed — sent, and all 512 read back and verified in 1.8 s".
    // verified is not consulted, because this wording already claims verification.
    if (summary.everyRegister)
        return t.changesSentAllVerified.arg(locale.toString(summary.written), seconds, readBack);
    // Not every register was read back, so the claim that the unit holds the project rests on the
    // earlier reading, and the text gives its time together with the number checked just now. The
    // elapsed time and the assumed count are left out. A checked count of 0 is not treated
    // specially and appears as "(0 checked)".
    if (summary.written == 0)
        return t.nothingChanged.arg(when, locale.toString(summary.checked));
    // Both texts number their placeholders alike, so one argument list serves either; a change to
    // the placeholders of one must be made to the other, in each language. All five values go in
    // through a single arg() call, which fills the placeholders in one pass and does not search
    // the inserted values again. For 12 written, 1840 ms, 500 assumed, 16 checked and a unit seen
    // today at 14:05, the unverified English text is "12 registers changed — sent in 1.8 s; the
    // other 500 as read at 14:05 (16 checked)".
    return (summary.verified ? t.changesSentVerified : t.changesSent)
        .arg(locale.toString(summary.written),
             locale.toString(double(summary.elapsedMs) / 1000.0, 'f', 1),
             locale.toString(summary.assumed), when, locale.toString(summary.checked));
}

// Compares the local date of the moment with today's and formats either the time alone or date and
// time together. The result is a plain string fixed at the time of the call: one made shortly
// before midnight still shows only a time the next day, when it would be read as that day's, so a
// text that stays on screen has to be made again. ChangesSummaryText sets the result straight into
// its sentences, so it must stay short and carry no punctuation of its own around it.
QString KnownSinceText(const QDateTime& seen, int language)
{
    // A default-constructed QDateTime is invalid, which is how a caller passes an unknown time. It
    // has to be caught before formatting, because QLocale gives an empty string for an invalid
    // time and the sentence around it would be left with a gap.
    if (!seen.isValid())
        return QStringLiteral("?");
    // Only dates and times are formatted with this locale, so it needs none of the number options
    // that ChangesSummaryText sets on its own.
    const QLocale locale = LanguageLocale(language);
    // The conversion must come before the dates are compared, because QDate::currentDate() is the
    // local date while seen may be in UTC. For example, 23:30 UTC on the 4th is 01:30 on the 5th
    // in a zone two hours ahead; without the conversion, a reading made that same local night
    // would count as the day before and be shown with the wrong hour.
    const QDateTime local = seen.toLocalTime();
    // The overload of toString follows the argument: a QTime prints the hour and minutes, a
    // QDateTime puts the date with them. The test is for the same calendar day, not for the last
    // 24 hours, so at 00:10 something seen at 23:50 is shown with its date. A date ahead of
    // today's, as after the clock was set back, also takes the second form. ShortFormat leaves the
    // order of the date and the 12 or 24 hour clock to the locale.
    return local.date() == QDate::currentDate()
               ? locale.toString(local.time(), QLocale::ShortFormat)
               : locale.toString(local, QLocale::ShortFormat);
}
