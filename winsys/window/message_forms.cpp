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

LPARAM FromMouseLParam(HWND hwnd, LPARAM lParam) {
  if (!Compat(kCompatClientPoints)) return lParam;
  return ToLParam(WinPointToScreen(hwnd, ToPoint(lParam)));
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

void UndoMouseForms(HWND hwnd, WORD& message, LPARAM& lParam) {
  if (!IsMouseMessage(message)) return;
  if (message < WM_NCMOUSEMOVE) {
    lParam = FromMouseLParam(hwnd, lParam);
  } else if (Compat(kCompatNonClientMouse)) {
    message -= kNonClientOffset;
  }
}

WORD KeyShiftBits(WPARAM key, LPARAM lParam) {
  // The rebuilt form has a repeat count of 1 where the shift state was.
  const bool rebuilt = Compat(kCompatKeyLParam) && LOBYTE(lParam) == 1;
  if (!rebuilt) return lParam & kShiftBits;
  return (lParam & kKeyLParamAlt ? kAltHeld : 0) | (IsCharacterKey(key) ? 0 : key & kShiftBits);
}

WORD KeyDownMessage(const MSG& msg) {
  if (!Compat(kCompatKeyDown)) return WM_CHAR;
  return KeyShiftBits(msg.wParam, msg.lParam) & kAltHeld ? WM_SYSKEYDOWN : WM_KEYDOWN;
}

void ApplyKeyForms(MSG& msg) {
  if (msg.message != WM_CHAR) return;
  if (!IsCharacterKey(msg.wParam) || msg.wParam == kKeyTab || msg.wParam == kKeyEnter) {
    msg.message = KeyDownMessage(msg);
  }
  if (Compat(kCompatKeyLParam)) KbdKeyLParam(&msg.wParam, &msg.lParam);
}

}  // namespace orvex
