// Between the platform's pixels and Orvex's cells.
#pragma once

#include <orvex/rect.h>
#include <orvex_gui/types.h>

#include "platform/gui/numbering.h"

namespace orvex::gui {

inline constexpr int kCellWidth = 8;
inline constexpr int kCellHeight = 16;

constexpr int DivideDown(int value, int divisor) { return value / divisor - (value % divisor < 0); }

constexpr POINT ToPixels(POINT cell) { return {cell.x * kCellWidth, cell.y * kCellHeight}; }

// The cell that holds a pixel; for a size, the whole cells in it.
constexpr POINT ToCells(POINT pixel) {
  return {DivideDown(pixel.x, kCellWidth), DivideDown(pixel.y, kCellHeight)};
}

// Every cell that the rectangle touches.
constexpr native::RECT ToCells(const RECT& rect) {
  if (rect.right <= rect.left || rect.bottom <= rect.top) return EmptyRect;
  const POINT first = ToCells(POINT(rect.left, rect.top));
  const POINT last = ToCells(POINT(rect.right - 1, rect.bottom - 1));
  return {first.x, first.y, last.x, last.y};
}

}  // namespace orvex::gui
