/*
 * Destroys a window with its menus and children, then mends the screen and the focus.
 * DestroyWindow notes the visibility and the enclosing parent before WinDestroyTree frees the
 * record; afterwards it rebuilds the owner map, repaints and looks for a new focus window, once
 * for the whole tree. WinDestroyTree works depth first, so the children it finds are destroyed
 * before their parent gets WM_DESTROY.
 */
#include <orvex/dialogs.h>
#include <orvex/menus.h>
#include <orvex/message_queue.h>
#include <orvex/paint.h>
#include <orvex/state.h>
#include <orvex/timers.h>
#include <orvex/windows.h>

#include "winsys/screen/above.h"
#include "winsys/window/lifetime.h"
#include "winsys/window/repaint.h"
#include "winsys/window/visibility.h"

namespace orvex {
namespace {

void DestroyBelongings(WINDOW& window) {
  DestroyMenu(window.hMenu);
  DestroyMenu(window.hSysMenu);
  if (window.iconState) DestroyMenu(window.iconState->menu.handle());
  for (const WindowRef& child : Children(window)) {
    if (child->parent == &window) WinDestroyTree(child.handle());
  }
}

// The parent, when repainting it is enough to cover the window's traces.
WindowRef EnclosingParent(const WINDOW& window) {
  // The union grows past the client area when the window sticks out: with a client area of 0,0 to
  // 79,24 and a window reaching column 85 the two differ, and no parent is returned.
  const bool inside =
      window.parent && Union(window.parent->rcClient, window.rcWindow) == window.parent->rcClient;
  return inside ? WindowRef(window.parent) : WindowRef();
}

bool CanInheritFocus(const WINDOW& window) {
  return !window.destroying && !window.IsDisabled() && !window.IsMenu() && IsVisible(window) &&
         !IsNonFocusControl(window.hwnd);
}

void HandFocusOn() {
  for (const WindowRef& window : AllWindows()) {
    // Tested on each turn, since a window may not keep the focus that SetFocus offered it.
    if (FocusWindow != 0) return;
    if (CanInheritFocus(*window)) SetFocus(window.handle());
  }
}

}  // namespace

BOOL WinDestroyTree(HWND hwnd) {
  const WindowRef window(hwnd);
  if (!window) return FALSE;
  // A handler that destroys the window again during its own destruction stops here.
  if (std::exchange(window->destroying, true)) return TRUE;

  if (FocusWindow == hwnd) SendMessage(std::exchange(FocusWindow, 0), WM_KILLFOCUS, 0, 0);
  if (window) KillWindowTimers(hwnd);
  DestroyBelongings(*window);

  if (!(SysStateFlags & kStateNoShowMessages)) SendMessage(window.handle(), WM_SHOWWINDOW, 0, 0);
  SendMessage(window.handle(), WM_DESTROY, 0, 0);
  SendMessage(window.handle(), WM_NCDESTROY, 0, 0);

  // Those messages may have given it new ones.
  DestroyBelongings(*window);
  WinFreeRecord(*window);
  return TRUE;
}

BOOL DestroyWindow(HWND hwnd) {
  const WINDOW* window = WinFromHandle(hwnd);
  if (!window) return FALSE;
  if (window->destroying) return TRUE;
  const bool wasVisible = IsVisible(*window);
  const WindowRef parent = EnclosingParent(*window);

  WinDestroyTree(hwnd);
  WinRebuildOwnerMap();
  if (wasVisible) RepaintUncovered(parent);
  HandFocusOn();
  return TRUE;
}

}  // namespace orvex
