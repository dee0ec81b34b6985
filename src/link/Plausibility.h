#pragma once

#include <optional>
#include <QString>
#include <QStringList>

// What a unit of this kind can hold in a register: the values this program
// writes, or the unit reports about itself. The protocol has no checksum, so
// a shifted or stale reply shows only as a value no unit holds.
// Names the register and the value when the answer cannot be right, nothing
// when it can. `servoTable`: the register is in the servo table of engine
// 190 read over USB, whose values are not timer counts.
std::optional<QString> ImplausibleAnswer(int reg, int value, bool servoTable = false);

// The message of a run that got such answers, naming them.
QString ImplausibleAnswerText(const QStringList& whats);
