// The class EDIT: its creation, its focus and its window procedure.

#include <orvex/message_queue.h>
#include <orvex/paint.h>
#include <orvex/scroll_bars.h>
#include <orvex/video.h>
#include <orvex/windows.h>

#include "winsys/controls/control.h"
#include "winsys/edit/edit_input.h"
#include "winsys/edit/edit_messages.h"
#include "winsys/edit/edit_view.h"
#include "winsys/edit/selection.h"
#include "winsys/edit/text_changes.h"
#include "winsys/window/above.h"
#include "winsys/window/class_record.h"
#include "winsys/window/lifetime.h"
#include "winsys/window/window_frame.h"

namespace orvex {
namespace {

constexpr int kHorzBarRange = 80;
constexpr LPARAM kWholeText = MAKELONG(0, 0x7FFF);

void AttachFrameBars(EDITINFO& edit) {
  const FrameBars bars = FrameBarsOf(edit.window);
  edit.hHorzBar = bars.horizontal;
  edit.hVertBar = bars.vertical;
  EditSetVertRange(edit);
  SetScrollRange(edit.hHorzBar.handle(), SB_CTL, 0, kHorzBarRange, FALSE);
}

// The focus shows in the frame or, in a field without one, in the colours of the text.
void ShowFocus(EDITINFO& edit, bool focused) {
  if (edit.window.Has(WS_BORDER)) {
    DrawFrame(edit.window, focused);
    EditUpdateCaret(edit);
  } else if (!edit.window.Has(ES_MULTILINE)) {
    edit.Invalidate(Repaint::kAll);
  }
}

bool SelectsAllOnFocus(const WINDOW& window) {
  const WINDOW* parent = window.parent;
  return parent && (parent->IsDialog() || parent->classId == kClassComboBox) &&
         (SendMessage(window.hwnd, WM_GETDLGCODE, 0, 0) & DLGC_HASSETSEL) != 0;
}

LRESULT OnSetFocus(EDITINFO& edit) {
  edit.state |= kEditInsertMode | kEditFocused;
  EditScrollToCaret(edit);
  if (SelectsAllOnFocus(edit.window)) SendMessage(edit.window.hwnd, EM_SETSEL, 0, kWholeText);
  EditNotify(edit, EN_SETFOCUS);
  ShowFocus(edit, edit.Is(kEditFocused));  // the parent may have passed the focus on
  return EditRefresh(edit);
}

// The selection outlasts a visit to a menu, whose commands are meant for it.
LRESULT OnKillFocus(EDITINFO& edit, const WindowRef& receiver) {
  EditNotify(edit, EN_KILLFOCUS);
  ShowFocus(edit, false);
  edit.state &= ~kEditFocused;
  EditEndDrag();
  if (edit.Is(kEditSelection) && !(receiver && receiver->IsMenu())) EditClearSelection(edit);
  EditRefresh(edit);
  HideHwCursor();
  edit.state &= ~kEditCursorShown;
  return TRUE;
}

LRESULT Paint(EDITINFO& edit) {
  edit.Invalidate(Repaint::kAll);
  DrawFrameByFocus(edit.window);
  edit.window.rcUpdate = EmptyRect;
  return EditRefresh(edit);
}

// The record stays with the window's, for the sake of the calls that are still at work on it.
LRESULT OnDestroy(EDITINFO& edit) {
  EditHideCursor(edit);
  edit.destroyed = true;
  return TRUE;
}

LRESULT ClearSelectedText(EDITINFO& edit) {
  return EditRefresh(edit, !edit.Is(kEditSelection) || EditWithNotice(edit, EditDeleteSelection));
}

}  // namespace

HWND EditCreate(HWND parent, const RECT& rect, const char* text, Attr attr, DWORD style, WORD id) {
  const WindowRef window(WinCreateBase(parent, rect, text, attr,
                                       style | WS_TABSTOP | WS_CLIPSIBLINGS, kClassEdit, id));
  if (!window) return 0;
  EDITINFO* edit = EditAllocInfo(*window, id, style);
  if (!edit) {
    DiscardControl(*window);
    return 0;
  }
  AttachFrameBars(*edit);
  if (!edit->Has(ES_MULTILINE)) window->fillChar = kGlyphFieldFill;
  return window.handle();
}

LRESULT EditWndProc(HWND hwnd, WORD message, WPARAM wParam, LPARAM lParam) {
  const WindowRef window(hwnd);
  EDITINFO* const record = window ? EditGetInfo(*window) : nullptr;
  if (!record) return 0;
  EDITINFO& edit = *record;
  const POINT point = ToPoint(lParam);

  switch (message) {
    case WM_CHAR: return EditOnKey(edit, wParam);
    case WM_LBUTTONDOWN:
      if (!window->rcClient.Contains(point)) break;
      return EditOnPress(edit, point);
    case WM_MOUSEMOVE: return EditOnDrag(edit, point);
    case WM_LBUTTONUP: return EditOnRelease(edit);
    case WM_HSCROLL: return EditOnHorzScroll(edit, wParam);
    case WM_VSCROLL: return EditOnVertScroll(edit, wParam, lParam);

    case WM_CUT: return EditRefresh(edit, EditWithNotice(edit, EditCut));
    case WM_COPY: return EditRefresh(edit, EditCopy(edit));
    case WM_PASTE: return EditRefresh(edit, EditWithNotice(edit, EditPaste));
    case WM_CLEAR: return ClearSelectedText(edit);

    case WM_GETTEXT: return EditOnGetText(edit, FromLParam<char>(lParam), wParam);
    case WM_GETTEXTLENGTH: return EditOnGetTextLength(edit);
    case WM_SETTEXT: return EditOnSetText(edit, FromLParam<const char>(lParam));
    case WM_GETID: return edit.id;
    // The record keeps copies of the identifier and the style.
    case WM_SETID: return edit.id = window->id = wParam;
    case WM_SETSTYLE: edit.style = window->style = lParam; return lParam;
    case WM_GETDLGCODE: return window->Has(ES_MULTILINE) ? DLGC_WANTARROWS : DLGC_HASSETSEL;

    case WM_SETFOCUS: return OnSetFocus(edit);
    case WM_KILLFOCUS: return OnKillFocus(edit, WindowRef(wParam));
    case WM_PAINT: return Paint(edit);
    case WM_SHOWWINDOW:
      if (wParam == 0) EditHideCursor(edit);
      return TRUE;
    case WM_DESTROY: return OnDestroy(edit);
    case WM_SYSCOMMAND:
    case WM_COMMAND: return PassToParent(*window, message, wParam, lParam);
    default:
      if (IsEditMessage(message)) return EditOnEditMessage(edit, message, wParam, lParam);
  }
  return NormalProc(hwnd, message, wParam, lParam);
}

}  // namespace orvex
