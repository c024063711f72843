#include <orvex/message_queue.h>
#include <orvex/state.h>
#include <orvex/windows.h>

#include "winsys/screen/scoped_value.h"
#include "winsys/window/window_record.h"

namespace orvex {
namespace {

// Whether WinSetEnabled tells the window with WM_ENABLE.
constexpr bool kNotify = true;
constexpr bool kQuietly = false;

// Modal dialogs count, so that they nest and leave alone what the program itself has disabled.
void WinSetEnabled(WINDOW& window, BOOL enable, bool notify) {
  if (!(SysStateFlags & kStateCountingDisables)) {
    SetBits(window.style, WS_DISABLED, !enable);
    if (notify) SendMessage(window.hwnd, WM_ENABLE, enable, 0);
  } else if (!enable) {
    ++window.disableCount;
  } else if (window.disableCount > 0) {
    --window.disableCount;
  }
}

void WinEnableTree(WINDOW& window, BOOL enable) {
  WinSetEnabled(window, enable, kNotify);
  if (WINDOW* menuBar = WinFromHandle(window.hMenu)) WinSetEnabled(*menuBar, enable, kQuietly);
  for (const WindowRef& child : Children(window)) {
    if (child->parent == &window) WinEnableTree(*child, enable);
  }
}

}  // namespace

BOOL EnableWindow(HWND hwnd, BOOL enable) {
  const WindowRef window(hwnd);
  if (!window) return FALSE;
  WinEnableTree(*window, enable);
  return TRUE;
}

}  // namespace orvex
