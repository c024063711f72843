// Tables between the platform's numbers and Orvex's, which this folder calls native.
#pragma once

#include <cstdint>
#include <span>

namespace orvex::gui {

namespace native = ::orvex;

struct NumberPair {
  std::int64_t platform;
  std::int64_t native;
};

using Numbering = std::span<const NumberPair>;

// A number that its table lacks crosses with this bit flipped. So it means nothing on the other
// side, and is itself again when it comes back.
inline constexpr int kUntranslated = 0x8000;

constexpr int ToNative(Numbering table, int number) {
  for (const NumberPair& pair : table) {
    if (pair.platform == number) return pair.native;
  }
  return number ^ kUntranslated;
}

constexpr int ToPlatform(Numbering table, int number) {
  for (const NumberPair& pair : table) {
    if (pair.native == number) return pair.platform;
  }
  return number ^ kUntranslated;
}

// Bits that the table lacks are dropped.
constexpr std::uint32_t BitsToNative(Numbering table, std::uint32_t bits) {
  std::uint32_t translated = 0;
  for (const NumberPair& pair : table) {
    if ((bits & pair.platform) == pair.platform) translated |= pair.native;
  }
  return translated;
}

}  // namespace orvex::gui
