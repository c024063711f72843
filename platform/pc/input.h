// What a front end tells the machine about its user's hands.
#pragma once

#include <cstdint>
#include <deque>
#include <variant>

namespace orvex::pc {

// The modifier keys, as the BIOS keeps them in its shift byte.
inline constexpr std::uint8_t kShift = 0x02;
inline constexpr std::uint8_t kCtrl = 0x04;
inline constexpr std::uint8_t kAlt = 0x08;

// A key of the keyboard, by the make code it sends.
struct Key {
  std::uint8_t scan = 0;
  bool extended = false;  // the code follows the prefix 0xE0

  friend bool operator==(const Key&, const Key&) = default;
};

// One key pressed and released while the modifiers are held. A stroke of the Alt key is a tap.
struct KeyStroke {
  Key key;
  std::uint8_t modifiers = 0;
  std::uint8_t character = 0;  // set, with no key, for a PC character that the keyboard lacks

  friend bool operator==(const KeyStroke&, const KeyStroke&) = default;
};

// A key going down or up, from a front end that sees both.
struct KeyTransition {
  Key key;
  bool down = false;

  friend bool operator==(const KeyTransition&, const KeyTransition&) = default;
};

inline constexpr std::uint8_t kLeftButton = 0x01;
inline constexpr std::uint8_t kRightButton = 0x02;

// The whole state of the mouse after a change.
struct MouseReport {
  int col = 0;
  int row = 0;
  std::uint8_t buttons = 0;
  std::uint8_t modifiers = 0;

  friend bool operator==(const MouseReport&, const MouseReport&) = default;
};

using InputEvent = std::variant<KeyStroke, KeyTransition, MouseReport>;
using InputStream = std::deque<InputEvent>;

}  // namespace orvex::pc
