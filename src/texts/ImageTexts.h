#pragma once

#include <QString>

// What the program says of a unit backup, a restore, a send of the changes
// only and whether the unit still holds the project, in the five interface
// languages (English for any other index). English is also the command-line
// tool's words.
struct ImageTexts
{
    // Why a backup does not fit the unit: %1 the unit's, %2 the backup's.
    QString otherEngine;
    QString otherCapacity;
    QString otherPowerJets;
    QString otherShiftDelay; // no arguments
    // Register 101's mark: the unit is of the plain kind and the backup's of
    // the extended kind (shift-delay modes and spark), or the other way round.
    QString plainUnitExtendedBackup;
    QString extendedUnitPlainBackup;
    QString refused;  // %1 one of the above
    QString restored; // %1 registers, %2 seconds
    // %1 registers written, %2 seconds, %3 the others a full send writes,
    // %4 when the unit was seen holding them, %5 of them read just now.
    QString changesSent;
    QString changesSentVerified;
    // Every register read back: %1 written, %2 seconds, %3 read back.
    QString changesSentAllVerified;
    QString nothingChanged;            // %1 when seen, %2 read just now
    QString nothingChangedAllVerified; // %1 read back, %2 seconds
    QString notAsLastSeen;             // the spot check found the unit changed: all is sent
    QString sendEverything;            // the send dialog's check box
    QString saveBackup;                // the read-back dialog's button
    QString saveBackupTitle;           // its file dialog
    QString backupSaved;               // %1 the file, %2 the fingerprint of what it holds
    QString restoreMenu;               // the Options menu's item
    QString restoreTitle;              // the restore dialog's caption
    QString restoreStart;
    QString notABackup; // %1 the file, %2 why
    // Beside the menus, %1 when it was known so: the unit was sent the
    // project and read back, was read holding it, or holds other values.
    QString sentAndVerifiedAt;
    QString sameAsUnitAt;
    QString changedSince;
    QString setDataDiffers; // %1 table values, %2 degrees
    QString setDataSame;
    QString logNotWritten; // %1 why
    // A write that stopped part-way: %1 of %2 registers, %3 the curves:
    // "curve %1" or "curves %1" (their numbers), each with its state.
    QString partlyWrittenUnit;
    QString oneCurve;
    QString manyCurves;
    QString curvesNew;
    QString curvesPartlyWritten;
    QString curvesAsBefore;
    QString curveAndState; // %1 the curves, %2 their state
    QString statesJoin;    // between two curves' states
    // Keeping the unit before a write, and the ways back from a cut one.
    QString readingBeforeWriting;
    QString notReadBeforeWriting;
    QString notKeptBeforeWriting; // %1 why
    QString finishWrite;
    QString putBack;
    QString leaveIt;
    QString puttingBack;
    QString putBackDone; // %1 registers
    QString writeWithoutBackup;
};

const ImageTexts& ImageTextsFor(int language);

class QDateTime;

// What a send of the changes did and what it only assumes, in the
// language's numbers and time (the day too when it was not today).
struct ChangesSummary
{
    int written = 0;
    qint64 elapsedMs = 0;
    bool verified = false;
    int assumed = 0;            // the other registers a full send writes
    int checked = 0;            // of those, read by the spot check
    bool everyRegister = false; // every register was read back: nothing is assumed
};
QString ChangesSummaryText(const ChangesSummary& summary, const QDateTime& seen, int language);

// When something was seen of a unit, as the language says a time: the time
// of day when it was today, the day too when not; "?" when unknown.
QString KnownSinceText(const QDateTime& seen, int language);
