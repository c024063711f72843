// What the machine's monitor shows at one moment.
#pragma once

#include <cstdint>
#include <optional>
#include <span>

namespace orvex::pc {

struct TextCell {
  std::uint8_t character = 0;
  std::uint8_t attribute = 0;

  friend bool operator==(const TextCell&, const TextCell&) = default;
};

struct TextCursor {
  int col = 0;
  int row = 0;
  bool block = false;  // otherwise an underline

  friend bool operator==(const TextCursor&, const TextCursor&) = default;
};

// The mouse pointer, which is laid over the picture and never stored in video memory.
struct Pointer {
  int col = 0;
  int row = 0;
  std::uint16_t screenMask = 0;  // the cell under it shows as (cell & screenMask) ^ cursorMask
  std::uint16_t cursorMask = 0;

  [[nodiscard]] TextCell Over(TextCell cell) const {
    const unsigned word = ((cell.character | cell.attribute << 8) & screenMask) ^ cursorMask;
    return {static_cast<std::uint8_t>(word), static_cast<std::uint8_t>(word >> 8)};
  }

  friend bool operator==(const Pointer&, const Pointer&) = default;
};

inline constexpr int kGlyphWidth = 8;

// The views stay valid until the program runs again.
struct Frame {
  int cols = 0;
  int rows = 0;
  int glyphHeight = 0;
  bool monochrome = false;
  std::optional<Pointer> pointer;

  // A text mode.
  std::span<const TextCell> cells;
  std::span<const std::uint8_t> glyphs;  // 256 of glyphHeight bytes; empty in a build without fonts
  std::optional<TextCursor> cursor;
  bool blink = true;  // bit 7 of an attribute blinks; otherwise it brightens the background

  // A graphics mode: one of the 16 cell colours for each pixel, row by row.
  std::span<const std::uint8_t> pixels;
  int width = 0;
  int height = 0;
};

}  // namespace orvex::pc
