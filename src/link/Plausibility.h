#pragma once

#include "CurvePoint.h"
#include "SessionTexts.h"

#include <optional>
#include <QString>
#include <QStringList>
#include <vector>

// How a run reads the unit's timing tables: with the unit's tooth angle and
// the engine's offset and correction (none: no correction).
struct TableDecoding
{
    float tooth = 0.0f;
    float offset = 0.0f;
    const std::vector<CurvePoint>* correction = nullptr;
};

// What a unit of this kind can hold in a register: the values this program
// writes, or the unit reports about itself. The protocol has no checksum, so
// a shifted or stale reply shows only as a value no unit holds.
// Names the register and the value when the answer cannot be right, nothing
// when it can. `servoTable`: the register is in the servo table of engine
// 190 read over USB, whose values are not timer counts. In the words of
// `texts` (English unless the window gives its language's), as below. With
// `tables`, a timing value is plausible only when it decodes to an advance a
// curve can hold (-90 to 90 degrees); without, when it fits the register.
std::optional<QString> ImplausibleAnswer(int reg, int value, bool servoTable = false,
                                         const UnitCheckTexts& texts = UnitCheckTextsFor(0),
                                         const std::optional<TableDecoding>& tables = {});

// The message of a run that got such answers, naming them.
QString ImplausibleAnswerText(const QStringList& whats,
                              const UnitCheckTexts& texts = UnitCheckTextsFor(0));
