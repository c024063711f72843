// Which window may write each cell of the screen. winsys/screen/above.h has the calls that make
// the map; every change in the arrangement of windows rebuilds it before anything is repainted.
#pragma once

#include <span>

#include <orvex/rect.h>
#include <orvex/types.h>

#include "winsys/screen/above.h"
#include "winsys/window/window_record.h"

namespace orvex {

// The owners of a screen row's cells; none for a row off the screen.
std::span<const HWND> OwnersOfRow(int row);

// The owner of a screen cell; 0 for one off the screen.
HWND CellOwner(int row, int col);

inline bool OwnsCell(const WINDOW& window, int row, int col) {
  return window.hwnd != 0 && CellOwner(row, col) == window.hwnd;
}

// The owners that the cells of a screen rectangle would have, row by row, if the covers and their
// descendants were hidden.
void WinOwnersBeneath(std::span<const WINDOW* const> covers, const RECT& rect,
                      std::span<HWND> owners);

// Whether a screen cell hits the window.
bool WinPointIn(const WINDOW& window, int row, int col);

}  // namespace orvex
