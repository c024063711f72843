// The focus, the active window and the mouse capture.
#include <utility>

#include <orvex/message_queue.h>
#include <orvex/mouse.h>
#include <orvex/paint.h>
#include <orvex/windows.h>

#include "winsys/window/capture.h"
#include "winsys/window/tree.h"

namespace orvex {

HWND GetFocus() { return FocusWindow; }

HWND SetFocus(HWND hwnd) {
  if (hwnd == FocusWindow) return hwnd;
  const WindowRef window(hwnd);
  if (!window) return 0;

  const WindowRef previous(std::exchange(FocusWindow, 0));
  SendMessage(previous.handle(), WM_KILLFOCUS, hwnd, 0);
  if (!window) return previous.handle();

  FocusWindow = hwnd;
  if (window->IsMenu()) {
    BringWindowToTop(hwnd);
    RepaintWindow(window.handle());
  } else {
    WinActivateTopLevel(hwnd);
  }
  SendMessage(window.handle(), WM_SETFOCUS, previous.handle(), 0);
  return previous.handle();
}

void WinFocusAndRaise(HWND hwnd) {
  const WindowRef window(hwnd);
  if (hwnd != 0 && !window) return;
  if (std::exchange(FocusWindow, hwnd) == hwnd || !window) return;

  const bool wasCovered = IsCovered(*window);
  BringWindowToTop(hwnd);
  if (wasCovered) RepaintWindow(window.handle());
  WinActivateTopLevel(FocusWindow);
}

void WinActivateTopLevel(HWND hwnd) {
  WINDOW* window = WinFromHandle(hwnd);
  if (!window || window->IsMenu()) return;
  const WindowRef captioned(CaptionedAncestor(*window));
  if (!captioned || captioned.handle() == ActiveWindow) return;

  SendMessage(ActiveWindow, WM_NCACTIVATE, FALSE, 0);
  ActiveWindow = captioned.handle();
  SendMessage(ActiveWindow, WM_NCACTIVATE, TRUE, 0);
}

void SetCapture(HWND hwnd) {
  CaptureWindow = hwnd;
  PressCaptureRelease = hwnd != 0 ? PressBeingDelivered : 0;
}

void ReleaseCapture() {
  CaptureWindow = 0;
  PressCaptureRelease = 0;
}

void EndPressCapture(MSG& msg) {
  const bool release =
      msg.message == WM_LBUTTONUP || msg.message == WM_RBUTTONUP || msg.message == WM_MBUTTONUP;
  if (!release || (msg.wParam & (MK_LBUTTON | MK_RBUTTON)) != 0) return;
  const WORD pressReleased = std::exchange(PressCaptureRelease, 0);
  if (pressReleased != 0 && IsWindow(CaptureWindow)) msg.message = pressReleased;
}

}  // namespace orvex
