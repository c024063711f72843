// What the screen layer needs from the layers above it, beyond the programming interface.
#pragma once

#include <orvex/rect.h>
#include <orvex/types.h>

namespace orvex {

// Gives the map of which window owns each cell the screen's size, and fills it.
void WinAllocOwnerMap();
void WinRebuildOwnerMap();

// After the screen took the size of the display, before it is redrawn: the maximised window, if
// there is one, fills what it would fill if it were maximised now, and every other top-level
// window, and the place a maximised one goes back to, is moved as far as it needs to lie on the
// screen, keeping its size, so that none is out of reach. Paints nothing.
void WinFitToScreen();

// Undoes what WinInit did to the machine. It may run twice.
void WinSysExit();

// The cells that a rectangle operation for this window may touch: its visible rectangle, which may
// be empty. The whole screen for a dialog, a combo box's list, a menu and a handle of no window.
RECT WinDrawingBounds(HWND hwnd);

// The cells that this window's shadow may fall on: those within the client rectangle of every
// ancestor. The whole screen for a menu; empty for a handle of no window.
RECT WinShadowBounds(HWND hwnd);

}  // namespace orvex
