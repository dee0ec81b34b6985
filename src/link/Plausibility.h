#pragma once

#include "CurvePoint.h"
#include "SessionTexts.h"

#include <map>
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
// when it can. `servoTable`: the register is in a table of servo positions,
// which are not timer counts but a curve's value (-90 to 90) x 50, negative
// ones as their 16 bits. In the words of `texts` (English unless the window
// gives its language's), as below. With `tables`, a timing value is
// plausible only when it decodes to an advance a curve can hold (-90 to 90
// degrees); without, when it fits the register.
std::optional<QString> ImplausibleAnswer(int reg, int value, bool servoTable = false,
                                         const UnitCheckTexts& texts = UnitCheckTextsFor(0),
                                         const std::optional<TableDecoding>& tables = {});

// Whether table `curve` (0 to 5) of a unit of engine `motorNr` may hold
// servo positions: a send over USB writes engine 190's third curve so, also
// into a unit without an engine number, which takes any engine's project;
// over the serial line the same table gets timing values.
bool MayHoldServoPositions(int motorNr, int curve);

// How such a table reads, from the answers in `registers` (entries that were
// not read are left out): as servo positions when any entry is no timing
// value, and then every entry must be a position; no send leaves both.
struct TableReading
{
    bool servo = false;
    QStringList implausible; // as ImplausibleAnswer names them
};
TableReading ReadServoOrTimingTable(const std::map<int, int>& registers, int curve,
                                    const std::optional<TableDecoding>& tables,
                                    const UnitCheckTexts& texts = UnitCheckTextsFor(0));

// The message of a run that got such answers, naming them.
QString ImplausibleAnswerText(const QStringList& whats,
                              const UnitCheckTexts& texts = UnitCheckTextsFor(0));
