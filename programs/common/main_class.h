// The class of a white main window that is named, like its icon, after the program.
#pragma once

#include "common/procedures.h"

inline WNDCLASS MainClass(HINSTANCE instance, const char* programName) {
  return {.style = kClassStyle,
          .lpfnWndProc = WNDPROC,
          .lpszClassName = programName,
          .hInstance = instance,
          .hIcon = LoadIcon(instance, programName),
          .hCursor = ArrowCursor(),
          .hbrBackground = GetStockObject(WHITE_BRUSH)};
}
