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
    saved.readable_ = RectHooks.save == nullptr;
    saved.block_.reset(VidSaveRect(0, &rect));
    return saved;
  }

  explicit operator bool() const { return block_ != nullptr; }

  // The screen cells that were saved.
  [[nodiscard]] const RECT& rect() const { return rect_; }

  // The cell saved from a screen cell of rect(), or null where a hook keeps the block in a form of
  // its own.
  [[nodiscard]] const Cell* At(int row, int col) const {
    if (!block_ || !readable_) return nullptr;
    const auto* cells = reinterpret_cast<const Cell*>(block_.get() + 1);
    return cells + (row - rect_.top) * rect_.Width() + (col - rect_.left);
  }

  void Restore() const {
    if (block_) VidRestoreRect(0, &rect_, block_.get());
  }

 private:
  RECT rect_;
  bool readable_ = false;
  Owned<SAVEBLOCK> block_;
};

// Draws a picture that has a cell for every cell of the rectangle, row by row; what lies off the
// screen is cut away. No hook is asked. False when nothing is left, or the cells are too few.
bool VidDrawCells(const RECT& rect, std::span<const Cell> cells);

}  // namespace orvex
