// A screen that follows the size of the user's display.
#pragma once

namespace orvex {

// When the display has taken another size, gives the screen that size and rebuilds it as a change
// of mode does (ReinitScreen), but fits the windows to it (WinFitToScreen) before the one redraw.
// The size then counts as the one found at start, which VideoRestore keeps. Answers whether it did.
bool FitScreenToMonitor();

}  // namespace orvex
