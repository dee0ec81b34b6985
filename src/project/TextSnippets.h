#pragma once

#include "FileSaving.h"

#include <cstddef>
#include <QString>

// The pieces of text from which the model builds what the window shows
// (Project Info, the shift-delay state, the name of a new project, a file
// that could not be saved), in the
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
    // Added beyond the first texts: why a file could not be saved.
    FileTexts files;
};

inline constexpr int kLanguageCount = 5;

// The table index of an interface language: English for any unknown one.
std::size_t LanguageIndex(int language);

const TextSnippets& SnippetsFor(int language);

// True when the label is the no-limiter word of any interface language, so a
// project or unit read under one language means "no limiter" under another.
bool IsNoLimiterWord(const QString& label);

// The rpm a rev-limiter label stands for: 16000 for no limiter, else the
// label's leading number (0 when it has none).
int LimiterRpm(const QString& label);

// True when the label says what limiter it means: a no-limiter word or a
// leading number in the int range. Anything else ("aus", "NONE", "") must
// not reach the unit as the lowest limiter.
bool IsReadableLimiterLabel(const QString& label);
