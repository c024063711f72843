// The inner side of maximising and minimising.
#pragma once

#include <orvex/rect.h>

#include "winsys/window/window_record.h"

namespace orvex {

// One window is maximised, which keeps every other from it. Its destruction clears this too.
inline bool ZoomActive = false;

// As a slot number: that of the child which was minimised last.
inline constexpr int kNewestIconSlot = -1;

// The top-left screen cell of an icon slot. Slots fill the parent's client area in columns, upwards
// from its bottom-right corner.
POINT IconSlotPos(int slot, const WINDOW& parent);

// After the screen changed size: the maximised window, if there is one, fills what it would fill if
// it were maximised now, and the screen is redrawn.
void RefitMaximized();

// After the screen changed size: every other top-level window, and the place a maximised one goes
// back to, is moved as far as it needs to lie on the screen, keeping its size, so that none is out
// of reach. Redraws the screen when one moved.
void KeepWindowsOnScreen();

// Gives the caret and the active frame back to a focus window that was sent WM_KILLFOCUS for the
// length of a change.
void ResumeFocus(const WindowRef& focus);

}  // namespace orvex
