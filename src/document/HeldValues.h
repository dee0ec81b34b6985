#pragma once

#include "CurvePoint.h"
#include "ProblemList.h"
#include "TextSnippets.h"

#include <optional>
#include <QString>
#include <QStringList>

// What a file gave outside the range its control allows, held to that range
// so that no edit or send starts from a value the program could not have
// written; each change is noted (key, value read, value used), to be told
// once for the whole file, in the words of `texts` (English by default, the
// command-line tool's; the window gives its language's).
class HeldValues
{
public:
    explicit HeldValues(const ReadTexts& texts = SnippetsFor(0).reading) : m_texts(&texts) {}

    int hold(const QString& key, int value, int low, int high);
    float hold(const QString& key, float value, float low, float high);
    // A count of curves the unit takes: 1, 2 or 6; 3 to 5 become 6 so that
    // no curve of the file is lost.
    int holdCurveCount(int count);
    // A curve point of a file: 0 to 16000 rpm and an advance of at most 90
    // degrees either way, far beyond any tooth angle but finite, so that no
    // conversion or drawing starts from 1e30 degrees. Named "curve 2 point",
    // or "point" for the one curve of a curve file (no curve given). A servo
    // curve's positions are held to what its table holds instead.
    CurvePoint holdPoint(std::optional<int> curve, CurvePoint point, bool servo = false);

    bool isEmpty() const { return m_changes.isEmpty(); }
    // "p.tbp: values outside their ranges were changed: gear_time 99999 -> 1000."
    QString message(const QString& fileName) const;

private:
    void note(const QString& key, const QString& read, const QString& used);

    const ReadTexts* m_texts;
    ProblemList m_changes;
};

struct FileLine;

// Holds a value of a project file line to the range its control allows (a
// point of `curve`, a servo curve's position when `servo`; nothing of a
// point outside any curve).
void HoldFileLine(FileLine& line, std::optional<int> curve, HeldValues& held, bool servo = false);
// The same for the standard options, whose curve count 0 means that none was
// chosen yet (the program writes it so) and stays.
void HoldStandardOptionLine(FileLine& line, HeldValues& held);
