// The cells under a window that lies over others for a while: a modal dialog, an open popup. They
// are put back when it goes, unless a window under it has changed them meanwhile, for it cannot
// write there while it is covered.
#pragma once

#include <span>

#include <orvex/cells.h>
#include <orvex/rect.h>

#include "winsys/screen/owned.h"
#include "winsys/screen/saved_screen.h"
#include "winsys/window/window_record.h"

namespace orvex {

class CoveredScreen {
 public:
  CoveredScreen() = default;
  CoveredScreen(CoveredScreen&& other) noexcept;
  CoveredScreen& operator=(CoveredScreen&& other) noexcept;
  ~CoveredScreen();

  // Saves the cells of a rectangle that `cover` and its descendants are about to lie on. Holds
  // nothing when the rectangle is off the screen or memory runs out.
  static CoveredScreen Take(const WINDOW& cover, const RECT& rect);

  explicit operator bool() const { return static_cast<bool>(cells_); }

  // Puts the cells back and answers true, unless none are held or they are out of date.
  [[nodiscard]] bool Restore() const;

 private:
  friend class CoverWatch;

  void Unlink();

  // Whether the cells are still those that the windows under the cover would show.
  [[nodiscard]] bool IsCurrent() const;

  SavedScreen cells_;
  WindowRef cover_;
  Buffer<Cell> now_;      // the cells as the windows under the cover have written them since
  Buffer<HWND> beneath_;  // the window under the cover that owns each of them
  Buffer<HWND> scratch_;  // room to find out whether that is still so at the end
  bool changed_ = false;  // in a way that now_ cannot tell
  bool linked_ = false;   // among those that the writers report to
  CoveredScreen* older_ = nullptr;  // the newest first
  CoveredScreen* newer_ = nullptr;
};

// Whether any holds cells; while none does, the writers need not report.
bool AnyScreenCovered();

// Reports what a window wrote, or would have written where it is covered, from a cell of a screen
// row on. A kMaskChar leaves its cell as it was.
void NoteWrite(const WINDOW& writer, int row, int col, std::span<const Cell> cells);

// Reports a rectangle of screen cells that a window gave another attribute.
void NoteRecolor(const WINDOW& writer, const RECT& rect, Attr attr);

// Reports a rectangle of screen cells that a window changed in a way that cannot be compared.
void NoteChange(const WINDOW& writer, const RECT& rect);

}  // namespace orvex
