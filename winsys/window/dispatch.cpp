// Delivering a message that was read, with what the system does for keys and clicks on the way.
#include <optional>

#include <orvex/dialogs.h>
#include <orvex/keys.h>
#include <orvex/menus.h>
#include <orvex/message_queue.h>
#include <orvex/sound.h>
#include <orvex/windows.h>

#include "winsys/screen/scoped_value.h"
#include "winsys/window/capture.h"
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

// Delivers a key to its window, the focus window when it has none, and takes the system's keys on
// the way:
//   Alt+Space           opens the system menu of the first window, from this one up through its
//                       parents, that has one and is enabled; with none, the key is delivered
//   Ctrl+F6, Ctrl+Tab   become WM_SYSCOMMAND with SC_NEXTWINDOW, or SC_PREVWINDOW with Shift
// Under kCompatKeyDown, a key that is no character goes as WM_KEYDOWN, or with Alt WM_SYSKEYDOWN.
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

// The window that the press makes active, or nothing when the activation was withdrawn.
std::optional<WindowRef> AskWhichToActivate(const WindowRef& window, LPARAM hitAndMessage,
                                            const WindowRef& wasActive) {
  ActiveWindow = 0;
  if (SendMessage(window.handle(), WM_MOUSEACTIVATE, 0, hitAndMessage) == kMouseNoActivate) {
    if (ActiveWindow == 0) ActiveWindow = wasActive.handle();
    return std::nullopt;
  }
  return WindowRef(ActiveWindow);
}

// A press closes an open menu, and then activates by a handshake through ActiveWindow. The system
// clears it and asks the pressed window (for a bar, its parent) with WM_MOUSEACTIVATE; the default
// processing answers by making the nearest captioned window on the way up active, so what stands in
// ActiveWindow after the answer is the window that the press makes active, if any. A reply of
// kMouseNoActivate withdraws the activation, and the window that was active stays so unless the
// answer chose another. Otherwise the windows that the change concerns hear WM_ACTIVATE and
// WM_NCACTIVATE: the one that was active and the new one when they differ, and the asked window
// unless it has the focus, which it takes in answer.
void ActivateByClick(const WindowRef& window, LPARAM hitAndMessage) {
  SendMessage(FocusedMenu(), WM_KILLFOCUS, 0, window.handle());
  const WindowRef wasActive(ActiveWindow);
  const std::optional<WindowRef> active = AskWhichToActivate(window, hitAndMessage, wasActive);
  if (!active) return;
  if (active->handle() != wasActive.handle()) {
    AnnounceActivation(wasActive, kDeactivated, *active);
    AnnounceActivation(*active, kActivatedByClick, wasActive);
  }
  if (window.handle() != FocusWindow) AnnounceActivation(window, kActivatedByClick, wasActive);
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

// The window's hit test said the press meets nothing of it.
bool Misses(int hit) { return hit == HTERROR || hit == HTTRANSPARENT; }

// A press on a bar always activates, and what it activates is the bar's parent.
bool Activates(const WINDOW& target, int hit) {
  return ActsAsBar(target) || (!Misses(hit) && hit != HTNOACTIVATE);
}

// A press that missed reaches only a dialog or a bar, and only through HTTRANSPARENT.
bool Reaches(const WINDOW& target, int hit) {
  return !Misses(hit) || (hit == HTTRANSPARENT && (ActsAsBar(target) || target.IsDialog()));
}

// What a press does before it reaches its window: it activates, or beeps for HTERROR; an open menu
// sees a left press that missed, since it closes on a click that nobody else takes. Answers whether
// the press is to reach its window, which is false too when a dialog kept the focus.
bool PreparePress(const WindowRef& target, const MouseEvent& press, int hit) {
  const bool reaches = Reaches(*target, hit);
  if (Activates(*target, hit)) {
    if (!TakePress(target, press.message, hit)) return false;
  } else if (hit == HTERROR) {
    MessageBeep(0);
  }
  if (Misses(hit) && press.message == WM_LBUTTONDOWN) press.SendTo(FocusedMenu());
  return reaches;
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
  if (!target) return;
  const int hit = Signed(SendMessage(target.handle(), WM_NCHITTEST, 0, event.point));
  if (!target) return;  // its hit test destroyed it
  const bool press = event.message == WM_LBUTTONDOWN || event.message == WM_RBUTTONDOWN;
  if (press && !PreparePress(target, event, hit)) return;

  if (CaptureWindow == 0 || CaptureWindow == target.handle()) {
    SendMessage(target.handle(), WM_SETCURSOR, target.handle(), MAKELONG(hit, event.message));
  }
  event.SendTo(target.handle());
}

}  // namespace

int DispatchMessage(MSG* msg) {
  const ScopedValue press(PressBeingDelivered, ReleaseOfPress(msg->message));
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
