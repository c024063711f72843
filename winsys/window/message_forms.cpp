#include "winsys/window/message_forms.h"

#include <orvex/geometry.h>
#include <orvex/keyboard.h>
#include <orvex/keys.h>
#include <orvex/message_queue.h>
#include <orvex/state.h>

namespace orvex {
namespace {

constexpr WORD kNonClientOffset = WM_NCMOUSEMOVE - WM_MOUSEMOVE;
constexpr WORD kShiftBits = kShiftHeld | kCtrlHeld | kAltHeld;

// Where KbdKeyLParam keeps the Alt key.
constexpr LPARAM kKeyLParamAlt = LPARAM{1} << 29;

bool Compat(WORD form) { return (CompatFlags & form) != 0; }

}  // namespace

POINT WinPointToClient(HWND hwnd, POINT screenPoint) {
  ScreenToClient(hwnd, &screenPoint);
  return screenPoint;
}

POINT WinPointToScreen(HWND hwnd, POINT clientPoint) {
  ClientToScreen(hwnd, &clientPoint);
  return clientPoint;
}

LPARAM ToMouseLParam(HWND hwnd, LPARAM screenPoint) {
  if (!Compat(kCompatClientPoints)) return screenPoint;
  return ToLParam(WinPointToClient(hwnd, ToPoint(screenPoint)));
}

void ApplyMouseForms(MSG& msg) {
  // WM_MOUSEREPEAT has no non-client number.
  if (Compat(kCompatNonClientMouse) && msg.message != WM_MOUSEREPEAT &&
      !WinGetClientScreenRect(msg.hwnd).Contains(ToPoint(msg.lParam))) {
    msg.message += kNonClientOffset;
  } else {
    msg.lParam = ToMouseLParam(msg.hwnd, msg.lParam);
  }
}

MSG PlainForm(HWND hwnd, WORD message, WPARAM wParam, LPARAM lParam) {
  MSG msg{.hwnd = hwnd, .message = message, .wParam = wParam, .lParam = lParam};
  if (message == WM_KEYDOWN || message == WM_SYSKEYDOWN) {
    msg.message = WM_CHAR;
  } else if (!IsMouseMessage(message) || hwnd == 0) {
    return msg;
  } else if (message < WM_NCMOUSEMOVE) {
    if (Compat(kCompatClientPoints)) msg.lParam = ToLParam(WinPointToScreen(hwnd, ToPoint(lParam)));
  } else if (Compat(kCompatNonClientMouse)) {
    msg.message -= kNonClientOffset;
  }
  return msg;
}

WORD KeyShiftState(const MSG& msg) {
  if (!Compat(kCompatKeyLParam)) return msg.lParam & kShiftBits;
  const WORD fromKey = IsCharacterKey(msg.wParam) ? 0 : msg.wParam & (kShiftHeld | kCtrlHeld);
  return (msg.lParam & kKeyLParamAlt ? kAltHeld : 0) | fromKey;
}

WORD KeyDownMessage(bool altHeld) {
  if (!Compat(kCompatKeyDown)) return WM_CHAR;
  return altHeld ? WM_SYSKEYDOWN : WM_KEYDOWN;
}

void ApplyKeyForms(MSG& msg) {
  if (msg.message != WM_CHAR) return;
  if (!IsCharacterKey(msg.wParam) || msg.wParam == kKeyTab || msg.wParam == kKeyEnter) {
    msg.message = KeyDownMessage((msg.lParam & kAltHeld) != 0);
  }
  if (Compat(kCompatKeyLParam)) KbdKeyLParam(&msg.wParam, &msg.lParam);
}

}  // namespace orvex
