// What all controls have in common: telling their parents, and painting only when they show.
#pragma once

#include <orvex/message_queue.h>
#include <orvex/messages.h>
#include <orvex/paint.h>
#include <orvex/windows.h>

#include "winsys/screen/above.h"
#include "winsys/window/message_forms.h"
#include "winsys/window/normal_proc.h"
#include "winsys/window/visibility.h"
#include "winsys/window/window_frame.h"
#include "winsys/window/window_record.h"

namespace orvex {

// What the controls' calls answer for a handle that names no window.
inline constexpr int kNoControl = -1;

inline LRESULT SendNotification(const WINDOW& control, WORD code, WORD message = WM_COMMAND) {
  return SendMessage(control.ParentHandle(), message, control.id, MAKELONG(control.hwnd, code));
}

// The parent hears of it once the control has finished what it is doing.
inline void PostNotification(const WINDOW& control, WORD code) {
  if (!control.parent) return;
  PostMessage(control.ParentHandle(), WM_COMMAND, control.id, MAKELONG(control.hwnd, code));
}

// An owner-drawn control sends its requests to itself, so that a subclass can answer them, and
// passes on those that come back.
inline LRESULT PassToParent(const WINDOW& control, WORD message, WPARAM wParam, LPARAM lParam) {
  return SendMessage(GetParent(control.hwnd), message, wParam, lParam);
}

// Destroys a control, or a part of one, that is not on the screen.
inline void DiscardControl(const WINDOW& control) {
  WinDestroyTree(control.hwnd);
  WinRebuildOwnerMap();
}

inline void DrawFrameByFocus(const WINDOW& window) {
  DrawFrame(window, window.hwnd == FocusWindow);
}

// Paints the control with `paint` if it can be seen. Answers 1 when it painted; 0 when the control
// or an ancestor is hidden, and nothing was drawn; kNoControl when the handle names no window.
inline int PaintIfVisible(HWND hwnd, void (*paint)(WINDOW&)) {
  const WindowRef control(hwnd);
  if (!control) return kNoControl;
  if (!IsVisible(*control)) return 0;
  paint(*control);
  return 1;
}

}  // namespace orvex
