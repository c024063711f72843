#include <orvex/geometry.h>
#include <orvex/message_queue.h>
#include <orvex/messages.h>
#include <orvex/paint.h>
#include <orvex/state.h>
#include <orvex/windows.h>

#include "winsys/window/window_record.h"

namespace orvex {
namespace {

// The part of the client area that a caller's rectangle names; null names it all.
RECT ClientPart(HWND hwnd, const RECT* rect) {
  RECT client;
  GetClientRect(hwnd, &client);
  return rect ? Intersection(client, *rect) : client;
}

// The smallest rectangle that holds what the hole leaves.
RECT BoundsAround(const RECT& rect, const RECT& hole) {
  const auto [left, above, inside, below, right] = SplitRectAroundHole(rect, hole);
  const RECT bounds = Union(Union(left, right), Union(above, below));
  return bounds.IsEmpty() ? EmptyRect : bounds;
}

}  // namespace

void WinSetUpdateRect(HWND hwnd, const RECT* rect) {
  WINDOW* window = WinFromHandle(hwnd);
  if (!window) return;
  window->rcUpdate = rect ? *rect : EmptyRect;
  if (rect) SysStateFlags |= kStatePaintPending;
}

void InvalidateRect(HWND hwnd, const RECT* rect, BOOL erase) {
  WINDOW* window = WinFromHandle(hwnd);
  if (!window) return;
  const RECT update = Union(window->rcUpdate, ClientPart(hwnd, rect));
  WinSetUpdateRect(hwnd, &update);
  if (erase) window->flags |= WF_ERASEPENDING;
}

void ValidateRect(HWND hwnd, const RECT* rect) {
  RECT update;
  if (!GetUpdateRect(hwnd, &update, FALSE)) return;
  if (rect) update = BoundsAround(update, ClientPart(hwnd, rect));
  WinSetUpdateRect(hwnd, rect ? &update : nullptr);
}

BOOL GetUpdateRect(HWND hwnd, RECT* rect, BOOL erase) {
  const WINDOW* window = WinFromHandle(hwnd);
  if (!window || window->rcUpdate.IsEmpty()) {
    *rect = EmptyRect;
    return FALSE;
  }
  *rect = window->rcUpdate;
  if (erase) SendMessage(hwnd, WM_ERASEBKGND, kEraseGivenRect, ToLParam(rect));
  return TRUE;
}

void UpdateWindow(HWND hwnd) {
  const WindowRef window(hwnd);
  RECT update;
  if (!GetUpdateRect(hwnd, &update, FALSE)) return;
  constexpr WPARAM kRectCount = 1;
  SendMessage(hwnd, WM_PAINT, kRectCount, ToLParam(&update));
  WinSetUpdateRect(window.handle(), nullptr);
}

}  // namespace orvex
