/*
 * Holds the editor's texts in five languages and answers questions about limiter labels.
 * SnippetsFor turns a language number into a row of one constant table, with English standing in
 * for unknown numbers. The limiter functions use the same table in another way: they search the
 * none words of all rows, so a label is understood whatever language it was written in. That
 * matters because the none word is also saved in project and curve files, which may be opened
 * later under another language.
 */
#include "TextSnippets.h"

#include "Numbers.h"
#include "Project.h"

#include <array>

using namespace Qt::StringLiterals;

namespace {

// Gives access to the one table, which is built on the first call and lives until the program
// ends. References handed out from it therefore stay valid and can be kept. As a local static it
// is also ready whenever it is first needed, even from the initialisation of another source file,
// and C++ guarantees that it is built once if several threads call at the same time.
const std::array<TextSnippets, kLanguageCount>& Table()
{
    // The position of a row is its language number, and English has to stay first because
    // LanguageIndex falls back to 0. Most texts in a row are matched to the members of
    // TextSnippets by position alone, so a text added, removed or swapped in one row shifts the
    // meaning of those after it without an error from the compiler. Blanks and tabs at the ends
    // belong to the texts: the question about default settings, for instance, is followed directly
    // by the application name.
    static const std::array<TextSnippets, kLanguageCount> table = {{
        {u"# Curves"_s,
         u"Tooth: "_s,
         u"Offset Value: "_s,
         u"Correction Curve:"_s,
         u"Accurate Program\t"_s,
         u"Low Latency Program\t"_s,
         u"Dorod Ora Disabled"_s,
         u"Dorod Ora Enabled"_s,
         u"Start Digital "_s,
         u" RPM"_s,
         u"Limiter: "_s,
         u"Return To 0°"_s,
         u"Don't Ignite"_s,
         u"Shift Delay Disabled"_s,
         u"Shift Delay Enabled"_s,
         u"OFF"_s,
         u"make"_s,
         u"break"_s,
         u"-no spark"_s,
         u"-retarded"_s,
         u"Do you want the current settings to be the default settings of "_s,
         u"Untitled"_s,
         u"none"_s,
         u"HelpEn.txt"_s,
         u"Manual"_s,
         u"Project Info"_s,
         EnglishFileTexts()},
        {u"# Curves: "_s,
         u"Nok: "_s,
         u"Offset Waarde: "_s,
         u"Correctie Curve: \t"_s,
         u"Nauwkeurig Programma\t"_s,
         u"Snel Programma\t\t"_s,
         u"Dorod Ora Uit"_s,
         u"Dorod Ora Aan"_s,
         u"Digitaal Start: "_s,
         u" TPM"_s,
         u"Begrenzing: "_s,
         u"Terug naar 0°"_s,
         u"Stop Ontsteken"_s,
         u"Schakelonderbreking Uit"_s,
         u"Schakelonderbreking Aan"_s,
         u"UIT"_s,
         u"maak"_s,
         u"breek"_s,
         u"-geen vonk"_s,
         u"-vertr"_s,
         u"Wil u deze opties opslaan als standaardwaarden van "_s,
         u"Nieuw Project"_s,
         u"geen"_s,
         u"HelpNe.txt"_s,
         u"Handleiding"_s,
         u"Project Informatie"_s,
         {.diskFull = u"de schijf is vol"_s,
          .quotaUsedUp = u"het schijfquotum is opgebruikt"_s,
          .tooLarge = u"het bestand zou groter worden dan dit systeem toestaat"_s,
          .readOnly = u"de schijf is alleen-lezen"_s,
          .noPermission = u"geen toestemming om daar te schrijven"_s,
          .noFolder = u"de map bestaat niet"_s,
          .isFolder = u"het is een map"_s,
          .notWrittenCompletely = u"het bestand kon niet volledig worden geschreven"_s,
          .notSaved = u"%1 kon niet worden opgeslagen: %2. Het bestand is niet gewijzigd."_s}},
        {u"# Curves: "_s,
         u"Zahn: "_s,
         u"Offsetwert: "_s,
         u"Korrektur Curve: "_s,
         u"Accurate Program\t"_s,
         u"Niedriges Latenzprog\t"_s,
         u"Dorod Ora Untauglich"_s,
         u"Dorod Ora Ermöglicht"_s,
         u"Digitaler Anfang: "_s,
         u" U/min"_s,
         u"\tBegrenzer: "_s,
         u"Rückkehr Bis 0°"_s,
         u"Stop Anzünden"_s,
         u"Schalter Unterbr Untauglich"_s,
         u"Schalter Unterbr Ermöglicht"_s,
         u"OFF"_s,
         u"machen"_s,
         u"brechen"_s,
         u"-kein funk"_s,
         u"-retard"_s,
         u"Wünschen Sie die gegenwärtigen Einstellungen die Standardannahmen sein von "_s,
         u"Neues Projekt"_s,
         u"Kein"_s,
         u"HelpDe.txt"_s,
         u"Manuell"_s,
         u"Projekt Information"_s,
         {.diskFull = u"der Datenträger ist voll"_s,
          .quotaUsedUp = u"das Speicherkontingent ist aufgebraucht"_s,
          .tooLarge = u"die Datei wäre größer, als dieses System erlaubt"_s,
          .readOnly = u"der Datenträger ist schreibgeschützt"_s,
          .noPermission = u"keine Berechtigung, dort zu schreiben"_s,
          .noFolder = u"der Ordner existiert nicht"_s,
          .isFolder = u"es ist ein Ordner"_s,
          .notWrittenCompletely = u"die Datei konnte nicht vollständig geschrieben werden"_s,
          .notSaved =
              u"%1 konnte nicht gespeichert werden: %2. Die Datei wurde nicht verändert."_s}},
        {u"# Courbes: "_s,
         u"Dent: "_s,
         u"Valeur Excentrée: "_s,
         u"Courbe de correction: "_s,
         u"Programme Précis\t"_s,
         u"Prog Bas Latence\t"_s,
         u"Dorod Ora Pas Permis"_s,
         u"Dorod Ora Permis"_s,
         u"Début Digital: "_s,
         u" T/MN"_s,
         u"Limiteur: "_s,
         u"à zéro degré"_s,
         u"Alume Plus"_s,
         u"Change Vitesse Pas Permis"_s,
         u"Change Vitesse Permis"_s,
         u"OFF"_s,
         u"faire"_s,
         u"défaire"_s,
         u"-pas d'all"_s,
         u"-retardé"_s,
         u"Vous voulez que les arrangements courants soient les arrangements de défaut de "_s,
         u"Nouveau Projet"_s,
         u"Non"_s,
         u"HelpFr.txt"_s,
         u"Instructions"_s,
         u"Information sur le Projet"_s,
         {.diskFull = u"le disque est plein"_s,
          .quotaUsedUp = u"le quota de disque est épuisé"_s,
          .tooLarge = u"le fichier dépasserait la taille permise par ce système"_s,
          .readOnly = u"le disque est en lecture seule"_s,
          .noPermission = u"pas d'autorisation d'écrire à cet endroit"_s,
          .noFolder = u"le dossier n'existe pas"_s,
          .isFolder = u"c'est un dossier"_s,
          .notWrittenCompletely = u"le fichier n'a pas pu être écrit entièrement"_s,
          .notSaved = u"%1 n'a pas pu être enregistré : %2. Le fichier n'a pas été modifié."_s}},
        {u"# Curve: "_s,
         u"Dente: "_s,
         u"Valore Offset: "_s,
         u"Correzione Curva"_s,
         u"Programma Preciso\t"_s,
         u"Programma Bassa Latenza "_s,
         u"Dorod Ora Disabilitato"_s,
         u"Dorod Ora Abilitato"_s,
         u"Inizio Digitale "_s,
         u" Giri"_s,
         u"Limitatore: "_s,
         u"Ritorna a 0°"_s,
         u"Non Accende"_s,
         u"Ritardo Cambio Disabilitato"_s,
         u"Ritardo Cambio Abilitato"_s,
         u"OFF"_s,
         u"fare"_s,
         u"rompere"_s,
         u"-non acc"_s,
         u"-ritar"_s,
         u"Volete le regolazioni correnti essere le regolazioni di difetto di "_s,
         u"Nuovo Progetto"_s,
         u"Nessuno"_s,
         u"HelpIt.txt"_s,
         u"Manuale"_s,
         u"Informazioni Sul Progetto"_s,
         {.diskFull = u"il disco è pieno"_s,
          .quotaUsedUp = u"la quota del disco è esaurita"_s,
          .tooLarge = u"il file supererebbe la dimensione consentita da questo sistema"_s,
          .readOnly = u"il disco è di sola lettura"_s,
          .noPermission = u"nessun permesso di scrittura in quella posizione"_s,
          .noFolder = u"la cartella non esiste"_s,
          .isFolder = u"è una cartella"_s,
          .notWrittenCompletely = u"non è stato possibile scrivere il file per intero"_s,
          .notSaved = u"Impossibile salvare %1: %2. Il file non è stato modificato."_s}},
    }};
    return table;
}

} // namespace

// Maps any number to a valid row: -1 and kLanguageCount both give 0, the English row. The range is
// tested on the signed value, before the conversion to std::size_t would turn a negative number
// into a huge index.
std::size_t LanguageIndex(int language)
{
    const bool known = language >= 0 && language < kLanguageCount;
    return std::size_t(known ? language : 0);
}

const TextSnippets& SnippetsFor(int language)
{
    // The index needs no further check, since LanguageIndex has already brought it into range.
    return Table()[LanguageIndex(language)];
}

// Converts a limiter label to a speed: "9500" gives 9500, while "none", "geen" or another none
// word gives kMaxRpm. The word has to be tested first, because it holds no number to read.
int LimiterRpm(const QString& label)
{
    // The Latin-1 bytes are a temporary that lives only to the end of this statement, so the view
    // on them must not be stored for later use.
    return IsNoLimiterWord(label) ? kMaxRpm : LeadingInt(View(label.toLatin1()));
}

// Tells whether a label is a none word or begins with a number. It uses the optional result of
// ParseLeadingInt, which can report that there is no number at all, where LimiterRpm simply
// returns an int.
bool IsReadableLimiterLabel(const QString& label)
{
    return IsNoLimiterWord(label) || ParseLeadingInt(View(label.toLatin1())).has_value();
}

// Compares with the none word of every language, not just the current one. The match is exact,
// including upper and lower case: "none" and "Kein" are found, "None" and "kein" are not. Changing
// a none word in the table therefore means that labels saved with the old word are no longer
// recognised.
bool IsNoLimiterWord(const QString& label)
{
    for (const TextSnippets& snippets : Table())
        if (label == snippets.noneWord)
            return true;
    return false;
}
