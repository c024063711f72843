// Translating messages both ways, and the calls that read and send them.
#include "platform/gui/messages.h"

#include <orvex.h>
#include <orvex_gui/calls.h>
#include <orvex_gui/numbers.h>

#include "platform/gui/memory.h"
#include "platform/gui/pixels.h"

namespace orvex::gui {
namespace {

constexpr NumberPair kMessages[] = {
    {WM_PAINT, native::WM_PAINT},
    {WM_COMMAND, native::WM_COMMAND},
    {WM_CREATE, native::WM_CREATE},
    {WM_DESTROY, native::WM_DESTROY},
    {WM_GETTEXTLENGTH, native::WM_GETTEXTLENGTH},
    {WM_KEYUP, native::WM_KEYUP},
    {WM_INITDIALOG, native::WM_INITDIALOG},
    {WM_SYSCOMMAND, native::WM_SYSCOMMAND},
    {WM_VSCROLL, native::WM_VSCROLL},
    {WM_LBUTTONUP, native::WM_LBUTTONUP},
    {WM_SETFOCUS, native::WM_SETFOCUS},
    {WM_SIZE, native::WM_SIZE},
    {WM_CLOSE, native::WM_CLOSE},
    {WM_QUERYENDSESSION, native::WM_QUERYENDSESSION},
    {WM_INITMENUPOPUP, native::WM_INITMENUPOPUP},
    {WM_MENUSELECT, native::WM_MENUSELECT},
    {WM_UNDO, native::WM_UNDO},
    {WM_CUT, native::WM_CUT},
    {WM_COPY, native::WM_COPY},
    {WM_PASTE, native::WM_PASTE},
    {WM_CLEAR, native::WM_CLEAR},
    {EM_LIMITTEXT, native::EM_LIMITTEXT},
    {EM_GETSEL, native::EM_GETSEL},
    {EM_SETSEL, native::EM_SETSEL},
    {EM_CANUNDO, native::EM_CANUNDO},
};

constexpr NumberPair kNotifications[] = {
    {BN_CLICKED, native::BN_CLICKED}, {LBN_SELCHANGE, native::LBN_SELCHANGE},
    {LBN_DBLCLK, native::LBN_DBLCLK}, {EN_CHANGE, native::EN_CHANGE},
    {EN_UPDATE, native::EN_UPDATE},   {EN_ERRSPACE, native::EN_ERRSPACE},
};

constexpr NumberPair kScrollCodes[] = {
    {SB_LINEUP, native::SB_LINEUP},
    {SB_LINEDOWN, native::SB_LINEDOWN},
    {SB_PAGEUP, native::SB_PAGEUP},
    {SB_PAGEDOWN, native::SB_PAGEDOWN},
    {SB_THUMBPOSITION, native::SB_THUMBPOSITION},
    {SB_THUMBTRACK, native::SB_THUMBTRACK},
    {SB_TOP, native::SB_TOP},
    {SB_BOTTOM, native::SB_BOTTOM},
    {SB_ENDSCROLL, native::SB_ENDSCROLL},
};

native::MSG NativeMessage(const MSG& msg) {
  const auto [hwnd, message, wParam, lParam] = msg;
  native::MSG result{hwnd, LOWORD(ToNative(kMessages, message)), wParam, lParam};
  switch (message) {
    case WM_COMMAND:
      result.lParam = MAKELONG(LOWORD(lParam), ToNative(kNotifications, HIWORD(lParam)));
      break;
    case WM_VSCROLL: result.wParam = ToNative(kScrollCodes, wParam); break;
    case WM_SIZE: result.lParam = ToLParam(ToCells(ToPoint(lParam))); break;
    case WM_LBUTTONUP:
      result.lParam = ToLParam(WinPointToScreen(hwnd, ToCells(ToPoint(lParam))));
      break;
    default: break;
  }
  return result;
}

// Makes a call of the message loop, which may rewrite the message.
template <typename Call>
int WithNativeMessage(MSG& msg, Call call) {
  native::MSG translated = NativeMessage(msg);
  const int answer = call(&translated);
  msg = PlatformMessage(translated);
  return answer;
}

}  // namespace

MSG PlatformMessage(const native::MSG& msg) {
  MSG result{msg.hwnd, LOWORD(ToPlatform(kMessages, msg.message)), msg.wParam, msg.lParam};
  switch (result.message) {
    case WM_COMMAND:
      result.lParam = MAKELONG(LOWORD(msg.lParam), ToPlatform(kNotifications, HIWORD(msg.lParam)));
      break;
    case WM_VSCROLL: result.wParam = ToPlatform(kScrollCodes, msg.wParam); break;
    case WM_SIZE: result.lParam = ToLParam(ToPixels(ToPoint(msg.lParam))); break;
    case WM_LBUTTONUP:
      result.lParam = ToLParam(ToPixels(WinPointToClient(msg.hwnd, ToPoint(msg.lParam))));
      break;
    default: break;
  }
  return result;
}

BOOL GetMessage(MSG* msg, HWND hwnd, WORD /*first*/, WORD /*last*/) {
  native::MSG read;
  const BOOL goesOn = native::GetMessage(&read, hwnd, 0, 0);
  *msg = PlatformMessage(read);
  return goesOn;
}

BOOL TranslateAccelerator(HWND hwnd, HACCEL table, MSG* msg) {
  return WithNativeMessage(
      *msg, [&](native::MSG* key) { return native::TranslateAccelerator(hwnd, table, key); });
}

BOOL IsDialogMessage(HWND dialog, MSG* msg) {
  return WithNativeMessage(
      *msg, [&](native::MSG* offered) { return native::IsDialogMessage(dialog, offered); });
}

BOOL TranslateMessage(MSG* msg) { return WithNativeMessage(*msg, native::TranslateMessage); }

int DispatchMessage(MSG* msg) { return WithNativeMessage(*msg, native::DispatchMessage); }

LRESULT CallWindowProc(WindowProc proc, HWND hwnd, WORD message, WPARAM wParam, LPARAM lParam) {
  const native::MSG msg = NativeMessage({hwnd, message, wParam, lParam});
  return native::CallWindowProc(proc, hwnd, msg.message, msg.wParam, msg.lParam);
}

LRESULT SendMessage(HWND hwnd, WORD message, WPARAM wParam, LPARAM lParam) {
  if (message == EM_GETHANDLE) return EditTextBlock(hwnd);
  return CallWindowProc(native::SendMessage, hwnd, message, wParam, lParam);
}

LRESULT DefWindowProc(HWND hwnd, WORD message, WPARAM wParam, LPARAM lParam) {
  // Orvex would take the closing of any top-level window for the end of every instance.
  if (message == WM_SYSCOMMAND && wParam == SC_CLOSE) return SendMessage(hwnd, WM_CLOSE, 0, 0);
  return CallWindowProc(native::DefWindowProc, hwnd, message, wParam, lParam);
}

// Orvex's own call posts one for each top-level window, which would end every instance.
void PostQuitMessage(int exitCode) { PostMessage(DesktopWindow, WM_QUIT, exitCode, 0); }

}  // namespace orvex::gui
