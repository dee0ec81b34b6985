#pragma once

#include "SessionTexts.h"

#include <map>
#include <QString>
#include <QStringList>
#include <vector>

// A register whose value on the unit is not the one a send gives it.
struct RegisterDifference
{
    int reg = 0;
    int sent = 0; // what the send wrote or would write
    int held = 0; // what the unit answered

    friend bool operator==(const RegisterDifference&, const RegisterDifference&) = default;
};

// The registers of `kept` (an image kept of the unit) that `now` (what it
// holds now) holds otherwise, in register order; one `now` lacks differs,
// held as 0. What `kept` does not hold is not looked at.
std::vector<RegisterDifference> RegistersHeldOtherwise(const std::map<int, int>& kept,
                                                       const std::map<int, int>& now);

// Whether a reply (four hex digits) shows the value written: the unit keeps
// 16 bits, so the servo table's negative values come back as their
// two's complement.
bool UnitHolds(int written, int answered);

// What a register of the send means to a tuner ("curve 2 at 4550 rpm", "rev
// limiters of curves 1 and 2"); empty where nothing is known. These texts are
// English unless the window gives its language's words.
QString RegisterMeaning(int reg, const UnitCheckTexts& texts = UnitCheckTextsFor(0));

// "register 500: wrote 1234, unit holds 1233"
QString VerifyLine(const RegisterDifference& difference,
                   const UnitCheckTexts& texts = UnitCheckTextsFor(0));

// The message of a verify that found differences, naming at most ten.
QString VerifyFailureText(const std::vector<RegisterDifference>& differences,
                          const UnitCheckTexts& texts = UnitCheckTextsFor(0));

// "register 500: project 1234, unit 1233 (curve 2 at 4550 rpm)", the
// command-line tool's line, English in every language.
QString CompareLine(const RegisterDifference& difference);
