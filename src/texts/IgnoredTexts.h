#pragma once

#include <QString>

// How ignored settings are named: the message (%1 the settings), one setting
// (%1 its key, %2 the value found, %3 what is allowed, %4 what is used), what
// a whole-number setting allows (%1, %2 its range), and the count of those
// not named. English by default, the command-line tool's words and the
// start-up's; the window gives its language's for what it reads as it runs.
struct IgnoredTexts
{
    QString told;
    QString setting;
    QString wholeNumber;
    QString wholeNumberFrom;
    QString andMore;
};

// Index 0 English, 1 Nederlands, 2 Deutsch, 3 Français, 4 Italiano; any other
// index gives English.
const IgnoredTexts& IgnoredTextsFor(int language);
