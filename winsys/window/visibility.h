// Showing and hiding window trees, and how much of a window can be seen.
#pragma once

#include <orvex/rect.h>

#include "winsys/window/window_record.h"

namespace orvex {

// Shows the window, or for 0 hides it, and tells its tree with `show` as the wParam of
// WM_SHOWWINDOW. A child that was hidden by itself stays so. Nothing is painted, and the owner map
// is left to the caller.
void WinShowTree(WINDOW& window, int show);

// Whether neither the window nor an ancestor is hidden.
bool IsVisible(const WINDOW& window);

// The cells of a screen rectangle that the screen's edges and the window's ancestors leave to it.
RECT ClipToAncestors(const WINDOW& window, const RECT& rect);

// The nearest combo box among the window and its ancestors, or null.
WINDOW* WinGetComboAncestor(WINDOW* window);

}  // namespace orvex
