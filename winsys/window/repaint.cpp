#include "winsys/window/repaint.h"

#include <algorithm>
#include <utility>
#include <vector>

#include <orvex/colors.h>
#include <orvex/dialogs.h>
#include <orvex/geometry.h>
#include <orvex/message_queue.h>
#include <orvex/messages.h>
#include <orvex/paint.h>
#include <orvex/state.h>
#include <orvex/windows.h>

#include "winsys/screen/scoped_value.h"
#include "winsys/screen/screen_batch.h"
#include "winsys/window/above.h"

namespace orvex {
namespace {

constexpr WORD kStateSkipUnseen = kStateSkipUnseenChildren | kStateSkipUnseenWindow;

// A repaint inside another paints no children, and the outer one may have passed those that lay
// under a window destroyed, hidden or moved meanwhile. What was uncovered so is repainted once more
// when the outermost repaint ends; what that repaint uncovers in turn is left to the windows.
struct OwedRepaints {
  bool screen = false;
  std::vector<WindowRef> windows;
};

OwedRepaints Owed;
bool PayingOwed = false;

void Owe(const WindowRef& enclosing) {
  if (RepaintDepth == 0 || PayingOwed) return;
  if (enclosing) {
    const bool known = std::ranges::any_of(
        Owed.windows, [&](const WindowRef& window) { return window.get() == enclosing.get(); });
    if (!known) Owed.windows.push_back(enclosing);
  } else {
    Owed.screen = true;
  }
}

void PayOwed() {
  if (PayingOwed || (!Owed.screen && Owed.windows.empty())) return;
  const ScopedValue paying(PayingOwed, true);
  const OwedRepaints owed = std::exchange(Owed, {});
  if (owed.screen) {
    RedrawScreen();
    return;
  }
  for (const WindowRef& window : owed.windows) RepaintWindow(window.handle());
}

bool IsSkippedAsUnseen(const WINDOW& window, WORD stateBit) {
  return (SysStateFlags & stateBit) && window.rcVisible.IsEmpty();
}

LRESULT RepaintWithoutChildren(WINDOW& window) {
  GetClientRect(window.hwnd, &window.rcUpdate);
  window.flags |= WF_ERASEPENDING;
  PaintFrameNow(window.hwnd);
  return PaintNow(window.hwnd);
}

// A popup menu is nobody's child, and no frame draws it as it draws a menu bar.
void PaintOpenPopups() {
  std::vector<WindowRef> windows = AllWindows();
  std::ranges::reverse(windows);
  for (const WindowRef& window : windows) {
    const bool popup = window->IsMenu() && window->parent && window->parent->hMenu != window->hwnd;
    if (popup && IsWindowVisible(window.handle())) PaintNow(window.handle());
  }
}

}  // namespace

void RepaintChildren(WINDOW* topmost) {
  {
    const ScopedValue depth(RepaintDepth, RepaintDepth + 1);
    std::vector<WindowRef> siblings = Snapshot(topmost, &WINDOW::nextZSibling);
    std::ranges::reverse(siblings);
    for (const WindowRef& window : siblings) {
      if (!window || window->Has(WS_HIDDEN)) continue;
      if (IsSkippedAsUnseen(*window, kStateSkipUnseenChildren)) continue;
      RepaintWithoutChildren(*window);
      window->rcUpdate = EmptyRect;
      RepaintChildren(window->firstZChild);
    }
  }
  if (RepaintDepth == 0) PayOwed();
}

LRESULT RepaintWindow(HWND hwnd) {
  const WindowRef window(hwnd);
  if (!window || window->Has(WS_HIDDEN)) return 1;
  if (IsSkippedAsUnseen(*window, kStateSkipUnseenWindow)) return 0;

  const ScreenBatch batch(window->firstChild && !(SysStateFlags & kStateSkipUnseen));
  const LRESULT reply = RepaintWithoutChildren(*window);
  if (RepaintDepth == 0) RepaintChildren(window->firstZChild);
  SysStateFlags &= ~kStateSkipUnseenWindow;
  window->rcUpdate = EmptyRect;
  return reply;
}

BOOL RedrawScreen() {
  if (!IsWindow(DesktopWindow)) return TRUE;

  // Whatever an enclosing batch holds is about to be drawn over, so this one takes its place.
  // Inside another repaint the windows are not walked, and a cleared screen would stay so.
  if (RepaintDepth == 0 && BeginScreenBatch()) ShadowClear(GetSysAttr(0, COLOR_DESKTOP));
  RepaintWindow(DesktopWindow);
  for (const WindowRef& dialog : ModalDialogs()) {
    if (!dialog) continue;
    WinGetVisibleRect(dialog.handle(), TRUE, &dialog->rcVisible);
    RepaintWindow(dialog.handle());
  }
  PaintOpenPopups();
  EndScreenBatch();
  SysStateFlags &= ~kStateSkipUnseen;
  return TRUE;
}

void RepaintUncovered(const WindowRef& enclosing) {
  if (enclosing) {
    RepaintWindow(enclosing.handle());
  } else {
    RedrawScreen();
  }
  Owe(enclosing);
}

void RedrawAfterMove(WINDOW& window) {
  const WindowRef owner(window.IsDialog() ? DlgGetOwner(window.hwnd) : HWND{0});
  const bool ownerHidden = owner && owner->Has(WS_HIDDEN);
  if (ownerHidden) owner->style &= ~WS_HIDDEN;
  RedrawScreen();
  if (window.IsDialog()) RepaintWindow(window.hwnd);
  if (ownerHidden) owner->style |= WS_HIDDEN;
  Owe(WindowRef());
}

LRESULT WinEraseBackground(HWND hwnd) { return SendMessage(hwnd, WM_ERASEBKGND, 0, 0); }

}  // namespace orvex
