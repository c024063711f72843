#include "winsys/screen/cell_writers.h"

#include <algorithm>

#include "winsys/screen/cell_blocks.h"
#include "winsys/screen/glyph_drawers.h"
#include "winsys/screen/graphics_cursor.h"
#include "winsys/screen/pointer_hidden.h"
#include "winsys/screen/video_bios.h"

namespace orvex {
namespace {

// Empty when the buffer could not be made.
std::span<Cell> ShadowRun(int row, int col, std::size_t count) {
  const std::span<Cell> cells = ShadowCells();
  return cells.empty() ? cells : cells.subspan(row * ScreenCols + col, count);
}

}  // namespace

void WriteCells(std::span<const Cell> cells, int row, int col) {
  if (IsGraphicsScreen()) return WriteCellsDirect(cells, row, col);
  for (auto run = cells.begin(); run != cells.end();) {
    const auto next = std::find_if(run, cells.end(), [run](Cell cell) { return cell != *run; });
    WriteCellRun(*run, next - run, row, col + (run - cells.begin()));
    run = next;
  }
  SetHwCursorPos(row, col);
}

void WriteCellRun(Cell cell, int count, int row, int col) {
  if (IsGraphicsScreen()) return WriteCellsDirect(std::vector(count, cell), row, col);
  const PointerHidden hidden(row - 1, row + 1);
  SetHwCursorPos(row, col);
  VideoBios({.ax = pc::Word(pc::kVideoWriteCell, cell.ch), .bx = cell.attr, .cx = LOWORD(count)});
  FillCells(ShadowRun(row, col, count), cell);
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
