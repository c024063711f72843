// From a character that the host's keyboard layout produced to the PC key that types it.
#pragma once

#include <cstdint>
#include <optional>

#include "platform/pc/input.h"

namespace orvex::platform {

// Takes UTF-8 a byte at a time, and drops whatever is malformed.
class Utf8Reader {
 public:
  static constexpr bool IsContinuation(std::uint8_t byte) { return (byte & 0xC0) == 0x80; }

  // The character that the byte completes, if it does.
  std::optional<char32_t> Take(std::uint8_t byte);

 private:
  char32_t codePoint_ = 0;
  char32_t smallest_ = 0;  // anything less has a shorter form
  int missing_ = 0;
};

// The stroke that types the character while the modifiers are held too. Ctrl+C is the break key.
// Nothing for a character that the PC lacks.
std::optional<pc::KeyStroke> StrokeFor(char32_t codePoint, std::uint8_t modifiers = 0);

}  // namespace orvex::platform
