// The off-screen buffer, which takes the drawing of a batch and mirrors a slow screen.
#pragma once

#include <span>

#include <orvex/cells.h>
#include <orvex/screen.h>

namespace orvex {

// A batch for the length of a scope, unless one is active already. It may be ended early.
class [[nodiscard]] ScreenBatch {
 public:
  explicit ScreenBatch(bool wanted = true)
      : began_(wanted && !ScreenBatchActive && BeginScreenBatch()) {}
  ScreenBatch(const ScreenBatch&) = delete;
  ScreenBatch& operator=(const ScreenBatch&) = delete;
  ~ScreenBatch() {
    if (began_) EndScreenBatch();
  }

 private:
  bool began_;
};

// Replaces the buffer with a blank one of the screen's size.
void ShadowAlloc();

// During a batch, fills the whole screen with FillChar.
void ShadowClear(Attr attr);

// Keeps the buffer equal to a slow screen that the BIOS has cleared. It allocates nothing.
void ShadowFollowClear(Attr attr);

// Whoever writes to OutputSegment marks the rows and the columns, for the end of the batch to copy.
void ShadowMarkRow(int row);
void ShadowMarkCols(int first, int last);
void ShadowMarkAllDirty();

// The buffer's cells, made on first use. None when memory ran out: then only the next batch asks
// again, so that writing a cell sends no message.
std::span<Cell> ShadowCells();

// Fills `cells` from the buffer, going on into the next rows. Answers how many it had.
int ReadShadowCells(std::span<Cell> cells, int row, int col);

}  // namespace orvex
