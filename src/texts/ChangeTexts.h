#pragma once

#include <QString>

// What a send would change on the unit, in the tuner's terms, before it is
// written: in the five interface languages (English for any other index).
// English is also the command-line tool's words.
struct ChangeTexts
{
    // A range of a curve's table: %1 the curve, %2 and %3 the first and last
    // rpm, %4 the largest advance change (signed).
    QString curveRange;
    // One table entry: %1 the curve, %2 the rpm, %3 the change.
    QString curveAt;
    // Any other register: %1 what it means, %2 what the unit holds, %3 what it gets.
    QString setting;
    // A register without a meaning: %1 the register, %2 and %3 as above.
    QString registerChange;
    QString nothingChanges;
    // The window's question before a send of changes: %1 the changes, one a line.
    QString sendTheseChanges;
};

const ChangeTexts& ChangeTextsFor(int language);
