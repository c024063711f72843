// Keeps the mouse pointer off the screen while something writes there.
#pragma once

#include <orvex/mouse.h>

namespace orvex {

class [[nodiscard]] PointerHidden {
 public:
  PointerHidden() : hidden_(MouseHideCursor()) {}

  // Only if the pointer shows in these rows.
  PointerHidden(int top, int bottom) : hidden_(MouseHideIfInRows(top, bottom)) {}

  PointerHidden(const PointerHidden&) = delete;
  PointerHidden& operator=(const PointerHidden&) = delete;
  ~PointerHidden() {
    if (hidden_) MouseShowCursor();
  }

 private:
  bool hidden_;
};

}  // namespace orvex
