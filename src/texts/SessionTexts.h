#pragma once

#include <QString>

// The texts of the three link dialogs in the five interface languages
// (index 0 English, 1 Nederlands, 2 Deutsch, 3 Français, 4 Italiano; any
// other index gives English). "\n" in a text is a line break.

struct SendTexts
{
    QString startCaption;
    QString readyUsb;
    QString readySerial;
    QString readySimulated;
    QString progress;
    QString done;
    QString wrongEngine1;
    QString wrongEngine2;
    QString curves1;
    QString curves2;
    QString curves3;
    QString jets1;
    QString jets2;
    QString jets3;
    QString noShiftDelay;
    QString checkConnection;
    QString noUsb;
    // The status after a send that went through: %1 the registers written,
    // %2 the seconds it took, %3 the registers a verify found different.
    QString sentAndVerified;
    QString sent;
    QString sentOneDiffers;
    QString sentManyDiffer;
};

struct ReadBackTexts
{
    QString getDataCaption;
    QString setDataCaption;
    QString okCaption;
    QString readyUsb;
    QString readySerial;
    QString readySimulated;
    QString reading;
    QString title;
    QString unsupported;
    QString brandLabel;
    QString curvesLabel;
    QString powerJetsLabel;
    QString shiftDelayOn;
    QString shiftDelayOff;
    QString makeContact;
    QString breakContact;
    QString contactOff;
    QString noSpark;
    QString retarded;
    QString digitalRpmLabel;
    QString angleLabel;
    QString curvesInUseLabel;
    QString jet1OnA;
    QString jet1OffA;
    QString jet1OnB;
    QString jet1OffB;
    QString jet2OnA;
    QString jet2OffA;
    QString jet2OnB;
    QString jet2OffB;
    QString limiterAvailable;
    QString limiterNotAvailable;
    QString curveLabel;
    QString limiterLabel;
    QString programChoiceLabel;
    QString checkConnection;
    QString noUsb;
};

struct SettingsTexts
{
    QString getSettingsCaption;
    QString setSettingsCaption;
    QString okCaption;
    QString readyUsb;
    QString readySerial;
    QString readySimulated;
    QString title;
    QString unsupported;
    QString brandLabel;
    QString curvesLabel;
    QString onePowerJet;
    QString twoPowerJets;
    QString noPowerJet;
    QString shiftDelayOn;
    QString shiftDelayOff;
    QString digitalRpmLabel;
    QString locked;
    QString programmable;
    QString compatible;
    QString askUnlock;
    QString askSoftware;
    QString checkConnection;
    QString noUsb;
};

// What a serial line says when it fails: a port that cannot be opened
// (%1 the device, %2 why) and the causes a user can act on, a write that
// failed or a line lost (%1 the device, %2 the system's words), a device
// that went away (%1), and a unit that does not answer.
struct LineTexts
{
    QString openFailed;
    QString inUse;
    QString noPermission; // %1 the system's words
    QString noSuchDevice;
    // The USB cable is there, but this user may not open it.
    QString usbNoPermission;
    QString writeFailed;
    QString wentAway;
    QString connectionLost;
    QString noAnswer;
    QString extraReply;
    // The USB cable's library is not on this system: how to get it, or
    // which other port to take instead.
    QString noCableDriver;
    // Closing a dialog while a run writes to the unit: the question (No is
    // its default) and what the unit then holds (%1 of %2 register writes).
    QString stopQuestion;
    QString stoppedBeforeWriting;
    QString stoppedPartlyWritten;
    // A dialog's status after a run that failed: nothing read counts, and
    // what was written (%1 of %2) is said.
    QString notDone;
    QString notDonePartlyWritten;
};

// What this program says of a unit's answers beyond the dialogs' own texts:
// answers no unit gives (%1 the register, %2 what it holds, %3 the value),
// what a register means to a tuner, what a verify or a compare found, and a
// project no unit takes.
struct UnitCheckTexts
{
    QString implausible; // %1 the answers, one a line
    QString readsAs;
    // What a register holds, in an answer no unit gives.
    QString curveCountName;
    QString powerJetsName;
    QString jetPointName;
    QString limitersName;
    QString tableName;
    QString optionsName;
    // What a register means: %1 the curve (or power jet), %2 the rpm or the
    // pair's second curve.
    QString tableAt;
    QString jetOn;
    QString jetOff;
    QString jetSecondOn;
    QString jetSecondOff;
    QString limiterPair;
    QString limiterMode;
    QString digitalStart;
    QString toothAngle;
    QString curvesInUse;
    QString program;
    QString verifyLine;   // %1 the register, %2 written, %3 held
    QString verifyFailed; // %1 the registers
    QString differsFromProject;
    QString notHeld;
    QString badAnswers;       // the status of a run that got answers no unit gives
    QString badCurveCount;    // %1 the project's count
    QString noEngineValues;   // a project without an engine whose values are the defaults
    QString limiterNotNumber; // %1 the curve, %2 its label
    QString andMore;          // %1 the registers not named
};

const SendTexts& SendTextsFor(int language);
// English for 0, the command-line tool's words in every language.
const LineTexts& LineTextsFor(int language);
const UnitCheckTexts& UnitCheckTextsFor(int language);
const ReadBackTexts& ReadBackTextsFor(int language);
const SettingsTexts& SettingsTextsFor(int language);

// Fixed English texts, the same in every language.
inline const QString kNoPortSelected =
    QStringLiteral("No port has been selected. Select one first and try sending again.");
QString UsbWriteFailedText(int errorNumber); // "... Error code: WR000<n>"

// What a send that went through did, for the send dialog's status line.
struct SendSummary
{
    int writes = 0;
    qint64 elapsedMs = 0;
    bool verified = false;
    int differing = 0; // registers a verify found different
};
// The numbers written as the language writes them.
QString SendSummaryText(const SendSummary& summary, int language);
