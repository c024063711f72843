// Repainting, as the window manager and the controls need it beyond <orvex/paint.h>.
#pragma once

#include "winsys/window/window_record.h"

namespace orvex {

// How many calls of RepaintChildren are under way. Only the outermost repaint walks children.
inline int RepaintDepth = 0;

// Repaints a chain of siblings with their trees, from the bottom-most up to `topmost`.
void RepaintChildren(WINDOW* topmost);

// Repaints the screen after the window has moved. A dialog shows even while its owner is hidden.
void RedrawAfterMove(WINDOW& window);

}  // namespace orvex
