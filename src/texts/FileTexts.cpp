/*
 * Words the failures of reading and saving files in each interface language. Most fields are bare
 * reasons, and two are whole sentences, notSaved and notRead, that take the file as %1 and a
 * reason as %2. A message is thus put together in two steps, reason first, from the same
 * language's row. The English row comes from EnglishFileTexts(), so its wording is kept in one
 * place outside this table.
 */
#include "TextSnippets.h"

#include "Languages.h"

#include <array>

using namespace Qt::StringLiterals;

// clang-format off
const FileTexts& FileTextsFor(int language)
{
    // The reasons begin in lower case and have no full stop because they land inside a sentence:
    // the Dutch diskFull in notSaved gives "%1 kon niet worden opgeslagen: de schijf is vol." and
    // then the closing sentence. largerThan has a %1 of its own, the limit, which must be filled
    // before it becomes the reason in notRead, or the two markers get confused. The closing
    // sentence of notSaved states that the file was not changed, so it suits only a save that
    // leaves the old file alone when it fails.
    static const std::array<FileTexts, kLanguageCount> table = {{
        // English
        EnglishFileTexts(),
        // Nederlands
        {.diskFull = u"de schijf is vol"_s,
         .quotaUsedUp = u"het schijfquotum is opgebruikt"_s,
         .tooLarge = u"het bestand zou groter worden dan dit systeem toestaat"_s,
         .readOnly = u"de schijf is alleen-lezen"_s,
         .noPermission = u"geen toestemming om daar te schrijven"_s,
         .noFolder = u"de map bestaat niet"_s,
         .isFolder = u"het is een map"_s,
         .notRegularFile = u"het is geen gewoon bestand"_s,
         .notWrittenCompletely = u"het bestand kon niet volledig worden geschreven"_s,
         .notSaved = u"%1 kon niet worden opgeslagen: %2. Het bestand is niet gewijzigd."_s,
         .noSuchFile = u"het bestand bestaat niet"_s,
         .largerThan = u"het is groter dan %1, meer dan een bestand van deze soort kan bevatten"_s,
         .notRead = u"%1 kon niet worden gelezen: %2."_s},
        // Deutsch
        {.diskFull = u"der Datenträger ist voll"_s,
         .quotaUsedUp = u"das Speicherkontingent ist aufgebraucht"_s,
         .tooLarge = u"die Datei wäre größer, als dieses System erlaubt"_s,
         .readOnly = u"der Datenträger ist schreibgeschützt"_s,
         .noPermission = u"keine Berechtigung, dort zu schreiben"_s,
         .noFolder = u"der Ordner existiert nicht"_s,
         .isFolder = u"es ist ein Ordner"_s,
         .notRegularFile = u"es ist keine gewöhnliche Datei"_s,
         .notWrittenCompletely = u"die Datei konnte nicht vollständig geschrieben werden"_s,
         .notSaved = u"%1 konnte nicht gespeichert werden: %2. Die Datei wurde nicht verändert."_s,
         .noSuchFile = u"die Datei existiert nicht"_s,
         .largerThan = u"sie ist größer als %1, mehr als eine Datei dieser Art enthalten kann"_s,
         .notRead = u"%1 konnte nicht gelesen werden: %2."_s},
        // Français
        {.diskFull = u"le disque est plein"_s,
         .quotaUsedUp = u"le quota de disque est épuisé"_s,
         .tooLarge = u"le fichier dépasserait la taille permise par ce système"_s,
         .readOnly = u"le disque est en lecture seule"_s,
         .noPermission = u"pas d'autorisation d'écrire à cet endroit"_s,
         .noFolder = u"le dossier n'existe pas"_s,
         .isFolder = u"c'est un dossier"_s,
         .notRegularFile = u"ce n'est pas un fichier ordinaire"_s,
         .notWrittenCompletely = u"le fichier n'a pas pu être écrit entièrement"_s,
         .notSaved = u"%1 n'a pas pu être enregistré : %2. Le fichier n'a pas été modifié."_s,
         .noSuchFile = u"le fichier n'existe pas"_s,
         .largerThan = u"il dépasse %1, plus qu'un fichier de ce genre ne peut contenir"_s,
         .notRead = u"%1 n'a pas pu être lu : %2."_s},
        // Italiano
        {.diskFull = u"il disco è pieno"_s,
         .quotaUsedUp = u"la quota del disco è esaurita"_s,
         .tooLarge = u"il file supererebbe la dimensione consentita da questo sistema"_s,
         .readOnly = u"il disco è di sola lettura"_s,
         .noPermission = u"nessun permesso di scrittura in quella posizione"_s,
         .noFolder = u"la cartella non esiste"_s,
         .isFolder = u"è una cartella"_s,
         .notRegularFile = u"non è un file normale"_s,
         .notWrittenCompletely = u"non è stato possibile scrivere il file per intero"_s,
         .notSaved = u"Impossibile salvare %1: %2. Il file non è stato modificato."_s,
         .noSuchFile = u"il file non esiste"_s,
         .largerThan = u"è più grande di %1, più di quanto un file di questo tipo possa contenere"_s,
         .notRead = u"Impossibile leggere %1: %2."_s},
    }};
    // EnglishFileTexts() runs only once, while the table is built on the first call; later calls
    // just index it.
    return table[LanguageIndex(language)];
}
// clang-format on
