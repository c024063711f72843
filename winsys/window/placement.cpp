#include "winsys/window/placement.h"

#include <algorithm>

#include <orvex/geometry.h>
#include <orvex/message_queue.h>
#include <orvex/messages.h>
#include <orvex/paint.h>
#include <orvex/windows.h>

#include "winsys/window/above.h"
#include "winsys/window/class_record.h"
#include "winsys/window/owner_map.h"
#include "winsys/window/repaint.h"
#include "winsys/window/visibility.h"
#include "winsys/window/window_frame.h"

namespace orvex {
namespace {

void PlaceBar(const WindowRef& bar, const RECT& rect) {
  WinSetSize(bar.handle(), rect.Height(), rect.Width());
  WinSetPosition(bar.handle(), rect.top, rect.left);
}

// The vertical bar also runs along the menu row.
void LayOutFrameBars(const WINDOW& window) {
  const FrameBars bars = FrameBarsOf(window);
  const RECT& frame = window.rcWindow;
  const RECT& client = window.rcClient;
  if (bars.horizontal) {
    PlaceBar(bars.horizontal, RectOfSize(client.left, frame.bottom, client.Width(), 1));
  }
  if (bars.vertical) {
    const int top = frame.top + (window.Has(WS_BORDER) ? 1 : 0);
    const int height = client.Height() + (window.hMenu != 0 ? 1 : 0);
    PlaceBar(bars.vertical, RectOfSize(frame.right, top, 1, height));
  }
}

void LayOutMenuBar(const WINDOW& window) {
  if (window.hwnd != 0 && window.hMenu != 0) MenuLayout(window.hwnd, window.hMenu);
}

// A cell of the parent's client area in screen cells; without a parent it is one already.
POINT FromParentCells(HWND parent, POINT point) {
  if (IsWindow(parent)) ClientToScreen(parent, &point);
  return point;
}

void SetShown(WINDOW& window, BOOL show) {
  WinShowTree(window, show);
  WinRebuildOwnerMap();
}

}  // namespace

RECT WithinScreen(const RECT& rect, const RECT& screen) {
  const int left = std::max<int>(std::min<int>(rect.left, screen.right + 1 - rect.Width()), 0);
  const int top = std::max<int>(std::min<int>(rect.top, screen.bottom + 1 - rect.Height()), 0);
  return rect.Moved(left - rect.left, top - rect.top);
}

void PlaceWindow(const WINDOW& window, const RECT& rect) {
  WinSetPosition(window.hwnd, rect.top, rect.left);
  WinSetSize(window.hwnd, rect.Height(), rect.Width());
}

LRESULT SendSizeMessage(const WINDOW& window, bool maximizing) {
  WORD kind = window.Has(WS_MINIMIZE) ? kSizeMinimized : kSizeNormal;
  if (maximizing || window.Has(WS_MAXIMIZE)) kind = kSizeMaximized;
  return SendMessage(window.hwnd, WM_SIZE, kind,
                     MAKELONG(window.rcClient.Width(), window.rcClient.Height()));
}

BOOL WinMoveTree(HWND hwnd, int row, int col) {
  const WindowRef window(hwnd);
  if (!window) return FALSE;
  const int dx = col - window->rcWindow.left;
  const int dy = row - window->rcWindow.top;
  WinSetRect(hwnd, window->rcWindow.Moved(dx, dy));
  SendMessage(window.handle(), WM_MOVE, 0, MAKELONG(col, row));

  for (const WindowRef& child : Children(*window)) {
    WinMoveTree(child.handle(), child->rcWindow.top + dy, child->rcWindow.left + dx);
  }
  LayOutMenuBar(*window);
  if (window) WinMoveTree(window->hSysMenu, window->rcWindow.top + 1, window->rcWindow.left);
  return TRUE;
}

BOOL WinSetPosition(HWND hwnd, int row, int col) {
  if (!WinMoveTree(hwnd, row, col)) return FALSE;
  WinRebuildOwnerMap();
  return TRUE;
}

LRESULT WinResize(HWND hwnd, int height, int width) {
  const WindowRef window(hwnd);
  if (!window) return 0;
  WinSetRect(hwnd, RectOfSize(window->rcWindow.left, window->rcWindow.top, width, height));
  const LRESULT reply = SendSizeMessage(*window);
  if (window->classId == kClassScrollBar || window->IsMenu()) return reply;

  LayOutFrameBars(*window);
  if (window) WinSetSize(window->hMenu, 1, window->rcClient.Width());
  LayOutMenuBar(*window);
  return reply;
}

LRESULT WinSetSize(HWND hwnd, int height, int width) {
  if (!IsWindow(hwnd)) return 0;
  const LRESULT reply = WinResize(hwnd, height, width);
  WinRebuildOwnerMap();
  return reply;
}

void MoveWindow(HWND hwnd, int x, int y, int width, int height, BOOL repaint) {
  const WindowRef window(hwnd);
  if (!window) return;
  const POINT corner = FromParentCells(window->Has(WS_CHILD) ? GetParent(hwnd) : 0, {x, y});
  PlaceWindow(*window, RectOfSize(corner.x, corner.y, width, height));
  if (repaint) RedrawAfterMove(*window);
}

void SetWindowPos(HWND hwnd, HWND insertAfter, int x, int y, int width, int height, WORD flags) {
  const WindowRef window(hwnd);
  if (!window) return;
  const bool raise = !(flags & SWP_NOZORDER) && insertAfter == 0;
  const bool move = !(flags & SWP_NOMOVE);
  const bool size = !(flags & SWP_NOSIZE);
  const bool hide = flags & SWP_HIDEWINDOW;
  const bool show = flags & SWP_SHOWWINDOW;

  if (raise) BringWindowToTop(hwnd);
  const WindowRef parent(GetParent(window.handle()));
  if (move) {
    const POINT corner = FromParentCells(parent.handle(), {x, y});
    WinSetPosition(window.handle(), corner.y, corner.x);
  }
  if (size) WinSetSize(window.handle(), height, width);
  if (hide) SetShown(*window, FALSE);
  if (show) SetShown(*window, TRUE);

  const bool uncovered = move || size || hide;
  if ((uncovered || raise || show) && !(flags & SWP_NOREDRAW)) {
    if (uncovered) {
      RepaintUncovered(parent);
    } else if (parent) {
      RepaintWindow(window.handle());
    } else {
      RedrawScreen();
    }
  }
  if (flags & SWP_DRAWFRAME) PaintFrameNow(window.handle());
}

}  // namespace orvex
