/*
 * Shows and hides a window with its descendants and menu bars, and carries out the minimize,
 * maximize and restore commands. ShowWindow first walks the tree, setting the style bits and
 * sending WM_SHOWWINDOW, then delivers a size message that was put off. Next it rebuilds the owner
 * map from the new state, and only then repaints or resizes, because painting relies on that map
 * to know whose cells are whose.
 */
#include <orvex/geometry.h>
#include <orvex/message_queue.h>
#include <orvex/messages.h>
#include <orvex/paint.h>
#include <orvex/scroll_bars.h>
#include <orvex/state.h>
#include <orvex/windows.h>

#include "winsys/screen/scoped_value.h"
#include "winsys/screen/screen_batch.h"
#include "winsys/window/class_record.h"
#include "winsys/window/owner_map.h"
#include "winsys/window/placement.h"
#include "winsys/window/repaint.h"
#include "winsys/window/visibility.h"

namespace orvex {
namespace {

// Only the window that a hide was meant for gets WS_HIDDEN. Its descendants are out of sight
// through it, and so come back with it.
enum class Role { kTarget, kDescendant };

// The bits change before the message goes out, so its handler finds the new state. A child hidden
// along with its parent loses WS_VISIBLE but gains no WS_HIDDEN, so a later ShowTree does not skip
// it.
void MarkAndTell(WINDOW& window, int show, Role role) {
  SetBits(window.style, WS_VISIBLE, show != 0);
  if (show != 0 || role == Role::kTarget) SetBits(window.style, WS_HIDDEN, show == 0);
  // The flag silences only the message. `show` is the whole command, not just 0 or 1.
  if (!(SysStateFlags & kStateNoShowMessages)) SendMessage(window.hwnd, WM_SHOWWINDOW, show, 0);
}

void MarkAndTellMenuBar(const WINDOW& owner, int show, Role role) {
  if (owner.hwnd == 0) return;
  if (const WindowRef bar(owner.hMenu); bar) MarkAndTell(*bar, show, role);
}

// The range starts as 0 to 0, so a bar for which nothing is filled in counts as idle too. ShowTree
// leaves idle bars as they are, whether it shows or hides.
bool IsIdleScrollBar(const WINDOW& window) {
  if (window.classId != kClassScrollBar) return false;
  int min = 0;
  int max = 0;
  GetScrollRange(window.hwnd, SB_CTL, &min, &max);
  return min == max;
}

// A child with children of its own hears the message twice, and so does its menu bar.
void ShowTree(WINDOW& window, int show, Role role) {
  MarkAndTell(window, show, role);
  MarkAndTellMenuBar(window, show, role);
  for (const WindowRef& child : Children(window)) {
    if (!child || child->Has(WS_HIDDEN) || IsIdleScrollBar(*child)) continue;
    MarkAndTell(*child, show, Role::kDescendant);
    if (child->firstChild) ShowTree(*child, show, Role::kDescendant);
    MarkAndTellMenuBar(*child, show, Role::kDescendant);
  }
}

// A parent that is no dialog is not passed on; an empty reference goes in its place.
void RepaintBehind(const WINDOW& window) {
  const WindowRef parent(GetParent(window.hwnd));
  RepaintUncovered(parent && parent->IsDialog() ? parent : WindowRef());
}

void CarryOut(const WINDOW& window, int command) {
  switch (command) {
    case SW_HIDE: RepaintBehind(window); break;
    case SW_SHOWNORMAL: RepaintWindow(window.hwnd); break;
    case SW_SHOWMINIMIZED: WinMinimizeCmd(window.hwnd); break;
    case SW_SHOWMAXIMIZED:
      // The zoom is a toggle, so calling it for a window already maximized would undo it.
      if (!window.Has(WS_MAXIMIZE)) WinZoomToggle(window.hwnd);
      break;
    case SW_RESTORE:
      // Minimized is tested first: a window with both bits only leaves its icon here and takes a
      // second restore to lose the zoom.
      if (window.Has(WS_MINIMIZE)) {
        WinRestoreIfIconic(window.hwnd);
      } else if (window.Has(WS_MAXIMIZE)) {
        WinZoomToggle(window.hwnd);
      }
      break;
    default: break;
  }
}

}  // namespace

void WinShowTree(WINDOW& window, int show) { ShowTree(window, show, Role::kTarget); }

BOOL ShowWindow(HWND hwnd, int command) {
  const WindowRef window(hwnd);
  if (!window || (command == SW_HIDE && window->Has(WS_HIDDEN))) return FALSE;

  const ScreenBatch batch;
  WinShowTree(*window, command);
  if (window->flags & WF_SIZEPENDING) {
    // Cleared before the message is sent, so a handler that calls ShowWindow again does not send
    // it twice.
    window->flags &= ~WF_SIZEPENDING;
    SendSizeMessage(*window, command == SW_SHOWMAXIMIZED);
  }
  WinRebuildOwnerMap();
  CarryOut(*window, command);
  if (FocusWindow == 0) SetFocus(window.handle());
  return TRUE;
}

}  // namespace orvex
