/*
 * Supplies the short pieces of text from which larger ones are put together, the warning about
 * points above the limit line, and a test for the word that means no limiter. Each kind of text is
 * a constant table with a row per language, built on first use. Building the snippet table calls
 * the file, read, limit and undo tables and copies their rows into its own, so one SnippetsFor
 * call gives a caller the whole set. The no-limiter test runs through the snippet rows of the
 * languages in turn, whatever language is in use.
 */
#include "TextSnippets.h"

#include "Languages.h"

#include <array>

using namespace Qt::StringLiterals;

// clang-format off
const TextSnippets& SnippetsFor(int language)
{
    // The digits passed to FileTextsFor, ReadTextsFor, LimitTextsFor and UndoTextsFor must equal
    // the row's own position: a row moved without them would mix two languages. These calls run
    // while this table is being built, so none of those functions may call SnippetsFor, as
    // re-entering the initialisation of a static is undefined. Blanks and tabs at the ends belong
    // to the pieces, because they get joined to other text: " RPM" after 9000 reads "9000 RPM".
    // They differ by language, as in "# Curves" against "# Curves: ", so code that joins them
    // cannot assume a separator.
    static const std::array<TextSnippets, kLanguageCount> table = {{
        // English
        {.curves = u"# Curves"_s,
         .tooth = u"Tooth: "_s,
         .offset = u"Offset Value: "_s,
         .correction = u"Correction Curve:"_s,
         .accurateProgram = u"Accurate Program\t"_s,
         .lowLatencyProgram = u"Low Latency Program\t"_s,
         .powerJetOff = u"Dorod Ora Disabled"_s,
         .powerJetOn = u"Dorod Ora Enabled"_s,
         .digitalStart = u"Start Digital "_s,
         .rpmUnit = u" RPM"_s,
         .limiter = u"Limiter: "_s,
         .limiterReturns = u"Return To 0°"_s,
         .limiterStops = u"Don't Ignite"_s,
         .shiftDelayOff = u"Shift Delay Disabled"_s,
         .shiftDelayOn = u"Shift Delay Enabled"_s,
         .stateOff = u"OFF"_s,
         .stateMake = u"make"_s,
         .stateBreak = u"break"_s,
         .sparkNone = u"-no spark"_s,
         .sparkRetarded = u"-retarded"_s,
         .standardQuestion = u"Do you want the current settings to be the default settings of "_s,
         .untitled = u"Untitled"_s,
         .noneWord = u"none"_s,
         .helpFileName = u"HelpEn.txt"_s,
         .manualWord = u"Manual"_s,
         .projectInfoGroup = u"Project Info"_s,
         .files = FileTextsFor(0),
         .reading = ReadTextsFor(0),
         .limit = LimitTextsFor(0),
         .steps = UndoTextsFor(0)},
        // Nederlands
        {.curves = u"# Curves: "_s,
         .tooth = u"Nok: "_s,
         .offset = u"Offset Waarde: "_s,
         .correction = u"Correctie Curve: \t"_s,
         .accurateProgram = u"Nauwkeurig Programma\t"_s,
         .lowLatencyProgram = u"Snel Programma\t\t"_s,
         .powerJetOff = u"Dorod Ora Uit"_s,
         .powerJetOn = u"Dorod Ora Aan"_s,
         .digitalStart = u"Digitaal Start: "_s,
         .rpmUnit = u" TPM"_s,
         .limiter = u"Begrenzing: "_s,
         .limiterReturns = u"Terug naar 0°"_s,
         .limiterStops = u"Stop Ontsteken"_s,
         .shiftDelayOff = u"Schakelonderbreking Uit"_s,
         .shiftDelayOn = u"Schakelonderbreking Aan"_s,
         .stateOff = u"UIT"_s,
         .stateMake = u"maak"_s,
         .stateBreak = u"breek"_s,
         .sparkNone = u"-geen vonk"_s,
         .sparkRetarded = u"-vertr"_s,
         .standardQuestion = u"Wil u deze opties opslaan als standaardwaarden van "_s,
         .untitled = u"Nieuw Project"_s,
         .noneWord = u"geen"_s,
         .helpFileName = u"HelpNe.txt"_s,
         .manualWord = u"Handleiding"_s,
         .projectInfoGroup = u"Project Informatie"_s,
         .files = FileTextsFor(1),
         .reading = ReadTextsFor(1),
         .limit = LimitTextsFor(1),
         .steps = UndoTextsFor(1)},
        // Deutsch
        {.curves = u"# Curves: "_s,
         .tooth = u"Zahn: "_s,
         .offset = u"Offsetwert: "_s,
         .correction = u"Korrektur Curve: "_s,
         .accurateProgram = u"Accurate Program\t"_s,
         .lowLatencyProgram = u"Niedriges Latenzprog\t"_s,
         .powerJetOff = u"Dorod Ora Untauglich"_s,
         .powerJetOn = u"Dorod Ora Ermöglicht"_s,
         .digitalStart = u"Digitaler Anfang: "_s,
         .rpmUnit = u" U/min"_s,
         .limiter = u"\tBegrenzer: "_s,
         .limiterReturns = u"Rückkehr Bis 0°"_s,
         .limiterStops = u"Stop Anzünden"_s,
         .shiftDelayOff = u"Schalter Unterbr Untauglich"_s,
         .shiftDelayOn = u"Schalter Unterbr Ermöglicht"_s,
         .stateOff = u"OFF"_s,
         .stateMake = u"machen"_s,
         .stateBreak = u"brechen"_s,
         .sparkNone = u"-kein funk"_s,
         .sparkRetarded = u"-retard"_s,
         .standardQuestion = u"Wünschen Sie die gegenwärtigen Einstellungen die Standardannahmen sein von "_s,
         .untitled = u"Neues Projekt"_s,
         .noneWord = u"Kein"_s,
         .helpFileName = u"HelpDe.txt"_s,
         .manualWord = u"Manuell"_s,
         .projectInfoGroup = u"Projekt Information"_s,
         .files = FileTextsFor(2),
         .reading = ReadTextsFor(2),
         .limit = LimitTextsFor(2),
         .steps = UndoTextsFor(2)},
        // Français
        {.curves = u"# Courbes: "_s,
         .tooth = u"Dent: "_s,
         .offset = u"Valeur Excentrée: "_s,
         .correction = u"Courbe de correction: "_s,
         .accurateProgram = u"Programme Précis\t"_s,
         .lowLatencyProgram = u"Prog Bas Latence\t"_s,
         .powerJetOff = u"Dorod Ora Pas Permis"_s,
         .powerJetOn = u"Dorod Ora Permis"_s,
         .digitalStart = u"Début Digital: "_s,
         .rpmUnit = u" T/MN"_s,
         .limiter = u"Limiteur: "_s,
         .limiterReturns = u"à zéro degré"_s,
         .limiterStops = u"Alume Plus"_s,
         .shiftDelayOff = u"Change Vitesse Pas Permis"_s,
         .shiftDelayOn = u"Change Vitesse Permis"_s,
         .stateOff = u"OFF"_s,
         .stateMake = u"faire"_s,
         .stateBreak = u"défaire"_s,
         .sparkNone = u"-pas d'all"_s,
         .sparkRetarded = u"-retardé"_s,
         .standardQuestion = u"Vous voulez que les arrangements courants soient les arrangements de défaut de "_s,
         .untitled = u"Nouveau Projet"_s,
         .noneWord = u"Non"_s,
         .helpFileName = u"HelpFr.txt"_s,
         .manualWord = u"Instructions"_s,
         .projectInfoGroup = u"Information sur le Projet"_s,
         .files = FileTextsFor(3),
         .reading = ReadTextsFor(3),
         .limit = LimitTextsFor(3),
         .steps = UndoTextsFor(3)},
        // Italiano
        {.curves = u"# Curve: "_s,
         .tooth = u"Dente: "_s,
         .offset = u"Valore Offset: "_s,
         .correction = u"Correzione Curva"_s,
         .accurateProgram = u"Programma Preciso\t"_s,
         .lowLatencyProgram = u"Programma Bassa Latenza "_s,
         .powerJetOff = u"Dorod Ora Disabilitato"_s,
         .powerJetOn = u"Dorod Ora Abilitato"_s,
         .digitalStart = u"Inizio Digitale "_s,
         .rpmUnit = u" Giri"_s,
         .limiter = u"Limitatore: "_s,
         .limiterReturns = u"Ritorna a 0°"_s,
         .limiterStops = u"Non Accende"_s,
         .shiftDelayOff = u"Ritardo Cambio Disabilitato"_s,
         .shiftDelayOn = u"Ritardo Cambio Abilitato"_s,
         .stateOff = u"OFF"_s,
         .stateMake = u"fare"_s,
         .stateBreak = u"rompere"_s,
         .sparkNone = u"-non acc"_s,
         .sparkRetarded = u"-ritar"_s,
         .standardQuestion = u"Volete le regolazioni correnti essere le regolazioni di difetto di "_s,
         .untitled = u"Nuovo Progetto"_s,
         .noneWord = u"Nessuno"_s,
         .helpFileName = u"HelpIt.txt"_s,
         .manualWord = u"Manuale"_s,
         .projectInfoGroup = u"Informazioni Sul Progetto"_s,
         .files = FileTextsFor(4),
         .reading = ReadTextsFor(4),
         .limit = LimitTextsFor(4),
         .steps = UndoTextsFor(4)},
    }};
    // The row returned holds its own copies of the nested texts: SnippetsFor(1).limit reads the
    // same as LimitTextsFor(1) but is another object, so compare the texts and not their
    // addresses. The reference stays valid while the program runs.
    return table[LanguageIndex(language)];
}
// clang-format on

// clang-format off
const LimitTexts& LimitTextsFor(int language)
{
    // Each aboveLimit needs its %1, the curve, filled in by whoever shows it; sendAnyway is shown
    // as it stands. A translation that lost the %1 would still compile, but the warning would no
    // longer say which curve is meant. This table is also the source for the limit field of the
    // snippet rows, so a wording changed here reaches both.
    static const std::array<LimitTexts, kLanguageCount> table = {{
        // English
        {.aboveLimit = u"curve %1 has points above the limit line: the unit gets the limit there"_s,
         .sendAnyway = u"Send anyway?"_s},
        // Nederlands
        {.aboveLimit = u"curve %1 heeft punten boven de grenslijn: de unit krijgt daar de grenswaarde"_s,
         .sendAnyway = u"Toch verzenden?"_s},
        // Deutsch
        {.aboveLimit = u"Kurve %1 hat Punkte über der Grenzlinie: das Gerät erhält dort den Grenzwert"_s,
         .sendAnyway = u"Trotzdem senden?"_s},
        // Français
        {.aboveLimit = u"la courbe %1 a des points au-dessus de la ligne limite : l'unité y reçoit la limite"_s,
         .sendAnyway = u"Envoyer quand même ?"_s},
        // Italiano
        {.aboveLimit = u"la curva %1 ha punti sopra la linea limite: l'unità riceve lì il limite"_s,
         .sendAnyway = u"Inviare comunque?"_s},
    }};
    // The same row rule as in SnippetsFor: 3 gives the French pair, and a number outside the five
    // gives the English one.
    return table[LanguageIndex(language)];
}
// clang-format on

bool IsNoLimiterWord(const QString& label)
{
    // The comparison is exact, with case and blanks counting: "Kein" and "geen" match, "kein" and
    // "geen " do not. Stored labels are recognised by these words, so changing a noneWord makes
    // labels that hold the former word count as something else. An empty label matches no row as
    // long as each noneWord is filled; a language added to the count without its row would have a
    // null noneWord, which equals an empty label. The first call builds the snippet table if
    // nothing has used it yet.
    for (int language = 0; language < kLanguageCount; ++language)
        if (label == SnippetsFor(language).noneWord)
            return true;
    // False says just that the label is none of these words, not that it holds a usable limit:
    // "12000" and "abc" both end here, so a caller that needs a number must still check the
    // conversion.
    return false;
}
