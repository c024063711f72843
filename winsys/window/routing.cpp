#include "winsys/window/routing.h"

#include <orvex/dialogs.h>
#include <orvex/message_queue.h>
#include <orvex/windows.h>

#include "winsys/window/capture.h"
#include "winsys/window/class_record.h"
#include "winsys/window/message_forms.h"
#include "winsys/window/visibility.h"

namespace orvex {
namespace {

bool IsMenuBarAt(const WINDOW& window, POINT point) {
  const WINDOW* bar = WinFromHandle(window.hMenu);
  return bar && bar->rcWindow.Contains(point) && !bar->Has(WS_HIDDEN) && !bar->IsDisabled();
}

bool LetsMouseThrough(const WINDOW& window, POINT point) {
  return IsNonFocusControl(window.hwnd) &&
         SendMessage(window.hwnd, WM_NCHITTEST, 0, ToLParam(point)) == HTTRANSPARENT;
}

bool IsWithinAncestors(const WINDOW& window, POINT point) {
  for (const WINDOW* ancestor = window.parent; ancestor && ancestor->hwnd != DesktopWindow;
       ancestor = ancestor->parent) {
    if (!ancestor->rcClient.Contains(point)) return false;
  }
  return true;
}

bool TakesMouse(const WINDOW& window, POINT point) {
  if (!window.rcWindow.Contains(point)) return false;
  const int root = RootClass(window);
  if (window.IsMenu() || (root == kClassScrollBar && !window.Has(SBS_CTL))) return true;
  if (LetsMouseThrough(window, point) || window.hwnd == 0) return false;
  if (IsFrameOnly(window) && window.rcWindow.HasOnOutline(point)) return true;

  // All but a combo box's arrow belongs to its children.
  if (root == kClassComboBox) return point == POINT(window.rcWindow.right, window.rcWindow.top);
  return IsWithinAncestors(window, point);
}

}  // namespace

HWND KeyTarget() { return FocusWindow != 0 ? FocusWindow : DesktopWindow; }

HWND WinFromMousePoint(POINT point) {
  if (IsWindow(CaptureWindow)) return CaptureWindow;
  for (const WindowRef& window : AllWindows()) {
    if (!window || window->IsDisabled() || !IsVisible(*window)) continue;
    if (IsMenuBarAt(*window, point)) return window->hMenu;
    if (TakesMouse(*window, point)) return window.handle();
  }
  return DesktopWindow;
}

void RouteMessage(MSG& msg) {
  EndPressCapture(msg);
  if (IsKeyMessage(msg.message) || msg.message == WM_HELP) {
    ApplyKeyForms(msg);
    msg.hwnd = KeyTarget();
  } else if (IsRoutedMouseMessage(msg.message)) {
    msg.hwnd = WinFromMousePoint(ToPoint(msg.lParam));
    if (msg.hwnd != 0) ApplyMouseForms(msg);
  }
}

}  // namespace orvex
