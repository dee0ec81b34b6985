#pragma once

#include "CurvePoint.h"
#include "PointRules.h"

#include <QByteArray>
#include <vector>

// Points of a curve as text, from the clipboard or a text or CSV file: one
// point a line, the rpm and the advance separated by a tab, a semicolon, a
// comma or blanks (further values of a line are not read), an optional
// heading line of words (letters, no digit) before the first point, empty
// lines anywhere, a UTF-8 byte-order mark skipped. Where a tab or a
// semicolon separates, a comma within a value is a decimal comma. Nothing is
// guessed: an rpm written like digit grouping ("1.500") is refused, and so
// are points that end below the unit's table (550 rpm: rpm in thousands,
// say). The data grid's copy (a heading row of thousands, a first column of
// rpm within the thousand) is read as its 50-rpm samples.
struct PointsReading
{
    std::vector<CurvePoint> points; // only when the whole text could be read
    PointProblem problem = PointProblem::None;
    int line = 0; // from 1; 0 when the text as a whole is at fault
};

PointsReading ReadPointsText(const QByteArray& text);

// 500 points of a few values each, or the data grid's copy, take a few KB;
// a file of points is never larger than this.
inline constexpr qint64 kMaxPointsTextBytes = 1024 * 1024;

// What was wrong, with its line ("line 7: the rpm must rise from point to
// point"), in the words of `texts`; empty when the text was read.
QString ReadingProblemText(const PointsReading& reading, const PointTexts& texts);
