// The main window of Ombra1 and Ombra3, which adds nothing to the skeleton.
#include "common/ombra.h"

LRESULT WNDPROC(HWND hwnd, WORD message, WPARAM wParam, LPARAM lParam) {
  return OmbraWndProc(hwnd, message, wParam, lParam);
}
