// Reading and changing a run of cells, which lies within one row of the screen.
#pragma once

#include <span>
#include <vector>

#include <orvex/cells.h>
#include <orvex/screen.h>

#include "winsys/screen/screen_batch.h"
#include "winsys/screen/video_state.h"

namespace orvex {

// The writers of a slow screen, which keep the off-screen buffer equal to it. They leave the text
// cursor where it was.
void WriteCells(std::span<const Cell> cells, int row, int col);
void WriteCellRun(Cell cell, int count, int row, int col);

// What WriteCells does in a graphics mode.
void WriteCellsDirect(std::span<const Cell> cells, int row, int col);

// What the screen shows, or will when the batch ends.
void ReadCells(std::span<Cell> cells, int row, int col);

// Hands `edit` the cells as they are and shows what it makes of them, on any kind of screen.
template <typename Edit>
void EditCells(int row, int col, int count, Edit edit) {
  if (IsSlowScreen() && !ScreenBatchActive) {
    std::vector<Cell> cells(count);
    ReadCells(cells, row, col);
    edit(std::span(cells));
    WriteCells(cells, row, col);
  } else {
    edit(std::span(VideoCellAddr(row, col), count));
    ShadowMarkRow(row);
    ShadowMarkCols(col, col + count - 1);
  }
}

}  // namespace orvex
