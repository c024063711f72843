// Delivering a message that was read, with what the system does for keys and clicks on the way.
#include <orvex/dialogs.h>
#include <orvex/keys.h>
#include <orvex/menus.h>
#include <orvex/message_queue.h>
#include <orvex/sound.h>
#include <orvex/windows.h>

#include "winsys/window/class_record.h"
#include "winsys/window/message_forms.h"
#include "winsys/window/routing.h"

namespace orvex {
namespace {

// A mouse message on its way to its window, with the point in screen cells.
struct MouseEvent {
  WORD message;
  WPARAM shiftState;
  LPARAM point;

  void SendTo(HWND hwnd) const {
    SendMessage(hwnd, message, shiftState, ToMouseLParam(hwnd, point));
  }
};

void Deliver(const MSG& msg) {
  if (IsWindow(msg.hwnd)) SendMessage(msg.hwnd, msg.message, msg.wParam, msg.lParam);
}

// The menu that has the focus, or 0.
HMENU FocusedMenu() {
  const WINDOW* focus = WinFromHandle(FocusWindow);
  return focus && focus->IsMenu() ? FocusWindow : 0;
}

bool IsSwitchKey(WORD key) {
  const WORD unshifted = key & ~kShiftHeld;
  return unshifted == kKeyCtrlF6 || unshifted == kKeyCtrlTab;
}

// False when the key opened a system menu instead of being delivered.
bool DispatchKey(MSG& msg) {
  const WORD shiftBits = KeyShiftState(msg);
  if (msg.message == WM_CHAR && !IsCharacterKey(msg.wParam)) {
    msg.message = KeyDownMessage((shiftBits & kAltHeld) != 0);
  }
  if (msg.hwnd == 0) msg.hwnd = KeyTarget();

  if (shiftBits & kAltHeld) {
    if (msg.wParam == kKeySpace && WinOpenSysMenu(msg.hwnd)) return false;
  } else if (IsSwitchKey(msg.wParam)) {
    msg.message = WM_SYSCOMMAND;
    msg.wParam = shiftBits & kShiftHeld ? SC_PREVWINDOW : SC_NEXTWINDOW;
    msg.lParam = 0;
  }
  Deliver(msg);
  return true;
}

void ToggleMenuBar() {
  if (const HWND owner = GetMenuOwnerWindow(FocusWindow)) {
    SetFocus(GetMenu(owner));
  } else {
    SendMessage(FocusedMenu(), WM_KILLFOCUS, 0, 0);
  }
}

void AnnounceActivation(const WindowRef& window, WORD state, const WindowRef& other) {
  SendMessage(window.handle(), WM_ACTIVATE, state, other.handle());
  SendMessage(window.handle(), WM_NCACTIVATE, state != kDeactivated, 0);
}

// The window's procedure, or an ancestor's, sets ActiveWindow in answer to WM_MOUSEACTIVATE.
void ActivateByClick(const WindowRef& window, LPARAM hitAndMessage) {
  SendMessage(FocusedMenu(), WM_KILLFOCUS, 0, window.handle());
  const WindowRef old(std::exchange(ActiveWindow, 0));
  if (SendMessage(window.handle(), WM_MOUSEACTIVATE, 0, hitAndMessage) == kMouseNoActivate) {
    if (ActiveWindow == 0) ActiveWindow = old.handle();
    return;
  }
  if (const WindowRef active(ActiveWindow); active.handle() != old.handle()) {
    AnnounceActivation(old, kDeactivated, active);
    AnnounceActivation(active, kActivatedByClick, old);
  }
  if (window.handle() != FocusWindow) AnnounceActivation(window, kActivatedByClick, old);
}

void FocusClickedMenu(const WindowRef& menu) {
  if (menu.handle() == FocusWindow) return;
  SendMessage(FocusedMenu(), WM_KILLFOCUS, menu.handle(), 0);
  SetFocus(menu.handle());
}

// A scroll bar leaves the activation to its parent. In a list or an edit control, the bit of
// SBS_CTL is a style of its own.
bool ActsAsBar(const WINDOW& window) {
  if (const int root = RootClass(window); root == kClassListBox || root == kClassEdit) return false;
  return window.classId == kClassScrollBar || window.Has(SBS_CTL);
}

// False when a dialog will not let the focus go.
bool TakePress(const WindowRef& target, WORD message, int hit) {
  const WindowRef parent(GetParent(target.handle()));
  if (parent && parent->IsDialog() && !FocusMayLeave(target.handle(), FALSE)) return false;

  const WindowRef& activated = ActsAsBar(*target) ? parent : target;
  if (target->IsMenu()) {
    FocusClickedMenu(activated);
  } else {
    ActivateByClick(activated, MAKELONG(hit, message));
  }
  return true;
}

// Answers whether the press is to reach its window.
bool PreparePress(const WindowRef& target, const MouseEvent& press, int hit) {
  const bool bar = ActsAsBar(*target);
  const bool missed = hit == HTERROR || hit == HTTRANSPARENT;
  if (bar || (!missed && hit != HTNOACTIVATE)) {
    if (!TakePress(target, press.message, hit)) return false;
  } else if (hit == HTERROR) {
    MessageBeep(0);
  }

  // An open menu must see a click that nobody else takes.
  if (missed && press.message == WM_LBUTTONDOWN) press.SendTo(FocusedMenu());
  return !missed || (hit == HTTRANSPARENT && (bar || target->IsDialog()));
}

void DispatchMouse(MSG& msg) {
  const MSG plain = PlainForm(msg);
  const MouseEvent event{plain.message, plain.wParam, plain.lParam};
  if (FocusWindow != 0 && FocusWindow == CaptureWindow) {
    msg.hwnd = FocusWindow;
    event.SendTo(msg.hwnd);
    return;
  }

  const WindowRef target(msg.hwnd != 0 ? msg.hwnd : WinFromMousePoint(ToPoint(event.point)));
  const int hit = Signed(SendMessage(target.handle(), WM_NCHITTEST, 0, event.point));
  if (!target) return;
  const bool press = event.message == WM_LBUTTONDOWN || event.message == WM_RBUTTONDOWN;
  if (press && !PreparePress(target, event, hit)) return;

  if (CaptureWindow == 0 || CaptureWindow == target.handle()) {
    SendMessage(target.handle(), WM_SETCURSOR, target.handle(), MAKELONG(hit, event.message));
  }
  event.SendTo(target.handle());
}

}  // namespace

int DispatchMessage(MSG* msg) {
  if (IsKeyMessage(msg->message)) return DispatchKey(*msg);
  if (IsRoutedMouseMessage(msg->message)) {
    DispatchMouse(*msg);
    return 1;
  }
  if (msg->message == WM_HELP && msg->hwnd == 0) msg->hwnd = KeyTarget();
  if (msg->message == WM_ALTTAP) ToggleMenuBar();
  Deliver(*msg);
  return 1;
}

}  // namespace orvex
