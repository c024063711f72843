// Static controls: labels, frames, boxes and icons, none of which takes input.
#pragma once

#include <orvex/types.h>

namespace orvex {

// Paints the control as its kind looks: a frame or a box draws its outline as well, a box erased
// first. Answers 1, 0 when the control cannot be seen, or -1 for no window.
int StaticPaint(HWND hwnd);

}  // namespace orvex
