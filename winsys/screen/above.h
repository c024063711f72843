// What the screen layer needs from the layers above it, beyond the programming interface.
#pragma once

#include <orvex/rect.h>
#include <orvex/types.h>

namespace orvex {

// Gives the map of which window owns each cell the screen's size, and fills it.
void WinAllocOwnerMap();
void WinRebuildOwnerMap();

// Undoes what WinInit did to the machine. It may run twice.
void WinSysExit();

// The cells that a rectangle operation for this window may touch: its visible rectangle, which may
// be empty. The whole screen for a dialog, a combo box's list, a menu and a handle of no window.
RECT WinDrawingBounds(HWND hwnd);

// The cells that this window's shadow may fall on: those within the client rectangle of every
// ancestor. The whole screen for a menu; empty for a handle of no window.
RECT WinShadowBounds(HWND hwnd);

}  // namespace orvex
