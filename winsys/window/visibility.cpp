#include "winsys/window/visibility.h"

#include <orvex/geometry.h>
#include <orvex/video.h>

#include "winsys/screen/above.h"
#include "winsys/window/class_record.h"
#include "winsys/window/draw_scopes.h"

namespace orvex {
namespace {

// A popup menu may reach beyond the windows that it hangs from.
bool EscapesAncestors(const WINDOW& window) {
  return window.IsMenu() && window.parent &&
         (HasSysMenuStyle(*window.parent) || window.parent->IsMenu());
}

// Cuts to the client areas of `first` and of all above it.
RECT ClipToClientAreas(const WINDOW* first, RECT rect) {
  for (const WINDOW* ancestor = first; ancestor; ancestor = ancestor->parent) {
    rect = Intersection(rect, ancestor->rcClient);
  }
  return rect;
}

// For VisibleRect: the client area, or the whole window while its frame is being drawn.
constexpr bool kClientArea = false;

RECT VisibleRect(const WINDOW& window, bool wholeWindow) {
  if (!IsVisible(window)) return EmptyRect;
  const bool withFrame = wholeWindow || FrameDrawDepth != 0;
  return ClipToAncestors(window, withFrame ? window.rcWindow : window.rcClient);
}

}  // namespace

bool IsVisible(const WINDOW& window) {
  for (const WINDOW* link = &window; link; link = link->parent) {
    if (link->Has(WS_HIDDEN)) return false;
  }
  return window.hwnd != 0;
}

RECT ClipToAncestors(const WINDOW& window, const RECT& rect) {
  const RECT onScreen = Intersection(rect, ScreenRect());
  const WINDOW* parent = window.parent;
  if (!parent || EscapesAncestors(window)) return onScreen;
  const bool onFrame = window.IsMenu() || IsFrameBar(window);
  const RECT& room = onFrame ? parent->rcWindow : parent->rcClient;
  return ClipToClientAreas(parent->parent, Intersection(onScreen, room));
}

WINDOW* WinGetComboAncestor(WINDOW* window) {
  while (window && window->classId != kClassComboBox) window = window->parent;
  return window;
}

BOOL IsWindowVisible(HWND hwnd) {
  const WINDOW* window = WinFromHandle(hwnd);
  return window && IsVisible(*window);
}

BOOL WinGetVisibleRect(HWND hwnd, BOOL wholeWindow, RECT* out) {
  const WINDOW* window = WinFromHandle(hwnd);
  if (!window) return FALSE;
  *out = VisibleRect(*window, wholeWindow);
  return !out->IsEmpty();
}

RECT WinDrawingBounds(HWND hwnd) {
  const WINDOW* window = WinFromHandle(hwnd);
  if (!window || (window->flags & (WF_DIALOG | WF_COMBOLIST | WF_MENU))) return ScreenRect();
  return VisibleRect(*window, kClientArea);
}

RECT WinShadowBounds(HWND hwnd) {
  const WINDOW* window = WinFromHandle(hwnd);
  if (!window) return EmptyRect;
  return window->IsMenu() ? ScreenRect() : ClipToClientAreas(window->parent, ScreenRect());
}

}  // namespace orvex
