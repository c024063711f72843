#include "winsys/screen/cell_writers.h"

#include <algorithm>

#include "winsys/screen/cell_blocks.h"
#include "winsys/screen/glyph_drawers.h"
#include "winsys/screen/graphics_cursor.h"
#include "winsys/screen/pointer_hidden.h"
#include "winsys/screen/video_calls.h"

namespace orvex {
namespace {

// Empty when the buffer could not be made.
std::span<Cell> ShadowRun(int row, int col, std::size_t count) {
  const std::span<Cell> cells = ShadowCells();
  return cells.empty() ? cells : cells.subspan(row * ScreenCols + col, count);
}

// The BIOS writes a run of cells where its cursor is, but the user is to see the cursor where the
// program put it: on the caret, not on whatever was last repainted.
class [[nodiscard]] TextCursorKept {
 public:
  TextCursorKept() : place_(VideoBios({.ax = pc::Word(pc::kVideoGetCursor, 0)}).dx) {}
  TextCursorKept(const TextCursorKept&) = delete;
  TextCursorKept& operator=(const TextCursorKept&) = delete;
  ~TextCursorKept() { VideoBios({.ax = pc::Word(pc::kVideoSetCursor, 0), .dx = place_}); }

 private:
  WORD place_;
};

// In a text mode, under a TextCursorKept.
void BiosWriteRun(Cell cell, int count, int row, int col) {
  const PointerHidden hidden(row - 1, row + 1);
  VideoBios({.ax = pc::Word(pc::kVideoSetCursor, 0), .dx = pc::Word(row, col)});
  VideoBios({.ax = pc::Word(pc::kVideoWriteCell, cell.ch), .bx = cell.attr, .cx = LOWORD(count)});
  FillCells(ShadowRun(row, col, count), cell);
}

}  // namespace

void WriteCells(std::span<const Cell> cells, int row, int col) {
  if (IsGraphicsScreen()) return WriteCellsDirect(cells, row, col);
  const TextCursorKept kept;
  for (auto run = cells.begin(); run != cells.end();) {
    const auto next = std::find_if(run, cells.end(), [run](Cell cell) { return cell != *run; });
    BiosWriteRun(*run, next - run, row, col + (run - cells.begin()));
    run = next;
  }
}

void WriteCellRun(Cell cell, int count, int row, int col) {
  if (IsGraphicsScreen()) return WriteCellsDirect(std::vector(count, cell), row, col);
  const TextCursorKept kept;
  BiosWriteRun(cell, count, row, col);
}

void WriteCellsDirect(std::span<const Cell> cells, int row, int col) {
  const std::span<Cell> copy = ShadowRun(row, col, cells.size());
  FarMoveOverlap(copy.data(), cells.data(), copy.size_bytes());

  const PointerHidden hidden(row - 1, row + 1);
  const GraphicsCursorLifted lifted;
  const GlyphDrawer draw = DrawerForMode();
  for (const Cell cell : cells) draw(cell.ch, col++ * kCharWidth, row * CharHeight, cell.attr);
}

void ReadCells(std::span<Cell> cells, int row, int col) {
  if (IsSlowScreen()) {
    ReadShadowCells(cells, row, col);
  } else {
    std::copy_n(VideoCellAddr(row, col), cells.size(), cells.begin());
  }
}

}  // namespace orvex
