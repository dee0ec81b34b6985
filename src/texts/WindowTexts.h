#pragma once

#include <QString>

// The main window's texts and those of its own dialogs in the five interface
// languages (0 English, 1 Nederlands, 2 Deutsch, 3 Français, 4 Italiano; any
// other index gives English). "\n" splits an icon button's caption in two
// lines.
struct WindowCaptions
{
    QString curveControl;
    QString activeTitle;
    QString visibleTitle;
    QString copyTitle;
    QString resetTitle;
    QString revLimiterTitle;
    QString adjustLabel;
    QString openProject;
    QString saveProject;
    QString printProject;
    QString dorodOraGroup;
    QString getSettings;
    QString getData;
    QString sendData;
    QString shiftDelayGroup;
    QString projectInfoGroup;
    QString jetReset;
    // Added to the window beyond its first texts: the question before a
    // project with changes is set aside (%1 the project's name) and the
    // answers to an amount that is no number or a shift delay out of range.
    QString unsavedQuestion;
    QString enterNumber;
    QString enterGearTime;
    // The tips of the small Copy and Reset buttons of curve row %1.
    QString copyTip;
    QString resetTip;
    // The names of the brand and engine lists, for screen readers.
    QString brandName;
    QString engineName;
    // The simulated unit's file dialog (title, filter) and the answer to a
    // file that is none (%1 the file, %2 why).
    QString unitFileTitle;
    QString unitFileFilter;
    QString notAUnitFile;
    // The legend of the compare dialog's graph: the project's curve and the
    // one the unit holds.
    QString legendProject;
    QString legendUnit;
    // The answer to more files than one on the program's command line (%1
    // those not opened).
    QString surplusFiles;
};

struct MenuTexts
{
    QString fileMenu;
    QString newProject;
    QString openProject;
    QString saveProject;
    QString printProject;
    QString openCurve;
    QString saveCurve;
    QString printCurve;
    QString exit;
    QString optionsMenu;
    QString portsMenu;
    QString selectPort;
    QString comPort;
    QString usb;
    QString displayMenu;
    QString displayingOptions;
    QString graphBackground;
    QString pointerValues;
    QString curveValues;
    QString viewDataGrid;
    QString cdiMenu;
    QString cdiOptions;
    QString curveCountMenu;
    QString dorodOra;
    QString shiftDelayMenu;
    QString shiftOff;
    QString makeContact;
    QString breakContact;
    QString sparkMenu;
    QString noSpark;
    QString retarded;
    QString languageMenu;
    QString setStandard;
    QString helpMenu;
    QString tutorial;
    QString help;
    QString info;
    // Some languages leave the headings of the Options submenus enabled, and
    // German has no separator before Exit.
    bool grayedTitles;
    bool separatorBeforeExit;
    // Items added beyond the first menus.
    QString undo;
    QString redo;
    QString recentProjects;
    QString simulatedUnit;
    QString simulatedUnitFile;
    QString verifyAfterSending;
    QString verifyEveryRegister;
    QString backupBeforeWriting;
    QString compareUnit;
};

// The texts of the data grid, the print preview and the PDF export. The
// printed sheets themselves are English in every language.
struct PrintTexts
{
    QString exportProjectPdf; // File menu, after Print Project
    QString exportCurvePdf;   // File menu, after Print Curve
    QString pdfFilter;
    QString copy;
    QString previewTitle;
    QString print;
    QString close;
    QString zoomIn;
    QString zoomOut;
};

// The "Compare unit with project" dialog: its introduction, the table's
// headings, and what a compare found (%1 the number of registers).
struct CompareTexts
{
    QString title;
    QString intro;
    QString registerHeading;
    QString projectHeading;
    QString unitHeading;
    QString meaningHeading;
    QString tableDifference; // %1 what the register means, %2 the project's advance, %3 the unit's
    QString compare;
    QString notCompared;
    QString identical;
    QString oneDiffers;
    QString manyDiffer;
};

// Editing the active curve's points without the mouse: the graph as a
// screen reader names it and the chosen point it speaks (%1 the curve,
// %2 the point's number, %3 the curve's points, %4 the rpm, %5 the advance).
struct CurveEditTexts
{
    QString graphName;
    QString pointSpoken;
    QString noPointSpoken; // %1 the curve
    // the Curve menu and its items
    QString curveMenu;
    QString addDegrees;
    QString scale;
    QString straightLine;
    QString smooth;
    QString generate;
    QString paste;
    // File menu
    QString importCurve;
    QString pointsTable;
    QString compareFile;
    QString compareOff;
    // the range tools' dialog
    QString fromRpm;
    QString toRpm;
    QString degrees;
    QString percent;
    // the curve generator
    QString idleAdvance;
    QString riseRpm;
    QString maxAdvance;
    QString maxRpm;
    QString retard;
    // %1 why
    QString pointsRefused;
    // %1 the file, %2 why
    QString fileRefused;
    QString importFilter;
    // the points table
    QString rpmHeading;
    QString advanceHeading;
    // %1 the reference file
    QString referenceHeading;
    QString addRow;
    QString deleteRows;
    QString tableName;
    QString panelTitle; // tableName short enough for the panel's title bar
    // the legend of a reference
    QString thisProject;
};

const WindowCaptions& WindowCaptionsFor(int language);
const MenuTexts& MenuTextsFor(int language);
const PrintTexts& PrintTextsFor(int language);
const CompareTexts& CompareTextsFor(int language);
const CurveEditTexts& CurveEditTextsFor(int language);
