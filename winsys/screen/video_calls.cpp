/*
 * Clears, scrolls, reads and writes the screen through the video BIOS. ClearScreen and
 * BiosScrollWindow both go through BiosScroll, and on a slow screen they then repeat the effect on
 * the off-screen cells. Those must keep step with the screen, because ReadCell relies on them in
 * graphics modes.
 */
#include "winsys/screen/video_calls.h"

#include <algorithm>
#include <cstdlib>

#include <orvex/video.h>

#include "winsys/screen/graphics_cursor.h"
#include "winsys/screen/screen_batch.h"
#include "winsys/screen/video_state.h"

namespace orvex {
namespace {

void BiosScroll(const RECT& rect, int lines, Attr attr) {
  const GraphicsCursorLifted lifted;
  // For a count of 0 the BIOS blanks the whole rectangle, which is what ClearScreen relies on.
  VideoBios({.ax = pc::Word(lines < 0 ? pc::kVideoScrollDown : pc::kVideoScrollUp, std::abs(lines)),
             .bx = pc::Word(attr, 0),
             .cx = pc::Word(rect.top, rect.left),
             .dx = pc::Word(rect.bottom, rect.right)});
}

// Does to the off-screen buffer what the BIOS does to the screen.
void ScrollShadow(const RECT& rect, int lines, Attr attr) {
  const std::span<Cell> cells = ShadowCells();
  if (cells.empty()) return;
  const auto rowOf = [&](int row) {
    return cells.subspan(row * ScreenCols + rect.left, rect.Width());
  };
  for (int i = 0; i < rect.Height(); ++i) {
    // The order lets a row be read before it is overwritten: for lines = 2 the top row first takes
    // top + 2, while for lines = -1 the bottom row goes first. A row whose source lies outside the
    // rectangle is blanked.
    const int row = lines < 0 ? rect.bottom - i : rect.top + i;
    if (lines != 0 && rect.Contains({rect.left, row + lines})) {
      std::ranges::copy(rowOf(row + lines), rowOf(row).begin());
    } else {
      std::ranges::fill(rowOf(row), Cell{' ', attr});
    }
  }
}

}  // namespace

BOOL ClearScreen(Attr attr) {
  BiosScroll(ScreenRect(), 0, attr);
  if (IsSlowScreen()) ShadowFollowClear(attr);
  return TRUE;
}

void ClearScreenN(Attr attr) {
  for (int i = 0; i < ClearRepeat; ++i) ClearScreen(attr);
}

void BiosScrollWindow(int left, int top, int right, int bottom, int lines, Attr attr) {
  const RECT rect = Intersection({left, top, right, bottom}, ScreenRect());
  if (rect.IsEmpty()) return;
  // Scrolling by the full height already blanks everything, so 200 lines in a window of 10 rows
  // become 10.
  lines = std::clamp(lines, -rect.Height(), rect.Height());
  BiosScroll(rect, lines, attr);
  if (IsSlowScreen()) ScrollShadow(rect, lines, attr);
}

WORD ReadCell(int row, int col) {
  // The BIOS reads the cell under the cursor, so the cursor is moved there, and it stays there.
  SetHwCursorPos(row, col);
  if (!IsGraphicsScreen()) return VideoBios({.ax = pc::Word(pc::kVideoReadCell, 0)}).ax;

  // The BIOS knows neither where the graphics cursor is nor what the pixels once were.
  Cell cell;
  ReadShadowCells({&cell, 1}, row, col);
  return pc::Word(cell.attr, cell.ch);
}

void BiosWriteString(std::span<const Cell> cells, int row, int col) {
  VideoBios({.ax = pc::kVideoWriteCells,
             .cx = static_cast<WORD>(cells.size()),
             .dx = pc::Word(row, col),
             .buffer = cells.data()});
}

void BiosLoadGlyph(BYTE ch, int height, const BYTE* glyph) {
  if (!glyph) return;
  VideoBios(
      {.ax = pc::kVideoLoadGlyphs, .bx = pc::Word(height, 0), .cx = 1, .dx = ch, .buffer = glyph});
}

}  // namespace orvex
