// Running a dialog modally, and giving everything back afterwards.
#include <vector>

#include <orvex/accelerators.h>
#include <orvex/dialogs.h>
#include <orvex/geometry.h>
#include <orvex/menus.h>
#include <orvex/message_queue.h>
#include <orvex/paint.h>
#include <orvex/state.h>
#include <orvex/video.h>
#include <orvex/windows.h>

#include "winsys/dialogs/dialog_record.h"
#include "winsys/screen/above.h"
#include "winsys/screen/scoped_value.h"
#include "winsys/window/above.h"
#include "winsys/window/class_record.h"
#include "winsys/window/covered_screen.h"
#include "winsys/window/queue.h"
#include "winsys/window/repaint.h"
#include "winsys/window/tree.h"
#include "winsys/window/visibility.h"
#include "winsys/window/window_frame.h"

namespace orvex {
namespace {

std::vector<WindowRef> ModalStack;

// Who had the user's input before the dialog took it.
class InputHolders {
 public:
  static InputHolders TakeInput(const WINDOW& dialog) {
    // An open menu does not come back. Closing, it hands the focus to the window that should.
    const WINDOW* focus = WinFromHandle(FocusWindow);
    if (focus && focus->IsMenu()) SendMessage(FocusWindow, WM_KILLFOCUS, 0, 0);

    InputHolders holders;
    holders.focus_ = WindowRef(FocusWindow);
    holders.capture_ = WindowRef(CaptureWindow);
    FocusWindow = 0;  // so that the window draws itself without the focus
    SendMessage(holders.focus_.handle(), WM_KILLFOCUS, dialog.hwnd, 0);
    FocusWindow = holders.focus_.handle();
    holders.active_ = WindowRef(ActiveWindow);
    ReleaseCapture();
    ActiveWindow = dialog.hwnd;
    return holders;
  }

  void GiveBack() const {
    ActiveWindow = active_.handle();
    SendMessage(active_.handle(), WM_ACTIVATE, kActivatedByClick, active_.handle());
    SendMessage(active_.handle(), WM_NCACTIVATE, TRUE, 0);
    if (focus_.handle() != active_.handle() || FocusWindow == 0) SetFocus(focus_.handle());
    SetCapture(capture_.handle());
  }

 private:
  WindowRef focus_;
  WindowRef capture_;
  WindowRef active_;
};

// The screen under a dialog, which is put back if it can be and nothing under the dialog changed,
// and otherwise painted anew.
class Backdrop {
 public:
  explicit Backdrop(const WINDOW& dialog) : dialogRect_(dialog.rcWindow), screen_(ScreenRect()) {
    const bool movable = dialog.Has(WS_THICKFRAME | WS_DLGFRAME);
    const bool drawnAlready = dialog.Has(WS_VISIBLE);
    if (movable || drawnAlready) return;
    cells_ = CoveredScreen::Take(dialog, RectWithShadow(dialog));
    GetHwCursorPos(&cursorRow_, &cursorCol_);
  }

  void Uncover(const WINDOW& dialog) const {
    if (dialog.rcWindow == dialogRect_ && ScreenRect() == screen_ && cells_.Restore()) {
      SetHwCursorPos(cursorRow_, cursorCol_);
    } else {
      RedrawScreen();
    }
  }

 private:
  RECT dialogRect_;
  RECT screen_;
  CoveredScreen cells_;
  int cursorRow_ = 0;
  int cursorCol_ = 0;
};

bool IsRunning(const WINDOW& dialog) { return dialog.hwnd && !dialog.State<DLGDATA>()->ended; }

bool IsWithin(HWND hwnd, const WINDOW& dialog) {
  return hwnd == dialog.hwnd || IsChild(dialog.hwnd, hwnd);
}

void Initialise(WINDOW& dialog, LPARAM param) {
  if (dialog.firstChild) {
    const HWND first = DlgFirstFocus(dialog.hwnd);
    if (first) HideHwCursor();
    WinFocusAndRaise(first ? first : dialog.hwnd);
  }
  DlgSend(dialog, WM_INITDIALOG, 0, param);
}

void Appear(WINDOW& dialog) {
  BringWindowToTop(dialog.hwnd);
  dialog.style &= ~WS_HIDDEN;
  DlgShow(dialog.hwnd);
  if (FocusWindow != dialog.hwnd) SendMessage(FocusWindow, WM_SETFOCUS, 0, 0);
}

// A dialog without controls leaves the focus on a window that it has disabled. Nothing could end it
// if the keys stayed there too.
bool HearsKeysOf(const WINDOW& dialog, const WindowRef& target) {
  return !target || IsWithin(target->hwnd, dialog) ||
         (!dialog.firstChild && target->disableCount > 0);
}

void Deliver(WINDOW& dialog, MSG& msg) {
  const WindowRef target(msg.hwnd);
  const bool forDialog = IsKeyMessage(msg.message) && HearsKeysOf(dialog, target);
  if (forDialog && DialogWndProc(dialog.hwnd, msg.message, msg.wParam, msg.lParam)) return;
  if (target.WasDestroyed()) return;
  if (dialog.hMenu) TranslateMessage(&msg);
  DispatchMessage(&msg);
}

void Converse(WINDOW& dialog, const WindowRef& owner) {
  const auto onIdle = [&] {
    SendMessage(owner.handle(), WM_ENTERIDLE, kIdleInDialog, dialog.hwnd);
    return IsRunning(dialog);
  };
  MSG head;
  while (IsRunning(dialog) && QueueWaitForHead(head, onIdle)) {
    HeadMessage read = QueueTakeHead();
    if (read.plain.message == WM_QUIT) return;
    Deliver(dialog, read.queued);
  }
}

void DiscardLeftovers(const WINDOW& dialog) {
  const ScopedBits noPolling(SysStateFlags, kStateNoPolling);
  MSG msg;
  while (dialog.hwnd && QueuePeekHead(msg) && IsWithin(msg.hwnd, dialog)) QueueRemoveHead(msg);
}

}  // namespace

int DialogBoxWindow(HWND dialog, LPARAM param) {
  const WindowRef window(dialog);
  DLGDATA* data = DlgGetData(window);
  if (!data || data->modal) return 0;
  data->modal = true;

  // Opened from inside a repaint, the dialog must not wait for its end to be seen.
  EndScreenBatch();
  const ScopedValue depth(RepaintDepth, 0);

  // An owner that was hidden stays so. One that was shown comes back with the children it showed.
  const bool ownerShown = data->owner && !data->owner->Has(WS_HIDDEN);

  if (window->Has(WS_SYSMENU)) WinCreateDialogSysMenu(window->hwnd);
  window->style |= WS_HIDDEN;
  WinRebuildOwnerMap();

  const WindowRef under = ModalStack.empty() ? WindowRef() : ModalStack.back();
  const InputHolders holders = InputHolders::TakeInput(*window);
  SetParent(window->hwnd, 0);
  EnableOtherTopWindows(window->hwnd, FALSE);
  ModalStack.push_back(window);
  // The dialog that ran until now is neither active nor enabled while this one runs, and looks it
  // at once, as it would after a redraw; and so it looks itself again afterwards.
  if (under) RepaintWindow(under.handle());
  const Backdrop backdrop(*window);

  Initialise(*window, param);
  if (IsRunning(*window)) Appear(*window);
  Converse(*window, data->owner);
  const int result = window || data->ended ? data->result : 0;

  DiscardLeftovers(*window);
  WinDestroyTree(window->hwnd);
  ModalStack.pop_back();
  EnableOtherTopWindows(0, TRUE);
  if (ownerShown && data->owner) WinShowTree(*data->owner, TRUE);
  WinRebuildOwnerMap();
  backdrop.Uncover(*window);
  holders.GiveBack();
  if (under) RepaintWindow(under.handle());
  return result;
}

int DialogRunModal(HWND dialog) { return DialogBoxWindow(dialog, 0); }

int DialogBox(HINSTANCE instance, const char* name, HWND owner, DialogProc proc) {
  return DialogBoxParam(instance, name, owner, proc, 0);
}

int DialogBoxParam(HINSTANCE instance, const char* name, HWND owner, DialogProc proc,
                   LPARAM param) {
  return DialogBoxWindow(CreateDialogFromResource(instance, name, owner, proc), param);
}

int DialogBoxIndirect(HINSTANCE instance, void* dialogTemplate, HWND owner, DialogProc proc) {
  return DialogRunModal(CreateDialogIndirect(instance, dialogTemplate, owner, proc));
}

BOOL EndDialog(HWND dialog, int result) {
  DLGDATA* data = DlgGetData(WindowRef(dialog));
  if (!data) return FALSE;
  data->result = result;
  data->ended = true;
  return TRUE;
}

// The closed lists of combo boxes have no parent either, and are left alone.
void EnableOtherTopWindows(HWND dialog, BOOL enable) {
  const ScopedBits counting(SysStateFlags, kStateCountingDisables);
  for (const WindowRef& window : AllWindows()) {
    if (window && IsTopLevel(*window) && window->hwnd != dialog &&
        window->classId != kClassListBox) {
      EnableWindow(window->hwnd, enable);
    }
  }
}

std::vector<WindowRef> ModalDialogs() { return ModalStack; }

bool IsInnermostModal(const WINDOW& dialog) {
  return !ModalStack.empty() && ModalStack.back().get() == &dialog;
}

}  // namespace orvex
