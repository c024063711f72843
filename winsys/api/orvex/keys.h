// Key codes, as keyboard messages carry them in wParam. A character is its own code; any other key
// is its BIOS scan code times 256, plus the shift bits.
#pragma once

#include <orvex/types.h>

namespace orvex {

// The shift bits, which are also the low bits of a keyboard message's lParam.
inline constexpr WORD kShiftHeld = 0x03;
inline constexpr WORD kCtrlHeld = 0x04;
inline constexpr WORD kAltHeld = 0x08;

inline constexpr WORD kKeyBackspace = 0x0008;
inline constexpr WORD kKeyTab = 0x0009;
inline constexpr WORD kKeyEnter = 0x000D;
inline constexpr WORD kKeyEscape = 0x001B;
inline constexpr WORD kKeySpace = 0x0020;

inline constexpr WORD kKeyBreak = 0x0100;          // Ctrl+Break or Ctrl+C
inline constexpr WORD kKeyHighCharacter = 0x0101;  // KbdGetKey holds a character of 0x80 or above

inline constexpr WORD kKeyHome = 0x4700;
inline constexpr WORD kKeyUp = 0x4800;
inline constexpr WORD kKeyPageUp = 0x4900;
inline constexpr WORD kKeyLeft = 0x4B00;
inline constexpr WORD kKeyRight = 0x4D00;
inline constexpr WORD kKeyEnd = 0x4F00;
inline constexpr WORD kKeyDown = 0x5000;
inline constexpr WORD kKeyPageDown = 0x5100;
inline constexpr WORD kKeyInsert = 0x5200;
inline constexpr WORD kKeyDelete = 0x5300;
inline constexpr WORD kKeyF1 = 0x3B00;
inline constexpr WORD kKeyF4 = 0x3E00;
inline constexpr WORD kKeyF9 = 0x4300;

inline constexpr WORD kKeyShiftTab = 0x0F00 | kShiftHeld;
inline constexpr WORD kKeyShiftHome = kKeyHome | kShiftHeld;
inline constexpr WORD kKeyShiftUp = kKeyUp | kShiftHeld;
inline constexpr WORD kKeyShiftLeft = kKeyLeft | kShiftHeld;
inline constexpr WORD kKeyShiftRight = kKeyRight | kShiftHeld;
inline constexpr WORD kKeyShiftEnd = kKeyEnd | kShiftHeld;
inline constexpr WORD kKeyShiftDown = kKeyDown | kShiftHeld;
inline constexpr WORD kKeyShiftInsert = kKeyInsert | kShiftHeld;
inline constexpr WORD kKeyShiftDelete = kKeyDelete | kShiftHeld;

// With these modifiers the BIOS gives the keys scan codes of their own.
inline constexpr WORD kKeyShiftF9 = 0x5C00 | kShiftHeld;
inline constexpr WORD kKeyCtrlF6 = 0x6300 | kCtrlHeld;
inline constexpr WORD kKeyCtrlLeft = 0x7300 | kCtrlHeld;
inline constexpr WORD kKeyCtrlRight = 0x7400 | kCtrlHeld;
inline constexpr WORD kKeyCtrlEnd = 0x7500 | kCtrlHeld;
inline constexpr WORD kKeyCtrlHome = 0x7700 | kCtrlHeld;
inline constexpr WORD kKeyCtrlInsert = 0x9200 | kCtrlHeld;
inline constexpr WORD kKeyCtrlTab = 0x9400 | kCtrlHeld;
inline constexpr WORD kKeyAltEquals = 0x8300 | kAltHeld;
inline constexpr WORD kKeyAltDown = 0xA000 | kAltHeld;

constexpr bool IsCharacterKey(WORD key) { return HIBYTE(key) == 0; }

}  // namespace orvex
