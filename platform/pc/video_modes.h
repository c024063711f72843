// The adapters that the machine can be fitted with, and their modes.
#pragma once

#include <cstdint>

#include "platform/pc/settings.h"

namespace orvex::pc {

// How a program reaches a mode's picture.
enum class Layout {
  kText,
  kBiosOnly,  // the CGA's graphics, which are drawn through the BIOS alone
  kPlanar,
  kPacked,  // a byte for each pixel
};

struct VideoMode {
  int number = 0;
  Layout layout = Layout::kText;
  ScreenSize size;
  int glyphHeight = 0;  // in a text mode the adapter's scan lines decide it
  int colors = 0;
};

// Null for a mode that the adapter lacks.
const VideoMode* FindMode(Adapter adapter, int number);

struct AdapterTraits {
  int textScanLines = 0;
  bool monochrome = false;
  bool egaBios = false;          // it loads fonts, switches blinking and tells of itself
  std::uint8_t displayCode = 0;  // 0 for a BIOS too old to give one
};

AdapterTraits TraitsOf(Adapter adapter);

inline constexpr int kStandardLines = 25;
inline constexpr int kEgaLines = 43;
inline constexpr int kVgaLines = 50;

inline constexpr int kCgaScanLines = 200;
inline constexpr int kEgaScanLines = 350;
inline constexpr int kVgaScanLines = 400;

}  // namespace orvex::pc
