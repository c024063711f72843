// The keys of the 101-key keyboard, and what the BIOS makes of them.
#pragma once

#include <cstdint>
#include <optional>

#include "platform/pc/input.h"

namespace orvex::pc {

inline constexpr Key kEscapeKey{0x01};
inline constexpr Key kBackspaceKey{0x0E};
inline constexpr Key kTabKey{0x0F};
inline constexpr Key kEnterKey{0x1C};
inline constexpr Key kCtrlKey{0x1D};
inline constexpr Key kLeftShiftKey{0x2A};
inline constexpr Key kRightShiftKey{0x36};
inline constexpr Key kAltKey{0x38};
inline constexpr Key kSpaceKey{0x39};
inline constexpr Key kCapsLockKey{0x3A};
inline constexpr Key kNumLockKey{0x45};
inline constexpr Key kScrollLockKey{0x46};
inline constexpr Key kBreakKey{0x46, true};  // as it is sent while Ctrl is held
inline constexpr Key kHomeKey{0x47, true};
inline constexpr Key kUpKey{0x48, true};
inline constexpr Key kPageUpKey{0x49, true};
inline constexpr Key kLeftKey{0x4B, true};
inline constexpr Key kRightKey{0x4D, true};
inline constexpr Key kEndKey{0x4F, true};
inline constexpr Key kDownKey{0x50, true};
inline constexpr Key kPageDownKey{0x51, true};
inline constexpr Key kInsertKey{0x52, true};
inline constexpr Key kDeleteKey{0x53, true};

// F1 to F12.
constexpr Key FunctionKey(int number) {
  constexpr int kF1 = 0x3B;
  constexpr int kF11 = 0x57;
  return {static_cast<std::uint8_t>(number <= 10 ? kF1 + number - 1 : kF11 + number - 11)};
}

// The stroke that types a PC character: its key on the main block, with Shift or Ctrl where needed.
KeyStroke StrokeForCharacter(std::uint8_t character);

// An entry of the BIOS keyboard buffer.
struct BiosKey {
  std::uint8_t scan = 0;
  std::uint8_t character = 0;

  friend bool operator==(const BiosKey&, const BiosKey&) = default;
};

// Marks a key that doubles one of the keypad or the main block.
inline constexpr std::uint8_t kSeparateKey = 0xE0;

// What the 101-key BIOS stores for a stroke while no lock key is on; nothing for a dead
// combination.
std::optional<BiosKey> BiosKeyFor(const KeyStroke& stroke);

// The entry as the BIOS functions from before the 101-key keyboard give it, if they do.
std::optional<BiosKey> OldBiosKey(BiosKey key);

// Whether Caps Lock, or Num Lock, turns the key's meaning with and without Shift round.
bool IsLetterKey(Key key);
bool IsNumberPadKey(Key key);

}  // namespace orvex::pc
