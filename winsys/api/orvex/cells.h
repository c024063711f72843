// Character cells, their colour attributes, and the glyphs that the system decorates with.
#pragma once

#include <array>

#include <orvex/types.h>

namespace orvex {

// The foreground colour in bits 0-3 and the background in bits 4-6. Bit 7 blinks, or brightens the
// background once blinking is off.
using Attr = BYTE;

inline constexpr Attr kForegroundBits = 0x0F;
inline constexpr Attr kBackgroundBits = 0xF0;
inline constexpr Attr kBrightForeground = 0x08;
inline constexpr Attr kPlainAttr = 0x07;  // light grey on black

// Stands for the default colours of a window's class.
inline constexpr Attr kDefaultAttr = 0xFF;

constexpr Attr MakeAttr(int background, int foreground) {
  return (background << 4 & kBackgroundBits) | (foreground & kForegroundBits);
}
constexpr int Foreground(Attr attr) { return attr & kForegroundBits; }
constexpr int Background(Attr attr) { return attr >> 4; }

// The attribute with bit 7 cleared, unless that bit means a bright background.
Attr WithoutBlink(Attr attr);

// The look of focus, selection and a pressed button: the two colours swapped.
Attr ReversedAttr(Attr attr);

// One cell, as text memory holds it.
struct Cell {
  BYTE ch = 0;
  Attr attr = 0;

  friend constexpr bool operator==(const Cell&, const Cell&) = default;
};

// In a text for the screen, this byte leaves its cell as it is.
inline constexpr BYTE kMaskChar = 0xFF;

inline constexpr std::array<BYTE, 38> DecorChars{
    0x20, 0x20, 0xB0, 0xF0, 0x19, 0x18, 0x20, 0x5B, 0x5D, 0x19, 0x58, 0x28, 0x29,
    0x5B, 0x5D, 0x3C, 0x3E, 0xF3, 0xF2, 0x20, 0x1B, 0x1A, 0x18, 0x19, 0xB0, 0xAF,
    0xFB, 0x20, 0x7E, 0x58, 0x12, 0x10, 0xB0, 0x2D, 0x20, 0x20, 0x5B, 0x5D};

inline constexpr BYTE kGlyphBackground = DecorChars[0];
inline constexpr BYTE kGlyphActiveCaption = DecorChars[1];
inline constexpr BYTE kGlyphInactiveCaption = DecorChars[2];
inline constexpr BYTE kGlyphSystemMenu = DecorChars[3];
inline constexpr BYTE kGlyphMinimize = DecorChars[4];
inline constexpr BYTE kGlyphMaximize = DecorChars[5];
inline constexpr BYTE kGlyphFieldFill = DecorChars[6];
inline constexpr BYTE kGlyphFieldOpen = DecorChars[7];
inline constexpr BYTE kGlyphFieldClose = DecorChars[8];
inline constexpr BYTE kGlyphDropDown = DecorChars[9];
inline constexpr BYTE kGlyphRadioMark = DecorChars[10];
inline constexpr BYTE kGlyphRadioOpen = DecorChars[11];
inline constexpr BYTE kGlyphRadioClose = DecorChars[12];
inline constexpr BYTE kGlyphCheckOpen = DecorChars[13];
inline constexpr BYTE kGlyphCheckClose = DecorChars[14];
inline constexpr BYTE kGlyphButtonOpen = DecorChars[15];
inline constexpr BYTE kGlyphButtonClose = DecorChars[16];
inline constexpr BYTE kGlyphDefaultButtonOpen = DecorChars[17];
inline constexpr BYTE kGlyphDefaultButtonClose = DecorChars[18];
inline constexpr BYTE kGlyphThumb = DecorChars[19];
inline constexpr BYTE kGlyphArrowLeft = DecorChars[20];
inline constexpr BYTE kGlyphArrowRight = DecorChars[21];
inline constexpr BYTE kGlyphArrowUp = DecorChars[22];
inline constexpr BYTE kGlyphArrowDown = DecorChars[23];
inline constexpr BYTE kGlyphTrack = DecorChars[24];
inline constexpr BYTE kGlyphSubMenu = DecorChars[25];
inline constexpr BYTE kGlyphMenuCheck = DecorChars[26];
inline constexpr BYTE kGlyphShadow = DecorChars[27];
inline constexpr BYTE kGlyphCheckMark = DecorChars[29];
inline constexpr BYTE kGlyphRestore = DecorChars[30];
inline constexpr BYTE kGlyphCurrentItem = DecorChars[31];
inline constexpr BYTE kGlyphIndeterminate = DecorChars[32];

// Marks the hot-key letter of a menu item, a button or a label.
inline constexpr char kHotKeyMarker = DecorChars[28];

}  // namespace orvex
