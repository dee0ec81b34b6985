/*
 * Holds the texts that do not depend on the chosen language, in a single object that callers share
 * by reference. Unlike the language tables it takes no index, so these words appear the same
 * whatever the user has set. The language names are here for that reason: each is written in its
 * own language, so that a user can find it from any other. Several entries are fragments or
 * patterns, to be joined with or filled by values at the point of use.
 */
#include "FixedTexts.h"

using namespace Qt::StringLiterals;

// clang-format off
const FixedTexts& Fixed()
{
    // Blanks at the ends of texts are part of them: offsetLow and offsetHigh around a 3 read "-5°
    // < 3 < 5°". The limits in these texts are only words; changing one does not change what input
    // is accepted. An ampersand marks the menu letter after it, which differs for each language
    // name. Where a text spans several literals, the compiler joins them before the one _s at the
    // end applies. With a curve of 2 and noLimiter, tableTitle gives "Curve 2 (limiter: none)".
    static const FixedTexts texts = {
        .unsupportedBrand = u"The brand associated with this project-file isn't supported by this program."_s,
        .pointsAboveLimit = u"Important!\n\nPoints that lay above the red dashed line will cause an "
                            u"incorrect operation of the CDI-unit. Fix these points manually."_s,
        .projectInfoTestCaption = u"Project Info - Norta - %1"_s,
        .templateCaption = u"Norta - Quorvel USB"_s,
        .projectFileFilter = u" Project (*.tbp)"_s,
        .curveFileFilter = u"Single curve (*.cuv)"_s,

        .languageNames = {u"&English"_s, u"&Nederlands"_s, u"&Deutsch"_s, u"&Fran\u00e7ais"_s,
                          u"&Italiano"_s},
        .adjustUnit = u"\u00b0"_s,
        .gearTimeUnit = u"ms"_s,
        .infoCaption = u" - Info"_s,
        .dataGridTitle = u"Quorvel DataGrid: data of curve "_s,
        .rpmHeading = u"RPM"_s,

        .ok = u"OK"_s,
        .resetCount = u"Reset"_s,

        .warningTitle = u"Norta - Quorvel v2006 USB - WARNING"_s,
        // The blanks roughly centre the first two lines.
        .warningText = u"                                  WARNING\n"
                       u"                               Expert Settings\n\n"
                       u"Changing these settings will result in a not-tested setup of the engine. "
                       u"Wrong settings can result in serious engine damage!"_s,
        .notSavedText = u"Settings made in this menu will NOT be saved in the project file, and have "
                        u"to be entered again when you open this project again. Please remember "
                        u"this, for otherwise the program woun't work correct."_s,
        .offsetTitle = u"Norta - Quorvel v2006 USB - Offset"_s,
        .offsetPrompt = u"Enter the offset angle. It must be a positive angle. This angle will be "
                        u"added to the data before it's being send to the unit."_s,
        .offsetLow = u"-5\u00b0 < "_s,
        .offsetHigh = u" < 5\u00b0"_s,
        .toothPrompt = u"Angle from leading negative pulse to reference point or point of maximum "
                       u"compression"_s,
        .toothLow = u"10\u00b0 < "_s,
        .toothHigh = u" < 80\u00b0"_s,
        .digitalStartPrompt = u"RPM at which the analog will be disabled and the digital wil be "
                              u"enabled."_s,
        .digitalStartLow = u"550 <="_s,
        .digitalStartHigh = u"<= 6900"_s,
        .alternativeProgram = u"Enable alternative CDI-program. It uses a more precise method but "
                              u"has a smaller operating-range."_s,
        .chooseCorrection = u"Choose a correcting curve:"_s,
        .select = u"Select"_s,
        .cancel = u"Cancel"_s,
        .correctionFilter = u"Correcting curve (*.cor)"_s,
        .notAValidFile = u"The file you where trying to open isn't a valid file!"_s,
        .enterNumber = u"Please enter a number."_s,
        .numberBetween = u"Please enter a number between %1 and %2."_s,
        .enterInteger = u"Please enter an integer."_s,
        .integerBetween = u"Please enter an integer between %1 and %2."_s,

        .rpmAxisUnit = u"x1000 rpm"_s,
        .belowDigitalStart = u"<start digital"_s,
        .fixedIgnitionPoint = u"fixed ignition point"_s,

        .fileNameLabel = u"filename: "_s,
        .motorBrandLabel = u"Motor brand: "_s,
        .curveSummary = u"Tooth: %1        Active curve: %2"_s,
        .projectSummary = u"Tooth: %1      Number of curves: %2      "_s,
        .accurateProgram = u"Using accurate CDI-program"_s,
        .lowLatencyProgram = u"Using low latency CDI-program"_s,
        .noPowerJet = u"No power jet used or available"_s,
        .powerJetLine = u"Dorod Ora active        V1 on: %1  V1 off: %2  V2 on: %3  V2 off: %4"_s,
        .noShiftDelay = u"No Shift Delay used or available"_s,
        .shiftDelayLine = u"Active Shift Delay:     %1 ms"_s,
        .tableTitle = u"Curve %1 (limiter: %2)"_s,
        .noLimiter = u"none"_s,
        .tableDegreeHeading = u"degree"_s,
        .pageOf = u"page %1 of %2"_s,
        .printingCurve = u" - Printing Curve"_s,
        .printingProject = u" - Printing Project"_s,
    };
    // The object is const and lives until the program ends, so a caller may keep the reference but
    // has to fill markers in a copy.
    return texts;
}
// clang-format on
