// The text cursor of the graphics modes: an inverted bar on the lowest two pixel rows of its own
// cell, so that it shows on the last row too and never covers the glyphs of the row below.
#pragma once

#include <array>

#include <orvex/types.h>

#include "winsys/screen/video_state.h"

namespace orvex {

// What the cursor was last told, in any mode. A start line beyond the end line hides it.
inline int CursorRow = 0;
inline int CursorCol = 0;
inline int CursorStartLine = 0;
inline int CursorEndLine = 0;

// Takes the bar off the screen. The cursor keeps its place and its shape.
void GraphicsCursorErase();

// Makes the screen agree with the cursor: the bar is at its place, or gone if it is hidden. It is
// never drawn in a text mode, nor during a batch.
void GraphicsCursorDraw();

// Keeps the bar off the screen while the pixels under it may change.
class [[nodiscard]] GraphicsCursorLifted {
 public:
  GraphicsCursorLifted() { GraphicsCursorErase(); }
  GraphicsCursorLifted(const GraphicsCursorLifted&) = delete;
  GraphicsCursorLifted& operator=(const GraphicsCursorLifted&) = delete;
  ~GraphicsCursorLifted() { GraphicsCursorDraw(); }
};

inline constexpr int kCursorBarRows = 2;

// The bar's pixels row by row, for the cell whose top-left pixel is given.
using PixelBlock = std::array<BYTE, kCursorBarRows * kCharWidth>;

PixelBlock GetPixelBlock(int x, int y);
void PutPixelBlock(const PixelBlock& block, int x, int y);

}  // namespace orvex
