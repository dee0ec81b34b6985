#pragma once

#include "Languages.h"

#include <array>
#include <QString>

// The texts this program always shows in English, whatever the interface
// language: the program has never had them in any other. Like the other
// tables they keep every blank and spelling as it has always been shown.
struct FixedTexts
{
    // Opening and saving projects and curves.
    QString unsupportedBrand;
    QString pointsAboveLimit;
    QString projectInfoTestCaption; // %1 the motor number
    QString templateCaption;
    QString projectFileFilter; // after the application's name
    QString curveFileFilter;

    // The window: the language menu (each language's own name), the units
    // beside the band's adjust and shift delay edits, the Info box's caption
    // (after the application's name and version) and the data grid's title
    // (the curve's number follows).
    std::array<QString, kLanguageCount> languageNames;
    QString adjustUnit;
    QString gearTimeUnit;
    QString infoCaption;
    QString dataGridTitle;
    // The rpm column's heading in the data grid and the sheets' point tables.
    QString rpmHeading;

    // Buttons of the dialogs: OK, and the send dialog's programmed-count reset.
    QString ok;
    QString resetCount;

    // The expert warning and settings dialogs.
    QString warningTitle;
    QString warningText;
    QString notSavedText;
    QString offsetTitle;
    QString offsetPrompt;
    QString offsetLow;
    QString offsetHigh;
    QString toothPrompt;
    QString toothLow;
    QString toothHigh;
    QString digitalStartPrompt;
    QString digitalStartLow;
    QString digitalStartHigh;
    QString alternativeProgram;
    QString chooseCorrection;
    QString select;
    QString cancel;
    QString correctionFilter;
    QString notAValidFile;
    QString enterNumber;
    QString numberBetween; // %1 .. %2 the range
    QString enterInteger;
    QString integerBetween; // %1 .. %2 the range

    // The graph: the rpm axis' unit, and the pointer's tooltip below the
    // digital start.
    QString rpmAxisUnit;
    QString belowDigitalStart;
    QString fixedIgnitionPoint;

    // The printed and exported sheets (the command-line tool's too): their
    // heads, their point tables and their document names (after the
    // application's name and version).
    QString fileNameLabel;
    QString motorBrandLabel;
    QString curveSummary;   // %1 the tooth angle, %2 the active curve
    QString projectSummary; // %1 the tooth angle, %2 the curve count
    QString accurateProgram;
    QString lowLatencyProgram;
    QString noPowerJet;
    QString powerJetLine; // %1 .. %4 V1 on, V1 off, V2 on, V2 off
    QString noShiftDelay;
    QString shiftDelayLine; // %1 the shift delay time
    QString tableTitle;     // %1 the curve, %2 its limiter
    QString noLimiter;
    QString tableDegreeHeading;
    QString pageOf; // %1 the page, %2 how many
    QString printingCurve;
    QString printingProject;
};

const FixedTexts& Fixed();
