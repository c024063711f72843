/*
 * Redirects drawing into a buffer in memory and later copies the touched cells to the screen in
 * one go. BeginScreenBatch points OutputSegment at the buffer, writers mark the rows and columns
 * they change, and EndScreenBatch restores the output and shows what was marked. All of it shares
 * the one shadow object, whose buffer must match the current screen size and is made again when it
 * does not.
 */
#include "winsys/screen/screen_batch.h"

#include <algorithm>
#include <cstddef>
#include <limits>

#include <orvex/colors.h>

#include "winsys/screen/cell_blocks.h"
#include "winsys/screen/cell_writers.h"
#include "winsys/screen/graphics_cursor.h"
#include "winsys/screen/owned.h"
#include "winsys/screen/pointer_hidden.h"
#include "winsys/screen/scoped_value.h"
#include "winsys/screen/string_writer.h"

namespace orvex {
namespace {

struct ColumnRange {
  // With first above last the range is empty, and the first mark replaces both through min and
  // max.
  int first = std::numeric_limits<int>::max();
  int last = 0;
};

struct SHADOWSCREEN {
  Buffer<Cell> cells;
  Buffer<bool> dirtyRows;
  ColumnRange dirtyCols;
  std::span<Cell> savedOutput;  // during a batch

  Attr blankAttr = kPlainAttr;  // what a slow screen was last cleared to
  bool clearedOnce = false;
  bool allocating = false;
  bool refused = false;  // there was no memory for the buffer
} shadow;

bool FitsScreen() {
  // Both sizes count, since a mode can keep the rows and change the columns. A buffer that could
  // not be had fails here too.
  return std::ssize(shadow.dirtyRows) == ScreenRows &&
         std::ssize(shadow.cells) == ScreenRows * ScreenCols;
}

void ShowDirtyCells(int row) {
  const auto [first, last] = shadow.dirtyCols;
  // One column range serves all rows, so cells nobody wrote may be copied as well. That works
  // because the buffer starts the batch with what the screen shows.
  const auto cells = shadow.cells.span().subspan(row * ScreenCols + first, last - first + 1);
  if (IsSlowScreen()) {
    WriteCells(cells, row, first);
  } else {
    std::ranges::copy(cells, VideoCellAddr(row, first));
  }
}

}  // namespace

// Windows that are asked for memory meanwhile may draw, and have to do without the buffer.
void ShadowAlloc() {
  if (shadow.allocating) return;
  const ScopedValue allocating(shadow.allocating, true);
  // Must come before the buffer is released: during a batch OutputSegment points into it, and its
  // marked cells are still to be shown.
  EndScreenBatch();
  shadow.cells = {};
  shadow.dirtyRows = {};
  shadow.dirtyRows = Buffer<bool>::OfSize(ScreenRows);
  shadow.cells = Buffer<Cell>::OfSize(ScreenRows * ScreenCols);
  shadow.refused = !FitsScreen();
  shadow.dirtyCols = {};
  FillCells(shadow.cells.span(), {' ', shadow.blankAttr});
}

std::span<Cell> ShadowCells() {
  if (!FitsScreen() && !shadow.refused) ShadowAlloc();
  return FitsScreen() ? shadow.cells.span() : std::span<Cell>();
}

int ReadShadowCells(std::span<Cell> cells, int row, int col) {
  const std::span<Cell> all = ShadowCells();
  // A negative position turns into a huge unsigned one and fails the test below. On 80 by 25, row
  // 24 and column 70 start at 1990, so at most 10 cells are left to read.
  const std::size_t start = row * ScreenCols + col;
  if (start >= all.size()) return 0;
  const std::size_t count = std::min(cells.size(), all.size() - start);
  std::copy_n(&all[start], count, cells.begin());
  return count;
}

void ShadowClear(Attr attr) {
  if (!ScreenBatchActive) return;
  ShadowMarkAllDirty();
  FillCells(OutputSegment, {FillChar, attr});
}

void ShadowFollowClear(Attr attr) {
  shadow.blankAttr = attr;
  shadow.clearedOnce = true;
  FillCells(shadow.cells.span(), {' ', attr});
}

void ShadowMarkRow(int row) {
  if (row >= 0 && row < std::ssize(shadow.dirtyRows)) shadow.dirtyRows[row] = true;
}

void ShadowMarkCols(int first, int last) {
  if (!ScreenBatchActive) return;
  // The range only grows, within the screen: on 80 columns, marks 10 to 20 and 60 to 200 give 10
  // to 79.
  shadow.dirtyCols.first = std::min(shadow.dirtyCols.first, std::max(first, 0));
  shadow.dirtyCols.last = std::max(shadow.dirtyCols.last, std::min(last, ScreenCols - 1));
}

void ShadowMarkAllDirty() {
  std::ranges::fill(shadow.dirtyRows, true);
  ShadowMarkCols(0, ScreenCols - 1);
}

BOOL BeginScreenBatch() {
  // What a slow screen shows before anybody has cleared it is unknown, so it starts as the desktop.
  if (IsSlowScreen() && !shadow.clearedOnce) ClearScreen(GetSysAttr(0, COLOR_DESKTOP));
  if (shadow.refused) ShadowAlloc();
  const std::span<Cell> buffer = ShadowCells();
  if (buffer.empty()) return FALSE;

  // The pointer and the graphics cursor leave the screen before it is copied, or their image would
  // end up in the buffer.
  const PointerHidden hidden;
  GraphicsCursorErase();
  // A second call during a batch must not save the buffer itself as the output to return to.
  if (!ScreenBatchActive) shadow.savedOutput = OutputSegment;
  ScreenBatchActive = true;
  OutputSegment = buffer;
  if (!IsSlowScreen()) std::ranges::copy(PageSegment, buffer.begin());
  return TRUE;
}

void EndScreenBatch() {
  if (!ScreenBatchActive) return;
  const PointerHidden hidden;
  // Restored before the copying, so that output no longer goes to the buffer.
  OutputSegment = shadow.savedOutput;
  if (shadow.dirtyCols.first <= shadow.dirtyCols.last) {
    for (int row = 0; row < ScreenRows; ++row) {
      if (shadow.dirtyRows[row]) ShowDirtyCells(row);
    }
  }
  std::ranges::fill(shadow.dirtyRows, false);
  shadow.dirtyCols = {};
  ScreenBatchActive = false;
  GraphicsCursorDraw();
}

}  // namespace orvex
