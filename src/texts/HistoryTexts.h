#pragma once

#include <QString>

// The window's history of a unit's writes and its check of the unit after
// switching it off and on, in the five interface languages (English for any
// other index).
struct HistoryTexts
{
    QString historyMenu; // the Options menu's items
    QString powerCheckMenu;
    QString historyTitle; // the dialogs' captions
    QString powerCheckTitle;
    QString reading;
    QString notRead;
    QString noHistory; // %1 the fingerprint of what the unit holds
    QString listed;    // %1 as above
    // The list's columns, and the actions and outcomes as it names them.
    QString whenHeading;
    QString whatHeading;
    QString fileHeading;
    QString changeHeading;
    QString send;
    QString restore;
    QString done;
    QString refused;
    QString failed;
    QString stopped;
    QString partlyWritten;
    // %1 registers written, %2 the outcome, %3 and %4 the fingerprints
    // before and after ("?" where unknown).
    QString change;
    QString heldAfterPowerCycle;
    QString lostAfterPowerCycle;
    QString putBack;
    QString compare;
    // What a compare with a write found: %1 the fingerprint of the write's
    // image after (or before, for a write not read back), %2 how many
    // registers differ.
    QString sameAsAfter;
    QString sameAsBefore;
    QString differsFromAfter;
    QString differsFromBefore;
    QString keptHeading; // the compare list's column of the write's image
    // The check after switching off and on: the question, and what it
    // found: %1 when the last write was, %2 the fingerprint it left, %3 the
    // registers that differ; for nothing to check, %1 what the unit holds.
    QString switchOffAndOn;
    QString stillHolds;
    QString noLongerHolds;
    QString nothingToCheck;
};

const HistoryTexts& HistoryTextsFor(int language);
