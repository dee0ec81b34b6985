/*
 * Supplies the bench's wording from one table with a row for each interface language, and derives
 * spoken control names from visible labels. A caller passes its language number, which
 * LanguageIndex turns into a row, and gets a reference to texts shared by the whole program.
 * Numbered markers stay in the texts for the caller to fill in. ControlName works on any label, so
 * a label and its screen reader name need no separate translations.
 */
#include "BenchTexts.h"

#include "Languages.h"

#include <array>

using namespace Qt::StringLiterals;

// clang-format off
const BenchTexts& BenchTextsFor(int language)
{
    // Built on the first call and kept until the program ends, so the reference returned stays
    // valid. The rows must stand in the order LanguageIndex counts in; swapping two would show one
    // language under another's number. A row too many does not compile, but a row too few leaves
    // empty texts at the end. Within a row the fields must follow their order in BenchTexts, as
    // C++ demands of designated initializers, and a field left out becomes an empty string.
    static const std::array<BenchTexts, kLanguageCount> table = {{
        // English
        {.unitIdLabel = u"Unit id:"_s,
         .programmedName = u"Units programmed"_s,
         .totals = u"Programmed %1, verified %2, failed %3"_s,
         .lockProject = u"Lock this project"_s,
         .projectLocked = u"The project is locked for the bench. It is unlocked with the bench's password."_s,
         .noPassword = u"The bench has no password, so the project cannot be locked. An administrator sets one with: quorvel-cli bench-password"_s,
         .unlockTitle = u"Unlock the project"_s,
         .passwordLabel = u"Bench password:"_s,
         .wrongPassword = u"Wrong password: the project stays locked."_s,
         .lockedMark = u"(locked for the bench)"_s,
         .cancel = u"Cancel"_s},
        // Nederlands
        {.unitIdLabel = u"Unitnummer:"_s,
         .programmedName = u"Geprogrammeerde units"_s,
         .totals = u"Geprogrammeerd %1, gecontroleerd %2, mislukt %3"_s,
         .lockProject = u"Dit project vergrendelen"_s,
         .projectLocked = u"Het project is vergrendeld voor de testbank. Het wordt ontgrendeld met het wachtwoord van de testbank."_s,
         .noPassword = u"De testbank heeft geen wachtwoord, dus het project kan niet worden vergrendeld. Een beheerder stelt er een in met: quorvel-cli bench-password"_s,
         .unlockTitle = u"Project ontgrendelen"_s,
         .passwordLabel = u"Wachtwoord van de testbank:"_s,
         .wrongPassword = u"Verkeerd wachtwoord: het project blijft vergrendeld."_s,
         .lockedMark = u"(vergrendeld voor de testbank)"_s,
         .cancel = u"Annuleren"_s},
        // Deutsch
        {.unitIdLabel = u"Nr. der Einheit:"_s,
         .programmedName = u"Programmierte Einheiten"_s,
         .totals = u"Programmiert %1, geprüft %2, fehlgeschlagen %3"_s,
         .lockProject = u"Dieses Projekt sperren"_s,
         .projectLocked = u"Das Projekt ist für den Prüfstand gesperrt. Entsperrt wird es mit dem Passwort des Prüfstands."_s,
         .noPassword = u"Der Prüfstand hat kein Passwort, daher kann das Projekt nicht gesperrt werden. Ein Administrator setzt eines mit: quorvel-cli bench-password"_s,
         .unlockTitle = u"Projekt entsperren"_s,
         .passwordLabel = u"Passwort des Prüfstands:"_s,
         .wrongPassword = u"Falsches Passwort: Das Projekt bleibt gesperrt."_s,
         .lockedMark = u"(für den Prüfstand gesperrt)"_s,
         .cancel = u"Abbrechen"_s},
        // Français
        {.unitIdLabel = u"N° de l'unité :"_s,
         .programmedName = u"Unités programmées"_s,
         .totals = u"Programmées %1, vérifiées %2, en échec %3"_s,
         .lockProject = u"Verrouiller ce projet"_s,
         .projectLocked = u"Le projet est verrouillé pour le banc. Il se déverrouille avec le mot de passe du banc."_s,
         .noPassword = u"Le banc n'a pas de mot de passe : le projet ne peut pas être verrouillé. Un administrateur en définit un avec : quorvel-cli bench-password"_s,
         .unlockTitle = u"Déverrouiller le projet"_s,
         .passwordLabel = u"Mot de passe du banc :"_s,
         .wrongPassword = u"Mot de passe incorrect : le projet reste verrouillé."_s,
         .lockedMark = u"(verrouillé pour le banc)"_s,
         .cancel = u"Annuler"_s},
        // Italiano
        {.unitIdLabel = u"N. dell'unità:"_s,
         .programmedName = u"Unità programmate"_s,
         .totals = u"Programmate %1, verificate %2, fallite %3"_s,
         .lockProject = u"Blocca questo progetto"_s,
         .projectLocked = u"Il progetto è bloccato per il banco. Si sblocca con la password del banco."_s,
         .noPassword = u"Il banco non ha una password, quindi il progetto non può essere bloccato. Un amministratore la imposta con: quorvel-cli bench-password"_s,
         .unlockTitle = u"Sblocca il progetto"_s,
         .passwordLabel = u"Password del banco:"_s,
         .wrongPassword = u"Password errata: il progetto resta bloccato."_s,
         .lockedMark = u"(bloccato per il banco)"_s,
         .cancel = u"Annulla"_s},
    }};
    // The array does not check its index, so LanguageIndex has to turn every number into one below
    // kLanguageCount.
    return table[LanguageIndex(language)];
}
// clang-format on

QString ControlName(const QString& label)
{
    // Works on a copy, since remove() changes the string in place. It takes out every colon, not
    // just the last, and trimming comes second because French puts a blank before the colon: "N°
    // de l'unité :" first becomes "N° de l'unité " and then "N° de l'unité".
    return QString(label).remove(QLatin1Char(':')).trimmed();
}
