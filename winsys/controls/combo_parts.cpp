// The procedures that tie the keys, the focus and the clicks of a combo box's field and list
// together. What they leave alone reaches the part's own class, as DefWindowProc would take it
// there, but in the plain form that these procedures are given.
#include <orvex/keys.h>
#include <orvex/paint.h>

#include "winsys/controls/combo_box.h"
#include "winsys/controls/control.h"
#include "winsys/controls/list_box_data.h"
#include "winsys/screen/scoped_value.h"
#include "winsys/window/above.h"
#include "winsys/window/class_record.h"

namespace orvex {
namespace {

Combo ComboOfField(const WindowRef& field) { return Combo(field ? field->parent : nullptr); }

Combo ComboOfList(const WindowRef& list) {
  const auto* state = list ? list->State<LISTBOXDATA>() : nullptr;
  return Combo(state ? state->combo.get() : nullptr);
}

LRESULT PassToListClass(const WindowRef& list, WORD message, WPARAM wParam, LPARAM lParam) {
  return list ? ListBoxWndProc(list.handle(), message, wParam, lParam) : 0;
}

bool StaysWithin(const Combo& combo, HWND newFocus) {
  return newFocus == combo.box.handle() || combo.IsPart(newFocus);
}

void ReportFocusLeaving(const Combo& combo, const WINDOW& part, HWND newFocus) {
  if (StaysWithin(combo, newFocus)) return;
  SendMessage(combo.box->ParentHandle(), WM_COMMAND, combo.box->id,
              MAKELONG(part.hwnd, LBN_KILLFOCUS));
}

void PostFromList(const Combo& combo, WORD id, WORD code) {
  PostMessage(combo.box.handle(), WM_COMMAND, id, MAKELONG(combo.list.handle(), code));
}

// Closes the list, by a way that is no click on the combo box.
void ReturnToField(const Combo& combo) {
  const ScopedValue unchanged(ComboCloseCount, ComboCloseCount);
  SetFocus(combo.field.handle());
}

void OnListKey(const Combo& combo, WORD key, LPARAM shiftState) {
  const bool tab = key == kKeyTab || key == kKeyShiftTab;
  if (tab || key == kKeyEscape || IsDropDownKey(key)) ReturnToField(combo);
  // The dialog's navigation goes on from the combo box.
  if (tab && combo.box) PostMessage(combo.box.handle(), WM_CHAR, key, shiftState);
}

// The release of the press that dropped the list leaves it open.
LRESULT OnListRelease(const Combo& combo, WPARAM shiftState, LPARAM screenPoint) {
  const POINT point = ToPoint(screenPoint);
  if (combo.list->rcClient.Contains(point)) {
    PostFromList(combo, 0, LBN_DBLCLK);
    ReturnToField(combo);
  } else if (point == combo.ArrowCell()) {
    ReleaseCapture();
    return 1;
  }
  return PassToListClass(combo.list, WM_LBUTTONUP, shiftState, screenPoint);
}

void OnListKillFocus(const Combo& combo, HWND newFocus) {
  if (newFocus == combo.list.handle()) return;
  SendMessage(combo.box.handle(), CB_SHOWDROPDOWN, FALSE, 0);
  if (StaysWithin(combo, newFocus)) ++ComboCloseCount;
  ReportFocusLeaving(combo, *combo.list, newFocus);
}

// An edit field keeps Home and End for its caret.
bool MovesInList(const Combo& combo, WORD key) {
  if (key == kKeyHome || key == kKeyEnd) return combo.HasStaticField();
  return key == kKeyUp || key == kKeyDown || key == kKeyPageUp || key == kKeyPageDown;
}

LRESULT OnFieldKey(const Combo& combo, const WindowRef& field, WORD key, LPARAM shiftState) {
  if (IsDropDownKey(key)) return SendMessage(combo.box.handle(), WM_CHAR, kKeyAltDown, shiftState);
  if (!MovesInList(combo, key)) return PassToFieldClass(field, WM_CHAR, key, shiftState);

  ListBoxWndProc(combo.list.handle(), WM_CHAR, key, shiftState);
  // A closed list has no parent to notify.
  if (combo.list && !combo.list->parent) PostFromList(combo, combo.list->id, LBN_SELCHANGE);
  return 1;
}

}  // namespace

LRESULT PassToFieldClass(const WindowRef& field, WORD message, WPARAM wParam, LPARAM lParam) {
  if (!field) return 0;
  const WindowProc proc = field->classId == kClassEdit ? EditWndProc : StaticWndProc;
  return proc(field.handle(), message, wParam, lParam);
}

LRESULT ComboListProc(HWND hwnd, WORD message, WPARAM wParam, LPARAM lParam) {
  const WindowRef list(hwnd);
  const Combo combo = ComboOfList(list);
  if (!combo.IsDropped()) {
    // A modal dialog that closed the list gives the focus back to it when it ends.
    if (message == WM_SETFOCUS) SetFocus(combo.field.handle());
    return PassToListClass(list, message, wParam, lParam);
  }

  switch (message) {
    case WM_CHAR: OnListKey(combo, wParam, lParam); break;
    case WM_LBUTTONUP:
    case WM_NCLBUTTONUP: return OnListRelease(combo, wParam, lParam);
    case WM_KILLFOCUS: OnListKillFocus(combo, wParam); break;
    case WM_DESTROY: ComboCloseList(combo); break;
    case WM_GETDLGCODE: return DLGC_WANTCHARS | DLGC_WANTARROWS;
    default: break;
  }
  return PassToListClass(list, message, wParam, lParam);
}

LRESULT ComboEditProc(HWND hwnd, WORD message, WPARAM wParam, LPARAM lParam) {
  const WindowRef field(hwnd);
  const Combo combo = ComboOfField(field);
  if (!combo.box) return PassToFieldClass(field, message, wParam, lParam);

  switch (message) {
    case WM_CHAR: return OnFieldKey(combo, field, wParam, lParam);
    case WM_KILLFOCUS: ReportFocusLeaving(combo, *field, wParam); break;
    default: break;
  }
  return PassToFieldClass(field, message, wParam, lParam);
}

LRESULT ComboStaticProc(HWND hwnd, WORD message, WPARAM wParam, LPARAM lParam) {
  const WindowRef field(hwnd);
  switch (message) {
    case WM_SETFOCUS: RepaintWindow(hwnd); return 1;
    case WM_KILLFOCUS:
      RepaintWindow(hwnd);
      ComboEditProc(field.handle(), message, wParam, lParam);
      return 1;
    case WM_NCHITTEST: return HTCLIENT;
    case WM_GETDLGCODE: return DLGC_WANTARROWS;
    default: return ComboEditProc(hwnd, message, wParam, lParam);
  }
}

}  // namespace orvex
