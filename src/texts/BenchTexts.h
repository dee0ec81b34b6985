#pragma once

#include <QString>

// The bench's texts of the send dialog in test mode (the unit's own number,
// the totals, the project's lock and its password) in the five interface
// languages (English for any other index).
struct BenchTexts
{
    QString unitIdLabel;
    QString programmedName; // the programmed count's name for screen readers
    // %1 units programmed, %2 of them verified, %3 failed.
    QString totals;
    QString lockProject;
    // Told when an edit of a locked project is refused.
    QString projectLocked;
    // Told when the project is to be locked and the bench has no password.
    QString noPassword;
    QString unlockTitle;
    QString passwordLabel;
    QString wrongPassword;
    // After the window's caption while the project is locked.
    QString lockedMark;
    QString cancel;
};

const BenchTexts& BenchTextsFor(int language);

// A label's text without its colon, as its control's name for screen readers.
QString ControlName(const QString& label);
