// Moving and sizing, for those who hold the record.
#pragma once

#include <orvex/rect.h>

#include "winsys/window/window_record.h"

namespace orvex {

// Moves the window and then sizes it to a screen rectangle, without repainting.
void PlaceWindow(const WINDOW& window, const RECT& rect);

// The same size, moved up and left as far as it needs to lie on the screen; one larger than the
// screen keeps its top-left corner, and with it the system menu, on the screen.
RECT WithinScreen(const RECT& rect, const RECT& screen);

// Tells the window its client size, and answers its reply. `maximizing` says that it is about to be
// maximised.
LRESULT SendSizeMessage(const WINDOW& window, bool maximizing = false);

}  // namespace orvex
