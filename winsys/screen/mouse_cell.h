// The mouse driver's state in cells.
#pragma once

#include <orvex/mouse.h>
#include <orvex/rect.h>

#include "winsys/screen/video_state.h"

namespace orvex {

// In a text mode the driver takes every cell for a square, whatever the font.
inline int MouseRowHeight() { return IsGraphicsScreen() ? CharHeight : kCharWidth; }

struct MouseReading {
  int buttons = 0;
  POINT cell;
};

inline MouseReading ReadMouse() {
  int buttons = 0;
  int x = 0;
  int y = 0;
  MouseDrvGetState(&buttons, &x, &y);
  return {buttons, {x / kCharWidth, y / MouseRowHeight()}};
}

}  // namespace orvex
