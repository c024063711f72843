// Making list boxes, and the messages that they answer.
#include "winsys/controls/list_box.h"

#include <algorithm>
#include <optional>
#include <span>
#include <utility>

#include <orvex/colors.h>
#include <orvex/far_strings.h>
#include <orvex/screen.h>
#include <orvex/scroll_bars.h>

#include "winsys/controls/above.h"
#include "winsys/controls/control.h"
#include "winsys/controls/list_box_data.h"
#include "winsys/screen/ascii.h"
#include "winsys/screen/scoped_value.h"
#include "winsys/window/above.h"
#include "winsys/window/lifetime.h"
#include "winsys/window/repaint.h"

namespace orvex {
namespace {

// Creates list box windows and turns the messages sent to them into operations on a LISTBOXDATA.
// ListBoxWndProc offers each message first to OnItemMessage, which answers those about items,
// selection and layout, and what that leaves goes on to painting, focus, keys, scrolling and the
// mouse. The small functions in between check the index or the style, change the state, paint if
// needed and shape the reply, mostly LB_ERR on refusal. Some operations send the list a message
// instead of calling the function, so a procedure placed over the list, as a combo box has, can
// take part.
constexpr DWORD kListStyle = WS_BORDER | WS_TABSTOP | WS_GROUP | WS_CLIPSIBLINGS;

// Clearing first leaves no current item and the view at the top, even if the insertion then fails
// with LB_ERRSPACE. Passing kNoItem names no place, so the item goes in sorted order with LBS_SORT
// and otherwise last.
int AddString(LISTBOXDATA& list, LPARAM source) {
  ListBoxClearSel(list.window);
  return ListBoxInsertString(list, source, kNoItem, LB_ADDSTRING);
}

// ListBoxResetContent drops only the items, so the current item and the view must be reset here
// before painting, or they would refer to items that are gone.
void Empty(LISTBOXDATA& list) {
  ListBoxResetContent(list);
  list.current = kNoItem;
  list.top = 0;
  list.firstColumn = 0;
  ListBoxPaint(list);
}

int TextLength(const LISTBOXDATA& list, int index) {
  const LBITEM* item = list.items.At(index);
  return item ? static_cast<int>(item->text.view().size()) : LB_ERR;
}

// The message brings no buffer size, so the buffer must hold the text and its terminator:
// LB_GETTEXTLEN plus one.
int CopyText(const LISTBOXDATA& list, int index, char* buffer) {
  const char* text = ListBoxGetItemText(list, index);
  if (!text) return LB_ERR;
  lstrcpy(buffer, text);
  return TextLength(list, index);
}

// A multiple-selection list answers LB_ERR even when it has a current item, so WM_GETTEXT, which
// also asks here, gets no text from one.
int CurrentIndex(const LISTBOXDATA& list) {
  return list.current == kNoItem || list.IsMultipleSel() ? LB_ERR : list.current;
}

int CopyCurrentText(const LISTBOXDATA& list, char* buffer, int size) {
  const char* text = ListBoxGetItemText(list, CurrentIndex(list));
  return text ? CopyOut(text, buffer, size) : LB_ERR;
}

// Both steps are sent as messages, so a subclass can answer either. With no current item, LB_ERR
// goes in as the index and comes back as the length.
LRESULT CurrentTextLength(const LISTBOXDATA& list) {
  const LRESULT index = SendMessage(list.window.hwnd, LB_GETCURSEL, 0, 0);
  return SendMessage(list.window.hwnd, LB_GETTEXTLEN, index, 0);
}

// A stored value equal to LB_ERR cannot be told from a missing item.
LRESULT ItemData(const LISTBOXDATA& list, int index) {
  const LBITEM* item = list.items.At(index);
  return item ? item->data : LB_ERR;
}

LRESULT SetItemData(LISTBOXDATA& list, int index, LPARAM data) {
  if (LBITEM* item = list.items.At(index)) item->data = data;
  return ItemData(list, index);
}

// The old current item is noted before the change because ListBoxRepaintSel compares against it to
// find what to paint. In a multiple-selection list the item is also marked selected. kNoItem is
// accepted and leaves no current item.
bool MakeCurrent(LISTBOXDATA& list, int index) {
  const int oldCurrent = list.current;
  if (ListBoxSetCurSel(list, index, SelectMode::kSelect) == LB_ERR) return false;
  ListBoxRepaintSel(list, oldCurrent, list.top);
  return true;
}

// Only a list whose parent is a combo box reports a change made by message. A closed combo list
// has no parent, so it reports nothing here. Success is 1, not the index.
int SetCurrent(LISTBOXDATA& list, int index) {
  if (!MakeCurrent(list, index)) return LB_ERR;
  const WINDOW* parent = list.window.parent;
  if (parent && RootClass(*parent) == kClassComboBox) ListBoxNotify(list, LBN_SELCHANGE);
  return 1;
}

// The search begins one past `after`: 4 starts at item 5, and -1 at the first item.
int SelectString(LISTBOXDATA& list, int after, LPARAM prefix) {
  if (list.IsMultipleSel()) return LB_ERR;
  const int index = ListBoxFindPrefix(list, prefix, after + 1);
  return MakeCurrent(list, index) ? index : LB_ERR;
}

// Marks items without painting or moving the current item; MakeCurrent and SelectRange paint once
// the marks are set.
int SetSelected(LISTBOXDATA& list, int index, bool selected) {
  if (!list.IsMultipleSel()) return LB_ERR;
  if (index == kNoItem) {
    list.items.SelectAll(selected);
  } else {
    list.items.Select(index, selected);
  }
  return 1;
}

int SelectRange(LISTBOXDATA& list, int first, int last, WPARAM selected) {
  if (!list.IsMultipleSel()) return LB_ERR;
  // The end is cut to the items there are: 2 to 9 in a list of five marks 2, 3 and 4. The count is
  // read again at each step, since a subclass answering LB_SETSEL might change the list.
  for (int index = first; index <= last && index < list.Count(); ++index) {
    SendMessage(list.window.hwnd, LB_SETSEL, selected, index);
  }
  ListBoxPaint(list);
  return 1;
}

int SetTop(LISTBOXDATA& list, int index) {
  if (!list.items.At(index)) return LB_ERR;
  // The index is stored as given, without LimitedTop, so the last item may be asked for as the top
  // one.
  list.top = index;
  ListBoxPaint(list);
  return index;
}

// The columns move, so the list shows them even while it is not to be redrawn.
int SetColumnWidth(LISTBOXDATA& list, int width) {
  // A width below 1 is refused because a columnWidth of 0 means that none is set and one column
  // fills the list.
  if (!list.IsMultiColumn() || width < 1) return LB_ERR;
  list.columnWidth = width;
  ListBoxPaintEvenUnredrawn(list);
  return 1;
}

// One position is the distance between all stops, which cannot be 0. Of several, a 0 is the end,
// and may come first. A count without an array sets none.
int SetTabStops(LISTBOXDATA& list, std::span<const int> positions) {
  if (!list.window.Has(LBS_USETABSTOPS)) return LB_ERR;
  // The old stops go before the new ones are checked, so a call that answers 0 leaves the list
  // with none.
  list.tabStops = {};
  const bool evenly = positions.size() == 1;
  if (positions.empty() || !positions.data() || (evenly && positions[0] <= 0)) return 0;

  // Even stops run until one reaches the width or passes it: width 20 and distance 8 give 19 / 8 +
  // 1 = 3 stops, at 8, 16 and 24. An array of 4, 12, 0, 30 gives 2 stops, 4 and 12.
  const int count = evenly ? (list.Width() - 1) / positions[0] + 1
                           : std::find(positions.begin(), positions.end(), 0) - positions.begin();
  auto stops = Buffer<WORD>::OfSize(count);
  // A list that was destroyed while memory was asked for keeps nothing.
  if (!stops || !list.window.hwnd) return 0;
  for (int i = 0; i < count; ++i) stops[i] = evenly ? (i + 1) * positions[0] : positions[i];
  list.tabStops = std::move(stops);
  return 1;
}

// Nothing for a message that is not about the items.
std::optional<LRESULT> OnItemMessage(LISTBOXDATA& list, WORD message, WPARAM wParam,
                                     LPARAM lParam) {
  // Read as signed so that -1 arrives as kNoItem. Messages whose wParam is a size, a count or a
  // flag use wParam itself.
  const int index = Signed(wParam);
  switch (message) {
    case LB_ADDSTRING: return AddString(list, lParam);
    case LB_INSERTSTRING: return ListBoxInsertString(list, lParam, index, message);
    case LB_DELETESTRING: return ListBoxDeleteString(list, index);
    case LB_RESETCONTENT: Empty(list); return 1;
    case LB_DIR: ListBoxDir(list.window, FromLParam<const char>(lParam), wParam); return 1;
    case LB_GETCOUNT: return list.Count();
    case LB_FINDSTRING: return ListBoxFindPrefix(list, lParam, index + 1);
    case LB_GETTEXT: return CopyText(list, index, FromLParam<char>(lParam));
    case LB_GETTEXTLEN: return TextLength(list, index);
    case WM_GETTEXT: return CopyCurrentText(list, FromLParam<char>(lParam), wParam);
    case WM_GETTEXTLENGTH: return CurrentTextLength(list);
    case LB_GETITEMDATA: return ItemData(list, index);
    case LB_SETITEMDATA: return SetItemData(list, index, lParam);

    case LB_GETCURSEL: return CurrentIndex(list);
    case LB_SETCURSEL: return SetCurrent(list, index);
    case LB_SELECTSTRING: return SelectString(list, index, lParam);
    case LB_GETSEL: return list.IsHighlighted(index);
    // The index travels in the low word of lParam, where -1 arrives as 0xFFFF; Signed makes it
    // kNoItem again, which stands for all items. Only the low byte of wParam decides, so 0x0100
    // deselects.
    case LB_SETSEL: return SetSelected(list, Signed(LOWORD(lParam)), LOBYTE(wParam) != 0);
    case LB_SELITEMRANGE: return SelectRange(list, LOWORD(lParam), HIWORD(lParam), wParam);
    // Without an array, ListBoxGetSelItems ignores the maximum and counts every selected item.
    case LB_GETSELCOUNT: return ListBoxGetSelItems(list, 0, nullptr);
    case LB_GETSELITEMS: return ListBoxGetSelItems(list, wParam, FromLParam<int>(lParam));

    case LB_GETTOPINDEX: return list.top;
    case LB_SETTOPINDEX: return SetTop(list, index);
    case LB_SETCOLUMNWIDTH: return SetColumnWidth(list, index);
    case LB_SETTABSTOPS: return SetTabStops(list, {FromLParam<const int>(lParam), wParam});
    case LB_RESERVED: return 0;
    default: return std::nullopt;
  }
}

void Paint(WINDOW& window) {
  ListBoxRedraw(window.hwnd, TRUE);
  window.rcUpdate = EmptyRect;
}

void OnSysColorChange(const WINDOW& window, int index) {
  if (index == COLOR_LISTBOX) PaintNow(window.hwnd);
}

void ShowFocus(const LISTBOXDATA& list, bool gaining) {
  DrawFrame(list.window, gaining);
  // In a batch the frame leaves its bars out.
  if (ScreenBatchActive) RedrawScrollBars(list.window.hwnd);
  ListBoxNotify(list, gaining ? LBN_SETFOCUS : LBN_KILLFOCUS);
}

void OnKey(LISTBOXDATA& list, WORD key) {
  if (ListBoxOnKey(list, key)) ListBoxNotify(list, LBN_SELCHANGE);
}

}  // namespace

HWND ListBoxCreate(HWND parent, const RECT& rect, const char* text, Attr attr, DWORD style,
                   WORD id) {
  // Several columns scroll sideways, so such a list needs the horizontal bar whether or not the
  // caller asked for it.
  if (style & LBS_MULTICOLUMN) style |= WS_HSCROLL;
  const WindowRef window(
      WinCreateBase(parent, rect, text, attr, style | kListStyle, kClassListBox, id));
  if (!window) return 0;
  // The window must exist first, since LISTBOXDATA holds a reference to it. If there is no memory
  // for the state, the window is destroyed rather than left as a list that cannot hold items.
  window->control = New<LISTBOXDATA>(*window);
  if (!window->control) DiscardControl(*window);
  return window.handle();
}

void ListBoxNotify(const LISTBOXDATA& list, WORD code) {
  if (list.window.Has(LBS_NOTIFY)) PostNotification(list.window, code);
}

int ListBoxSetRedraw(HWND hwnd, BOOL on) {
  WINDOW* window = WinFromHandle(hwnd);
  if (!window) return kNoControl;
  // The style bit changes before the repaint, which would otherwise be suppressed by LBS_NOREDRAW.
  // Turning redraw on shows the changes that went unpainted meanwhile.
  SetBits(window->style, LBS_NOREDRAW, !on);
  if (on && IsVisible(*window)) RepaintWindow(hwnd);
  return 1;
}

// The span looks into the list's own buffer, so it must not be kept past the next LB_SETTABSTOPS
// or the end of the list. A window without list state gives an empty one.
std::span<const WORD> ListBoxTabStops(const WINDOW& window) {
  const auto* list = window.State<LISTBOXDATA>();
  return list ? list->tabStops.span() : std::span<WORD>();
}

LRESULT ListBoxWndProc(HWND hwnd, WORD message, WPARAM wParam, LPARAM lParam) {
  const WindowRef window(hwnd);
  if (!window) return kNoControl;
  auto* state = window->State<LISTBOXDATA>();
  // Messages can arrive while ListBoxCreate is still making the window, before its state is
  // attached; they get the normal handling.
  if (!state) return NormalProc(hwnd, message, wParam, lParam);
  LISTBOXDATA& list = *state;
  // A reply of 0 is still an answer; only an empty optional lets the message go on to the switch
  // below.
  if (const auto reply = OnItemMessage(list, message, wParam, lParam)) return *reply;

  switch (message) {
    case WM_PAINT: Paint(*window); break;
    case WM_SETREDRAW: ListBoxSetRedraw(hwnd, wParam); break;
    case WM_SYSCOLORCHANGE: OnSysColorChange(*window, wParam); break;
    case WM_SIZE: ListBoxPlaceScrollBars(list); break;
    case WM_SETFOCUS: ShowFocus(list, true); break;
    case WM_KILLFOCUS: ShowFocus(list, false); break;
    case WM_CHAR: OnKey(list, wParam); break;
    case WM_HSCROLL:
    case WM_VSCROLL: ListBoxOnScroll(list, message, wParam, Signed(LOWORD(lParam))); break;
    case WM_LBUTTONDOWN: ListBoxOnPress(list, ToPoint(lParam)); break;
    case WM_MOUSEMOVE:
    case WM_MOUSEREPEAT: ListBoxOnDrag(list, message, ToPoint(lParam)); break;
    case WM_LBUTTONUP: ListBoxOnRelease(); break;
    case WM_LBUTTONDBLCLK: ListBoxOnDoubleClick(list); break;
    case WM_GETDLGCODE: return DLGC_WANTARROWS;
    // Owners hear of each item's release while the list can still send WM_DELETEITEM. Unlike
    // Empty, this paints nothing.
    case WM_DESTROY: ListBoxResetContent(list); break;
    case WM_DRAWITEM:
    case WM_OWNERITEMRESERVED:
    case WM_DELETEITEM:
    // The parent's reply goes back unchanged, because sorted insertion reads the sign of the
    // answer to WM_COMPAREITEM.
    case WM_COMPAREITEM: return PassToParent(*window, message, wParam, lParam);
    default: return NormalProc(hwnd, message, wParam, lParam);
  }
  return 1;
}

}  // namespace orvex
