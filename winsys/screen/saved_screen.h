// Blocks of cells taken from the screen and put on it.
#pragma once

#include <span>

#include <orvex/cells.h>
#include <orvex/rect.h>
#include <orvex/screen.h>
#include <orvex/video.h>

#include "winsys/screen/owned.h"

namespace orvex {

// What lay under a popup. It is put back only on request, and as often as asked.
class SavedScreen {
 public:
  // Holds nothing when the rectangle is off the screen or memory runs out.
  static SavedScreen Take(const RECT& rect) {
    SavedScreen saved;
    saved.rect_ = Intersection(rect, ScreenRect());  // the screen may grow meanwhile
    saved.block_.reset(VidSaveRect(0, &rect));
    return saved;
  }

  explicit operator bool() const { return block_ != nullptr; }

  void Restore() const {
    if (block_) VidRestoreRect(0, &rect_, block_.get());
  }

 private:
  RECT rect_;
  Owned<SAVEBLOCK> block_;
};

// Draws a picture that has a cell for every cell of the rectangle, row by row; what lies off the
// screen is cut away. No hook is asked. False when nothing is left, or the cells are too few.
bool VidDrawCells(const RECT& rect, std::span<const Cell> cells);

}  // namespace orvex
