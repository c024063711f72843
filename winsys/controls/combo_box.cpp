// Making combo boxes, and the messages that they answer or hand to their parts.
#include "winsys/controls/combo_box.h"

#include <string>

#include <orvex/geometry.h>
#include <orvex/paint.h>

#include "winsys/controls/control.h"
#include "winsys/controls/list_box_data.h"
#include "winsys/window/above.h"
#include "winsys/window/class_record.h"
#include "winsys/window/lifetime.h"
#include "winsys/window/repaint.h"

namespace orvex {
namespace {

// The parts bring their own frames and scroll bar. On the box these would only cut them off.
constexpr DWORD kFrameStyles = WS_BORDER | WS_VSCROLL | WS_HSCROLL;

bool CreateField(const Combo& combo, const char* text) {
  WINDOW& box = *combo.box;
  const RECT rect = RectOfSize(box.rcWindow.left, box.rcWindow.top, box.rcWindow.Width() - 1, 1);
  const DWORD editStyle = WS_BORDER | (box.Has(CBS_AUTOHSCROLL) ? ES_AUTOHSCROLL : 0);
  const bool isStatic = combo.HasStaticField();
  const HWND field = isStatic ? StaticCreate(box.hwnd, rect, text, box.attr, SS_TEXT, box.id)
                              : EditCreate(box.hwnd, rect, text, box.attr, editStyle, box.id);
  SetWindowProc(field, isStatic ? WithPlainForm<ComboStaticProc> : WithPlainForm<ComboEditProc>);
  box.Data<COMBODATA>().hField = field;
  return field != 0;
}

bool CreateList(const Combo& combo, const RECT& rect) {
  WINDOW& box = *combo.box;
  const DWORD style = LBS_NOTIFY | WS_VSCROLL | (box.Has(CBS_SORT) ? LBS_SORT : 0);
  const WindowRef list(ListBoxCreate(box.hwnd, rect, nullptr, box.attr, style, box.id));
  if (!list) return false;
  list->flags |= WF_COMBOLIST;
  list->State<LISTBOXDATA>()->combo = combo.box;
  box.Data<COMBODATA>().hList = list.handle();
  if (combo.DropsDown()) {
    SetParent(list.handle(), 0);
    WinShowTree(*list, FALSE);
    WinRebuildOwnerMap();
    SetWindowProc(list.handle(), WithPlainForm<ComboListProc>);
  }
  return true;
}

// Null when the list has no current item.
const char* CurrentItemText(const Combo& combo) {
  if (!combo.list) return nullptr;
  const auto& list = *combo.list->State<LISTBOXDATA>();
  return ListBoxGetItemText(list, list.current);
}

void ShowCurrentItem(const Combo& combo) {
  // A copy, because the field's notifications may change the list.
  if (const char* text = CurrentItemText(combo)) {
    SetWindowText(combo.field.handle(), std::string(text).c_str());
  }
}

void Paint(const Combo& combo) {
  WINDOW& box = *combo.box;
  WinEraseBackground(box.hwnd);
  if (combo.DropsDown()) {
    const POINT arrow = WinPointToClient(box.hwnd, combo.ArrowCell());
    WinPutChar(box.hwnd, arrow.y, arrow.x, box.Data<COMBODATA>().arrowChar, box.attr);
  }
  if (RepaintDepth == 0) RepaintChildren(box.firstZChild);
  ShowCurrentItem(combo);
  box.rcUpdate = EmptyRect;
}

void ShowList(const Combo& combo, bool show) {
  SendMessage(combo.box.handle(), CB_SHOWDROPDOWN, show, 0);
}

void OnSetFocus(const Combo& combo) {
  PostNotification(*combo.box, LBN_SETFOCUS);
  SetFocus(combo.field.handle());
}

void OnKillFocus(const Combo& combo, HWND newFocus) {
  if (combo.IsPart(newFocus)) return;
  if (combo.DropsDown()) ShowList(combo, false);
  SendNotification(*combo.box, LBN_KILLFOCUS);
}

void OnKey(const Combo& combo, WORD key) {
  if (!IsDropDownKey(key) || !combo.DropsDown()) return;
  ShowList(combo, !combo.IsDropped());
  ReleaseCapture();
}

// The start of every click on the combo box, before the focus moves.
void OnMouseActivate(const Combo& combo) {
  ComboCloseCount = 0;
  BringWindowToTop(combo.box.handle());
  BringWindowToTop(combo.list.handle());
}

void OnPress(const Combo& combo, POINT point) {
  if (combo.DropsDown() && point == combo.ArrowCell() && ComboCloseCount == 0) {
    ShowList(combo, !combo.IsDropped());
  }
  ComboCloseCount = 0;
}

void OnPartNotification(const Combo& combo, HWND part, WORD code) {
  if (!combo.IsPart(part)) return;
  if (code == LBN_SELCHANGE || code == LBN_DBLCLK) ShowCurrentItem(combo);
  if (code == LBN_DBLCLK) {
    ShowList(combo, false);
    SetFocus(combo.field.handle());
  }
  PostNotification(*combo.box, code);
}

// A dropped list is a child, and moves with the box by itself.
void OnMove(const Combo& combo) {
  if (combo.IsDropped()) {
    combo.box->Data<COMBODATA>().movedWhileDropped = TRUE;
  } else if (combo.DropsDown()) {
    ComboPlaceList(combo);
  }
}

// Only a closed list is left by now: the children have gone before.
void OnDestroy(const Combo& combo) {
  if (combo.list && !combo.list->parent) DiscardControl(*combo.list);
}

// A closed list notifies nobody, so the field is brought up to date here. A static field shows
// nothing but the list's current item; an edit field keeps what may have been typed into it, and
// changes only with a choice.
LRESULT ChangeList(const Combo& combo, WORD message, WPARAM wParam, LPARAM lParam) {
  const LRESULT reply = ListBoxWndProc(combo.list.handle(), message, wParam, lParam);
  const bool chooses = message == LB_SETCURSEL || message == LB_SELECTSTRING;
  if (reply < 0 || !(chooses || combo.HasStaticField())) return reply;
  if (combo.HasStaticField() && !CurrentItemText(combo)) {
    SetWindowText(combo.field.handle(), "");
  } else {
    ShowCurrentItem(combo);
  }
  return reply;
}

}  // namespace

Combo::Combo(WINDOW* window) {
  if (!window || RootClass(*window) != kClassComboBox) return;
  box = WindowRef(window);
  const auto& data = window->Data<COMBODATA>();
  if (WINDOW* named = WinFromHandle(data.hField); named && named->parent == window) {
    field = WindowRef(named);
  }
  if (WINDOW* named = WinFromHandle(data.hList)) {
    const auto* state = named->State<LISTBOXDATA>();
    if (state && state->combo.get() == window) list = WindowRef(named);
  }
}

// While a list stands above the field for want of room, the box's top row is the list's.
POINT Combo::ArrowCell() const {
  return {box->rcWindow.right, (IsDropped() && field ? field : box)->rcWindow.top};
}

HWND ComboBoxCreate(HWND parent, const RECT& rect, const char* text, Attr attr, DWORD style,
                    WORD id) {
  const RECT boxRect = style & CBS_DROPDOWN ? RectTopPart(rect, rect.top) : rect;
  const Combo combo(WinFromHandle(WinCreateBase(
      parent, boxRect, nullptr, attr, (style & ~kFrameStyles) | WS_TABSTOP, kClassComboBox, id)));
  if (!combo.box) return 0;

  combo.box->Data<COMBODATA>() = {.droppedBottom = rect.bottom, .arrowChar = kGlyphDropDown};
  const RECT listRect{rect.left, rect.top + 1, rect.right, rect.bottom};
  if (!CreateField(combo, text) || !CreateList(combo, listRect)) DiscardControl(*combo.box);
  return combo.box.handle();
}

LRESULT ComboWndProc(HWND hwnd, WORD message, WPARAM wParam, LPARAM lParam) {
  const Combo combo(WinFromHandle(hwnd));
  if (!combo.box) return kNoControl;

  switch (message) {
    case WM_PAINT: Paint(combo); break;
    case WM_SETFOCUS: OnSetFocus(combo); break;
    case WM_CHAR: OnKey(combo, wParam); break;
    case WM_LBUTTONDOWN:
    case WM_NCLBUTTONDOWN: OnPress(combo, ToPoint(lParam)); break;
    case WM_COMMAND: OnPartNotification(combo, LOWORD(lParam), HIWORD(lParam)); break;
    case CB_SHOWDROPDOWN: wParam ? ComboDropList(combo) : ComboCloseList(combo); break;
    case WM_MOVE: OnMove(combo); break;
    case WM_DESTROY: OnDestroy(combo); break;
    case WM_GETDLGCODE: return DLGC_WANTARROWS;

    case WM_GETTEXT:
    case WM_SETTEXT:
    case WM_GETTEXTLENGTH:
    case EM_SETSEL:
    case EM_GETSEL:
    case EM_LIMITTEXT: return PassToFieldClass(combo.field, message, wParam, lParam);

    case LB_SETCURSEL:
    case LB_SELECTSTRING:
    case LB_DELETESTRING:
    case LB_RESETCONTENT: return ChangeList(combo, message, wParam, lParam);
    case WM_SETREDRAW:
    case LB_ADDSTRING:
    case LB_INSERTSTRING:
    case LB_GETCOUNT:
    case LB_GETCURSEL:
    case LB_GETTEXT:
    case LB_GETTEXTLEN:
    case LB_DIR:
    case LB_FINDSTRING:
    case LB_SETITEMDATA:
    case LB_GETITEMDATA: return ListBoxWndProc(combo.list.handle(), message, wParam, lParam);

    case WM_DRAWITEM:
    case WM_OWNERITEMRESERVED:
    case WM_DELETEITEM:
    case WM_COMPAREITEM: return PassToParent(*combo.box, message, wParam, lParam);

    // These concern the box itself. For all others the default processing acts on the field.
    case WM_MOUSEACTIVATE: OnMouseActivate(combo); [[fallthrough]];
    case WM_SETCURSOR:
    case WM_ERASEBKGND:
    case WM_NCCALCSIZE:
    case WM_HELP: return NormalProc(combo.box.handle(), message, wParam, lParam);
    case WM_KILLFOCUS: OnKillFocus(combo, wParam); [[fallthrough]];
    default: return NormalProc(combo.field.handle(), message, wParam, lParam);
  }
  return 1;
}

}  // namespace orvex
