#include "winsys/dialogs/dialog_keys.h"

#include <orvex/dialogs.h>
#include <orvex/keys.h>
#include <orvex/message_queue.h>
#include <orvex/windows.h>

#include "winsys/dialogs/control_kinds.h"
#include "winsys/dialogs/dialog_record.h"

namespace orvex {
namespace {

bool OnEnter(WINDOW& dialog) {
  WORD command = IDOK;
  const WindowRef focus(FocusWindow);
  const int root = focus ? RootClass(*focus) : kClassNormal;
  if (root == kClassEdit && focus->Has(ES_MULTILINE)) return false;
  if (root == kClassListBox || root == kClassComboBox) {
    SendMessage(focus->hwnd, WM_CHAR, kKeyEnter, 0);
  }

  if (focus && IsPushButton(*focus)) {
    command = focus->id;
  } else {
    DlgFindDefPushButton(dialog.hwnd, &command);
  }
  DlgSend(dialog, WM_COMMAND, command, 0);
  return true;
}

// A control gives up the arrows that point across its own direction.
bool ArrowLeaves(const WINDOW& control, WORD key) {
  const bool vertical = key == kKeyUp || key == kKeyDown;
  switch (RootClass(control)) {
    case kClassListBox: return !vertical;
    case kClassEdit: return vertical && control.rcClient.Height() == 1 && !IsInComboBox(control);
    default: return IsButton(control);
  }
}

bool OnArrow(WINDOW& dialog, WORD key) {
  const WINDOW* focus = WinFromHandle(FocusWindow);
  if (!focus || !ArrowLeaves(*focus, key)) return false;
  const bool forward = key == kKeyDown || key == kKeyRight;
  DlgMoveFocus(dialog.hwnd, forward ? GW_HWNDNEXT : GW_HWNDPREV, key);
  return true;
}

bool OnTab(WINDOW& dialog, WORD key) {
  DlgMoveFocus(dialog.hwnd, key == kKeyTab ? GW_HWNDNEXT : GW_HWNDPREV, key);
  return true;
}

bool OnEscape(WINDOW& dialog) {
  DlgSend(dialog, WM_COMMAND, IDCANCEL, 0);
  return true;
}

bool OnHotKey(WINDOW& dialog, WORD key) {
  const WindowRef control(DlgFindMnemonic(dialog.hwnd, key));
  if (!control) return false;
  if (!SetFocusChecked(control->hwnd) || !control) return true;
  if (IsPushButton(*control)) return OnEnter(dialog);
  if (IsButton(*control)) SendMessage(control->hwnd, WM_CHAR, kKeySpace, 0);
  return true;
}

}  // namespace

WORD FocusDialogCode(const WINDOW& dialog) {
  return FocusWindow == dialog.hwnd ? 0 : LOWORD(SendMessage(FocusWindow, WM_GETDLGCODE, 0, 0));
}

bool DlgOnKey(WINDOW& dialog, WORD key) {
  const WORD kept = FocusDialogCode(dialog);
  if (kept & (DLGC_WANTCHARS | DLGC_WANTALLKEYS)) return false;
  switch (key) {
    case kKeyTab:
    case kKeyShiftTab: return !(kept & DLGC_WANTTAB) && OnTab(dialog, key);
    case kKeyUp:
    case kKeyDown:
    case kKeyLeft:
    case kKeyRight: return !(kept & DLGC_WANTARROWS) && OnArrow(dialog, key);
    case kKeyEnter: return OnEnter(dialog);
    case kKeyEscape: return OnEscape(dialog);
    default: return OnHotKey(dialog, key);
  }
}

}  // namespace orvex
