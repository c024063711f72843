// What lies on and around a window's frame.
#pragma once

#include <orvex/rect.h>

#include "winsys/window/window_record.h"

namespace orvex {

struct FrameBars {
  WindowRef horizontal;
  WindowRef vertical;
};

FrameBars FrameBarsOf(const WINDOW& window);

// Whether the window has the focus, is the active one, or is drawn as if it were.
bool LooksActive(const WINDOW& window);

// The window's rectangle, widened by its shadow if it has one.
RECT RectWithShadow(const WINDOW& window);

}  // namespace orvex
