#include <orvex/geometry.h>
#include <orvex/message_queue.h>
#include <orvex/messages.h>
#include <orvex/state.h>

#include "winsys/window/class_record.h"
#include "winsys/window/window_record.h"

namespace orvex {
namespace {

// Frame bars lie on the border where there is one, and take a row or a column where there is none.
RECT InsideFrame(const WINDOW& window, RECT rect) {
  if (window.Has(WS_BORDER)) {
    const bool oneRowField = RootClass(window) == kClassEdit && rect.top >= rect.bottom;
    return rect.Inflated(-1, oneRowField ? 0 : -1);
  }
  if (window.classId != kClassScrollBar) {
    if (window.Has(WS_VSCROLL)) --rect.right;
    if (window.Has(WS_HSCROLL)) --rect.bottom;
  }
  return rect;
}

POINT ClientOrigin(HWND hwnd) { return WinGetClientScreenRect(hwnd).TopLeft(); }

}  // namespace

void GetWindowRect(HWND hwnd, RECT* rect) {
  const WINDOW* window = WinFromHandle(hwnd);
  *rect = window ? window->rcWindow : EmptyRect;
}

RECT WinGetClientScreenRect(HWND hwnd) {
  const WINDOW* window = WinFromHandle(hwnd);
  return window ? window->rcClient : EmptyRect;
}

void GetClientRect(HWND hwnd, RECT* rect) {
  *rect = WinGetClientScreenRect(hwnd);
  ScreenRectToClient(hwnd, rect);
}

void ClientToScreen(HWND hwnd, POINT* point) {
  const POINT origin = ClientOrigin(hwnd);
  *point = {point->x + origin.x, point->y + origin.y};
}

void ScreenToClient(HWND hwnd, POINT* point) {
  const POINT origin = ClientOrigin(hwnd);
  *point = {point->x - origin.x, point->y - origin.y};
}

void ClientRectToScreen(HWND hwnd, RECT* rect) {
  const POINT origin = ClientOrigin(hwnd);
  OffsetRect(rect, origin.x, origin.y);
}

void ScreenRectToClient(HWND hwnd, RECT* rect) {
  const POINT origin = ClientOrigin(hwnd);
  OffsetRect(rect, -origin.x, -origin.y);
}

void AdjustWindowRect(RECT* rect, DWORD style, BOOL hasMenu) {
  if (style & WS_BORDER) --rect->left;
  if (style & (WS_BORDER | WS_VSCROLL)) ++rect->right;
  if (style & (WS_BORDER | WS_HSCROLL)) ++rect->bottom;
  if (style & WS_OVERLAPPEDWINDOW) --rect->top;
  if (hasMenu) --rect->top;
}

void WinDefNcCalcSize(HWND hwnd, RECT* rect) {
  const WINDOW* window = WinFromHandle(hwnd);
  if (!window) return;
  *rect = InsideFrame(*window, *rect);
  if (window->hMenu != 0) ++rect->top;
}

BOOL WinRecalcClientRect(HWND hwnd) {
  const WindowRef window(hwnd);
  if (!window) return FALSE;
  RECT client = window->rcWindow;
  if (CompatFlags & kCompatNcCalcSize) {
    SendMessage(hwnd, WM_NCCALCSIZE, 0, ToLParam(&client));
  } else {
    WinDefNcCalcSize(hwnd, &client);
  }
  window->rcClient = client;
  return TRUE;
}

BOOL WinSetRect(HWND hwnd, RECT rect) {
  WINDOW* window = WinFromHandle(hwnd);
  if (!window) return FALSE;
  window->rcWindow = rect;
  return WinRecalcClientRect(hwnd);
}

}  // namespace orvex
