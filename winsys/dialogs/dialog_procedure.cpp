// The window procedure of dialogs, and the way into it from a program's own message loop.
#include <orvex/accelerators.h>
#include <orvex/dialogs.h>
#include <orvex/keys.h>
#include <orvex/menus.h>
#include <orvex/message_queue.h>
#include <orvex/windows.h>

#include "winsys/dialogs/dialog_keys.h"
#include "winsys/dialogs/dialog_record.h"
#include "winsys/window/above.h"
#include "winsys/window/class_record.h"
#include "winsys/window/message_forms.h"

namespace orvex {
namespace {

bool IsAltSpace(HWND hwnd, WORD message, WPARAM wParam, LPARAM lParam) {
  return IsKeyMessage(message) && wParam == kKeySpace &&
         (KeyShiftState({hwnd, message, wParam, lParam}) & kAltHeld);
}

// Such a dialog leaves to its class what DefDlgProc would do.
bool HasOwnClass(const WINDOW& dialog) {
  return dialog.classId != kClassDialog && dialog.classId != kClassNormal &&
         ClassGetWndProc(dialog.classId) != DialogWndProc;
}

LRESULT OnSetFocus(WINDOW& dialog, const DLGDATA& data) {
  if (!data.modal) BringChainToTop(dialog.hwnd);
  SetFocus(DlgFirstFocus(dialog.hwnd));
  return 0;
}

LRESULT OnNextControl(WINDOW& dialog, HWND named, bool isNamed) {
  const HWND target = isNamed ? named : GetNextDlgTabItem(dialog.hwnd, FocusWindow, FALSE);
  if (target != FocusWindow) SetFocusChecked(target);
  return 0;
}

LRESULT EndWithoutResult(WINDOW& dialog) {
  EndDialog(dialog.hwnd, 0);
  return 0;
}

}  // namespace

void DlgSend(WINDOW& dialog, WORD message, WPARAM wParam, LPARAM lParam) {
  const DialogProc proc = dialog.State<DLGDATA>()->proc;
  if (proc && dialog.hwnd) {
    proc(dialog.hwnd, message, wParam, lParam);
  } else {
    SendMessage(dialog.hwnd, message, wParam, lParam);
  }
}

// Unlike the other built-in procedures, this one takes its messages in the forms that CompatFlags
// gives them, since the program's dialog procedure hears each of them first: the modal loop and
// IsDialogMessage hand it keys as they were queued, and SendMessage as they were sent. It reads Alt
// through KeyShiftState, DefDlgProc reads only the key's code, which every form keeps, and
// NormalWndProc takes the plain form of what is passed on to it.
LRESULT DialogWndProc(HWND hwnd, WORD message, WPARAM wParam, LPARAM lParam) {
  const WindowRef dialog(hwnd);
  const DLGDATA* data = DlgGetData(dialog);
  if (!data) return 0;

  if (IsAltSpace(hwnd, message, wParam, lParam) && dialog->hSysMenu) {
    WinTrackSysMenu(hwnd);
    return 1;
  }
  if (const BOOL reply = data->proc ? data->proc(hwnd, message, wParam, lParam) : FALSE) {
    return reply;
  }
  // Keeping every key does not keep the dialog from being painted.
  if (IsKeyMessage(message) && (FocusDialogCode(*dialog) & DLGC_WANTALLKEYS)) return 0;
  return HasOwnClass(*dialog) ? SendMessage(dialog->hwnd, message, wParam, lParam)
                              : DefDlgProc(dialog->hwnd, message, wParam, lParam);
}

LRESULT DefDlgProc(HWND dialog, WORD message, WPARAM wParam, LPARAM lParam) {
  const WindowRef window(dialog);
  const DLGDATA* data = DlgGetData(window);
  if (!data) return 0;

  switch (message) {
    case WM_SETFOCUS: return OnSetFocus(*window, *data);
    case WM_QUIT: return data->ended ? 0 : EndWithoutResult(*window);
    case WM_NEXTDLGCTL: return OnNextControl(*window, wParam, lParam != 0);
    case WM_KEYDOWN:
    case WM_CHAR:
    case WM_SYSKEYDOWN: return DlgOnKey(*window, wParam);
    case WM_NCACTIVATE:
      if (!wParam && IsInnermostModal(*window)) return 0;
      break;
    case WM_NCHITTEST:
      if (data->modal) return HTTRANSPARENT;
      break;
    case WM_SYSCOMMAND:
      if (wParam == SC_CLOSE && data->modal) return EndWithoutResult(*window);
      break;
    default: break;
  }
  return NormalWndProc(dialog, message, wParam, lParam);
}

BOOL IsDialogMessage(HWND dialog, MSG* msg) {
  const WindowRef window(dialog);
  const WindowRef target(msg->hwnd);
  const bool forControl = IsChild(dialog, msg->hwnd);
  if (!window || (msg->hwnd != dialog && !forControl)) return FALSE;

  const DLGDATA* data = DlgGetData(window);
  const bool modal = data && data->modal;
  if (!modal && !DlgFindMnemonic(dialog, msg->wParam) && TranslateMessage(msg)) return FALSE;

  const bool controlsMouse = forControl && IsMouseMessage(msg->message);
  if (!controlsMouse && !DialogWndProc(window->hwnd, msg->message, msg->wParam, msg->lParam)) {
    return target.WasDestroyed();  // nothing is left to dispatch to a window that died of it
  }
  if (forControl && target && !IsKeyMessage(msg->message)) DispatchMessage(msg);
  return TRUE;
}

}  // namespace orvex
