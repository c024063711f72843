// Pictures with two dots to a cell, one above the other.
#pragma once

namespace orvex::gui {

constexpr char HalfCellGlyph(bool upperInk, bool lowerInk) {
  constexpr char kFullBlock = '\xDB';
  constexpr char kLowerHalf = '\xDC';
  constexpr char kUpperHalf = '\xDF';
  if (upperInk) return lowerInk ? kFullBlock : kUpperHalf;
  return lowerInk ? kLowerHalf : ' ';
}

}  // namespace orvex::gui
