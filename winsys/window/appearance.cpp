// A window's text and colours, the caret, and the shape of the mouse pointer.
#include <algorithm>
#include <cstring>
#include <limits>

#include <orvex/far_strings.h>
#include <orvex/geometry.h>
#include <orvex/message_queue.h>
#include <orvex/mouse.h>
#include <orvex/paint.h>
#include <orvex/state.h>
#include <orvex/video.h>
#include <orvex/windows.h>

#include "winsys/window/window_record.h"

namespace orvex {
namespace {

// The shape last asked for, 0 being the plain pointer. It is recorded even while another mouse
// driver keeps SetCursor from showing it.
HCURSOR CurrentCursor = 0;

void ShowPointerAs(HCURSOR cell) {
  if (cell != 0) {
    MouseSetCursorChar(cell);
  } else {
    MouseSetPlainCursor();
  }
}

}  // namespace

int SetWindowText(HWND hwnd, const char* text) {
  return SendMessage(hwnd, WM_SETTEXT, 0, ToLParam(text ? text : ""));
}

int GetWindowText(HWND hwnd, char* buffer, int max) {
  // The clamp keeps a negative max from wrapping into a large size; it becomes 0.
  const WPARAM room = std::clamp<int>(max, 0, std::numeric_limits<WPARAM>::max());
  return SendMessage(hwnd, WM_GETTEXT, room, ToLParam(buffer));
}

int GetWindowTextLength(HWND hwnd) { return SendMessage(hwnd, WM_GETTEXTLENGTH, 0, 0); }

// Treats only the first ampersand: in "&File" it becomes the hot key marker, "A&&B" shrinks to
// "A&B", and one at the very end stays.
void AmpersandToTilde(char* text) {
  char* ampersand = text ? std::strchr(text, '&') : nullptr;
  if (!ampersand || ampersand[1] == '\0') return;
  if (ampersand[1] == '&') {
    StrDeleteChars(ampersand, 1);
  } else {
    *ampersand = kHotKeyMarker;
  }
}

Attr GetWindowAttr(HWND hwnd) {
  const WINDOW* window = WinFromHandle(hwnd);
  return window ? window->attr : 0;
}

// Returns the former attribute, or 0 when there is no such window. A window that is not visible
// takes the new attribute without being repainted.
Attr SetWindowAttr(HWND hwnd, Attr attr, BOOL repaint) {
  WINDOW* window = WinFromHandle(hwnd);
  if (!window) return 0;
  const Attr old = std::exchange(window->attr, attr);
  if (repaint && IsWindowVisible(hwnd)) RepaintWindow(hwnd);
  return old;
}

BOOL SetCaretPos(HWND hwnd, int row, int col) {
  WINDOW* window = WinFromHandle(hwnd);
  if (!window || window->Has(WS_HIDDEN)) return FALSE;
  // Row and column count from the client area. For a cell that cannot be seen the hardware cursor
  // is hidden, but the position is still stored in the window below.
  if (WinCellVisible(hwnd, row, col)) {
    SetHwCursorPos(window->rcClient.top + row, window->rcClient.left + col);
  } else {
    HideHwCursor();
  }
  window->caretRow = row;
  window->caretCol = col;
  return TRUE;
}

HCURSOR SetCursor(HCURSOR cell) {
  if (cell != CurrentCursor && !(SysStateFlags & kStateOtherMouseDriver)) ShowPointerAs(cell);
  return std::exchange(CurrentCursor, cell);
}

}  // namespace orvex
