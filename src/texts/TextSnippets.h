#pragma once

#include "FileSaving.h"
#include "Languages.h"

#include <QString>

// What opening a file found: a file that cannot be read, what of it was not
// read, the values held to their controls' ranges (each named by its key).
struct ReadTexts
{
    QString notOpened;          // %1 the file
    QString notReadCompletely;  // %1 the file, %2 the problems
    QString noCurve;            // %1 the curve number the file gives
    QString pointsWithoutCount; // %1 the curve
    QString countDiffers;       // %1 the curve, %2 the points said, %3 those read
    QString tooManyPoints;      // %1 the curve
    QString pointsNotTaken;     // %1 the curve file, %2 why
    QString fileTooManyPoints;
    QString fileNoCountLine;
    QString fileCountDiffers;      // %1 the points said, %2 those held
    QString valuesHeld;            // %1 the file, %2 the changes
    QString curvePointKey;         // %1 the curve
    QString pointKey;              // a point of a curve file
    QString andMore;               // %1 the problems not named
    QString correctionNotInFolder; // %1 the name a project file gives
    QString deviceMissing;         // %1 the standard options file, %2 the device
};

// The curves with points above the limit line (%1 the curve), and the
// question before a send that goes on all the same.
struct LimitTexts
{
    QString aboveLimit;
    QString sendAnyway;
};

// Why points were refused: a point edited, pasted, imported or generated,
// and the line of a text that holds one (%1 the line, %2 the reason).
struct PointTexts
{
    QString notANumber;
    QString missingAdvance;
    QString rpmNotRising;
    QString rpmOutOfRange;
    QString advanceOutOfRange;
    QString tooManyPoints;
    QString tooFewPoints;
    QString endPointRpm;
    QString rpmGrouped;
    QString rpmEndsLow;
    QString aboveLimit;
    QString fixedIgnition;
    QString atLine;
};

// The names of the undo steps, shown in the Undo and Redo items.
struct UndoTexts
{
    QString engine;
    QString angleScale;
    QString unitSettings;
    QString expertSettings;
    QString projectInfo;
    QString copyCurve;
    QString resetCurve;
    QString revLimiter;
    QString adjustCurve;
    QString insertPoint;
    QString movePoint;
    QString deletePoint;
    QString curve;
    QString curveCount;
    QString dorodOra;
    QString shiftDelay;
    QString spark;
    QString resetDorodOra;
    QString shiftDelayLowered;
    QString openCurve;
    QString setData;
    QString setSettings;
    QString editPoint;
    QString addDegrees;   // %1 the degrees, "2.00"
    QString scaleAdvance; // %1 the percentage
    QString straightLine;
    QString smooth;
    QString generateCurve;
    QString pastePoints;
    QString importCurve;
};

// The pieces of text from which the model builds what the window shows
// (Project Info, the shift-delay state, the name of a new project, a file
// that could not be saved or read, the curves above the limit line), in the
// interface language. Index 0 English, 1 Nederlands, 2 Deutsch, 3 Français,
// 4 Italiano; any other index gives English.
struct TextSnippets
{
    QString curves;
    QString tooth;
    QString offset;
    QString correction;
    QString accurateProgram;
    QString lowLatencyProgram;
    QString powerJetOff;
    QString powerJetOn;
    QString digitalStart;
    QString rpmUnit;
    QString limiter;
    QString limiterReturns;
    QString limiterStops;
    QString shiftDelayOff;
    QString shiftDelayOn;
    QString stateOff;
    QString stateMake;
    QString stateBreak;
    QString sparkNone;
    QString sparkRetarded;
    QString standardQuestion;
    QString untitled;
    QString noneWord;
    QString helpFileName;
    QString manualWord;
    QString projectInfoGroup;
    // Added beyond the first texts: why a file could not be saved or read,
    // and the limit line's warning. The command-line tool keeps English.
    FileTexts files;
    ReadTexts reading;
    LimitTexts limit;
    UndoTexts steps;
};

const TextSnippets& SnippetsFor(int language);
// The tables a snippet table holds, each of its own.
const FileTexts& FileTextsFor(int language);
const ReadTexts& ReadTextsFor(int language);
const LimitTexts& LimitTextsFor(int language);
const UndoTexts& UndoTextsFor(int language);
const PointTexts& PointTextsFor(int language);

// True when the label is the no-limiter word of any interface language, so a
// project or unit read under one language means "no limiter" under another.
bool IsNoLimiterWord(const QString& label);
