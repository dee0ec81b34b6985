#pragma once

#include <array>

// The numbers by which the main window's controls and menu commands are known.
namespace Ctl {

inline constexpr std::array<int, 6> kActiveCheck = {1008, 1028, 1029, 1030, 1031, 1043};
inline constexpr std::array<int, 6> kVisibleCheck = {1007, 1021, 1023, 1025, 1027, 1042};
inline constexpr std::array<int, 6> kRowLabel = {1064, 1065, 1066, 1067, 1068, 1069};
inline constexpr std::array<int, 6> kLimiterSpin = {1103, 1105, 1107, 1109, 1111, 1113};

// Reset all, reset window B, and the four threshold spins of each power jet.
inline constexpr std::array<int, 6> kJet1Controls = {1044, 1045, 1020, 1024, 1036, 1018};
inline constexpr std::array<int, 6> kJet2Controls = {1059, 1060, 1047, 1051, 1054, 1056};
inline constexpr int kJetGroup = 1063;
inline constexpr int kJet1Check = 1124;
inline constexpr int kJet2Check = 1125;

// Shift-delay time edit, "ms" text, group box and spin.
inline constexpr std::array<int, 4> kShiftDelayControls = {1128, 1131, 1130, 1127};
inline constexpr int kShiftDelayText = 1149;
inline constexpr int kShiftDelayGroup = 1130;
inline constexpr int kShiftDelaySpin = 1127;

// The icon buttons.
inline constexpr int kGetSettingsButton = 1049;
inline constexpr int kSendDataButton = 1053;
inline constexpr int kGetDataButton = 1057;
inline constexpr int kOpenProjectButton = 1085;
inline constexpr int kSaveProjectButton = 1086;
inline constexpr int kPrintProjectButton = 1094;

} // namespace Ctl

namespace Cmd {

inline constexpr int kCurveCount1 = 32796;
inline constexpr int kCurveCount2 = 32797;
inline constexpr int kCurveCount6 = 32798;
inline constexpr int kDorodOra = 32788;
inline constexpr std::array<int, 3> kShiftDelayMode = {32827, 32828, 32829}; // off, make, break
inline constexpr int kNoSpark = 32830;
inline constexpr int kRetarded = 32831;
inline constexpr std::array<int, 4> kComPort = {32777, 32778, 32779, 32780};
inline constexpr int kUsbPort = 32814;

} // namespace Cmd
