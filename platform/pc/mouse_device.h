// The numbers by which a program talks to the mouse driver. It measures in pixels, and its state
// changes only in StepMouse (program_input.h), so a program may read that state as often as it
// likes without missing anything.
#pragma once

#include <cstdint>

namespace orvex::pc {

inline constexpr std::uint8_t kMouseInterrupt = 0x33;

// The functions, in AX.
inline constexpr std::uint16_t kMouseReset = 0;
inline constexpr std::uint16_t kMouseShow = 1;
inline constexpr std::uint16_t kMouseHide = 2;
inline constexpr std::uint16_t kMouseGetState = 3;
inline constexpr std::uint16_t kMouseSetPosition = 4;
inline constexpr std::uint16_t kMouseGetPresses = 5;
inline constexpr std::uint16_t kMouseGetReleases = 6;
inline constexpr std::uint16_t kMouseSetHorizontalRange = 7;
inline constexpr std::uint16_t kMouseSetVerticalRange = 8;
inline constexpr std::uint16_t kMouseSetGraphicsPointer = 9;  // accepted; the pointer stays a cell
inline constexpr std::uint16_t kMouseSetTextPointer = 10;
inline constexpr std::uint16_t kMouseGetMotion = 11;
inline constexpr std::uint16_t kMouseSetHandler = 12;  // accepted; no code lives at an address here
inline constexpr std::uint16_t kMouseSetRatio = 15;
inline constexpr std::uint16_t kMouseSetExclusion = 16;

}  // namespace orvex::pc
