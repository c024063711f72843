// How a monitor shows an attribute.
#pragma once

#include <cstdint>

#include "platform/pc/frame.h"

namespace orvex::platform {

// Of the 16 cell colours, those that a monochrome monitor has.
inline constexpr std::uint8_t kBlack = 0x00;
inline constexpr std::uint8_t kLightGray = 0x07;
inline constexpr std::uint8_t kBright = 0x08;  // a bit

struct CellLook {
  std::uint8_t foreground = kLightGray;
  std::uint8_t background = kBlack;
  bool blinking = false;
  bool underlined = false;

  friend bool operator==(const CellLook&, const CellLook&) = default;
};

constexpr CellLook LookOf(std::uint8_t attribute, const pc::Frame& frame) {
  CellLook look{.foreground = static_cast<std::uint8_t>(attribute & 0x0F),
                .background = static_cast<std::uint8_t>(attribute >> 4)};
  if (frame.blink) {
    look.blinking = (look.background & kBright) != 0;
    look.background &= ~kBright;
  }
  if (!frame.monochrome) return look;

  // A monochrome adapter knows invisible, reverse and underlined text. All else is plain.
  constexpr int kUnderline = 1;
  const int ink = look.foreground & ~kBright;
  const int paper = look.background & ~kBright;
  if (ink == kBlack && (paper == kBlack || paper == kLightGray)) {
    look.foreground = kBlack;
    look.background = paper;
  } else {
    look.foreground |= kLightGray;
    look.background = kBlack;
    look.underlined = ink == kUnderline;
  }
  return look;
}

}  // namespace orvex::platform
