// Which window may write each cell of the screen. winsys/screen/above.h has the calls that make
// the map; every change in the arrangement of windows rebuilds it before anything is repainted.
#pragma once

#include <span>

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

// Whether a screen cell hits the window.
bool WinPointIn(const WINDOW& window, int row, int col);

}  // namespace orvex
