#pragma once
// PC keyboard codes as the board expects them: ordinary keys are their byte, extended keys arrive
// as the byte 0 followed by the scan code.
namespace orva::keys {
constexpr int extendedPrefix = 0;
constexpr int F1 = 59, F2 = 60, F3 = 61, F4 = 62, F5 = 63, F6 = 64, F7 = 65, F8 = 66, F9 = 67, F10 = 68;
constexpr int AltF10 = 113;
constexpr int Home = 71, Up = 72, PgUp = 73, Left = 75, Right = 77, End = 79, Down = 80, PgDn = 81;
constexpr int Ins = 82, Del = 83;
}  // namespace orva::keys
