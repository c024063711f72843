// The numbers by which a program talks to the keyboard and its BIOS. Ctrl+Break raises the BIOS
// break interrupt and Ctrl+C that of DOS; neither is stored as a key.
#pragma once

#include <cstdint>

#include "platform/pc/bus.h"

namespace orvex::pc {

// Every code that the keyboard sends raises this interrupt, and can be read from the port.
inline constexpr std::uint8_t kKeyboardInterrupt = 0x09;
inline constexpr std::uint16_t kKeyboardPort = 0x60;
inline constexpr std::uint8_t kExtendedPrefix = 0xE0;
inline constexpr std::uint8_t kBreakCodeBit = 0x80;

inline constexpr std::uint8_t kKeyboardBiosInterrupt = 0x16;
inline constexpr std::uint8_t kBiosBreakInterrupt = 0x1B;

// The functions of the BIOS, in AH. kPeekKey sets the zero flag when no key is waiting.
inline constexpr std::uint8_t kReadKey = 0x00;
inline constexpr std::uint8_t kPeekKey = 0x01;
inline constexpr std::uint8_t kGetShiftFlags = 0x02;
inline constexpr std::uint8_t kEnhancedFunction = 0x10;  // added to each, for the 101-key forms

inline constexpr Address kShiftFlags = BiosData(0x17);
inline constexpr Address kKeyboardType = BiosData(0x96);
inline constexpr std::uint8_t kHas101Keys = 0x10;

}  // namespace orvex::pc
