#pragma once

#include <optional>
#include <QByteArray>

// The unit's registers.
namespace Reg {
inline constexpr int kProbe = 97;
inline constexpr int kLimiterMode = 98;
inline constexpr int kMotorNr = 100;
inline constexpr int kCurveCount = 101; // +10: a unit of the extended kind
inline constexpr int kPowerJets = 102;  // +10: a unit with a shift-delay input
inline constexpr int kDigitalStart = 103;
inline constexpr int kToothAngle = 104;          // hundredths of a degree
inline constexpr int kOptions = 105;             // curve count, shift-delay mode and spark
inline constexpr int kJet1First = 106;           // 106..109: power jet 1 on A, off A, on B, off B
inline constexpr int kProgram = 110;             // program variant + 10 x shift delay time
inline constexpr int kLimiterFirst = 111;        // 111..113: limiters of curves 1+2, 3+4, 5+6
inline constexpr int kAdvanceAt16000First = 114; // 114..119
inline constexpr int kTableFirst = 120;          // 310 timing values per curve
inline constexpr int kTableLength = 310;
inline constexpr int kJet2First = 2000; // 2000..2003: power jet 2
} // namespace Reg

// Command frames: ASCII from '#' to ';', numbers in decimal.
QByteArray ResyncFrame();                       // "#;"
QByteArray ReadCommand(int reg);                // "#l%4d;"
QByteArray ReadCommandZeroPadded(int reg);      // "#l%04d;"
QByteArray WriteCommand(int reg, int value);    // "#s%4d%5d;"
QByteArray OldReadCommand(int reg);             // "#r%4d;", the older unit generation
QByteArray OldWriteCommand(int reg, int value); // "#w%4d%5d;"

// The reply frame that ends the received text: '#', four or two hex digits,
// ';'. Nothing while the text does not end in a whole frame.
std::optional<QByteArray> CompleteReply(const QByteArray& text);

// The value of a reply frame: its characters 1 to 4 as hexadecimal digits,
// most significant first; a character that is no digit (the ';' of a short
// frame, the end of the text) counts 0. Upper-case digits count like
// lower-case ones.
int DecodeReplyValue(const QByteArray& reply);
