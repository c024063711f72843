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

// Gives the caret and the active frame back to a focus window that was sent WM_KILLFOCUS for the
// length of a change.
void ResumeFocus(const WindowRef& focus);

}  // namespace orvex
